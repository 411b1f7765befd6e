/*
 * Validates a number typed into a line edit and reports each refusal through the data exchange
 * context. Both overloads share one path: the edit's text, or a part of it, is parsed in the
 * edit's locale, then checked for emptiness, for being a number of the requested kind, and for
 * lying within the limits. Limits are written back in the box's own format so the message matches
 * what the user typed.
 */
#include "common/widgets/CmnDxTypedNumber.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>

#include <limits>

#include "common/text/CmnTypedNumber.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnDx.h"

namespace
{
// A whole limit as the whole number it stands for; the ends of the 64-bit range,
// which a double does not hold exactly, as those ends.
qint64 WholeLimit(double limit)
{
    // A double cannot hold the 64-bit maximum exactly; this constant rounds up to 2^63, where a
    // plain cast would overflow.
    if (limit >= 9223372036854775807.0)
        return std::numeric_limits<qint64>::max();
    if (limit <= -9223372036854775807.0)
        return std::numeric_limits<qint64>::min();
    return qint64(limit);
}
}

bool CmnDxTypedNumber(CCmnDataExchange& context, QLineEdit* edit, const QString& label, bool fWhole, double minimum,
                      double maximum, int limitDecimals, double* number)
{
    // Delegates with the whole text.
    return CmnDxTypedNumber(context, edit->text(), edit, label, fWhole, minimum, maximum, limitDecimals, number);
}

bool CmnDxTypedNumber(CCmnDataExchange& context, const QString& text, QLineEdit* edit, const QString& label,
                      bool fWhole, double minimum, double maximum, int limitDecimals, double* number)
{
    const CCmnTypedNumber typed = fWhole ? CCmnTypedNumber::ReadWhole(text, edit->locale())
                                         : CCmnTypedNumber::ReadDecimal(text, edit->locale());
    // Blank text is refused here whatever the caller's flags, since none are passed in.
    if (text.trimmed().isEmpty())
        return CCmnDataExchange::FailLineEdit(
            context, QCoreApplication::translate("CmnDx", "A value is required here"),
            QCoreApplication::translate("CmnDx", "A value is required in the '%1' box"), label, QString(), edit);
    if (!typed.IsNumeric())
        return CmnDxFailNotANumber(context, edit, label, fWhole);
    const bool fBelow = typed.Value() < minimum;
    // With minimum 0 and maximum 100, an entry of -5 is refused citing 0 and an entry of 150
    // citing 100.
    if (fBelow || typed.Value() > maximum)
    {
        const double limit = fBelow ? minimum : maximum;
        // Written as the box reads it, without grouping, as the other refusals write
        // their limits.
        QLocale format = edit->locale();
        format.setNumberOptions(format.numberOptions() | QLocale::OmitGroupSeparator);
        const QString limitText =
            fWhole ? format.toString(WholeLimit(limit)) : format.toString(limit, 'f', limitDecimals);
        const CCmnDxPastLimit past = CmnDxPastLimit(fWhole, fBelow, limitText);
        return CCmnDataExchange::FailLineEdit(context, past.message, past.labelMessage, label, QString(), edit);
    }
    // A null pointer just validates the entry.
    if (number)
        *number = typed.Value();
    return true;
}
