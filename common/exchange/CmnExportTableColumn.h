#pragma once

#include <QString>

#include "common/widgets/CmnDataType.h"

// The description of one column of a table export, passed with every call that
// concerns a column. The register fills it for the fields the user exports; before
// the rows are written the export puts the chosen date format (or the date-entry
// pattern when none was chosen) into every Date column and leaves out every column
// of kind 10.
//
// Header-only on purpose: the register, below the export in the library, builds
// these descriptors and must not link the export code.
class CCmnExportTableColumn
{
public:
    enum ENumberStyle
    {
        NumberStyle_Plain = 0,
        NumberStyle_Percentage = 1,
    };

    CCmnExportTableColumn() = default;
    CCmnExportTableColumn(int kind, int numberStyle, int decimals, const QString& format)
        : nKind(kind)
        , nNumberStyle(numberStyle)
        , nDecimals(decimals)
        , strFormat(format)
    {
    }

    // A column the export leaves out of every call.
    bool IsLeftOut() const { return nKind == CmnDataType_LeftOut; }

    // Two columns share a style (a spreadsheet cell style) when kind, number style and
    // decimals agree; the date format takes no part.
    bool IsSameStyle(const CCmnExportTableColumn& other) const
    {
        return nKind == other.nKind && nNumberStyle == other.nNumberStyle && nDecimals == other.nDecimals;
    }

    bool operator==(const CCmnExportTableColumn& other) const
    {
        return IsSameStyle(other) && strFormat == other.strFormat;
    }
    bool operator!=(const CCmnExportTableColumn& other) const { return !(*this == other); }

    int nKind = CmnDataType_String; // an ECmnDataType; 10 leaves the column out
    int nNumberStyle = NumberStyle_Plain;
    int nDecimals = -1; // -1: the export's default number of decimals
    QString strFormat; // the date format of a Date column
};
