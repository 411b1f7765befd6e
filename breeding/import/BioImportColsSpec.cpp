/*
 * Holds the options and column list of a delimited import and converts them to and from a one-line
 * text. ToText writes the format number, then one numbered entry per column and a key:value entry
 * per option, all separated by semicolons. FromText resets to defaults and reads such a text back,
 * skipping entries it does not know. SetDefaults derives the sex words from the terminology in
 * force and the species table, and Validate checks the columns and that the null ID fits integer
 * IDs.
 */
#include "breeding/import/BioImportColsSpec.h"

#include <QCoreApplication>

#include "breeding/import/BioImportColsValidation.h"
#include "breeding/register/BioTerminology.h"
#include "common/text/CmnAppStartup.h"
#include "common/text/CmnTypedNumber.h"

namespace
{
// Per species: the animal word that selects the row, the male and female words and
// their one-letter forms.
const char* const kSpeciesRows[] = {
    "DOG,DOG,BITCH,D,B",         "COW,BULL,COW,B,C",  "RABBIT,BUCK,DOE,B,D",
    "HORSE,STALLION,MARE,S,M", "SHEEP,RAM,EWE,R,E", "PIG,BOAR,SOW,B,S",
};

// FromText refuses any text whose first entry is not exactly this.
const QString kFormatNumber = QStringLiteral("0");
const QString kCaseSensitiveKey = QStringLiteral("cs");
const QString kAddIdFieldKey = QStringLiteral("addidfield");
const QString kAddLineNumberFieldKey = QStringLiteral("addlinenumberfield");
const QString kNullIdKey = QStringLiteral("nullid");
const QString kMaleKey = QStringLiteral("male");
const QString kFemaleKey = QStringLiteral("female");
const QString kDateFormatKey = QStringLiteral("dateformat");

// Removes ':' and ';' from the value, so a NullID of A;B is stored as AB, and each entry stays one
// part when FromText splits on ';'.
QString Entry(const QString& key, QString value)
{
    value.remove(QLatin1Char(':'));
    value.remove(QLatin1Char(';'));
    return key + QLatin1Char(':') + value;
}

QString FlagText(bool flag)
{
    return flag ? QStringLiteral("1") : QStringLiteral("0");
}

// A value that is not a number reads as 0.
bool FlagFromText(const QString& text)
{
    // Any nonzero number, such as 2 or -1, reads as true.
    return text.toLongLong() != 0;
}

// "role,type,label" with role 1..15 and type 1..4, else an ignored text column.
CBioImportColsSpec::CColumn ColumnFromText(const QString& text)
{
    CBioImportColsSpec::CColumn column;
    // The label is everything after the second comma, so only the first two commas split. A text
    // with fewer than two commas, such as an empty one, gives the column as default-constructed.
    const int firstComma = text.indexOf(QLatin1Char(','));
    const int secondComma = firstComma < 0 ? -1 : text.indexOf(QLatin1Char(','), firstComma + 1);
    if (secondComma < 0)
        return column;
    bool fRole = false;
    bool fType = false;
    // Role and type must both be numbers in range; 1,7,X names no type 7 and also gives the
    // default column.
    const int role = text.left(firstComma).trimmed().toInt(&fRole);
    const int type = text.mid(firstComma + 1, secondComma - firstComma - 1).trimmed().toInt(&fType);
    if (!fRole || !fType || role < BioImportColRoleFirst || role > BioImportColRoleLast
        || type < BioImportColTypeFirst || type > BioImportColTypeLast)
        return column;
    column.Role = role;
    column.Type = type;
    column.Label = text.mid(secondComma + 1);
    return column;
}
}

CBioImportColsSpec::CBioImportColsSpec()
{
    SetDefaults();
}

void CBioImportColsSpec::SetDefaults()
{
    CaseSensitiveIDs = false;
    AddIDField = false;
    AddLineNumberField = false;
    NullID.clear();

    // Both lists start with the initial and the full upper-case forms of the Male and Female
    // terms.
    QStringList male{BioTermText(BioTerm_Male, BioTermFlag_Upper | BioTermFlag_Initial),
                     BioTermText(BioTerm_Male, BioTermFlag_Upper)};
    QStringList female{BioTermText(BioTerm_Female, BioTermFlag_Upper | BioTermFlag_Initial),
                       BioTermText(BioTerm_Female, BioTermFlag_Upper)};
    const QString animal = BioTermText(BioTerm_Animal, BioTermFlag_Upper);
    // Only the first row whose animal word equals the upper-case animal term adds words; with no
    // match the term forms stand alone.
    for (const char* row : kSpeciesRows)
    {
        const QStringList parts = QString::fromLatin1(row).split(QLatin1Char(','));
        if (parts.value(0) != animal)
            continue;
        male.append(parts.value(1));
        female.append(parts.value(2));
        const QString maleLetter = parts.value(3);
        const QString femaleLetter = parts.value(4);
        // A letter that is already a word (the Male term's own initial, say) would
        // make the letters ambiguous: then neither is added.
        const bool fClash = male.contains(maleLetter) || female.contains(maleLetter)
                            || male.contains(femaleLetter) || female.contains(femaleLetter);
        // The two letters are added as a pair or not at all.
        if (!maleLetter.isEmpty() && !femaleLetter.isEmpty() && !fClash)
        {
            male.append(maleLetter);
            female.append(femaleLetter);
        }
        break;
    }
    MaleWords = male.join(QLatin1Char(','));
    FemaleWords = female.join(QLatin1Char(','));

    Columns.clear();
    // Columns are cleared here, so Deduce and FromText start from no columns.
    DateFormat = CmnDefaultDateEntryPattern();
}

QString CBioImportColsSpec::ToText() const
{
    // One self ID text column labelled ID gives
    // 0;1:1,1,ID;cs:0;addidfield:0;addlinenumberfield:0;nullid:, followed by the male, female and
    // dateformat entries.
    QStringList entries{kFormatNumber};
    for (int i = 0; i < Columns.size(); ++i)
    {
        const CColumn& column = Columns.at(i);
        QString label = column.Label;
        // Commas are also removed from labels, so A,B is stored as AB.
        label.remove(QLatin1Char(','));
        entries.append(Entry(QString::number(i + 1),
                             QStringLiteral("%1,%2,%3").arg(column.Role).arg(column.Type).arg(label)));
    }
    entries.append(Entry(kCaseSensitiveKey, FlagText(CaseSensitiveIDs)));
    entries.append(Entry(kAddIdFieldKey, FlagText(AddIDField)));
    entries.append(Entry(kAddLineNumberFieldKey, FlagText(AddLineNumberField)));
    entries.append(Entry(kNullIdKey, NullID));
    entries.append(Entry(kMaleKey, MaleWords));
    entries.append(Entry(kFemaleKey, FemaleWords));
    entries.append(Entry(kDateFormatKey, DateFormat));
    return entries.join(QLatin1Char(';'));
}

bool CBioImportColsSpec::FromText(const QString& text)
{
    // Defaults come first, so an option missing from the text keeps its default, and a text that
    // fails still leaves a reset spec.
    SetDefaults();
    const QVector<QStringRef> parts = text.splitRef(QLatin1Char(';'));
    // The format number is compared untrimmed; an empty text splits into one empty part and fails
    // here.
    if (parts.isEmpty() || parts.first() != kFormatNumber)
        return false;

    // Column texts by number; at most kMaxColumnNumber of them whatever the text says.
    QStringList columnTexts;
    for (int i = 1; i < parts.size(); ++i)
    {
        const QStringRef part = parts.at(i).trimmed();
        const int colon = part.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        // Keys are matched in lower case. Values are trimmed, so the outer spaces of a label are
        // lost.
        const QString key = part.left(colon).toString().toLower();
        if (key.isEmpty())
            continue;
        const QString value = part.mid(colon + 1).trimmed().toString();
        if (key == kCaseSensitiveKey)
            CaseSensitiveIDs = FlagFromText(value);
        else if (key == kAddIdFieldKey)
            AddIDField = FlagFromText(value);
        else if (key == kAddLineNumberFieldKey)
            AddLineNumberField = FlagFromText(value);
        else if (key == kNullIdKey)
            NullID = value;
        else if (key == kMaleKey)
            MaleWords = value;
        else if (key == kFemaleKey)
            FemaleWords = value;
        else if (key == kDateFormatKey)
            DateFormat = value;
        else if (key.at(0).isDigit())
        {
            // A column key is its 1-based number. 0, non-numbers and numbers above the limit are
            // skipped, and a repeated number keeps the last value.
            bool fNumber = false;
            const int number = key.toInt(&fNumber);
            if (!fNumber || number < 1 || number > kMaxColumnNumber)
                continue;
            // Gaps are filled with empty texts: 1:... and 3:... give three columns, the second a
            // default one.
            while (columnTexts.size() < number)
                columnTexts.append(QString());
            columnTexts[number - 1] = value;
        }
    }
    for (const QString& columnText : columnTexts)
        Columns.append(ColumnFromText(columnText));
    return true;
}

QString CBioImportColsSpec::Validate() const
{
    // Column problems are reported before the null ID check.
    const QString problem = BioImportValidateColumns(Columns);
    if (!problem.isEmpty())
        return problem;
    // Taken as 0, such a null ID would make a parent 0 missing and keep a parent of
    // the ID meant.
    if (IntegerIds() && !IntegerNullId(nullptr))
        return QCoreApplication::translate("BioImportColsSpec",
                                           "The Null ID \"%1\" is not a whole number, as the IDs are")
            .arg(NullID.trimmed());
    return QString();
}

bool CBioImportColsSpec::IntegerIds() const
{
    // The first self ID column decides; with none, the IDs do not count as integer.
    for (const CColumn& column : Columns)
        if (column.Role == BioImportColRole_SelfID)
            return column.Type == BioImportColType_Integer;
    return false;
}

bool CBioImportColsSpec::IntegerNullId(qint64* id) const
{
    qint64 read = 0;
    // A blank NullID counts as whole and reads as 0.
    if (!NullID.trimmed().isEmpty())
    {
        const CCmnTypedNumber typed = CCmnTypedNumber::ReadWhole(NullID, CmnNumberLocale());
        if (!typed.IsNumber())
            return false;
        read = typed.Whole();
    }
    // id is written only on success and may be null when only the check is needed.
    if (id)
        *id = read;
    return true;
}

QStringList CBioImportColsSpec::SexWordList(const QString& words)
{
    // Unlike the sample classification, this drops empty words: A,,B gives A and B.
    return words.toUpper().split(QLatin1Char(','), Qt::SkipEmptyParts);
}

QStringList CBioImportColsSpec::MaleWordList() const
{
    return SexWordList(MaleWords);
}

QStringList CBioImportColsSpec::FemaleWordList() const
{
    return SexWordList(FemaleWords);
}

bool CBioImportColsSpec::operator==(const CBioImportColsSpec& other) const
{
    // Compares the columns and every option that ToText writes.
    return Columns == other.Columns && CaseSensitiveIDs == other.CaseSensitiveIDs
           && AddIDField == other.AddIDField && AddLineNumberField == other.AddLineNumberField
           && NullID == other.NullID && MaleWords == other.MaleWords && FemaleWords == other.FemaleWords
           && DateFormat == other.DateFormat;
}
