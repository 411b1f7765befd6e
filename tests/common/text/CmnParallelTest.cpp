// How many threads the parallel work uses: the processors the process may run on,
// not those the machine has, so that a program pinned to one processor (or in a
// container limited to a few) does not split its work into pieces that only take
// turns.
#include "support/VorlinTest.h"

#include <QByteArray>
#include <QMutex>
#include <set>
#include <thread>

#include "common/text/CmnParallel.h"

#ifdef Q_OS_LINUX
#include <sched.h>
#endif

class CCmnParallelTest : public QObject
{
    Q_OBJECT
private slots:
    void quotaInProcessors_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("processors");
        QTest::newRow("no limit, cpu.max") << QByteArray("max 100000") << 0;
        QTest::newRow("no limit, older form") << QByteArray("-1 100000") << 0;
        QTest::newRow("one processor") << QByteArray("100000 100000") << 1;
        QTest::newRow("half a processor keeps one") << QByteArray("50000 100000") << 1;
        QTest::newRow("one and a half round up") << QByteArray("150000 100000") << 2;
        QTest::newRow("six, with a line end") << QByteArray("600000 100000\n") << 6;
        QTest::newRow("zero period") << QByteArray("100000 0") << 0;
        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("one number") << QByteArray("100000") << 0;
        QTest::newRow("not numbers") << QByteArray("lots 100000") << 0;
        QTest::newRow("huge") << QByteArray("9223372036854775807 1") << 2147483647;
    }
    void quotaInProcessors()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, processors);
        QCOMPARE(CmnCpuQuotaProcessors(text), processors);
    }

    // Under an affinity mask of n processors (as `taskset` sets one), the thread count
    // is n, and a parallel loop runs on that many threads at most.
    void followsTheAffinityMask_data()
    {
        QTest::addColumn<int>("allowed");
        QTest::newRow("one") << 1;
        QTest::newRow("two") << 2;
        QTest::newRow("three") << 3;
    }
    void followsTheAffinityMask()
    {
#ifndef Q_OS_LINUX
        QSKIP("affinity masks are set through a Linux call here");
#else
        QFETCH(int, allowed);
        cpu_set_t original;
        CPU_ZERO(&original);
        QCOMPARE(sched_getaffinity(0, sizeof(original), &original), 0);
        if (CPU_COUNT(&original) < allowed)
            QSKIP("this process may run on fewer processors than the row needs");
        cpu_set_t narrowed;
        CPU_ZERO(&narrowed);
        int taken = 0;
        for (int cpu = 0; cpu < CPU_SETSIZE && taken < allowed; ++cpu) {
            if (CPU_ISSET(cpu, &original)) {
                CPU_SET(cpu, &narrowed);
                ++taken;
            }
        }
        QCOMPARE(sched_setaffinity(0, sizeof(narrowed), &narrowed), 0);
        const int processors = CmnProcessorsAllowed();
        const int threads = CmnParallelThreads();
        std::set<std::thread::id> seen;
        QMutex mutex;
        CmnParallelFor(64, 1, [&](int, int) {
            QMutexLocker lock(&mutex);
            seen.insert(std::this_thread::get_id());
        });
        QCOMPARE(sched_setaffinity(0, sizeof(original), &original), 0);
        // A container's quota may allow fewer still; never more than the mask.
        QVERIFY2(processors >= 1 && processors <= allowed, qPrintable(QString::number(processors)));
        QCOMPARE(threads, qMin(processors, 8));
        QVERIFY(int(seen.size()) <= threads);
#endif
    }

    void atMostEight()
    {
        QVERIFY(CmnParallelThreads() >= 1);
        QVERIFY(CmnParallelThreads() <= 8);
        QVERIFY(CmnParallelThreads() <= CmnProcessorsAllowed());
    }
};

VORLIN_TEST_MAIN(CCmnParallelTest)
#include "CmnParallelTest.moc"
