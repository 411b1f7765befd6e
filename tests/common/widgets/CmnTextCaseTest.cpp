#include "support/VorlinTest.h"

#include "common/widgets/CmnTextCase.h"

class CmnTextCaseTest : public QObject
{
    Q_OBJECT

private slots:
    void apply_data()
    {
        QTest::addColumn<int>("textCase");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << 0 << "miXed words" << "miXed words";
        QTest::newRow("upper") << 1 << "miXed ébène" << "MIXED ÉBÈNE";
        QTest::newRow("lower") << 2 << "MiXed" << "mixed";
        // Only the first letter of each space-separated word is raised: the "n" after the
        // apostrophe stays lower, and "FARM" is lowered to "Farm".
        QTest::newRow("title") << 3 << "the o'neil FARM" << "The O'neil Farm";
        // After a full stop the next word starts a sentence again, so "TWO" becomes "Two" and not
        // "two".
        QTest::newRow("sentence") << 4 << "one. TWO" << "One. Two";
        QTest::newRow("out of range") << 9 << "miXed" << "miXed";
        QTest::newRow("negative") << -1 << "miXed" << "miXed";
    }
    void apply()
    {
        QFETCH(int, textCase);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(CmnApplyTextCase(text, ECmnTextCase(textCase)), expected);
    }

    void texts()
    {
        QCOMPARE(CmnTextCaseText(CmnTextCase_None), QString("None"));
        QCOMPARE(CmnTextCaseText(CmnTextCase_Upper), QString("Upper Case"));
        QCOMPARE(CmnTextCaseText(CmnTextCase_Lower), QString("Lower Case"));
        QCOMPARE(CmnTextCaseText(CmnTextCase_Title), QString("Title"));
        QCOMPARE(CmnTextCaseText(CmnTextCase_Sentence), QString("Sentence"));
        QCOMPARE(CmnTextCaseText(ECmnTextCase(5)), QString("??"));
    }

    void listSentenceCarriesTheFullStop()
    {
        const QStringList in{"first line.", "SECOND", "third"};
        // The list is cased as one running text: the full stop ending the first line makes
        // "SECOND" open a sentence, while "third" follows a line without one and stays lower case.
        QCOMPARE(CmnApplyTextCaseToList(in, CmnTextCase_Sentence), (QStringList{"First line.", "Second", "third"}));
        QCOMPARE(CmnApplyTextCaseToList(in, CmnTextCase_Upper), (QStringList{"FIRST LINE.", "SECOND", "THIRD"}));
        // An unknown case returns the list exactly as given.
        QCOMPARE(CmnApplyTextCaseToList(in, ECmnTextCase(8)), in);
    }
};

VORLIN_TEST_MAIN(CmnTextCaseTest)
#include "CmnTextCaseTest.moc"
