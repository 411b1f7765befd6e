/*
 * Turns one field value into its displayed forms and publishes them under lookup keys.
 * CCmnRegFieldConf::RenderValue picks a text by field type, escapes it to HTML, splits Multiline
 * Text into display lines, and then copies only the asked forms into a CCmnRegFieldRendition.
 * ValueToExportText reuses the text form and adds a machine-readable export text, and ExportColumn
 * describes the matching table column. CCmnRegRenditionKeys builds the code key and the "#"-name
 * key under which a rendition goes into a record's hash, and CmnRegRenditionLineLists takes the
 * HTML lines back out of that hash.
 */
#include "common/register/CmnRegFieldRendition.h"

#include <QVariant>

#include "common/dates/CmnDate.h"
#include "common/exchange/CmnExportTableColumn.h"
#include "common/exchange/CmnExportTableValue.h"
#include "common/register/CmnRegFieldConf.h"
#include "common/text/CmnAppStartup.h"
#include "common/text/CmnHtmlEscape.h"
#include "common/text/CmnString.h"
#include "common/text/CmnSystemSettings.h"

// ---- The rendition --------------------------------------------------------

CCmnRegFieldRendition::CCmnRegFieldRendition(int forms, const QString& text)
{
    // Set clears first, so a rendition built this way carries only the forms asked for.
    Set(forms, text);
}

void CCmnRegFieldRendition::Set(int forms, const QString& text)
{
    // Clearing first empties every form that is not asked for. For example, Set(1, "x") leaves the
    // HTML and the lines empty and the forms word at 1.
    Clear();
    nForms = forms;
    if (forms & CmnRegRendition_Text)
        strText = text;
    // The text is escaped once, and forms 2 and 4 share the same escaped string.
    if (forms & (CmnRegRendition_Html | CmnRegRendition_HtmlLines)) {
        const QString html = CmnHtmlEscape(text);
        if (forms & CmnRegRendition_Html)
            strHtml = html;
        if (forms & CmnRegRendition_HtmlLines)
            lstHtmlLines = QStringList{html};
    }
}

// Unlike Set, this does not clear first: the forms word is ORed, so any extra bits already set
// stay set.
void CCmnRegFieldRendition::SetText(const QString& text)
{
    strText = text;
    strHtml = CmnHtmlEscape(text);
    lstHtmlLines = QStringList{strHtml};
    // All three bits are ORed in, so nForms becomes at least 7.
    nForms |= CmnRegRendition_All;
}

// The text and its bit stay as they were, so a rendition that already had text keeps that text
// beside the new HTML.
void CCmnRegFieldRendition::SetHtml(const QString& html)
{
    strHtml = html;
    lstHtmlLines = QStringList{html};
    nForms |= CmnRegRendition_Html | CmnRegRendition_HtmlLines;
}

void CCmnRegFieldRendition::Clear()
{
    nForms = 0;
    strText.clear();
    strHtml.clear();
    lstHtmlLines.clear();
}

// A rendition without bit 4 gives an empty list, whatever its lstHtmlLines holds.
QHash<QString, QStringList> CmnRegRenditionLineLists(const CCmnRegFieldRenditions& renditions)
{
    QHash<QString, QStringList> lists;
    lists.reserve(renditions.size());
    for (auto it = renditions.constBegin(); it != renditions.constEnd(); ++it)
        lists.insert(it.key(), (it->nForms & CmnRegRendition_HtmlLines) ? it->lstHtmlLines : QStringList());
    return lists;
}

// ---- Keys -----------------------------------------------------------------

CCmnRegRenditionKeys::CCmnRegRenditionKeys(const QString& code, const QString& name, const QString& suffix)
{
    // For example, code "AB", name "Size" and suffix "2" give the keys "AB-2" and "#Size-2"; with
    // an empty suffix they give "AB" and "#Size".
    const QString tail = suffix.isEmpty() ? QString() : QLatin1Char('-') + suffix;
    if (!code.isEmpty())
        strKey1 = code + tail;
    if (!name.isEmpty())
        strKey2 = QLatin1Char('#') + name + tail;
}

bool CCmnRegRenditionKeys::InsertInto(CCmnRegFieldRenditions& renditions, const CCmnRegFieldRendition& rendition) const
{
    if (!strKey1.isEmpty())
        renditions.insert(strKey1, rendition);
    if (!strKey2.isEmpty())
        renditions.insert(strKey2, rendition);
    // False means the rendition was stored under no key at all.
    return !strKey1.isEmpty() || !strKey2.isEmpty();
}

// ---- Renderings of a field configuration ------------------------------------

namespace
{
// Dates are shown as the user types them: the date-entry pattern of the system
// settings, or the locale's pattern before those exist.
QString UserDateEntryPattern()
{
    // With no settings object yet, the program's default entry pattern is used.
    const CCmnSystemSettings* settings = CCmnSystemSettings::Get();
    return settings ? settings->DateEntryPattern() : CmnDefaultDateEntryPattern();
}

CCmnDate VariantToDate(const QVariant& value)
{
    // A value that cannot convert gives a default-constructed CCmnDate, and that date is what gets
    // printed.
    return value.canConvert<CCmnDate>() ? value.value<CCmnDate>() : CCmnDate();
}

// The HTML lines of a Multiline Text value (already in its case): lines are trimmed,
// empty lines end paragraphs. With format paragraphs a paragraph becomes one line
// with its white space collapsed; without, spaces stay unbreakable.
QStringList MultilineHtmlLines(const QString& text, bool formatParagraphs, ECmnTextCase textCase)
{
    QStringList lines;
    QStringList paragraph;
    const auto endParagraph = [&]() {
        if (paragraph.isEmpty())
            return;
        if (formatParagraphs)
            paragraph = QStringList{paragraph.join(QLatin1Char(' ')).simplified()};
        for (QString& line : paragraph) {
            // The case runs again per line, so that sentence case starts every line.
            if (textCase != CmnTextCase_None)
                line = CmnApplyTextCase(line, textCase);
            QString html = CmnHtmlEscape(line);
            if (!formatParagraphs)
                html.replace(QLatin1Char(' '), QLatin1String("&nbsp;"));
            lines.append(html);
        }
        paragraph.clear();
    };
    // Splitting is only on '\n'; a trailing '\r' from CRLF input is removed by trimmed below.
    const QStringList parts = text.split(QLatin1Char('\n'));
    for (const QString& part : parts) {
        const QString line = part.trimmed();
        if (line.isEmpty())
            endParagraph();
        else
            paragraph.append(line);
    }
    // This flushes the last paragraph, which no empty line follows.
    endParagraph();
    return lines;
}
} // namespace

void CCmnRegFieldConf::RenderValue(CCmnRegFieldRendition& out, const QVariant& value, int forms) const
{
    // Clearing first means an invalid value leaves an empty rendition with forms word 0.
    out.Clear();
    if (!value.isValid())
        return;
    // Bits above 7 are dropped. With forms 0 the text is still computed, but nothing is stored.
    forms &= CmnRegRendition_All;
    // When only text is asked, as ValueToExportText does, no HTML escaping is done.
    const bool wantsHtml = (forms & (CmnRegRendition_Html | CmnRegRendition_HtmlLines)) != 0;

    QString text;
    QString html;
    QStringList lines;
    switch (nType) {
    case CmnRegFieldType_Text:
        // The case is applied before escaping, so escaped entities are never re-cased.
        text = CmnApplyTextCase(value.toString(), nTextCase);
        if (wantsHtml) {
            html = CmnHtmlEscape(text);
            // Without word wrap, every space becomes &nbsp;, so the display keeps the value on one
            // line.
            if (!HasOption(RegFieldOpt_WordWrap))
                html.replace(QLatin1Char(' '), QLatin1String("&nbsp;"));
            lines = QStringList{html};
        }
        break;
    case CmnRegFieldType_MultilineText:
        // The case runs here on the whole text and then again per line inside MultilineHtmlLines.
        text = CmnApplyTextCase(value.toString(), nMultilineCase);
        if (wantsHtml) {
            lines = MultilineHtmlLines(text, HasOption(RegFieldOpt_FormatParagraphs), nMultilineCase);
            // The lines are joined with a blank, not run together: a reader of the
            // single HTML text would otherwise see the last word of one line glued
            // to the first word of the next. Readers that need the breaks take the
            // lines.
            html = lines.join(QLatin1Char(' '));
        }
        break;
    default: {
        // Each of these types renders as one line: a value text, optionally followed by a unit
        // suffix.
        QString valueText;
        QString suffix;
        switch (nType) {
        case CmnRegFieldType_Boolean:
            valueText = value.toBool() ? strTrueLabel : strFalseLabel;
            break;
        case CmnRegFieldType_Integer:
            valueText = CmnIntToString(value.toInt());
            suffix = strIntegerSuffix;
            break;
        case CmnRegFieldType_Number:
            valueText = CmnDoubleToString(value.toDouble(), nNumberPrecision);
            suffix = strNumberSuffix;
            break;
        case CmnRegFieldType_Percentage:
            // The value is read as a float, since Percentage is stored as Float, and is treated as
            // a fraction.
            valueText = CmnFractionToPercentString(double(value.toFloat()), nPercentagePrecision);
            break;
        case CmnRegFieldType_Date:
            valueText = VariantToDate(value).ToString(UserDateEntryPattern(), ECmnCalendar::Gregorian);
            break;
        default: // Choice, and a type only a damaged file can carry
            valueText = value.toString();
            break;
        }
        // The suffix follows the value, separated by a blank.
        text = CmnJoinNonEmpty(QStringList{valueText, suffix}, QStringLiteral(" "));
        if (wantsHtml) {
            html = CmnHtmlEscape(text);
            lines = QStringList{html};
        }
        break;
    }
    }

    // The forms word becomes exactly the masked forms, even when a form's string is empty.
    out.nForms = forms;
    if (forms & CmnRegRendition_Text)
        out.strText = text;
    if (forms & CmnRegRendition_Html)
        out.strHtml = html;
    if (forms & CmnRegRendition_HtmlLines)
        out.lstHtmlLines = lines;
}

// The display text is the rendered text, while the export text is a machine form. Booleans export
// "1"/"0" and integers export without their suffix.
CCmnExportTableValue CCmnRegFieldConf::ValueToExportText(const QVariant& value, const CCmnExportTableColumn& column) const
{
    if (!value.isValid())
        return CCmnExportTableValue();
    CCmnRegFieldRendition rendition;
    RenderValue(rendition, value, CmnRegRendition_Text);
    // Both texts start as the rendered text, so Text, Choice and Multiline Text export exactly as
    // shown.
    CCmnExportTableValue result(rendition.strText, rendition.strText);
    switch (nType) {
    case CmnRegFieldType_Boolean:
        result.strExportText = value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
        break;
    case CmnRegFieldType_Integer:
        result.strExportText = CmnIntToString(value.toInt());
        break;
    case CmnRegFieldType_Number:
    case CmnRegFieldType_Percentage:
        // A percentage exports its fraction (0.125 for 12.5 %), in the number decimals.
        result.strExportText = CmnDoubleToString(value.toDouble(), nNumberPrecision);
        break;
    case CmnRegFieldType_Date:
        result.strExportText = VariantToDate(value).ToString(column.strFormat, ECmnCalendar::Gregorian);
        // For dates the display text also follows the column's format, so both texts agree.
        result.strDisplayText = result.strExportText;
        break;
    default:
        break;
    }
    return result;
}

CCmnExportTableColumn CCmnRegFieldConf::ExportColumn() const
{
    // Text, Choice, Multiline Text and any unknown type are exported as strings.
    int kind = CmnDataType_String;
    switch (nType) {
    case CmnRegFieldType_Boolean:
        kind = CmnDataType_Boolean;
        break;
    case CmnRegFieldType_Integer:
        kind = CmnDataType_Integer;
        break;
    case CmnRegFieldType_Number:
    case CmnRegFieldType_Percentage:
        kind = CmnDataType_Number;
        break;
    case CmnRegFieldType_Date:
        kind = CmnDataType_Date;
        break;
    default:
        break;
    }
    // A percentage is exported as its fraction (0.5 for 50 %); the percent style makes
    // a spreadsheet show it as a percentage again.
    const int numberStyle = nType == CmnRegFieldType_Percentage ? CCmnExportTableColumn::NumberStyle_Percentage
                                                                 : CCmnExportTableColumn::NumberStyle_Plain;
    // The column's date pattern is the program default, not the user's settings pattern used by
    // RenderValue.
    return CCmnExportTableColumn(kind, numberStyle, -1, CmnDefaultDateEntryPattern());
}
