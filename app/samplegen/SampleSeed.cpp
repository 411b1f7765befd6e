/*
 * Reads a seed file's "key: value" lines into the seed's fields, checking each value as it is
 * read, then checks that the whole seed is complete. Parse first resets every field to its
 * default, so keys a file leaves out keep the values the header gives them. Small helpers split
 * comma or bar lists, read bounded integers and "a-b" ranges, and hold the eight user-field types.
 * Option and HasFlag then read a user field's options for the generator.
 */
#include "app/samplegen/SampleSeed.h"

#include <QDate>
#include <QSet>

namespace
{
// Far more than any seed needs; a longer line or list is a mistake in the seed.
constexpr int kMaxLineLength = 4000;
constexpr int kMaxListItems = 400;
constexpr int kMaxUserFields = 100;

// Trims each piece and drops empty ones, so "a, ,b," gives ["a", "b"] and an empty value gives an
// empty list.
QStringList SplitList(const QString& value, QChar separator)
{
    QStringList items;
    for (const QString& part : value.split(separator))
    {
        const QString item = part.trimmed();
        if (!item.isEmpty())
            items.append(item);
    }
    return items;
}

// Fails on text that is not a whole number or lies outside the bounds, and then leaves out
// unchanged.
bool ToInt(const QString& text, int minimum, int maximum, int& out)
{
    bool fOk = false;
    const int value = text.trimmed().toInt(&fOk);
    if (!fOk || value < minimum || value > maximum)
        return false;
    out = value;
    return true;
}

// "a-b" with minimum <= a <= b <= maximum.
bool ToRange(const QString& text, int minimum, int maximum, int& low, int& high)
{
    // Splitting on '-' means a range needs exactly one dash: "2-5" gives 2 and 5, "5-2" fails on
    // order, and "2-5-7" fails on count.
    const QStringList parts = text.split(QLatin1Char('-'));
    if (parts.size() != 2 || !ToInt(parts.at(0), minimum, maximum, low) || !ToInt(parts.at(1), minimum, maximum, high))
        return false;
    return low <= high;
}

// The list is built once, on first use; Parse compares the lowercased type against it, so "Date"
// is accepted as "date".
const QStringList& FieldTypes()
{
    static const QStringList types = {
        QStringLiteral("text"),    QStringLiteral("multiline"), QStringLiteral("boolean"),
        QStringLiteral("choice"),  QStringLiteral("integer"),   QStringLiteral("number"),
        QStringLiteral("percentage"), QStringLiteral("date"),
    };
    return types;
}
}

QString CSampleSeed::Option(const CUserField& field, const QString& name, const QString& defaultValue)
{
    // The prefix includes '=', so asking for "min" does not match an option "minimum=3"; "max= 10"
    // gives "10". The first matching option wins.
    const QString prefix = name + QLatin1Char('=');
    for (const QString& option : field.options)
        if (option.startsWith(prefix))
            return option.mid(prefix.size()).trimmed();
    return defaultValue;
}

bool CSampleSeed::HasFlag(const CUserField& field, const QString& name)
{
    // Only a whole option matches: "radio" does not match "radio1", and "key" does not match
    // "key=x".
    return field.options.contains(name);
}

bool CSampleSeed::Parse(const QStringList& lines, QString* error)
{
    *this = CSampleSeed();
    bool fSpecies = false;
    bool fSeed = false;
    bool fSubject = false;
    QSet<QString> captions;
    int lineNo = 0;
    const auto fail = [&](const QString& reason) {
        if (error)
            *error = QStringLiteral("line %1: %2").arg(lineNo).arg(reason);
        return false;
    };
    for (const QString& rawLine : lines)
    {
        ++lineNo;
        // The length is measured before trimming, so leading and trailing spaces count toward the
        // limit.
        if (rawLine.size() > kMaxLineLength)
            return fail(QStringLiteral("line too long"));
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const int colon = line.indexOf(QLatin1Char(':'));
        // Rejects a line with no colon (-1) and one whose key is empty (0). Only the first colon
        // splits, so a value may itself contain colons.
        if (colon <= 0)
            return fail(QStringLiteral("expected \"key: value\""));
        const QString key = line.left(colon).trimmed().toLower();
        const QString value = line.mid(colon + 1).trimmed();
        // Every value is split as a list, whatever its key, so the item limit applies even to a
        // single value such as notes that holds many commas.
        const QStringList list = SplitList(value, QLatin1Char(','));
        if (list.size() > kMaxListItems)
            return fail(QStringLiteral("list too long"));

        if (key == QLatin1String("species"))
        {
            if (value.isEmpty())
                return fail(QStringLiteral("empty species"));
            species = value;
            fSpecies = true;
        }
        else if (key == QLatin1String("seed"))
        {
            bool fOk = false;
            seed = value.toULongLong(&fOk);
            if (!fOk)
                return fail(QStringLiteral("the seed is not a number"));
            fSeed = true;
        }
        else if (key == QLatin1String("subject"))
        {
            const QStringList parts = value.split(QLatin1Char('|'));
            if (parts.size() < 3 || parts.size() > 5)
                return fail(QStringLiteral("expected name | sex | date [| title [| suffix]]"));
            subjectName = parts.at(0).trimmed();
            const QString sex = parts.at(1).trimmed().toUpper();
            // Sex is coded 1 for M and 2 for F, in either case; anything else gives 0, which the
            // next check rejects. "Rex | m | 2020-03-15" gives sex 1, year 2020, month 3, day 15.
            subjectSex = sex == QLatin1String("M") ? 1 : sex == QLatin1String("F") ? 2 : 0;
            const QDate date = QDate::fromString(parts.at(2).trimmed(), Qt::ISODate);
            if (subjectName.isEmpty() || subjectSex == 0 || !date.isValid())
                return fail(QStringLiteral("a subject needs a name, M or F and a date yyyy-mm-dd"));
            subjectYear = date.year();
            subjectMonth = date.month();
            subjectDay = date.day();
            // value() gives an empty string for a part the line leaves out, so title and suffix
            // are optional.
            subjectTitle = parts.value(3).trimmed();
            subjectSuffix = parts.value(4).trimmed();
            fSubject = true;
        }
        else if (key == QLatin1String("owner"))
            owner = value;
        else if (key == QLatin1String("generations"))
        {
            if (!ToInt(value, 1, 7, generations))
                return fail(QStringLiteral("generations must be 1 to 7"));
        }
        else if (key == QLatin1String("name-format"))
        {
            if (!value.contains(QLatin1String("{given}")))
                return fail(QStringLiteral("the name format needs {given}"));
            nameFormat = value;
        }
        else if (key == QLatin1String("affix"))
        {
            const int equals = value.indexOf(QLatin1Char('='));
            if (equals <= 0 || value.mid(equals + 1).trimmed().isEmpty())
                return fail(QStringLiteral("expected affix = breeder"));
            if (affixes.size() >= kMaxListItems)
                return fail(QStringLiteral("too many affixes"));
            // Affixes and breeders are appended together, so breeders[i] is always the breeder of
            // affixes[i].
            affixes.append(value.left(equals).trimmed());
            breeders.append(value.mid(equals + 1).trimmed());
        }
        else if (key == QLatin1String("male"))
            maleNames += list;
        else if (key == QLatin1String("female"))
            femaleNames += list;
        else if (key == QLatin1String("titles"))
            titles = list;
        else if (key == QLatin1String("suffixes"))
            suffixes = list;
        else if (key == QLatin1String("title-chance"))
        {
            if (!ToInt(value, 0, 100, titleChance))
                return fail(QStringLiteral("a chance is a percentage"));
        }
        else if (key == QLatin1String("suffix-chance"))
        {
            if (!ToInt(value, 0, 100, suffixChance))
                return fail(QStringLiteral("a chance is a percentage"));
        }
        else if (key == QLatin1String("colours"))
            colours = list;
        else if (key == QLatin1String("breed"))
            breed = value;
        else if (key == QLatin1String("regno"))
        {
            const QStringList parts = value.split(QLatin1Char('|'));
            if (parts.size() != 2 || !ToInt(parts.at(1), 1, 12, regNoDigits))
                return fail(QStringLiteral("expected prefix | digits (1 to 12)"));
            regNoPrefix = parts.at(0).trimmed();
        }
        else if (key == QLatin1String("gap"))
        {
            if (!ToRange(value, 1, 30, gapMin, gapMax))
                return fail(QStringLiteral("expected years min-max, 1 to 30"));
        }
        else if (key == QLatin1String("lifespan"))
        {
            if (!ToRange(value, 1, 80, lifespanMin, lifespanMax))
                return fail(QStringLiteral("expected years min-max, 1 to 80"));
        }
        else if (key == QLatin1String("year"))
        {
            if (!ToInt(value, 1800, 2200, year))
                return fail(QStringLiteral("a year from 1800 to 2200"));
        }
        else if (key == QLatin1String("littermates"))
        {
            if (!ToInt(value, 0, 12, littermates))
                return fail(QStringLiteral("littermates must be 0 to 12"));
        }
        else if (key == QLatin1String("fields"))
            fields += list;
        else if (key == QLatin1String("notes"))
            notes = value;
        else if (key == QLatin1String("userfield"))
        {
            // Empty parts are dropped before counting, so "| text" leaves one part and fails, and
            // an empty option is skipped.
            const QStringList parts = SplitList(value, QLatin1Char('|'));
            if (parts.size() < 2)
                return fail(QStringLiteral("expected caption | type [| option ...]"));
            CUserField field;
            field.caption = parts.at(0);
            field.type = parts.at(1).toLower();
            field.options = parts.mid(2);
            if (!FieldTypes().contains(field.type))
                return fail(QStringLiteral("unknown field type \"%1\"").arg(parts.at(1)));
            // Captions are compared in lower case, so "Colour" and "colour" count as the same
            // field.
            if (captions.contains(field.caption.toLower()))
                return fail(QStringLiteral("a second field \"%1\"").arg(field.caption));
            if (userFields.size() >= kMaxUserFields)
                return fail(QStringLiteral("too many fields"));
            captions.insert(field.caption.toLower());
            userFields.append(field);
        }
        else
        {
            return fail(QStringLiteral("unknown key \"%1\"").arg(key));
        }
    }
    lineNo = 0;
    if (!fSpecies || !fSeed || !fSubject)
        return fail(QStringLiteral("a seed needs species, seed and subject"));
    if (affixes.isEmpty() || maleNames.isEmpty() || femaleNames.isEmpty())
        return fail(QStringLiteral("a seed needs affixes and male and female names"));
    // The largest gap gives the earliest year the ancestry can reach. A subject born in 1850 with
    // 5 generations and a gap up to 5 reaches 1825 and passes; with 7 generations and a gap up to
    // 10 it would reach 1780 and fail.
    if (subjectYear - generations * gapMax < 1800)
        return fail(QStringLiteral("the ancestry reaches back before 1800"));
    return true;
}
