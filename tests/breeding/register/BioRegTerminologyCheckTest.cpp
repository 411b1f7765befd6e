// The check of field names against the terminology in force: inbuilt fields of the
// same name, user fields named like inbuilt fields, parent and sex words with the
// same initial, and the HTML that tells the user.
#include "support/VorlinTest.h"

#include "BioRegFixture.h"

using namespace BioRegTest;

using Words = QList<QPair<int, QString>>;

namespace
{
// Starts from the default settings and appends one user field for each name, in order, with ids 1,
// 2, 3 and so on, a default field configuration and default contexts.
CCmnRegFieldsSettings WithUserFields(const QStringList& names)
{
    CCmnRegFieldsSettings settings = BioDefaultRegFieldsSettings();
    CCmnRegUserFieldList list = settings.UserFields();
    int id = 0;
    for (const QString& name : names)
        list.Add(name, CCmnRegUserField(++id, CCmnRegFieldConf(), CCmnRegFieldContexts()));
    settings.SetUserFields(list);
    return settings;
}

// Builds the HTML expected from the check: each problem becomes a list item followed by a space,
// and the closing advice mentions user-defined field names only when userFields is true, which
// rows pass when a user-field problem is listed.
QString Expected(const QStringList& problems, bool userFields)
{
    QString items;
    for (const QString& problem : problems)
        items += QStringLiteral("<li>%1</li> ").arg(problem);
    return QStringLiteral("<p>Your chosen terminology settings are not ideal:</p> <ul>%1</ul>"
                          "<p>This may result in some fields not being correctly displayed in some of the forms.</p> "
                          "<p>%2</p> ")
        .arg(items,
             userFields ? QStringLiteral("Please adjust your terminology settings and/or user defined field names to "
                                         "avoid these problems.")
                        : QStringLiteral("Please adjust your terminology settings to avoid these problems."));
}
} // namespace

class CBioRegTerminologyCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void shippedSetsHaveNoProblem_data()
    {
        QTest::addColumn<int>("set");
        for (int set = 0; set < BioTerminologyCount; ++set)
            QTest::newRow(qPrintable(BioSpeciesName(set))) << set;
    }

    void shippedSetsHaveNoProblem()
    {
        QFETCH(int, set);
        // The custom set is tried with no custom words.
        if (set == BioTerminology_Custom)
            UseCustomWords({});
        else
            UseSet(set);
        CBioReg reg(BioDefaultRegFieldsSettings());
        const QString html = reg.CheckTerminologyAndFieldNames(WithUserFields({"Colour", "Breeder"}));
        // A check with no problems returns a null string; isNull fails on an empty string too, and
        // the message prints any HTML returned.
        QVERIFY2(html.isNull(), qPrintable(html));
    }

    void problems_data()
    {
        QTest::addColumn<Words>("words");
        QTest::addColumn<QStringList>("userFields");
        QTest::addColumn<QString>("expected");

        // One problem covers the shared name Parent and one covers the shared initial P; Man and
        // Mother add the sex problem, listed in that order.
        QTest::newRow("parents and sexes")
            << Words{{BioTerm_Sire, "Parent"}, {BioTerm_Dam, "Parent"}, {BioTerm_Male, "Man"}, {BioTerm_Female, "Mother"}}
            << QStringList{}
            << Expected({"The inbuilt fields 'Dam' and 'Sire' have the same name 'Parent'",
                         "The terms for 'Sire' and 'Dam' should start with a different letter",
                         "The terms for 'Male' and 'Female' should start with a different letter"},
                        false);
        // Lower-case title still matches the inbuilt Title field, so user field names are compared
        // without regard to case.
        QTest::newRow("user field named title")
            << Words{} << QStringList{"Colour", "title"}
            << Expected({"User defined field 'title' has the same name as an inbuilt field."}, true);
        QTest::newRow("user field named ID")
            << Words{} << QStringList{"ID"}
            << Expected({"User defined field 'ID' has the same name as an inbuilt field."}, true);
        // With the sire word set to Stud, STUD clashes but Sire no longer does, so user fields are
        // checked against the words in force, not the default names.
        QTest::newRow("user field named like a custom word")
            << Words{{BioTerm_Sire, "Stud"}} << QStringList{"STUD", "Sire"}
            << Expected({"User defined field 'STUD' has the same name as an inbuilt field."}, true);
        // Three fields with one name in different cases give a single problem listing Suffix,
        // Title and Sex, quoted as lower-case kind.
        QTest::newRow("three inbuilt fields")
            << Words{{BioTerm_Sex, "Kind"}, {BioTerm_Title, "KIND"}, {BioTerm_Suffix, "kind"}} << QStringList{}
            << Expected({"The inbuilt fields 'Suffix', 'Title' and 'Sex' have the same name 'kind'"}, false);
        QTest::newRow("stallion and stud")
            << Words{{BioTerm_Sire, "Stallion"}, {BioTerm_Dam, "Stud"}} << QStringList{}
            << Expected({"The terms for 'Sire' and 'Dam' should start with a different letter"}, false);
        // Mare and mother share an initial despite their case, while male and Female in the next
        // row do not, so no problem is reported there.
        QTest::newRow("mare and mother")
            << Words{{BioTerm_Male, "Mare"}, {BioTerm_Female, "mother"}} << QStringList{}
            << Expected({"The terms for 'Male' and 'Female' should start with a different letter"}, false);
        QTest::newRow("male and Female") << Words{{BioTerm_Male, "male"}, {BioTerm_Female, "Female"}}
                                         << QStringList{} << QString();
        // Empty words are read as '!', so two empty parent words both clash and share an initial.
        QTest::newRow("empty words read as !")
            << Words{{BioTerm_Sire, ""}, {BioTerm_Dam, ""}} << QStringList{}
            << Expected({"The inbuilt fields 'Dam' and 'Sire' have the same name '!'",
                         "The terms for 'Sire' and 'Dam' should start with a different letter"},
                        false);
        // Initials are whole characters: two animals drawn from the same block of
        // characters beyond the basic plane start differently.
        QTest::newRow("different characters of two codes")
            << Words{{BioTerm_Male, QString::fromUtf8("\xf0\x9f\x90\x82")},
                     {BioTerm_Female, QString::fromUtf8("\xf0\x9f\x90\x84")}}
            << QStringList{} << QString();
        // The angle brackets, ampersand and double quote in words and user field names are
        // HTML-escaped in the message.
        QTest::newRow("markup is escaped")
            << Words{{BioTerm_Title, "<b>A&B\""}, {BioTerm_Suffix, "<b>a&b\""}} << QStringList{"<B>a&B\""}
            << Expected({"The inbuilt fields 'Suffix' and 'Title' have the same name '&lt;b&gt;a&amp;b&quot;'",
                         "User defined field '&lt;B&gt;a&amp;B&quot;' has the same name as an inbuilt field."},
                        true);
    }

    void problems()
    {
        QFETCH(Words, words);
        QFETCH(QStringList, userFields);
        // There is no init slot here, so each row sets its own words before building the register,
        // and rows with no words set none.
        UseCustomWords(words);
        CBioReg reg(BioDefaultRegFieldsSettings());
        QTEST(reg.CheckTerminologyAndFieldNames(WithUserFields(userFields)), "expected");
    }
};

VORLIN_TEST_MAIN(CBioRegTerminologyCheckTest)
#include "BioRegTerminologyCheckTest.moc"
