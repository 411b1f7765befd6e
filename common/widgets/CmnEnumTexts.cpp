/*
 * Maps the values of small enumerations to translated display texts, using fixed tables indexed by
 * value. Each table entry is marked with QT_TRANSLATE_NOOP and translated at lookup under the same
 * "CmnEnumTexts" context. Values outside a table give a fallback string that is not translated.
 */
#include "common/widgets/CmnEnumTexts.h"

#include <QCoreApplication>

namespace
{
// count must equal the table's length. The check rejects both negative and too-large values: in a
// nine-entry table, 9 returns the fallback.
QString Text(const char* const* table, int count, int value, const char* fallback)
{
    if (value < 0 || value >= count)
        return QString::fromLatin1(fallback);
    return QCoreApplication::translate("CmnEnumTexts", table[value]);
}
}

QString CmnPicturePositionText(ECmnPicturePosition position)
{
    // The order must follow the enumeration, from Centered = 0 to Bottom Left = 8.
    static const char* const texts[] = {QT_TRANSLATE_NOOP("CmnEnumTexts", "Centered"),
                                        QT_TRANSLATE_NOOP("CmnEnumTexts", "Top"),
                                        QT_TRANSLATE_NOOP("CmnEnumTexts", "Bottom"),
                                        QT_TRANSLATE_NOOP("CmnEnumTexts", "Right"),
                                        QT_TRANSLATE_NOOP("CmnEnumTexts", "Left"),
                                        QT_TRANSLATE_NOOP("CmnEnumTexts", "Top Right"),
                                        QT_TRANSLATE_NOOP("CmnEnumTexts", "Top Left"),
                                        QT_TRANSLATE_NOOP("CmnEnumTexts", "Bottom Right"),
                                        QT_TRANSLATE_NOOP("CmnEnumTexts", "Bottom Left")};
    return Text(texts, 9, int(position), "??");
}

QString CmnBrushStyleText(int style)
{
    // Entries follow Qt::BrushStyle in order, from NoBrush = 0 to DiagCrossPattern = 14.
    static const char* const texts[] = {
        QT_TRANSLATE_NOOP("CmnEnumTexts", "None"),
        QT_TRANSLATE_NOOP("CmnEnumTexts", "Solid"),
        QT_TRANSLATE_NOOP("CmnEnumTexts", "Extremely Dense"),
        QT_TRANSLATE_NOOP("CmnEnumTexts", "Very Dense"),
        QT_TRANSLATE_NOOP("CmnEnumTexts", "Somewhat Dense"),
        QT_TRANSLATE_NOOP("CmnEnumTexts", "Half Dense"),
        QT_TRANSLATE_NOOP("CmnEnumTexts", "Somewhat Sparse"),
        QT_TRANSLATE_NOOP("CmnEnumTexts", "Very Sparse"),
        QT_TRANSLATE_NOOP("CmnEnumTexts", "Extremely Sparse"),
        QT_TRANSLATE_NOOP("CmnEnumTexts", "Horizontal Lines"),
        QT_TRANSLATE_NOOP("CmnEnumTexts", "Vertical Lines"),
        QT_TRANSLATE_NOOP("CmnEnumTexts", "Crossing Horizontal and Vertical Lines"),
        QT_TRANSLATE_NOOP("CmnEnumTexts", "Backward Diagonal Lines"),
        QT_TRANSLATE_NOOP("CmnEnumTexts", "Forward Diagonal Lines"),
        QT_TRANSLATE_NOOP("CmnEnumTexts", "Crossing Diagonal Lines")};
    return Text(texts, 15, style, "???");
}

QString CmnPenStyleText(int style)
{
    // Entries follow Qt::PenStyle in order, from NoPen = 0 to DashDotDotLine = 5.
    static const char* const texts[] = {QT_TRANSLATE_NOOP("CmnEnumTexts", "None"),
                                        QT_TRANSLATE_NOOP("CmnEnumTexts", "Solid Line"),
                                        QT_TRANSLATE_NOOP("CmnEnumTexts", "Dashed Line"),
                                        QT_TRANSLATE_NOOP("CmnEnumTexts", "Dotted Line"),
                                        QT_TRANSLATE_NOOP("CmnEnumTexts", "Dash-Dot Line"),
                                        QT_TRANSLATE_NOOP("CmnEnumTexts", "Dash-Dot-Dot Line")};
    return Text(texts, 6, style, "???");
}

QString CmnDataTypeText(ECmnDataType type)
{
    static const char* const texts[] = {QT_TRANSLATE_NOOP("CmnEnumTexts", "String"),
                                        QT_TRANSLATE_NOOP("CmnEnumTexts", "Boolean"),
                                        QT_TRANSLATE_NOOP("CmnEnumTexts", "Integer (8 bit)"),
                                        QT_TRANSLATE_NOOP("CmnEnumTexts", "Integer (16 bit)"),
                                        QT_TRANSLATE_NOOP("CmnEnumTexts", "Integer"),
                                        QT_TRANSLATE_NOOP("CmnEnumTexts", "Integer (64 bit)"),
                                        QT_TRANSLATE_NOOP("CmnEnumTexts", "Number (low precision)"),
                                        QT_TRANSLATE_NOOP("CmnEnumTexts", "Number"),
                                        QT_TRANSLATE_NOOP("CmnEnumTexts", "Date"),
                                        QT_TRANSLATE_NOOP("CmnEnumTexts", "Age")};
    return Text(texts, 10, int(type), "??");
}
