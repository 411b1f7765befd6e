#include "common/register/CmnRegFieldType.h"

QString CmnRegFieldTypeText(ECmnRegFieldType type)
{
    switch (type) {
    case CmnRegFieldType_Text:
        return QStringLiteral("Text");
    case CmnRegFieldType_Boolean:
        return QStringLiteral("Boolean");
    case CmnRegFieldType_Choice:
        return QStringLiteral("Choice");
    case CmnRegFieldType_Integer:
        return QStringLiteral("Integer");
    case CmnRegFieldType_Number:
        return QStringLiteral("Number");
    case CmnRegFieldType_Percentage:
        return QStringLiteral("Percentage");
    case CmnRegFieldType_Date:
        return QStringLiteral("Date");
    case CmnRegFieldType_MultilineText:
        return QStringLiteral("Multiline Text");
    }
    // Reached for values outside 0..7, which a damaged file can carry.
    return QStringLiteral("??");
}

QString CmnRegEnumUiStyleText(ECmnRegEnumUiStyle style)
{
    switch (style) {
    case CmnRegEnumUiStyle_Pulldown:
        return QStringLiteral("Pulldown Menu");
    case CmnRegEnumUiStyle_Radio1Column:
        return QStringLiteral("Radio Buttons (1 Column)");
    case CmnRegEnumUiStyle_Radio2Columns:
        return QStringLiteral("Radio Buttons (2 Columns)");
    case CmnRegEnumUiStyle_Radio3Columns:
        return QStringLiteral("Radio Buttons (3 Columns)");
    }
    return QStringLiteral("??");
}

ECmnDataType CmnRegStoredDataType(ECmnRegFieldType type)
{
    switch (type) {
    case CmnRegFieldType_Boolean:
        return CmnDataType_Boolean;
    case CmnRegFieldType_Integer:
        return CmnDataType_Integer;
    case CmnRegFieldType_Number:
        return CmnDataType_Number;
    case CmnRegFieldType_Percentage:
        // Percentage is stored as Float, but ExportColumn exports it as Number.
        return CmnDataType_Float;
    case CmnRegFieldType_Date:
        return CmnDataType_Date;
    case CmnRegFieldType_Text:
    case CmnRegFieldType_Choice:
    case CmnRegFieldType_MultilineText:
        break;
    }
    // Text, Choice, Multiline Text and out-of-range values all end here.
    return CmnDataType_String;
}
