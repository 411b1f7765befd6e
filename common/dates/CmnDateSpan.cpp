/*
 * Stores a span of years, months and days in one packed word and converts it to and from day
 * counts, pairs of dates and short texts. Day counts use 30-day months and 360-day years, so
 * FromDays and Days are inverse only for spans already in that normal form. Between counts with
 * real month lengths instead, borrowing a month when the later day of month is smaller. Every path
 * ends in Pack only after its parts are checked against their bit widths; out-of-range results
 * give either no span or the largest span.
 */
#include "common/dates/CmnDateSpan.h"

#include <QCoreApplication>

#include "common/text/CmnString.h"

namespace
{
// Does not check its parts: a month or day above 255 would spill into the next field, so every
// caller tests the ranges first.
quint32 Pack(qint64 years, qint64 months, qint64 days)
{
    return (quint32(years) << 16) | (quint32(months) << 8) | quint32(days);
}

// The length of a month for the borrowing of the exact span: the Gregorian lengths,
// 0 for the thirteenth month of the Hebrew and French republican calendars.
int BorrowedMonthLength(int month, int year)
{
    if (month < 1 || month > 12)
        return 0;
    if (0x15AA & (1 << month))
        return 31;
    if (0xA50 & (1 << month))
        return 30;
    return ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0) ? 29 : 28;
}

// Translations are looked up under the class's context, so all display texts of this file share
// one translation context.
QString Tr(const char* text)
{
    return QCoreApplication::translate("CCmnDateSpan", text);
}
}

CCmnDateSpan CCmnDateSpan::FromParts(int years, int months, int days)
{
    if (years < 0 || years > 0x7FFF || months < 0 || months > 0xFF || days < 0 || days > 0xFF)
        return CCmnDateSpan();
    return CCmnDateSpan(Pack(years, months, days));
}

// Example: 2y 3m 4d gives 4 + 90 + 720 = 814.
int CCmnDateSpan::Days() const
{
    if (IsNone())
        return 0;
    return DayPart() + 30 * Months() + 360 * Years();
}

CCmnDateSpan CCmnDateSpan::FromDays(int days)
{
    return FromDays(qint64(days));
}

CCmnDateSpan CCmnDateSpan::FromDays(qint64 days)
{
    if (days < 0)
        return CCmnDateSpan();
    if (days >= MaxDays)
        return CCmnDateSpan(LargestWord);
    // Example: 814 gives 814 / 360 = 2 years, 94 / 30 = 3 months and 94 % 30 = 4 days, so 2y 3m
    // 4d.
    return CCmnDateSpan(Pack(days / 360, (days % 360) / 30, days % 30));
}

CCmnDateSpan CCmnDateSpan::Mean(const CCmnDateSpan& a, const CCmnDateSpan& b)
{
    if (a.IsNone() || b.IsNone())
        return CCmnDateSpan();
    // Summed in 64 bits; the halved total rounds down. Example: 2y and 3y give (720 + 1080) / 2 =
    // 900, which is 2y 6m.
    const qint64 total = qint64(a.Days()) + b.Days();
    if (total >= 2 * qint64(MaxDays))
        return CCmnDateSpan(LargestWord);
    return FromDays(total / 2);
}

CCmnDateSpan CCmnDateSpan::Between(const CCmnDate& a, const CCmnDate& b)
{
    if (a.IsEmpty() || b.IsEmpty())
        return CCmnDateSpan();
    const CCmnDate* early = &a;
    const CCmnDate* late = &b;
    // Orders by first day, then by last day, so the result does not depend on argument order.
    if (b.FirstDayNumber() < a.FirstDayNumber()
        || (b.FirstDayNumber() == a.FirstDayNumber() && b.LastDayNumber() < a.LastDayNumber()))
        std::swap(early, late);

    // The earlier date's calendar reads both day numbers.
    const ECmnCalendar calendar = early->Calendar();
    int ed = 0, em = 0, ey = 0, ld = 0, lm = 0, ly = 0;
    CCmnDate::DayNumberToDmy(calendar, early->FirstDayNumber(), ed, em, ey);
    CCmnDate::DayNumberToDmy(calendar, late->LastDayNumber(), ld, lm, ly);

    qint64 years = 0, months = 0, days = 0;
    // Two single days get the exact span; if either date covers more than 99 days only years
    // count; otherwise years and months count.
    if (early->IsSingleDay() && late->IsSingleDay()) {
        if (ey == ly && em == lm) {
            days = ld - ed;
        } else {
            if (ey == ly) {
                months = lm - em;
            } else if (lm > em || (lm == em && ld >= ed)) {
                years = qint64(ly) - ey;
                months = lm - em;
            } else {
                years = qint64(ly) - ey - 1;
                months = lm - em + 12;
            }
            days = ld - ed;
            // Borrows the length of the earlier date's month. Example: 31 Jan to 1 Mar 2000 gives
            // 2 months and -30 days, then 1 day and 1 month.
            if (ld < ed) {
                days += BorrowedMonthLength(em, ey);
                months -= 1;
            }
        }
    } else if (early->SpanDays() > 99 || late->SpanDays() > 99) {
        years = qint64(ly) - ey;
    } else {
        months = lm - em;
        years = qint64(ly) - ey;
        if (lm < em) {
            months += 12;
            years -= 1;
        }
    }
    // Any negative part gives no span.
    if (years < 0 || months < 0 || days < 0)
        return CCmnDateSpan();
    // Parts wider than their bits (a span of more than 32767 years between dates of
    // the far past and far future) cannot be packed; they give the largest span.
    if (years > 0x7FFF || months > 0xFF || days > 0xFF)
        return CCmnDateSpan(LargestWord);
    return CCmnDateSpan(Pack(years, months, days));
}

QString CCmnDateSpan::ToString(ECmnDateSpanPrecision precision) const
{
    if (IsNone())
        return QString();
    QString text;
    if (Years() != 0)
        text = CmnIntToString(Years()) + QLatin1Char('y');
    if (precision != ECmnDateSpanPrecision::Year && Months() != 0) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += CmnIntToString(Months()) + QLatin1Char('m');
    }
    if (precision == ECmnDateSpanPrecision::YearMonthDay && DayPart() != 0) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += CmnIntToString(DayPart()) + QLatin1Char('d');
    }
    // A nonzero span too small for the precision reads as below its unit; an all-zero span gives
    // an empty text.
    if (text.isEmpty() && (Months() != 0 || DayPart() != 0))
        text = precision == ECmnDateSpanPrecision::Year ? QStringLiteral("<1y") : QStringLiteral("<1m");
    return text;
}

CCmnDateSpan CCmnDateSpan::FromString(const QString& text, ECmnDateSpanUnit defaultUnit)
{
    if (text.isEmpty())
        return CCmnDateSpan();
    QString number = text;
    ECmnDateSpanUnit unit = defaultUnit;
    const QChar last = text.back();
    // Any non-digit last character is dropped; only Y, M or D in either case change the unit, so
    // "12x" is 12 in the default unit.
    if (!last.isDigit()) {
        switch (last.toUpper().unicode()) {
        case 'Y': unit = ECmnDateSpanUnit::Years; break;
        case 'M': unit = ECmnDateSpanUnit::Months; break;
        case 'D': unit = ECmnDateSpanUnit::Days; break;
        default: break;
        }
        number.chop(1);
    }
    bool ok = false;
    const int value = number.toInt(&ok);
    if (!ok || value < 0)
        return CCmnDateSpan();
    // A count wider than its part does not fit the packed word: no span.
    switch (unit) {
    case ECmnDateSpanUnit::Years: return FromParts(value, 0, 0);
    case ECmnDateSpanUnit::Months: return FromParts(0, value, 0);
    default: return FromParts(0, 0, value);
    }
}

QString CmnDateSpanUnitText(ECmnDateSpanUnit unit, bool plural)
{
    switch (unit) {
    case ECmnDateSpanUnit::Days: return plural ? Tr("Days") : Tr("Day");
    case ECmnDateSpanUnit::Months: return plural ? Tr("Months") : Tr("Month");
    case ECmnDateSpanUnit::Years: return plural ? Tr("Years") : Tr("Year");
    }
    return QStringLiteral("??");
}

QString CmnDateSpanPrecisionText(ECmnDateSpanPrecision precision)
{
    switch (precision) {
    case ECmnDateSpanPrecision::YearMonthDay: return Tr("Year, Month, Day");
    case ECmnDateSpanPrecision::YearMonth: return Tr("Year, Month");
    case ECmnDateSpanPrecision::Year: return Tr("Year");
    }
    return QStringLiteral("??");
}

QString CmnDatePeriodText(ECmnDatePeriod period, bool plural)
{
    switch (period) {
    case ECmnDatePeriod::Century: return plural ? Tr("Centuries") : Tr("Century");
    case ECmnDatePeriod::Decade: return plural ? Tr("Decades") : Tr("Decade");
    case ECmnDatePeriod::HalfDecade: return plural ? Tr("Half Decades") : Tr("Half Decade");
    case ECmnDatePeriod::Year: return plural ? Tr("Years") : Tr("Year");
    case ECmnDatePeriod::Quarter: return plural ? Tr("Quarters") : Tr("Quarter");
    case ECmnDatePeriod::Month: return plural ? Tr("Months") : Tr("Month");
    }
    return QStringLiteral("??");
}
