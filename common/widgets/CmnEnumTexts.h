#pragma once

#include <QString>

#include "common/widgets/CmnDataType.h"

// Where a picture stands in its box.
enum ECmnPicturePosition : int
{
    CmnPicturePosition_Centered = 0,
    CmnPicturePosition_Top = 1,
    CmnPicturePosition_Bottom = 2,
    CmnPicturePosition_Right = 3,
    CmnPicturePosition_Left = 4,
    CmnPicturePosition_TopRight = 5,
    CmnPicturePosition_TopLeft = 6,
    CmnPicturePosition_BottomRight = 7,
    CmnPicturePosition_BottomLeft = 8,
};

// The display texts of the small enumerations that the settings dialogs edit; a
// value outside the table gives "??" ("???" for brush and pen styles).
QString CmnPicturePositionText(ECmnPicturePosition position);
// Qt::BrushStyle 0..14: "None", "Solid", "Extremely Dense", ...
QString CmnBrushStyleText(int style);
// Qt::PenStyle 0..5: "None", "Solid Line", "Dashed Line", ...
QString CmnPenStyleText(int style);
// "String", "Boolean", "Integer (8 bit)", ...; 10 (a left-out column) has no text
// of its own.
QString CmnDataTypeText(ECmnDataType type);
