/*
 * Builds a sample pedigree document from a seed. CBuilder first selects the seed's optional fields
 * from the catalogue and adds the seed's own user fields, then applies those settings to the
 * document. It then adds the subject, generations of ancestors and the littermates, filling each
 * record's fields with values drawn from one seeded CRandom, and finally rebuilds the register's
 * indexes. Every draw comes from that one generator in a fixed order, so the sequence of values
 * depends only on the seed. Generate saves the result compressed into a byte array.
 */
#include "app/samplegen/SampleGenerator.h"

#include <QBuffer>
#include <QDate>
#include <QHash>
#include <QSet>

#include "app/document/CmnIOCompressor.h"
#include "app/document/Document.h"
#include "app/document/DocumentNewParams.h"
#include "app/document/DocumentSettingsBundle.h"
#include "app/samplegen/SampleSeed.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioTerminology.h"
#include "common/dates/CmnDate.h"
#include "common/register/CmnRegNewFieldPlacement.h"
#include "common/register/CmnRegUserField.h"

namespace
{
// The record-details group of the seed's own fields: after every group the
// catalogue uses but the notes.
constexpr int kOwnFieldsGroup = 13;

// A small generator whose sequence is fixed by its seed on every platform and
// toolkit version (splitmix64).
class CRandom
{
public:
    // The seed becomes the state directly, so equal seeds give equal sequences.
    explicit CRandom(quint64 seed)
        : m_state(seed)
    {
    }
    quint64 Next()
    {
        // Advances the state by a fixed step and mixes it with shifts and multiplications; the
        // arithmetic is unsigned 64-bit, so overflow wraps as defined.
        quint64 z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. n-1; 0 for n below 1.
    int Bounded(int n) { return n < 1 ? 0 : int(Next() % quint64(n)); }
    // Inclusive at both ends: Between(2, 5) draws Bounded(4), giving 2 to 5. When high is below
    // low, n is below 1, so the result is low.
    int Between(int low, int high) { return low + Bounded(high - low + 1); }
    // Bounded(100) lies in 0..99, so Chance(65) is true for 65 of the 100 values, Chance(0) is
    // never true and Chance(100) always is.
    bool Chance(int percent) { return Bounded(100) < percent; }
    const QString& Pick(const QStringList& list) { return list.at(Bounded(list.size())); }
    // Draws one decimal digit per character, so Digits(4) gives four characters that may begin
    // with zero, such as "0472".
    QString Digits(int count)
    {
        QString text;
        for (int i = 0; i < count; ++i)
            text += QChar(QLatin1Char(char('0' + Bounded(10))));
        return text;
    }

private:
    quint64 m_state;
};

// Converts a QDate into the register's own Gregorian date type, wrapped in a QVariant for
// SetValue.
QVariant DateValue(const QDate& date)
{
    return QVariant::fromValue(
        CCmnDate::FromDayMonthYear(ECmnCalendar::Gregorian, date.day(), date.month(), date.year()));
}

// Accepts both spellings, so a seed may name the colour field either way.
bool IsColourCaption(const QString& caption)
{
    return caption == QLatin1String("Colour") || caption == QLatin1String("Color");
}

// Holds references to the seed, the document, the bundle and the document's register, bound at
// construction. Run refuses a document that already holds records.
class CBuilder
{
public:
    CBuilder(const CSampleSeed& seed, CDocument& document, CDocumentSettingsBundle& bundle)
        : m_seed(seed)
        , m_document(document)
        , m_bundle(bundle)
        , m_random(seed.seed)
        , m_reg(*document.Register())
    {
    }

    QString Run();

private:
    // An animal whose parents have yet to be generated: its record, its generation, its birth date
    // and the index of its affix in the seed's affix and breeder lists.
    struct CAnimal
    {
        int recNo = 0;
        int generation = 0;
        QDate born;
        int affix = 0;
    };

    QString SetUpFields();
    QString MakeName(int sex, int affix);
    int AddAnimal(const QString& name, int sex, const QDate& born, int affix, int generation);
    void FillFields(int recNo, int affix, bool fSubject, const QDate& born);
    void FillOwnField(int recNo, const CSampleSeed::CUserField& field, bool fSubject, const QDate& born);
    void SetText(int recNo, const QString& caption, const QString& text);

    const CSampleSeed& m_seed;
    CDocument& m_document;
    CDocumentSettingsBundle& m_bundle;
    CRandom m_random;
    CBioReg& m_reg;
    QHash<QString, int> m_fieldIds; // caption -> user field id
    // Names are stored lower-cased, so names that differ only in case count as duplicates.
    QSet<QString> m_usedNames;
};

// Returns an empty string on success, or else a message naming the problem. It starts from the
// optional-field catalogue with nothing selected and selects each field the seed names, then
// writes that selection into the bundle. Next it appends the seed's own user fields after the
// existing ones, and finally applies the bundle to the document.
QString CBuilder::SetUpFields()
{
    CDocumentNewParams params;
    BuildOptionalFieldCatalogue(params);
    for (CDocumentNewParamsField& field : params.fields)
        field.nFlags &= ~CDocumentNewParamsField::Selected;
    for (const QString& caption : m_seed.fields)
    {
        CDocumentNewParamsField* chosen = nullptr;
        // The loop does not stop at a match, so when several catalogue fields match a caption, the
        // last one is chosen.
        for (CDocumentNewParamsField& field : params.fields)
        {
            // The colour field is spelt as the seed spells it, not as this machine would.
            if (field.spec.strName == caption || (field.nKey == 31 && IsColourCaption(caption)))
                chosen = &field;
        }
        if (!chosen)
            return QStringLiteral("no optional field \"%1\"").arg(caption);
        // The field takes the seed's caption, so later lookups by caption in m_fieldIds find it.
        chosen->spec.strName = caption;
        chosen->nFlags |= CDocumentNewParamsField::Selected;
    }
    params.ApplyToFieldsSettings(m_bundle);

    // Works on a copy of the settings, which is written back only when own fields were added.
    CCmnRegFieldsSettings settings = m_bundle.fieldsSettings;
    CCmnRegUserFieldList userFields = settings.UserFields();
    // Maps the name of every user field to its id, including the catalogue fields just selected,
    // so SetText can reach them by caption.
    for (int i = 0; i < userFields.Count(); ++i)
        m_fieldIds.insert(userFields.IndexToName(i), userFields.ValueAt(i).nId);
    // The limit counts the existing fields and the seed's own together: 90 existing plus 11 own
    // fails before anything is added.
    if (userFields.Count() + m_seed.userFields.size() > 100)
        return QStringLiteral("more than 100 fields");

    QList<CCmnRegNewFieldPlacement> placements;
    // New ids start above the highest existing one and rise by one per own field.
    int nextId = CmnRegUserFieldsMaxId(userFields) + 1;
    for (const CSampleSeed::CUserField& own : m_seed.userFields)
    {
        // A caption that is already taken, by a catalogue field or by an earlier own field, is an
        // error, since m_fieldIds maps each caption to one id.
        if (m_fieldIds.contains(own.caption))
            return QStringLiteral("a second field \"%1\"").arg(own.caption);
        CCmnRegFieldSpec spec;
        spec.strName = own.caption;
        if (CSampleSeed::HasFlag(own, QStringLiteral("key")))
            spec.nFlags |= CCmnRegFieldSpec::KeyField;
        if (CSampleSeed::HasFlag(own, QStringLiteral("private")))
            spec.nFlags |= CCmnRegFieldSpec::PrivateList;
        if (CSampleSeed::HasFlag(own, QStringLiteral("wrap")))
            spec.nFlags |= CCmnRegFieldSpec::WordWrap;
        const QString shared = CSampleSeed::Option(own, QStringLiteral("shared"));
        if (!shared.isEmpty())
        {
            spec.nFlags |= CCmnRegFieldSpec::SharedList;
            spec.strSharedLookupList = shared;
        }
        if (own.type == QLatin1String("multiline"))
        {
            spec.nFlags |= CCmnRegFieldSpec::Multiline | CCmnRegFieldSpec::FormatParagraphs;
            // The line count is 3 when the seed gives none; a value that is not a number gives 0
            // through toInt.
            spec.nMultilineLines = CSampleSeed::Option(own, QStringLiteral("lines"), QStringLiteral("3")).toInt();
        }
        else if (own.type == QLatin1String("boolean"))
            spec.nFlags |= CCmnRegFieldSpec::Boolean;
        else if (own.type == QLatin1String("integer"))
            spec.nFlags |= CCmnRegFieldSpec::Integer;
        else if (own.type == QLatin1String("date"))
            spec.nFlags |= CCmnRegFieldSpec::Date;

        // The spec carries the flags and the conf made from it is then adjusted per type. Choice,
        // number and percentage have no spec flag and get their type only here.
        CCmnRegFieldConf conf;
        conf.InitFromFieldSpec(spec);
        const QString suffix = CSampleSeed::Option(own, QStringLiteral("suffix"));
        const QString minimum = CSampleSeed::Option(own, QStringLiteral("min"));
        const QString maximum = CSampleSeed::Option(own, QStringLiteral("max"));
        const bool fSpin = CSampleSeed::HasFlag(own, QStringLiteral("spin"));
        if (own.type == QLatin1String("choice"))
        {
            conf.nType = CmnRegFieldType_Choice;
            // Values are separated by slashes, so "values=Small/Medium/Large" gives three choices.
            // A missing option splits into a single empty string and is refused.
            conf.lstChoiceValues = CSampleSeed::Option(own, QStringLiteral("values")).split(QLatin1Char('/'));
            if (conf.lstChoiceValues.size() < 2)
                return QStringLiteral("the choice field \"%1\" needs values=a/b").arg(own.caption);
            // Flags radio1 to radio3 set the interface style of that number; when several are
            // given, the highest wins because each later match overwrites.
            for (int style = 1; style <= 3; ++style)
                if (CSampleSeed::HasFlag(own, QStringLiteral("radio%1").arg(style)))
                    conf.nEnumUserInterfaceStyle = ECmnRegEnumUiStyle(style);
        }
        else if (own.type == QLatin1String("boolean"))
        {
            // When the seed gives no label, the labels keep what InitFromFieldSpec set.
            conf.strTrueLabel = CSampleSeed::Option(own, QStringLiteral("true"), conf.strTrueLabel);
            conf.strFalseLabel = CSampleSeed::Option(own, QStringLiteral("false"), conf.strFalseLabel);
            conf.SetOption(RegFieldOpt_UseRadioButtons, CSampleSeed::HasFlag(own, QStringLiteral("radio")));
        }
        else if (own.type == QLatin1String("integer"))
        {
            conf.strIntegerSuffix = suffix;
            // A bound is switched on only when the seed gives it; toInt of an empty option stores
            // 0 in the value.
            conf.SetOption(RegFieldOpt_IntegerHasMinimum, !minimum.isEmpty());
            conf.SetOption(RegFieldOpt_IntegerHasMaximum, !maximum.isEmpty());
            conf.SetOption(RegFieldOpt_IntegerUseSpinBox, fSpin);
            conf.nIntegerMinimum = minimum.toInt();
            conf.nIntegerMaximum = maximum.toInt();
        }
        else if (own.type == QLatin1String("number"))
        {
            conf.nType = CmnRegFieldType_Number;
            conf.strNumberSuffix = suffix;
            conf.SetOption(RegFieldOpt_NumberHasMinimum, !minimum.isEmpty());
            conf.SetOption(RegFieldOpt_NumberHasMaximum, !maximum.isEmpty());
            conf.SetOption(RegFieldOpt_NumberUseSpinBox, fSpin);
            conf.dNumberMinimum = minimum.toDouble();
            conf.dNumberMaximum = maximum.toDouble();
            conf.nNumberPrecision =
                CSampleSeed::Option(own, QStringLiteral("precision"), QStringLiteral("1")).toInt();
        }
        else if (own.type == QLatin1String("percentage"))
        {
            conf.nType = CmnRegFieldType_Percentage;
            conf.SetOption(RegFieldOpt_PercentageUseSpinBox, fSpin);
            conf.nPercentagePrecision =
                CSampleSeed::Option(own, QStringLiteral("precision"), QStringLiteral("1")).toInt();
        }
        CCmnRegFieldContexts contexts;
        contexts.Set(1, true);
        contexts.Set(60, true);
        userFields.Add(own.caption, CCmnRegUserField(nextId, conf, contexts));
        m_fieldIds.insert(own.caption, nextId);
        // Own fields go into one group in seed order: the first gets order 0, the second 1 and so
        // on, since placements grows by one per field.
        CCmnRegNewFieldPlacement placement;
        placement.nGroup = kOwnFieldsGroup;
        placement.nOrder = placements.size();
        placement.nFieldId = nextId;
        placements.append(placement);
        ++nextId;
    }
    // With no own fields, the bundle keeps the settings written by ApplyToFieldsSettings.
    if (!placements.isEmpty())
    {
        settings.SetUserFields(userFields);
        settings.PlaceNewFields(placements);
        m_bundle.fieldsSettings = settings;
    }
    // Applied in every case, so the catalogue selection reaches the document even when the seed
    // has no own fields.
    m_document.ApplySettings(nullptr, m_bundle, true);
    return QString();
}

// Fills the seed's name format with the affix and a random given name from the male pool for males
// and the female pool otherwise. It tries up to 200 draws for a name not yet used in any case.
// Each attempt consumes a draw, so a collision shifts every later value. The name is reserved only
// later, by AddAnimal or Run.
QString CBuilder::MakeName(int sex, int affix)
{
    const QStringList& given = sex == BioSex_Male ? m_seed.maleNames : m_seed.femaleNames;
    QString name;
    for (int attempt = 0; attempt < 200; ++attempt)
    {
        name = m_seed.nameFormat;
        name.replace(QLatin1String("{affix}"), m_seed.affixes.at(affix));
        name.replace(QLatin1String("{given}"), m_random.Pick(given));
        // simplified() trims and collapses whitespace, so an empty affix in "{affix} {given}"
        // yields "Rex" rather than " Rex".
        name = name.simplified();
        if (!m_usedNames.contains(name.toLower()))
            return name;
    }
    // The pools are spent: a second animal of the name is told apart as breeders do.
    const QString base = name;
    // Counts up from 2 after the last name drawn: with "Rex" taken it tries "Rex 2", then "Rex 3",
    // and so on until it finds a free name.
    for (int n = 2;; ++n)
    {
        name = QStringLiteral("%1 %2").arg(base).arg(n);
        if (!m_usedNames.contains(name.toLower()))
            return name;
    }
}

// Creates one ancestor or littermate record. The name is reserved at once and the sex and birth
// date are set. A death date is added only when it falls before the seed's year, and a title and
// suffix may be drawn for ancestors only.
int CBuilder::AddAnimal(const QString& name, int sex, const QDate& born, int affix, int generation)
{
    m_usedNames.insert(name.toLower());
    const int recNo = m_reg.AddNewRecord(name, false);
    CBioRegRecord* animal = m_reg.Animal(recNo);
    animal->SetSex(sex);
    animal->SetValue(BioRegField_DateOfBirth, CmnDataType_Date, DateValue(born));
    // The lifespan is whole years plus up to 364 days. For example, born 2010-03-01 with 12 years
    // and 100 days gives 2022-06-09, which is recorded only if the seed's year is after 2022.
    const QDate died = born.addYears(m_random.Between(m_seed.lifespanMin, m_seed.lifespanMax))
                           .addDays(m_random.Bounded(365));
    if (died.year() < m_seed.year)
        animal->SetValue(BioRegField_DateOfDeath, CmnDataType_Date, DateValue(died));
    // Champions are more common among the older, proven animals of a line.
    if (generation > 0 && !m_seed.titles.isEmpty() && m_random.Chance(m_seed.titleChance))
        animal->SetValue(BioRegField_Title, CmnDataType_String, m_random.Pick(m_seed.titles));
    // Littermates pass generation 0, so they never get a drawn title or suffix. The Chance draw is
    // made only when the earlier conditions hold, so those conditions also shift the later draws.
    if (generation > 0 && !m_seed.suffixes.isEmpty() && m_random.Chance(m_seed.suffixChance))
        animal->SetValue(BioRegField_Suffix, CmnDataType_String, m_random.Pick(m_seed.suffixes));
    FillFields(recNo, affix, false, born);
    return recNo;
}

// Writes text to the field with that caption if the seed set one up. A caption with no field, or
// an empty text, is skipped, so FillFields can try every known caption.
void CBuilder::SetText(int recNo, const QString& caption, const QString& text)
{
    const auto it = m_fieldIds.constFind(caption);
    if (it == m_fieldIds.constEnd() || text.isEmpty())
        return;
    m_reg.Animal(recNo)->SetValue(it.value(), CmnDataType_String, text);
}

// Fills the catalogue fields by caption and then the seed's own fields. The values are drawn
// before SetText checks for the caption, so the same draws are made whichever fields exist.
void CBuilder::FillFields(int recNo, int affix, bool fSubject, const QDate& born)
{
    const QString breeder = m_seed.breeders.at(affix);
    SetText(recNo, QStringLiteral("Breeder"), breeder);
    // The subject is owned by the seed's owner when one is given; every other animal is owned by
    // its breeder.
    SetText(recNo, QStringLiteral("Owner"), fSubject && !m_seed.owner.isEmpty() ? m_seed.owner : breeder);
    SetText(recNo, QStringLiteral("Species"), m_seed.species);
    SetText(recNo, QStringLiteral("Breed"), m_seed.breed);
    if (!m_seed.colours.isEmpty())
    {
        const QString colour = m_random.Pick(m_seed.colours);
        SetText(recNo, QStringLiteral("Colour"), colour);
        // The same colour is offered under both spellings; only a spelling that exists as a field
        // receives it.
        SetText(recNo, QStringLiteral("Color"), colour);
    }
    if (m_seed.regNoDigits > 0)
        SetText(recNo, QStringLiteral("Reg. No."), m_seed.regNoPrefix + m_random.Digits(m_seed.regNoDigits));
    // 999 is the country code reserved for test transponders: no real animal has it.
    SetText(recNo, QStringLiteral("Microchip"), QStringLiteral("999") + m_random.Digits(12));
    // A zero-padded two-digit year of birth and four digits, so an animal born in 2007 gets
    // something like "07-3815".
    SetText(recNo, QStringLiteral("Band No."),
            QStringLiteral("%1-%2").arg(born.year() % 100, 2, 10, QLatin1Char('0')).arg(m_random.Digits(4)));
    SetText(recNo, QStringLiteral("Ear No."), QStringLiteral("%1%2").arg(QChar(QLatin1Char(char('A' + m_random.Bounded(26)))))
                                                  .arg(m_random.Digits(4)));
    // Two independent scores from 0 to 8, such as "3/5".
    SetText(recNo, QStringLiteral("Hip Score"),
            QStringLiteral("%1/%2").arg(m_random.Between(0, 8)).arg(m_random.Between(0, 8)));
    if (fSubject)
        SetText(recNo, QStringLiteral("Notes"), m_seed.notes);
    for (const CSampleSeed::CUserField& own : m_seed.userFields)
        FillOwnField(recNo, own, fSubject, born);
}

// Writes a value of the field's type. min and max default to 0 and 100, and max is raised to min
// when lower: min=50 with no max gives 50 to 100, and min=120 gives exactly 120.
void CBuilder::FillOwnField(int recNo, const CSampleSeed::CUserField& field, bool fSubject, const QDate& born)
{
    // The subject shows every field filled; the others about two in three.
    if (!fSubject && !m_random.Chance(65))
        return;
    CBioRegRecord* animal = m_reg.Animal(recNo);
    const int id = m_fieldIds.value(field.caption);
    const QStringList pool = CSampleSeed::Option(field, QStringLiteral("values")).split(QLatin1Char('/'));
    const int minimum = CSampleSeed::Option(field, QStringLiteral("min"), QStringLiteral("0")).toInt();
    const int maximum = qMax(minimum, CSampleSeed::Option(field, QStringLiteral("max"), QStringLiteral("100")).toInt());
    // Of the other types, a boolean is true for 60 of 100 draws. A number comes in tenths: min 2
    // and max 4 draw 20 to 40, so 27 gives 2.7. A percentage is a fraction from 0 to 1 in
    // thousandths, and a date falls min to max days after birth.
    if (field.type == QLatin1String("text") || field.type == QLatin1String("multiline")
        || field.type == QLatin1String("choice"))
    {
        // Picks one of the slash-separated values; a pick that trims to empty writes nothing, so
        // "values=/a" leaves about half of these records blank.
        const QString text = m_random.Pick(pool).trimmed();
        if (!text.isEmpty())
            animal->SetValue(id, CmnDataType_String, text);
    }
    else if (field.type == QLatin1String("boolean"))
        animal->SetValue(id, CmnDataType_Boolean, m_random.Chance(60));
    else if (field.type == QLatin1String("integer"))
        animal->SetValue(id, CmnDataType_Integer, m_random.Between(minimum, maximum));
    else if (field.type == QLatin1String("number"))
        animal->SetValue(id, CmnDataType_Number, m_random.Between(minimum * 10, maximum * 10) / 10.0);
    else if (field.type == QLatin1String("percentage"))
        animal->SetValue(id, CmnDataType_Float, float(m_random.Between(0, 1000) / 1000.0));
    else if (field.type == QLatin1String("date"))
        animal->SetValue(id, CmnDataType_Date, DateValue(born.addDays(m_random.Between(minimum, maximum))));
}

// Fails on a non-empty register or a field error. Otherwise it adds the subject and then, in each
// of the seed's generations, a sire and a dam for every animal of the round before. Three
// generations thus add 2 + 4 + 8 = 14 ancestors. Littermates follow, and the register's indexes
// and metadata are rebuilt last.
QString CBuilder::Run()
{
    if (m_reg.RecordCount() != 0)
        return QStringLiteral("the document is not empty");
    const QString fieldsError = SetUpFields();
    if (!fieldsError.isEmpty())
        return fieldsError;

    const QDate subjectBorn(m_seed.subjectYear, m_seed.subjectMonth, m_seed.subjectDay);
    // The subject was bred under the affix its name begins with (the first affix when none).
    int subjectAffix = 0;
    int matched = 0;
    // The longest matching affix wins. With affixes "Oak" and "Oak Hill" and the subject "Oak Hill
    // Rex", "Oak Hill " is longer, so index 1 is used. The trailing space keeps "Oak" from
    // matching "Oakley Rex".
    for (int i = 0; i < m_seed.affixes.size(); ++i)
    {
        const QString prefix = m_seed.affixes.at(i) + QLatin1Char(' ');
        if (m_seed.subjectName.startsWith(prefix) && prefix.size() > matched)
        {
            subjectAffix = i;
            matched = prefix.size();
        }
    }
    // The subject's name is reserved before any ancestor is named, so no ancestor can repeat it.
    m_usedNames.insert(m_seed.subjectName.toLower());
    const int subject = m_reg.AddNewRecord(m_seed.subjectName, false);
    {
        CBioRegRecord* animal = m_reg.Animal(subject);
        animal->SetSex(m_seed.subjectSex);
        animal->SetValue(BioRegField_DateOfBirth, CmnDataType_Date, DateValue(subjectBorn));
        if (!m_seed.subjectTitle.isEmpty())
            animal->SetValue(BioRegField_Title, CmnDataType_String, m_seed.subjectTitle);
        if (!m_seed.subjectSuffix.isEmpty())
            animal->SetValue(BioRegField_Suffix, CmnDataType_String, m_seed.subjectSuffix);
        FillFields(subject, subjectAffix, true, subjectBorn);
    }

    // The ancestry, a generation at a time, so that record numbers rise with the
    // distance from the subject. A dam mostly carries the affix her offspring was
    // bred under; a sire comes from anywhere.
    QList<CAnimal> current = {{subject, 0, subjectBorn, subjectAffix}};
    for (int generation = 1; generation <= m_seed.generations; ++generation)
    {
        QList<CAnimal> parents;
        for (const CAnimal& child : qAsConst(current))
        {
            for (const int sex : {int(BioSex_Male), int(BioSex_Female)})
            {
                // The Chance draw is made only for dams; a sire always draws an affix index from
                // the whole list.
                const int affix = sex == BioSex_Female && m_random.Chance(70)
                    ? child.affix
                    : m_random.Bounded(m_seed.affixes.size());
                // Each parent is born gapMin to gapMax years, and up to 299 more days, before the
                // child.
                const QDate born = child.born.addYears(-m_random.Between(m_seed.gapMin, m_seed.gapMax))
                                       .addDays(-m_random.Bounded(300));
                const int recNo = AddAnimal(MakeName(sex, affix), sex, born, affix, generation);
                // Slot 1 takes the sire and slot 2 the dam, following the sex drawn in this loop.
                m_reg.Animal(child.recNo)->SetParent(sex == BioSex_Male ? 1 : 2, recNo);
                parents.append({recNo, generation, born, affix});
            }
        }
        // These parents become the children of the next round; the parents added in the last round
        // get no parents of their own.
        current = parents;
    }

    const CBioRegRecord* first = m_reg.Animal(subject);
    // Littermates alternate male and female, starting with a male, and share the subject's birth
    // date and affix.
    for (int i = 0; i < m_seed.littermates; ++i)
    {
        const int sex = i % 2 == 0 ? BioSex_Male : BioSex_Female;
        const int recNo = AddAnimal(MakeName(sex, subjectAffix), sex, subjectBorn, subjectAffix, 0);
        // The sire and dam are copied from the subject's record, which the ancestry loop has
        // already set.
        m_reg.Animal(recNo)->SetSire(first->Sire());
        m_reg.Animal(recNo)->SetDam(first->Dam());
    }

    // Parents were set record by record, so the children index is marked stale and rebuilt with
    // the other indexes and the metadata.
    m_reg.MarkChildrenIndexStale();
    m_reg.RebuildIndexes();
    m_reg.RebuildMetadata();
    return QString();
}
}

// Fills the given document and bundle in place; the returned text is empty on success.
QString CSampleGenerator::Build(const CSampleSeed& seed, CDocument& document, CDocumentSettingsBundle& bundle)
{
    CBuilder builder(seed, document, bundle);
    return builder.Run();
}

// Builds into a fresh document and bundle, then saves the document through a compressor into a
// buffer over bytes. A build error leaves bytes empty, because they are cleared first.
QString CSampleGenerator::Generate(const CSampleSeed& seed, QByteArray* bytes)
{
    bytes->clear();
    CDocument document;
    CDocumentSettingsBundle bundle;
    const QString error = Build(seed, document, bundle);
    if (!error.isEmpty())
        return error;
    QBuffer buffer(bytes);
    buffer.open(QIODevice::WriteOnly);
    CCmnIOCompressor compressor(&buffer, 6, 65500);
    if (!compressor.open(QIODevice::WriteOnly))
        return CCmnDocument::WriteErrorText();
    // The name passed to Save is fixed, and the sections to save are derived from the bundle built
    // above.
    return document.Save(nullptr, QStringLiteral("sample.vor"), &compressor, SaveDocumentSections(bundle));
}
