#pragma once

#include <QString>

// One exported cell as the register gives it: the value in plain machine form
// (integers in decimal digits, numbers with a point and fixed decimals, booleans "0"
// or "1", dates in the column's date format, other values as displayed) and the
// value as the record windows show it. Header-only, like the column descriptor.
class CCmnExportTableValue
{
public:
    CCmnExportTableValue() = default;
    CCmnExportTableValue(const QString& exportText, const QString& displayText)
        : strExportText(exportText)
        , strDisplayText(displayText)
    {
    }

    bool operator==(const CCmnExportTableValue& other) const
    {
        return strExportText == other.strExportText && strDisplayText == other.strDisplayText;
    }
    bool operator!=(const CCmnExportTableValue& other) const { return !(*this == other); }

    QString strExportText;
    QString strDisplayText;
};
