/*
 * Guesses the column specification of a delimited import from its header fields and sample rows.
 * Deduce resets the spec and upper-cases the trimmed headers. When any header names the self ID or
 * the name, the headers pick each role; otherwise the sample cells are classified and the roles
 * follow from the kinds of cell each column holds. Either way RefineTypes then sets the types from
 * the sample cells, and a fixed five-column layout stands in when nothing was found. Sample mode
 * reads the sex words and date format from the spec, so those must be set before it runs.
 */
#include "breeding/import/BioImportColsDeduction.h"

#include <QVector>

#include "breeding/import/BioImportColsSpec.h"
#include "breeding/register/BioTerminology.h"
#include "common/dates/CmnDate.h"
#include "common/text/CmnNumberText.h"

namespace
{
QString UpperTerm(int term)
{
    return BioTermText(term, BioTermFlag_Upper);
}

bool IsOneOf(const QString& header, std::initializer_list<const char*> words)
{
    for (const char* word : words)
    {
        if (header == QLatin1String(word))
            return true;
    }
    return false;
}

// A substring test, so HasIdWord holds for SIRE NUMBER (through NUM), and also for DAM NOTES,
// which contains NO.
bool ContainsOneOf(const QString& header, std::initializer_list<const char*> words)
{
    for (const char* word : words)
    {
        if (header.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

bool HasIdWord(const QString& header)
{
    return ContainsOneOf(header, {"ID", "NO", "NUM", "KEY"});
}

// Both the sire ID and the sire name tests accept these bare words, so the role a bare SIRE takes
// depends on which sire roles are already found.
bool IsSireWord(const QString& header)
{
    return IsOneOf(header, {"SIRE", "S", "FATHER", "F"}) || header == UpperTerm(BioTerm_Sire);
}

bool IsDamWord(const QString& header)
{
    return IsOneOf(header, {"DAM", "D", "MOTHER", "M"}) || header == UpperTerm(BioTerm_Dam);
}

// The kinds of a sample cell, OR-ed per column.
enum ECellKind
{
    Cell_Empty = 1,
    Cell_Date = 2,
    Cell_Decimal = 4, // a decimal number that is not an integer
    Cell_Integer = 8,
    Cell_Text = 16,
    Cell_SexWord = 32,
    Cell_WideInteger = 64, // an integer that a whole-number field cannot hold
};

// Whether a whole number fits a whole-number field. Longer ones (microchips,
// registration numbers) are kept as text: a whole-number field would refuse every one.
bool FitsIntegerField(const QString& cell)
{
    // toInt fails on overflow, so 9999999999, beyond the int range, gives false; spaces around the
    // number are trimmed first.
    bool ok = false;
    cell.trimmed().toInt(&ok, 10);
    return ok;
}

CBioImportColsSpec::CColumn MakeColumn(int role, int type, const QString& label)
{
    CBioImportColsSpec::CColumn column;
    column.Role = role;
    column.Type = type;
    column.Label = label;
    return column;
}

// Header mode: the headers name the roles.
QList<CBioImportColsSpec::CColumn> ColumnsFromHeaders(const QStringList& headers, const QStringList& normalised,
                                                      bool fIdAndName)
{
    // Every column starts as an ignored text column with no label; open marks the columns not yet
    // given a role.
    const int count = headers.size();
    QList<CBioImportColsSpec::CColumn> columns;
    for (int i = 0; i < count; ++i)
        columns.append(MakeColumn(BioImportColRole_Ignore, BioImportColType_Text, QString()));
    QVector<bool> open(count, true);

    enum EFound
    {
        Found_Title,
        Found_SelfId,
        Found_Name,
        Found_SireId,
        Found_SireName,
        Found_DamId,
        Found_DamName,
        Found_Sex,
        Found_Birth,
        Found_Death,
        Found_Suffix,
        Found_Count
    };
    // found marks each role taken, so each of these roles goes to at most one column: the first
    // open one that matches.
    bool found[Found_Count] = {};

    // Pass 1 assigns only the known roles, and pass 2 gives every column still open a role. This
    // lets a name column standing before its ID column be taken once the ID is found. With
    // NAME,ID,SIRE,DAM, NAME is skipped in pass 1 because no self ID is found yet, and it becomes
    // the name in pass 2.
    for (int pass = 1; pass <= 2; ++pass)
    {
        for (int i = 0; i < count; ++i)
        {
            if (!open[i])
                continue;
            const QString& h = normalised.at(i);
            // Without fIdAndName a name header also serves as the self ID, and sire and dam names
            // serve as their IDs: NAME,SIRE,DAM gives self ID, sire ID and dam ID.
            int role = 0;
            int type = BioImportColType_Text;
            int marker = -1;
            // The first matching test wins, so a header containing TITLE, such as SIRE TITLE,
            // becomes the title before the sire tests see it.
            if (!found[Found_Title] && BioImportIsTitleHeader(h))
                role = BioImportColRole_Title, marker = Found_Title;
            else if (!found[Found_SelfId]
                     && (fIdAndName ? BioImportIsSelfIdHeader(h)
                                    : BioImportIsSelfIdHeader(h) || BioImportIsNameHeader(h)))
                role = BioImportColRole_SelfID, marker = Found_SelfId;
            else if (fIdAndName && found[Found_SelfId] && !found[Found_Name] && BioImportIsNameHeader(h))
                role = BioImportColRole_Name, marker = Found_Name;
            else if (!found[Found_SireId]
                     && (fIdAndName ? BioImportIsSireIdHeader(h)
                                    : BioImportIsSireIdHeader(h) || BioImportIsSireNameHeader(h)))
                role = BioImportColRole_SireID, marker = Found_SireId;
            else if (fIdAndName && found[Found_SireId] && !found[Found_SireName] && BioImportIsSireNameHeader(h))
                role = BioImportColRole_SireName, marker = Found_SireName;
            else if (!found[Found_DamId]
                     && (fIdAndName ? BioImportIsDamIdHeader(h)
                                    : BioImportIsDamIdHeader(h) || BioImportIsDamNameHeader(h)))
                role = BioImportColRole_DamID, marker = Found_DamId;
            else if (fIdAndName && found[Found_DamId] && !found[Found_DamName] && BioImportIsDamNameHeader(h))
                role = BioImportColRole_DamName, marker = Found_DamName;
            else if (!found[Found_Sex] && BioImportIsSexHeader(h))
                role = BioImportColRole_Sex, marker = Found_Sex;
            else if (!found[Found_Birth] && BioImportIsBirthDateHeader(h))
                role = BioImportColRole_DateOfBirth, type = BioImportColType_Date, marker = Found_Birth;
            else if (!found[Found_Death] && BioImportIsDeathDateHeader(h))
                role = BioImportColRole_DateOfDeath, type = BioImportColType_Date, marker = Found_Death;
            else if (!found[Found_Suffix] && BioImportIsSuffixHeader(h))
                role = BioImportColRole_Suffix, marker = Found_Suffix;
            else if (pass == 2 && BioImportIsUnusedHeader(h))
                role = BioImportColRole_Ignore;
            else if (pass == 2)
                role = BioImportColRole_UserField;
            // Role 0 means nothing matched in pass 1, and the column stays open for pass 2.
            if (role == 0)
                continue;
            // The label keeps the header's own case, not the normalised form.
            columns[i] = MakeColumn(role, type, headers.at(i).trimmed());
            // Ignore and user fields carry no marker, so they may repeat.
            if (marker >= 0)
                found[marker] = true;
            open[i] = false;
        }
    }
    return columns;
}

// Sample mode: the cells decide. Empty when no column can hold the IDs.
QList<CBioImportColsSpec::CColumn> ColumnsFromSample(const CBioImportColsSpec& spec, const QStringList& headers,
                                                     const QList<QStringList>& rows)
{
    // The widest row sets the column count. With no rows, or only rows without cells, there is
    // nothing to deduce, and the empty result makes Deduce fall back.
    int width = 0;
    for (const QStringList& row : rows)
        width = qMax(width, row.size());
    if (width == 0)
        return {};

    // The words are split without dropping empty entries. An empty entry never matches, because
    // empty cells are classified before the sex word test.
    const QStringList male = spec.MaleWords.toUpper().split(QLatin1Char(','));
    const QStringList female = spec.FemaleWords.toUpper().split(QLatin1Char(','));
    QVector<int> flags(width, 0);
    // Each column's flags OR together the kinds of all its cells, so one empty cell anywhere sets
    // Cell_Empty for the whole column.
    for (int c = 0; c < width; ++c)
    {
        for (const QStringList& row : rows)
        {
            if (c >= row.size())
                continue;
            const QString& cell = row.at(c);
            // The first matching kind wins for each cell. Dates are tested only when a format is
            // set, and a cell read as a date is never counted as a number.
            if (cell.isEmpty())
                flags[c] |= Cell_Empty;
            else if (!spec.DateFormat.isEmpty()
                     && CCmnDate::IsWrittenAsDate(cell, spec.DateFormat, ECmnCalendar::Gregorian))
                flags[c] |= Cell_Date;
            else if (CmnIsDecimalText(cell))
            {
                // An integer too wide for an int is flagged both Integer and WideInteger, so it
                // still counts as whole but later becomes text.
                if (!CmnIsIntegerText(cell))
                    flags[c] |= Cell_Decimal;
                else
                    flags[c] |= FitsIntegerField(cell) ? Cell_Integer : (Cell_Integer | Cell_WideInteger);
            }
            else
            {
                flags[c] |= Cell_Text;
                const QString upper = cell.toUpper();
                if (male.contains(upper) || female.contains(upper))
                    flags[c] |= Cell_SexWord;
            }
        }
    }

    // The ID column is the first whose cells are all integers or text, with no empty cell, date,
    // decimal or sex word; wide integers are allowed.
    int idColumn = -1;
    for (int c = 0; c < width && idColumn < 0; ++c)
    {
        if ((flags[c] & (Cell_Integer | Cell_Text)) && !(flags[c] & (Cell_Empty | Cell_Date | Cell_Decimal | Cell_SexWord)))
            idColumn = c;
    }
    if (idColumn < 0)
        return {};
    // IDs are whole numbers only when the ID column held no text cell.
    const bool fIntegerIds = !(flags[idColumn] & Cell_Text);

    const QString sire = UpperTerm(BioTerm_Sire);
    const QString dam = UpperTerm(BioTerm_Dam);
    const QString birth = UpperTerm(BioTerm_DateOfBirth);
    bool fSex = false, fBirth = false, fName = false, fSireId = false, fDamId = false;
    // Numbers the User labels of columns that lie beyond the headers.
    int userCounter = 1;
    QList<CBioImportColsSpec::CColumn> columns;
    // Example with rows like 12,BELLA,M,3,4, where M is a sex word. Column 0 is the ID, BELLA the
    // name and M the sex. 3 and 4 become the sire and dam IDs as integers, labelled with the sire
    // and dam terms.
    for (int c = 0; c < width; ++c)
    {
        const int f = flags[c];
        int role = BioImportColRole_UserField;
        int type = BioImportColType_Text;
        QString label;
        if (c == idColumn)
            role = BioImportColRole_SelfID, label = QStringLiteral("ID");
        else if (f & Cell_Text)
        {
            // The first text column with sex words is the sex, and the first with dates is the
            // birth date. With integer IDs the next text column is the name and later ones stay
            // text user fields; with text IDs the next two become the sire and dam IDs.
            if ((f & Cell_SexWord) && !fSex)
                role = BioImportColRole_Sex, label = UpperTerm(BioTerm_Sex), fSex = true;
            else if (!fBirth && (f & Cell_Date))
                role = BioImportColRole_DateOfBirth, type = BioImportColType_Date, label = birth, fBirth = true;
            else if (fIntegerIds)
            {
                if (!fName)
                    role = BioImportColRole_Name, label = QStringLiteral("NAME"), fName = true;
            }
            else if (!fSireId)
                role = BioImportColRole_SireID, label = sire + QStringLiteral(" ID"), fSireId = true;
            else if (!fDamId)
                role = BioImportColRole_DamID, label = dam + QStringLiteral(" ID"), fDamId = true;
        }
        else
        {
            // With integer IDs the first two whole-number columns become sire and dam. Other
            // columns become user fields typed by what they held, and a column that held only
            // empty cells ends as an Integer user field.
            const bool fWhole = (f & Cell_Integer) && !(f & Cell_Decimal);
            if (fWhole && fIntegerIds && !fSireId)
                role = BioImportColRole_SireID, type = BioImportColType_Integer, label = sire, fSireId = true;
            else if (fWhole && fIntegerIds && !fDamId)
                role = BioImportColRole_DamID, type = BioImportColType_Integer, label = dam, fDamId = true;
            else if (!fBirth && (f & Cell_Date))
                role = BioImportColRole_DateOfBirth, type = BioImportColType_Date, label = birth, fBirth = true;
            else if ((f & Cell_Date) && !(f & (Cell_Integer | Cell_Decimal)))
                // A further column of dates is a date field: as a number field its
                // dates would be lost.
                type = BioImportColType_Date;
            else if (f & Cell_Date)
                // Dates mixed with numbers: text keeps both.
                type = BioImportColType_Text;
            else if (f & Cell_Decimal)
                type = BioImportColType_Number;
            else if (f & Cell_WideInteger)
                type = BioImportColType_Text;
            else
                type = BioImportColType_Integer;
        }
        // A user field takes the header at its position when there is one, else User1, User2 and
        // so on.
        if (role == BioImportColRole_UserField)
        {
            if (c < headers.size())
                label = headers.at(c).trimmed();
            else
                label = QStringLiteral("User%1").arg(userCounter++);
        }
        columns.append(MakeColumn(role, type, label));
    }
    return columns;
}

// The cells of a column in the sample, trimmed; rows too short and empty cells skipped.
template <typename F>
void ForEachCell(const QList<QStringList>& rows, int c, F&& visit)
{
    for (const QStringList& row : rows)
    {
        if (c >= row.size())
            continue;
        const QString cell = row.at(c).trimmed();
        // visit returns false to stop the scan early.
        if (!cell.isEmpty() && !visit(cell))
            return;
    }
}

void RefineTypes(QList<CBioImportColsSpec::CColumn>& columns, const QList<QStringList>& rows)
{
    // Stays true while every nonempty cell of every ID-role column seen so far is an integer; once
    // it is false, later ID columns are not scanned.
    bool fAllIdsInteger = true;
    for (int c = 0; c < columns.size(); ++c)
    {
        CBioImportColsSpec::CColumn& column = columns[c];
        const int role = column.Role;
        if (role == BioImportColRole_SelfID || role == BioImportColRole_SireID || role == BioImportColRole_DamID)
        {
            if (fAllIdsInteger)
                ForEachCell(rows, c, [&](const QString& cell) { return fAllIdsInteger = CmnIsIntegerText(cell); });
        }
        else if (role == BioImportColRole_UserField)
        {
            // A user field is retyped only when all its cells are numbers. Any decimal makes it
            // Number, else any integer too wide for an int makes it Text, else it is Integer. A
            // column with no nonempty cell also becomes Integer, and any other cell stops the scan
            // and keeps the earlier type.
            bool fDecimals = false;
            bool fWide = false;
            bool fOther = false;
            ForEachCell(rows, c, [&](const QString& cell) {
                if (CmnIsIntegerText(cell))
                {
                    fWide = fWide || !FitsIntegerField(cell);
                    return true;
                }
                if (CmnIsDecimalText(cell))
                    return fDecimals = true;
                fOther = true;
                return false;
            });
            if (!fOther)
                column.Type = fDecimals ? BioImportColType_Number
                              : fWide   ? BioImportColType_Text
                                        : BioImportColType_Integer;
        }
    }
    // The ID columns become Integer together or not at all: one non-integer cell in any of them
    // leaves them all as set. With no sample rows nothing contradicts, so every ID column becomes
    // Integer.
    if (!fAllIdsInteger)
        return;
    for (CBioImportColsSpec::CColumn& column : columns)
    {
        if (column.Role == BioImportColRole_SelfID || column.Role == BioImportColRole_SireID
            || column.Role == BioImportColRole_DamID)
            column.Type = BioImportColType_Integer;
    }
}
}

// Whole-header matches only; here NO and NUM must be the entire header, unlike in HasIdWord.
bool BioImportIsSelfIdHeader(const QString& header)
{
    return IsOneOf(header, {"ID", "IDSELF", "SELFID", "NO", "NUM", "KEY"});
}

bool BioImportIsNameHeader(const QString& header)
{
    // With an animal term of DOG this accepts DOG, NAME OF DOG and DOG NAME besides NAME and SELF.
    const QString animal = UpperTerm(BioTerm_Animal);
    return IsOneOf(header, {"NAME", "SELF"}) || header == animal || header == QStringLiteral("NAME OF ") + animal
           || header == animal + QStringLiteral(" NAME");
}

bool BioImportIsSireIdHeader(const QString& header)
{
    // A bare sire word, or a header that holds both an ID word and SIRE or FATHER, such as SIRE ID
    // or FATHER NO.
    return IsSireWord(header) || (HasIdWord(header) && ContainsOneOf(header, {"SIRE", "FATHER"}));
}

bool BioImportIsSireNameHeader(const QString& header)
{
    // Apart from the bare sire words it shares with the ID test, this needs NAME together with
    // SIRE or FATHER, as in SIRE NAME.
    return IsSireWord(header) || (header.contains(QLatin1String("NAME")) && ContainsOneOf(header, {"SIRE", "FATHER"}));
}

bool BioImportIsDamIdHeader(const QString& header)
{
    return IsDamWord(header) || (HasIdWord(header) && ContainsOneOf(header, {"DAM", "MOTHER"}));
}

bool BioImportIsDamNameHeader(const QString& header)
{
    return IsDamWord(header) || (header.contains(QLatin1String("NAME")) && ContainsOneOf(header, {"DAM", "MOTHER"}));
}

bool BioImportIsSexHeader(const QString& header)
{
    return IsOneOf(header, {"SEX", "GENDER"}) || header == UpperTerm(BioTerm_Sex);
}

bool BioImportIsBirthDateHeader(const QString& header)
{
    // YEAR alone counts as a birth date; other headers need DATE plus BIRTH or BORN, such as BIRTH
    // DATE.
    return IsOneOf(header, {"DOB", "DATE OF BIRTH", "BORN", "BIRTH", "YEAR"}) || header == UpperTerm(BioTerm_DateOfBirth)
           || (header.contains(QLatin1String("DATE")) && ContainsOneOf(header, {"BIRTH", "BORN"}));
}

bool BioImportIsDeathDateHeader(const QString& header)
{
    return IsOneOf(header, {"DOD", "DATE OF DEATH", "DIED", "DEATH"}) || header == UpperTerm(BioTerm_DateOfDeath)
           || (header.contains(QLatin1String("DATE")) && ContainsOneOf(header, {"DEATH", "DIED"}));
}

bool BioImportIsUnusedHeader(const QString& header)
{
    return IsOneOf(header, {"UNUSED", "IGNORE", "VOID"});
}

bool BioImportIsTitleHeader(const QString& header)
{
    // Any header containing TITLE matches, and header mode runs this test before all others.
    return header == UpperTerm(BioTerm_Title) || header.contains(QLatin1String("TITLE"));
}

bool BioImportIsSuffixHeader(const QString& header)
{
    return IsOneOf(header, {"SUFFIX", "NAME SUFFIX"}) || header == UpperTerm(BioTerm_Suffix);
}

void CBioImportColsSpec::Deduce(const QStringList& headers, const QList<QStringList>& rows,
                                const QString& dateFormat)
{
    // SetDefaults fills the sex words that ColumnsFromSample reads, and DateFormat is then set so
    // that sample dates are read in the given format.
    SetDefaults();
    DateFormat = dateFormat;

    QStringList normalised;
    bool fHasId = false;
    bool fHasName = false;
    for (const QString& header : headers)
    {
        const QString h = header.trimmed().toUpper();
        normalised.append(h);
        fHasId = fHasId || BioImportIsSelfIdHeader(h);
        fHasName = fHasName || BioImportIsNameHeader(h);
    }

    // One ID or name header is enough for header mode. fIdAndName holds only when both are
    // present, letting names keep their own roles: ID,NAME,SIRE,DAM gives an ID and a name, while
    // NAME,SIRE,DAM makes NAME the self ID.
    if (fHasId || fHasName)
        Columns = ColumnsFromHeaders(headers, normalised, fHasId && fHasName);
    else
        Columns = ColumnsFromSample(*this, headers, rows);
    RefineTypes(Columns, rows);

    // Only sample mode can leave this empty, when it found no ID column or no cells; header mode
    // returns one column per header.
    if (Columns.isEmpty())
    {
        Columns = {MakeColumn(BioImportColRole_SelfID, BioImportColType_Text, QStringLiteral("ID")),
                   MakeColumn(BioImportColRole_SireID, BioImportColType_Text, UpperTerm(BioTerm_Sire)),
                   MakeColumn(BioImportColRole_DamID, BioImportColType_Text, UpperTerm(BioTerm_Dam)),
                   MakeColumn(BioImportColRole_Sex, BioImportColType_Text, UpperTerm(BioTerm_Sex)),
                   MakeColumn(BioImportColRole_DateOfBirth, BioImportColType_Date, UpperTerm(BioTerm_DateOfBirth))};
    }
}
