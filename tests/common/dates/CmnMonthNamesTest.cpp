// Month names of the four calendars: display names and the parse tables.

#include "support/VorlinTest.h"

#include "common/dates/CmnDate.h"
#include "common/dates/CmnFrenchRepublicanCalendar.h"
#include "common/dates/CmnGregorianCalendar.h"
#include "common/dates/CmnHebrewCalendar.h"
#include "common/dates/CmnJulianCalendar.h"

class CCmnMonthNamesTest : public QObject
{
    Q_OBJECT
private slots:
    void displayNames_data();
    void displayNames();
    void everyNameParsesBack();
    void gregorianParsing_data();
    void gregorianParsing();
    void frenchParsing_data();
    void frenchParsing();
    void hebrewParsing_data();
    void hebrewParsing();
};

void CCmnMonthNamesTest::displayNames_data()
{
    QTest::addColumn<int>("calendar");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("shortName");
    QTest::addColumn<QString>("longName");

    // Calendar values are cast to ECmnCalendar. Rows 2, 5 and 11 expect the Gregorian names, 4 the
    // French Republican names and 3 the Hebrew names.
    QTest::newRow("may") << 1 << 5 << "May" << "May";
    QTest::newRow("september") << 1 << 9 << "Sep" << "September";
    // A month outside the calendar's range gives "?" for both names.
    QTest::newRow("gregorian 13") << 1 << 13 << "?" << "?";
    QTest::newRow("gregorian 0") << 1 << 0 << "?" << "?";
    QTest::newRow("dual year uses gregorian") << 2 << 12 << "Dec" << "December";
    QTest::newRow("julian uses gregorian") << 5 << 1 << "Jan" << "January";
    QTest::newRow("unknown kind uses gregorian") << 11 << 2 << "Feb" << "February";
    QTest::newRow("french 11") << 4 << 11 << "Ther" << "Thermindor";
    // The long name of the French thirteenth month contains a space. everyNameParsesBack removes
    // it before parsing.
    QTest::newRow("french 13") << 4 << 13 << "Comp" << "Jour Complementairs";
    QTest::newRow("french 0") << 4 << 0 << "?" << "?";
    QTest::newRow("hebrew 7") << 3 << 7 << "Ads" << "AdarSheni";
    QTest::newRow("hebrew 12") << 3 << 12 << "Aav" << "Av";
    QTest::newRow("hebrew 14") << 3 << 14 << "?" << "?";
}

void CCmnMonthNamesTest::displayNames()
{
    QFETCH(int, calendar);
    QFETCH(int, month);
    // Starting from "x" shows that MonthNames overwrites both outputs, even for the "?" cases.
    QString shortName = "x", longName = "x";
    CCmnDate::MonthNames(ECmnCalendar(calendar), month, shortName, longName);
    QTEST(shortName, "shortName");
    QTEST(longName, "longName");
}

void CCmnMonthNamesTest::everyNameParsesBack()
{
    // The long parse forms are the display names upper-cased (the French thirteenth
    // month without its space); the codes are the short names upper-cased, apart from
    // the Gregorian codes, which are three letters.
    for (int month = 1; month <= 13; ++month) {
        // Gregorian and Julian have only 12 months. French Republican and Hebrew are also checked
        // for month 13.
        if (month <= 12) {
            const QString longName = CCmnGregorianCalendar::MonthName(month, true).toUpper();
            QCOMPARE(CCmnGregorianCalendar::ParseMonthName(longName, true, true), month);
            // A three-letter prefix of the upper-cased long name must match as a whole-word code.
            QCOMPARE(CCmnGregorianCalendar::ParseMonthName(longName.left(3), true, false), month);
            QCOMPARE(CCmnJulianCalendar::ParseMonthName(longName, true, true), month);
            // Julian short names must be the same as the Gregorian ones.
            QCOMPARE(CCmnJulianCalendar::MonthName(month, false), CCmnGregorianCalendar::MonthName(month, false));
        }
        const QString french = CCmnFrenchRepublicanCalendar::MonthName(month, true).toUpper().remove(' ');
        QCOMPARE(CCmnFrenchRepublicanCalendar::ParseMonthName(french, true, true), month);
        QCOMPARE(CCmnFrenchRepublicanCalendar::ParseMonthName(
                     CCmnFrenchRepublicanCalendar::MonthName(month, false).toUpper(), true, false),
                 month);
        QCOMPARE(CCmnHebrewCalendar::ParseMonthName(CCmnHebrewCalendar::MonthName(month, true).toUpper(), true, true),
                 month);
        QCOMPARE(CCmnHebrewCalendar::ParseMonthName(CCmnHebrewCalendar::MonthName(month, false).toUpper(), true, false),
                 month);
    }
}

void CCmnMonthNamesTest::gregorianParsing_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<bool>("longForm");
    QTest::addColumn<int>("month");

    // When wholeWord is false, the parser reads only the leading letters. That lets foreign
    // spellings such as DECEMBRE, JANVIER and JANUAR resolve, but none of them is accepted as a
    // whole long word.
    QTest::newRow("DECEMBRE by prefix") << "DECEMBRE" << false << false << 12;
    QTest::newRow("DECEMBRE whole long") << "DECEMBRE" << true << true << 0;
    // Only upper-case input is recognised, so callers must upper-case first.
    QTest::newRow("lower case") << "dec" << false << false << 0;
    QTest::newRow("digit first") << "1DEC" << false << false << 0;
    QTest::newRow("JANVIER") << "JANVIER" << false << false << 1;
    QTest::newRow("JANUAR") << "JANUAR" << false << false << 1;
    QTest::newRow("JUNE by prefix") << "JUNE" << false << false << 6;
    // In prefix mode, longForm makes no difference.
    QTest::newRow("prefix ignores longForm") << "MAYBE" << false << true << 5;
    QTest::newRow("code whole") << "MAY" << true << false << 5;
    QTest::newRow("long form is not a code") << "JANUARY" << true << false << 0;
    QTest::newRow("code is not a long form") << "JAN" << true << true << 0;
    // Fewer than three letters, an empty word, or a non-letter or non-ASCII first character all
    // give 0.
    QTest::newRow("too short") << "JU" << false << false << 0;
    QTest::newRow("empty") << "" << false << false << 0;
    QTest::newRow("non-ascii letter first") << QString::fromUtf8("ÉTÉ") << false << false << 0;
}

void CCmnMonthNamesTest::gregorianParsing()
{
    QFETCH(QString, word);
    QFETCH(bool, wholeWord);
    QFETCH(bool, longForm);
    QTEST(CCmnGregorianCalendar::ParseMonthName(word, wholeWord, longForm), "month");
}

void CCmnMonthNamesTest::frenchParsing_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<bool>("longForm");
    QTest::addColumn<int>("month");

    QTest::newRow("THERMIDOR by prefix") << "THERMIDOR" << false << false << 11;
    // The whole-word long table holds the display spelling THERMINDOR. THERMIDOR therefore matches
    // only by prefix.
    QTest::newRow("THERMIDOR whole long") << "THERMIDOR" << true << true << 0;
    QTest::newRow("THERMINDOR whole long") << "THERMINDOR" << true << true << 11;
    QTest::newRow("COMP") << "COMP" << true << false << 13;
    QTest::newRow("thirteenth month with its space") << "JOUR COMPLEMENTAIRS" << true << true << 0;
    QTest::newRow("thirteenth month without it") << "JOURCOMPLEMENTAIRS" << true << true << 13;
    // French Republican prefix matching needs more than three letters, so VEN is rejected.
    QTest::newRow("three letters are not enough") << "VEN" << false << false << 0;
    QTest::newRow("digit first") << "1VEND" << false << false << 0;
}

void CCmnMonthNamesTest::frenchParsing()
{
    QFETCH(QString, word);
    QFETCH(bool, wholeWord);
    QFETCH(bool, longForm);
    QTEST(CCmnFrenchRepublicanCalendar::ParseMonthName(word, wholeWord, longForm), "month");
}

void CCmnMonthNamesTest::hebrewParsing_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<bool>("longForm");
    QTest::addColumn<int>("month");

    // Unlike the Gregorian prefix mode, an extra letter after TSH defeats the match even when
    // wholeWord is false.
    QTest::newRow("TSHX never by prefix") << "TSHX" << false << false << 0;
    QTest::newRow("TSH") << "TSH" << false << false << 1;
    QTest::newRow("ADARSHENI") << "ADARSHENI" << true << true << 7;
    // With wholeWord false, AV still resolves through the long names. As a whole-word code it
    // fails, because the code is AAV.
    QTest::newRow("AV long") << "AV" << false << true << 12;
    QTest::newRow("AAV code") << "AAV" << true << false << 12;
    QTest::newRow("AV is not a code") << "AV" << true << false << 0;
}

void CCmnMonthNamesTest::hebrewParsing()
{
    QFETCH(QString, word);
    QFETCH(bool, wholeWord);
    QFETCH(bool, longForm);
    QTEST(CCmnHebrewCalendar::ParseMonthName(word, wholeWord, longForm), "month");
}

VORLIN_TEST_MAIN(CCmnMonthNamesTest)
#include "CmnMonthNamesTest.moc"
