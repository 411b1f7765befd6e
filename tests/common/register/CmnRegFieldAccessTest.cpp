#include "support/VorlinTest.h"

#include "RegFixture.h"
#include "common/register/CmnReg.h"
#include "common/text/CmnAppStartup.h"
#include "common/text/CmnSystemSettings.h"

namespace
{
enum
{
    Sire = -102, // a relation field, named "Father" in the user's terms
    DateOfBirth = -103, // detail fields
    Title = -107,
    Colour = 1, // user fields
    Share = 2,
    Weight = 3,
    IdLike = 4, // a user field named "Id"
};

// A register with one relation field, two detail fields and four user fields.
class CFieldReg : public CTestReg
{
public:
    CFieldReg()
    {
        CCmnRegFieldsSettings s;
        s.AddRelationSystemField(CCmnRegRelationSystemField(Sire, CCmnRegFieldConf(), CCmnRegFieldContexts()));
        s.AddDetailSystemField(
            CCmnRegDetailSystemField(DateOfBirth, CCmnRegFieldConf(CmnRegFieldType_Date, 0), CCmnRegFieldContexts()));
        s.AddDetailSystemField(CCmnRegDetailSystemField(Title, CCmnRegFieldConf(), CCmnRegFieldContexts()));
        CCmnRegUserFieldList users;
        users.Add("Colour", CCmnRegUserField(Colour, CCmnRegFieldConf(), CCmnRegFieldContexts()));
        users.Add("Share", CCmnRegUserField(Share, CCmnRegFieldConf(CmnRegFieldType_Percentage, 0), CCmnRegFieldContexts()));
        CCmnRegFieldConf weight(CmnRegFieldType_Integer, 0);
        weight.strIntegerSuffix = "kg";
        users.Add("Weight", CCmnRegUserField(Weight, weight, CCmnRegFieldContexts()));
        users.Add("Id", CCmnRegUserField(IdLike, CCmnRegFieldConf(), CCmnRegFieldContexts()));
        s.SetUserFields(users);
        SetFieldsSettings(s, false);
    }

    QString RelationFieldName(int fieldId, bool defaultTerms) const override
    {
        return fieldId == Sire ? (defaultTerms ? "Sire" : "Father") : QString();
    }
    QString RelationFieldKey(int fieldId) const override { return fieldId == Sire ? "SireKey" : QString(); }
    int RelationFieldIdByName(const QString& name, bool defaultTerms) const override
    {
        return name.compare(defaultTerms ? "Sire" : "Father", Qt::CaseInsensitive) == 0 ? Sire : 0;
    }
    QString DetailFieldName(int fieldId, bool) const override
    {
        return fieldId == DateOfBirth ? "Date of Birth" : fieldId == Title ? "Title" : QString();
    }
    QString DetailFieldKey(int fieldId) const override { return fieldId == DateOfBirth ? "DobKey" : QString(); }
    int DetailFieldIdByName(const QString& name, bool) const override
    {
        return name.compare("Date of Birth", Qt::CaseInsensitive) == 0 ? DateOfBirth : 0;
    }

    // Record 12, with a colour that is markup, a share, a date of birth; no weight.
    int AddSample()
    {
        int recNo = 0;
        for (int i = 0; i < 12; ++i)
            recNo = Add(QString("Animal %1").arg(i + 1));
        CCmnRegRecord* record = GetRecord(recNo);
        record->SetValue(Colour, CmnDataType_String, "<b>Red & White</b>");
        record->SetValue(Share, CmnDataType_Float, 0.125f);
        record->SetValue(DateOfBirth, CmnDataType_Date,
            QVariant::fromValue(CCmnDate::FromDayMonthYear(ECmnCalendar::Gregorian, 17, 5, 1987)));
        // A value under the wrong type is no value of the field.
        record->SetValue(Title, CmnDataType_Integer, 7);
        return recNo;
    }
};

// A register whose relation fields file what they show under keys the test chooses,
// in the order given, beside or instead of the keys of the field's own name.
class CFilingReg : public CTestReg
{
public:
    struct SField
    {
        int id = 0;
        QString name;
        QList<QPair<QString, QString>> filed; // key, text
    };

    explicit CFilingReg(const QList<SField>& fields)
        : m_fields(fields)
    {
        CCmnRegFieldsSettings s;
        for (const SField& field : fields)
            s.AddRelationSystemField(CCmnRegRelationSystemField(field.id, CCmnRegFieldConf(), CCmnRegFieldContexts()));
        SetFieldsSettings(s, false);
        Add("Animal 1");
    }

    QString RelationFieldName(int fieldId, bool defaultTerms) const override
    {
        const SField* field = Find(fieldId);
        return field && !defaultTerms ? field->name : QString();
    }
    bool RenderRelationField(int, int fieldId, int forms, CCmnRegFieldRenditions& renditions) const override
    {
        const SField* field = Find(fieldId);
        if (!field)
            return false;
        for (const auto& entry : field->filed)
            CCmnRegRenditionKeys(entry.first, QString(), QString())
                .InsertInto(renditions, CCmnRegFieldRendition(forms, entry.second));
        return true;
    }

private:
    const SField* Find(int fieldId) const
    {
        for (const SField& field : m_fields)
            if (field.id == fieldId)
                return &field;
        return nullptr;
    }

    QList<SField> m_fields;
};
} // namespace

class CmnRegFieldAccessTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        CCmnSystemSettings::Create();
        CCmnSystemSettings::GetWritable()->SetDateEntryPattern("[[dd/]mm/]yyyy");
    }
    void cleanupTestCase() { CCmnSystemSettings::Destroy(); }

    void names_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("defaultTerms");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("helpKey");
        QTest::newRow("record number") << -1 << true << "ID" << "ID";
        QTest::newRow("record number, user's terms") << -1 << false << "ID" << "ID";
        QTest::newRow("relation, default terms") << int(Sire) << true << "Sire" << "SireKey";
        QTest::newRow("relation, user's terms") << int(Sire) << false << "Father" << "SireKey";
        QTest::newRow("detail") << int(DateOfBirth) << false << "Date of Birth" << "DobKey";
        QTest::newRow("user field, both terms") << int(Colour) << true << "Colour" << "UserField";
        QTest::newRow("no field") << 99 << false << "" << "UserField";
    }
    void names()
    {
        QFETCH(int, id);
        QFETCH(bool, defaultTerms);
        QFETCH(QString, name);
        QFETCH(QString, helpKey);
        CFieldReg reg;
        QCOMPARE(reg.FieldName(id, defaultTerms), name);
        QCOMPARE(reg.FieldHelpKey(id), helpKey);
    }

    void idByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("defaultTerms");
        QTest::addColumn<int>("id");
        QTest::newRow("id in small letters") << "id" << false << -1;
        // In the default terms "ID" is not the record number; the user field named Id
        // answers instead.
        QTest::newRow("ID in default terms") << "ID" << true << int(IdLike);
        QTest::newRow("relation, default terms") << "sire" << true << int(Sire);
        QTest::newRow("relation, wrong terms") << "Sire" << false << 0;
        QTest::newRow("detail") << "DATE OF BIRTH" << true << int(DateOfBirth);
        QTest::newRow("user field, default terms") << "COLOUR" << true << int(Colour);
        QTest::newRow("user field, user's terms") << "colour" << false << int(Colour);
        QTest::newRow("no field") << "Height" << false << 0;
    }
    void idByName()
    {
        QFETCH(QString, name);
        QFETCH(bool, defaultTerms);
        QFETCH(int, id);
        CFieldReg reg;
        QCOMPARE(reg.FieldIdByName(name, defaultTerms), id);
        QCOMPARE(reg.UserFieldIdByName("wEIGHT"), int(Weight));
        QCOMPARE(reg.UserFieldName(Weight), QString("Weight"));
    }

    void renditionKeys_data()
    {
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("text");
        QTest::newRow("record number") << QList<int>{-1} << QStringList{"#ID", "ID"} << "12";
        QTest::newRow("detail field") << QList<int>{DateOfBirth} << QStringList{"#DATE OF BIRTH", "DATE OF BIRTH"}
                                      << "17/05/1987";
        QTest::newRow("user field") << QList<int>{Colour} << QStringList{"COLOUR"} << "<b>Red & White</b>";
        QTest::newRow("percentage") << QList<int>{Share} << QStringList{"SHARE"} << "12.50%";
        QTest::newRow("no value") << QList<int>{Weight} << QStringList{"WEIGHT"} << "";
        QTest::newRow("value of another type") << QList<int>{Title} << QStringList{"#TITLE", "TITLE"} << "";
        QTest::newRow("relation field of the base") << QList<int>{Sire} << QStringList() << "";
        QTest::newRow("no field") << QList<int>{99} << QStringList() << "";
    }
    void renditionKeys()
    {
        QFETCH(QList<int>, ids);
        QFETCH(QStringList, keys);
        QFETCH(QString, text);
        CFieldReg reg;
        const int recNo = reg.AddSample();
        const CCmnRegFieldRenditions renditions = reg.RenderFields(recNo, ids, CmnRegRendition_All);
        QStringList got = renditions.keys();
        got.sort();
        QCOMPARE(got, keys);
        for (const CCmnRegFieldRendition& r : renditions)
            QCOMPARE(r.strText, text);
        const CCmnRegFieldRendition one = reg.RenderField(recNo, ids.first(), CmnRegRendition_All);
        QCOMPARE(one.strText, text);
        // A field without a value stands under its keys with an empty rendition.
        QCOMPARE(one.IsEmpty(), text.isEmpty());
    }

    // A field that files forms of its value beside the value, under other keys, shows
    // the value under its own key. The two fields file under the same keys in the same
    // order, each with its own value under the key the other takes for a form: the
    // table keeps both in one order, whatever it is, so taking its first entry shows
    // the wrong text for one of the two.
    void fieldShowsTheRenditionUnderItsOwnKey()
    {
        CFilingReg reg({{-201, "Sire", {{"SIRE", "SH. CH. Rex"}, {"SIRE-UNTITLED", "Rex"}}},
                        {-202, "Sire-Untitled", {{"SIRE", "SH. CH. Rex"}, {"SIRE-UNTITLED", "Rex"}}}});
        QCOMPARE(reg.RenderField(1, -201, CmnRegRendition_Text).strText, QString("SH. CH. Rex"));
        QCOMPARE(reg.RenderField(1, -202, CmnRegRendition_Text).strText, QString("Rex"));
    }

    // A field whose kind files it under keys of its own making, none of them the
    // field's name, still shows one of them: the one under the lowest key, so that the
    // same text shows on every run whatever order the table keeps.
    void fieldFiledUnderKeysOfItsOwnMaking_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("text");
        QTest::newRow("two keys") << QStringList{"LINE-B", "LINE-A"} << "LINE-A";
        QTest::newRow("two numbered keys") << QStringList{"TITLE 2", "TITLE 1"} << "TITLE 1";
        QTest::newRow("three keys") << QStringList{"STUD 3", "STUD 1", "STUD 2"} << "STUD 1";
        QTest::newRow("generic keys") << QStringList{"#PEDIGREE", "PEDIGREE-FULL", "#PEDIGREE-FULL", "PEDIGREE-SHORT"}
                                      << "#PEDIGREE";
        QTest::newRow("one key") << QStringList{"Z"} << "Z";
        QTest::newRow("four keys") << QStringList{"OWNER", "BREEDER", "KENNEL", "AFFIX"} << "AFFIX";
        QTest::newRow("five keys") << QStringList{"COLOUR-LONG", "COLOUR-SHORT", "#COLOUR-LONG", "COLOUR-CODE",
                                                  "#COLOUR-CODE"}
                                   << "#COLOUR-CODE";
        QTest::newRow("nothing filed") << QStringList() << "";
    }
    void fieldFiledUnderKeysOfItsOwnMaking()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, text);
        CFilingReg::SField field{-203, "Line", {}};
        for (const QString& key : keys)
            field.filed.append({key, key}); // each key's text names the key
        CFilingReg reg({field});
        const CCmnRegFieldRendition shown = reg.RenderField(1, -203, CmnRegRendition_Text);
        QCOMPARE(shown.strText, text);
        QCOMPARE(shown.IsEmpty(), keys.isEmpty());
    }

    void renditionsOfUserTextAreEscaped()
    {
        CFieldReg reg;
        const int recNo = reg.AddSample();
        const CCmnRegFieldRendition r = reg.RenderField(recNo, Colour, CmnRegRendition_Html | CmnRegRendition_HtmlLines);
        QCOMPARE(r.nForms, 6);
        QCOMPARE(r.strHtml, QString("&lt;b&gt;Red &amp; White&lt;/b&gt;"));
        QCOMPARE(CmnRegRenditionLineLists(reg.RenderFields(recNo, {Colour}, 4)).value("COLOUR"), QStringList{r.strHtml});
    }

    void laterKeyWins()
    {
        CFieldReg reg;
        const int recNo = reg.AddSample();
        reg.GetRecord(recNo)->SetValue(IdLike, CmnDataType_String, "tattoo 7");
        // The user field Id publishes under ID too: the later id of the list wins there.
        CCmnRegFieldRenditions r = reg.RenderFields(recNo, {-1, IdLike}, CmnRegRendition_Text);
        QCOMPARE(r.value("ID").strText, QString("tattoo 7"));
        QCOMPARE(r.value("#ID").strText, QString("12"));
        r = reg.RenderFields(recNo, {IdLike, -1}, CmnRegRendition_Text);
        QCOMPARE(r.value("ID").strText, QString("12"));
    }

    void exportColumns()
    {
        CFieldReg reg;
        const QList<CCmnExportTableColumn> columns =
            reg.ExportColumnInfos({-1, Share, DateOfBirth, Colour, Weight, Sire, 99});
        const QString pattern = CmnDefaultDateEntryPattern();
        QCOMPARE(columns, (QList<CCmnExportTableColumn>{CCmnExportTableColumn(4, 0, -1, pattern),
                              CCmnExportTableColumn(7, 1, -1, pattern), CCmnExportTableColumn(8, 0, -1, pattern),
                              CCmnExportTableColumn(0, 0, -1, pattern), CCmnExportTableColumn(4, 0, -1, pattern),
                              CCmnExportTableColumn(10, 0, -1, pattern), CCmnExportTableColumn(10, 0, -1, pattern)}));
    }

    void exportValues()
    {
        CFieldReg reg;
        const int recNo = reg.AddSample();
        const QList<int> ids{-1, Share, DateOfBirth, Colour, Weight, 99};
        QList<CCmnExportTableColumn> columns = reg.ExportColumnInfos(ids);
        // The export puts the chosen date format into the date columns.
        columns[2].strFormat = "yyyy";
        const QList<CCmnExportTableValue> values = reg.ExportValues(recNo, ids, columns);
        QCOMPARE(values,
            (QList<CCmnExportTableValue>{CCmnExportTableValue("12", "12"), CCmnExportTableValue("0.125", "12.50%"),
                CCmnExportTableValue("1987", "1987"), CCmnExportTableValue("<b>Red & White</b>", "<b>Red & White</b>"),
                CCmnExportTableValue(), CCmnExportTableValue()}));
        // Fewer columns than ids: the rest are exported with the register's own.
        QCOMPARE(reg.ExportValues(recNo, {DateOfBirth}, {}).first().strExportText,
            CCmnDate::FromDayMonthYear(ECmnCalendar::Gregorian, 17, 5, 1987)
                .ToString(CmnDefaultDateEntryPattern(), ECmnCalendar::Gregorian));
    }
};

VORLIN_TEST_MAIN(CmnRegFieldAccessTest)
#include "CmnRegFieldAccessTest.moc"
