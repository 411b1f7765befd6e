#pragma once

#include <QString>

#include "common/widgets/CmnDataType.h"

// The type of a register field. Values outside 0..7 can arrive from a damaged file
// and are kept as read; the enumeration is int-based so that they stay well-defined.
enum ECmnRegFieldType : int
{
    CmnRegFieldType_Text = 0,
    CmnRegFieldType_Boolean = 1,
    CmnRegFieldType_Choice = 2,
    CmnRegFieldType_Integer = 3,
    CmnRegFieldType_Number = 4,
    CmnRegFieldType_Percentage = 5,
    CmnRegFieldType_Date = 6,
    CmnRegFieldType_MultilineText = 7,
};

// How a Choice field is edited.
enum ECmnRegEnumUiStyle : int
{
    CmnRegEnumUiStyle_Pulldown = 0,
    CmnRegEnumUiStyle_Radio1Column = 1,
    CmnRegEnumUiStyle_Radio2Columns = 2,
    CmnRegEnumUiStyle_Radio3Columns = 3,
};

// "Text", "Boolean", "Choice", "Integer", "Number", "Percentage", "Date",
// "Multiline Text"; "??" for any other value.
QString CmnRegFieldTypeText(ECmnRegFieldType type);
// "Pulldown Menu", "Radio Buttons (1 Column)", "Radio Buttons (2 Columns)",
// "Radio Buttons (3 Columns)"; "??" for any other value.
QString CmnRegEnumUiStyleText(ECmnRegEnumUiStyle style);

// The data type under which values of a field type are stored: Text, Choice and
// Multiline Text as String, Boolean as Boolean, Integer as Integer, Number as
// Number, Percentage as a low-precision number, Date as Date; String otherwise.
ECmnDataType CmnRegStoredDataType(ECmnRegFieldType type);
