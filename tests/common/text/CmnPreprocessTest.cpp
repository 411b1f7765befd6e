// The line preprocessor: branches kept by the defined symbols, nesting, and the
// first error with its line number.
#include "support/VorlinTest.h"

#include "common/text/CmnPreprocess.h"

// Each row gives the input lines and the defined symbols, and expects the lines CmnPreprocessLines
// returns together with the text it writes through its error pointer.
class CCmnPreprocessTest : public QObject
{
    Q_OBJECT
private slots:
    void preprocess_data();
    void preprocess();
    void nullErrorPointer();
};

void CCmnPreprocessTest::preprocess_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("symbols");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QString>("error");

    // One group that uses every branch kind. The rows below pick a branch through the symbol set:
    // with both A and B defined only "x" is kept, so the first true branch wins and the later ones
    // are skipped.
    const QStringList chain{"#IFDEF A", "x", "#ELSIF B", "y", "#ELSE", "z", "#ENDIF"};
    // Kept lines come back trimmed, and blank lines are dropped: "  a " becomes "a", while "" and
    // "\t" disappear.
    QTest::newRow("no directive") << QStringList{"  a ", "", "\t", "b\t"} << QStringList{} << QStringList{"a", "b"} << "";
    QTest::newRow("A") << chain << QStringList{"A"} << QStringList{"x"} << "";
    QTest::newRow("B") << chain << QStringList{"B"} << QStringList{"y"} << "";
    QTest::newRow("neither") << chain << QStringList{} << QStringList{"z"} << "";
    QTest::newRow("both") << chain << QStringList{"A", "B"} << QStringList{"x"} << "";
    // Keywords match in any case (see the IFNDEF row), but symbols do not: "a" leaves A undefined,
    // so the ELSE branch is kept.
    QTest::newRow("case of symbols counts") << chain << QStringList{"a"} << QStringList{"z"} << "";
    QTest::newRow("IFNDEF") << QStringList{"#ifndef A", "x", "#else", "y", "#endif"} << QStringList{"A"} << QStringList{"y"} << "";
    // A leading "!" negates the test, so "!A" is true when nothing is defined.
    QTest::newRow("IFDEF !A") << QStringList{"#IFDEF !A", "x", "#ENDIF"} << QStringList{} << QStringList{"x"} << "";
    QTest::newRow("ELSIF !B") << QStringList{"#IFDEF A", "x", "#ELSIF !B", "y", "#ENDIF"} << QStringList{} << QStringList{"y"} << "";
    // The inner group is still parsed inside the dropped outer branch, but nothing in it is kept.
    // Defining B does not bring back "x", because the outer A is false.
    QTest::newRow("nested in dropped branch")
        << QStringList{"#IFDEF A", "#IFDEF B", "x", "#ELSE", "y", "#ENDIF", "#ELSE", "z", "#ENDIF", "w"} << QStringList{"B"}
        << QStringList{"z", "w"} << "";
    QTest::newRow("nested, both kept") << QStringList{"#IFDEF A", "a", "#IFNDEF B", "b", "#ENDIF", "c", "#ENDIF"}
                                       << QStringList{"A"} << QStringList{"a", "b", "c"} << "";
    // Text after "//" on a directive line is ignored, even with no blank before it, as in
    // "#endif//end".
    QTest::newRow("comment on directive") << QStringList{"#ifdef A // note", "x", "#endif//end"} << QStringList{"A"}
                                          << QStringList{"x"} << "";
    // Blanks before "#" still make the line a directive; A is undefined here, so "x" is dropped
    // and nothing is kept.
    QTest::newRow("blanks before #") << QStringList{"   #IFDEF A", "x", "  #ENDIF  "} << QStringList{} << QStringList{} << "";
    QTest::newRow("spaces between words") << QStringList{"#  IFDEF    A  ", "x", "#ENDIF"} << QStringList{"A"}
                                          << QStringList{"x"} << "";

    // In the error rows, "kept" holds the lines kept before the first error: processing stops
    // there. Line numbers in the text count from 1.
    QTest::newRow("lone #") << QStringList{"#", "x"} << QStringList{} << QStringList{} << "line 1, malformed # directive";
    QTest::newRow("# and comment") << QStringList{"a", "# // x"} << QStringList{} << QStringList{"a"}
                                   << "line 2, malformed # directive";
    // IFDEF takes exactly one symbol; a second token is reported as a missing symbol.
    QTest::newRow("IFDEF two symbols") << QStringList{"#IFDEF A B"} << QStringList{} << QStringList{}
                                       << "line 1, IFDEF symbol missing";
    QTest::newRow("IFNDEF no symbol") << QStringList{"#IFNDEF"} << QStringList{} << QStringList{}
                                      << "line 1, IFNDEF symbol missing";
    QTest::newRow("ELSIF no symbol") << QStringList{"#IFDEF A", "#ELSIF"} << QStringList{} << QStringList{}
                                     << "line 2, ELSIF symbol missing";
    QTest::newRow("ELSIF outside") << QStringList{"#ELSIF A"} << QStringList{} << QStringList{}
                                   << "line 1, ELSIF clause outside IFDEF/IFNDEF";
    QTest::newRow("ELSIF after ELSE") << QStringList{"#IFDEF A", "#ELSE", "#ELSIF B"} << QStringList{} << QStringList{}
                                      << "line 3, ELSIF clause within ELSE";
    QTest::newRow("ELSE with tokens outside") << QStringList{"#ELSE A"} << QStringList{} << QStringList{}
                                              << "line 1, ELSE clause has unexpected tokens";
    QTest::newRow("ELSE outside") << QStringList{"x", "#ELSE", "y"} << QStringList{} << QStringList{"x"}
                                  << "line 2, ELSE clause outside IFDEF/IFNDEF";
    QTest::newRow("second ELSE") << QStringList{"#IFDEF A", "#ELSE", "x", "#ELSE", "y", "#ENDIF"} << QStringList{}
                                 << QStringList{"x"} << "line 4, ELSE clause within ELSE";
    QTest::newRow("ENDIF with tokens") << QStringList{"#IFDEF A", "#ENDIF A"} << QStringList{} << QStringList{}
                                       << "line 2, ENDIF clause has unexpected tokens";
    QTest::newRow("ENDIF outside") << QStringList{"a", "", "#ENDIF", "b"} << QStringList{} << QStringList{"a"}
                                   << "line 3, ENDIF clause outside IFDEF/IFNDEF";
    // The unknown keyword is quoted upper-cased: "define" is reported as 'DEFINE'.
    QTest::newRow("unknown keyword") << QStringList{"#define X"} << QStringList{} << QStringList{}
                                     << "line 1, unknown # directive 'DEFINE'";
    // A group still open at the end gives an error with no line number. The lines kept up to then
    // are still returned: "a", and "c" from the ELSE branch because A is undefined.
    QTest::newRow("unclosed") << QStringList{"a", "#IFDEF A", "b", "#ELSE", "c"} << QStringList{} << QStringList{"a", "c"}
                              << "mismatched IFDEF/IFNDEF/ELSE/ELSIF/ENDIF";
}

void CCmnPreprocessTest::preprocess()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, symbols);
    QFETCH(QStringList, kept);
    QFETCH(QString, error);
    // The error text starts as a non-empty marker, so a row that expects "" shows that the
    // function clears the text on success.
    QString got = QStringLiteral("not set");
    const QSet<QString> symbolSet(symbols.cbegin(), symbols.cend());
    QCOMPARE(CmnPreprocessLines(lines, symbolSet, &got), kept);
    QCOMPARE(got, error);
}

void CCmnPreprocessTest::nullErrorPointer()
{
    // With a null error pointer the unclosed group's error has nowhere to go; the result still
    // holds no lines, since A is undefined.
    QCOMPARE(CmnPreprocessLines({"#IFDEF A", "x"}, {}, nullptr), QStringList());
}

VORLIN_TEST_MAIN(CCmnPreprocessTest)
#include "CmnPreprocessTest.moc"
