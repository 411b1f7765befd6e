// The huge-page heap scope of large opens: it acts only for a large register and
// only once at a time, and memory taken while it lives (and across its end) stays
// ordinary heap memory that keeps what is written to it.
#include "support/VorlinTest.h"

#include <QByteArray>
#include <QVector>

#include "common/text/CmnLargeHeap.h"

class CCmnLargeHeapTest : public QObject
{
    Q_OBJECT
private slots:
    void smallRegisterIsLeftAlone_data()
    {
        QTest::addColumn<qint64>("records");
        QTest::newRow("none") << qint64(0);
        QTest::newRow("one below the limit") << CCmnLargeHeapScope::MinRecords - 1;
    }
    void smallRegisterIsLeftAlone()
    {
        QFETCH(qint64, records);
        CCmnLargeHeapScope scope(records);
        QVERIFY(!scope.IsActive());
    }

    void oneScopeAtATime()
    {
        CCmnLargeHeapScope outer(1000000);
        CCmnLargeHeapScope inner(1000000);
        QVERIFY(!inner.IsActive());
    }

    // Blocks of many sizes allocated and freed while a scope lives and after it
    // ended (the heap grown in large steps and trimmed again) keep their bytes.
    void memoryKeepsItsContent()
    {
        QVector<QByteArray> kept;
        {
            CCmnLargeHeapScope scope(1000000);
            for (int i = 0; i < 20000; ++i) {
                kept.append(QByteArray(16 + i % 3000, char('a' + i % 26)));
                if (i % 1000 == 0)
                    scope.Poll();
                if (i % 3 == 0)
                    kept[i / 2] = QByteArray();
            }
        }
        for (int i = 0; i < 5000; ++i)
            kept.append(QByteArray(32 + i % 500, char('A' + i % 26)));
        for (int i = 0; i < kept.size(); ++i) {
            const QByteArray& bytes = kept.at(i);
            if (bytes.isEmpty())
                continue;
            const char expected = i < 20000 ? char('a' + i % 26) : char('A' + (i - 20000) % 26);
            QCOMPARE(bytes.count(expected), bytes.size());
        }
    }
};

VORLIN_TEST_MAIN(CCmnLargeHeapTest)
#include "CmnLargeHeapTest.moc"
