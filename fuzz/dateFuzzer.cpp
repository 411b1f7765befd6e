// Dates read from text against each input pattern and calendar, from GEDCOM-style
// text, and from their binary form. A date that reads must write and read back equal
// in the binary form, and format without trouble; where its GEDCOM-style text is meant
// to read back the same date, it must.
#include "FuzzSupport.h"

#include <QDataStream>
#include <QStringList>

#include "common/dates/CmnDate.h"
#include "common/text/CmnStream.h"

namespace
{
void CheckBinary(const CCmnDate& date)
{
    QByteArray bytes;
    {
        auto out = CmnMakeByteArrayStream(&bytes, QIODevice::WriteOnly);
        date.Save(out);
    }
    CCmnDate again;
    FUZZ_CHECK(again.FromByteArray(bytes));
    FUZZ_CHECK(again == date);
}

// Whether the date's GEDCOM-style text in the Gregorian calendar reads back as the same
// date: the empty date, and a date given in that calendar that is one day, a whole
// month or a whole year after Christ ("17 May 1987", "May 1987", "1987", "0044"). The
// text of any other date says less than the date holds (a range of days, a dual year,
// the calendar it was given in) and reads back as another.
bool GedcomReadsBack(const CCmnDate& date)
{
    if (date.IsEmpty())
        return true;
    constexpr ECmnCalendar gregorian = ECmnCalendar::Gregorian;
    const int year = date.LastYear(gregorian);
    if (date.Calendar() != gregorian || year < 1)
        return false;
    return date.IsSingleDay() || date == CCmnDate::FromDayMonthYear(gregorian, 0, date.LastMonth(gregorian), year) ||
           date == CCmnDate::FromDayMonthYear(gregorian, 0, 0, year);
}

void CheckFormats(const CCmnDate& date, ECmnCalendar calendar)
{
    for (const QString& pattern : CCmnDate::OutputFormats())
    {
        (void)date.ToString(pattern, calendar);
        (void)date.ToPhrase(pattern, calendar);
    }
    (void)date.ToIsoText(calendar);
    (void)CCmnDate::FromGedcomText(date.ToGedcomText(calendar));
    // GEDCOM text is how dates travel between programs (and how the settings keep
    // them).
    if (GedcomReadsBack(date))
        FUZZ_CHECK(CCmnDate::FromGedcomText(date.ToGedcomText(ECmnCalendar::Gregorian)) == date);
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzInitialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const ECmnCalendar calendar = ECmnCalendar(1 + data[1] % 5);
    const QByteArray rest = FuzzBytes(data + 2, size - 2);
    CCmnDate date;
    const QStringList& patterns = CCmnDate::InputFormats();
    switch (data[0] % 4)
    {
    case 0:
        date = CCmnDate::Parse(QString::fromUtf8(rest), patterns.value(data[1] / 5 % patterns.size()), calendar);
        break;
    case 1:
    {
        // The pattern is outside input too (a user's own pattern): the text after the first NUL.
        const int split = rest.indexOf('\0');
        if (split < 0)
            return 0;
        date = CCmnDate::Parse(QString::fromUtf8(rest.left(split)), QString::fromUtf8(rest.mid(split + 1)), calendar);
        break;
    }
    case 2:
        date = CCmnDate::FromGedcomText(QString::fromUtf8(rest));
        break;
    default:
        if (!date.FromByteArray(rest))
            return 0;
        break;
    }
    CheckBinary(date);
    CheckFormats(date, calendar);
    return 0;
}
