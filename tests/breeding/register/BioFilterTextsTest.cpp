// The texts of the living-and-dead and the with-and-without-offspring filters.
#include "support/VorlinTest.h"

#include "breeding/register/BioLivingDeadFilter.h"
#include "breeding/register/BioOffspringFilter.h"
#include "breeding/register/BioTerminologySettings.h"

class CBioFilterTextsTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void livingDead_data();
    void livingDead();
    void offspring_data();
    void offspring();
};

// Destroys the global terminology after each test, since offspring makes its own settings current.
void CBioFilterTextsTest::cleanup()
{
    CBioTerminologySettings::DestroyGlobal();
}

void CBioFilterTextsTest::livingDead_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("text");
    QTest::newRow("all") << 0 << "Living + Dead";
    QTest::newRow("living") << 1 << "Living";
    QTest::newRow("dead") << 2 << "Dead";
    QTest::newRow("below") << -1 << "??";
    QTest::newRow("above") << 3 << "??";
}

void CBioFilterTextsTest::livingDead()
{
    QFETCH(int, filter);
    QFETCH(QString, text);
    QCOMPARE(BioLivingDeadFilterText(filter), text);
}

void CBioFilterTextsTest::offspring_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("text");
    QTest::newRow("generic all") << 6 << 0 << "With/Without Offspring";
    QTest::newRow("generic with") << 6 << 1 << "With Offspring";
    QTest::newRow("generic without") << 6 << 2 << "Without Offspring";
    QTest::newRow("dogs all") << 2 << 0 << "With/Without Puppies";
    QTest::newRow("people all") << 4 << 0 << "With/Without Children";
    QTest::newRow("people with") << 4 << 1 << "With Children";
    QTest::newRow("people without") << 4 << 2 << "Without Children";
    QTest::newRow("cattle with") << 11 << 1 << "With Calves";
    QTest::newRow("below") << 2 << -1 << "??";
    QTest::newRow("above") << 2 << 3 << "??";
}

void CBioFilterTextsTest::offspring()
{
    QFETCH(int, set);
    QFETCH(int, filter);
    QFETCH(QString, text);
    // set picks a species term list through BioSpeciesTerms; by the row names, 6 gives the generic
    // Offspring words.
    CBioTerminologySettings settings;
    BioSpeciesTerms(settings, set);
    // BioOffspringFilterText takes no settings, so these must become current before it is called.
    settings.MakeCurrent();
    QCOMPARE(BioOffspringFilterText(filter), text);
}

VORLIN_TEST_MAIN(CBioFilterTextsTest)
#include "BioFilterTextsTest.moc"
