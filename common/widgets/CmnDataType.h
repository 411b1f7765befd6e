#pragma once

// The data type stored with every record value, and the kind of an export column
// (which adds 10 for a column that is left out).
enum ECmnDataType : int
{
    CmnDataType_String = 0,
    CmnDataType_Boolean = 1,
    CmnDataType_Int8 = 2,
    CmnDataType_Int16 = 3,
    CmnDataType_Integer = 4,
    CmnDataType_Int64 = 5,
    CmnDataType_Float = 6, // a number of low precision
    CmnDataType_Number = 7, // a double
    CmnDataType_Date = 8,
    CmnDataType_Age = 9,
    CmnDataType_LeftOut = 10,
};
