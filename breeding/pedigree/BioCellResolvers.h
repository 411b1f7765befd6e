#pragma once

#include <QString>

#include "common/forms/CmnThemeEltGetters.h"

class CBioThemedFormWithAncestryPanelsCellData;
class CBioThemedFormWithAncestryPanelsCellLayout;
class CCmnTheme;

// Where an ancestor cell's look comes from. The cell layout element (a name ending in
// "-CELLLAYOUT") holds layouts at three levels: per generation g of n generations
// shown, per n, and for every cell. A property takes the first set value along its
// chain, then the form default ("CMN-DEFAULT", else the built-in value) or a built-in
// value:
//   border style:            (n, g) -> n -> cell default -> built-in
//   colours, fill style:     (n, g) -> n -> cell default -> form default
//   text alignment:          (n, g) -> n -> cell default -> built-in
//   font face, font size:    n -> cell default -> form default
//   photo position:          (n, g) -> n -> no photo
//   padding:                 (n, g) -> form default scaled by (7 - n) * 0.6 / 6
//   font scaling:            (n, g) -> the generation formula
//   box gap:                 n -> form default scaled by (7 - n) * 0.4 / 6
// With fForce a resolver skips its own level and answers with the next one down (the
// automatic value the cell dialogs show); the n-level box gap then answers with the
// built-in gap scaled, whatever "CMN-DEFAULT" says. n and g are brought into 1..6
// and 0..n - 1. Elements are looked up in the theme, then in the defaults theme.

#define BIO_CELL_GENOFGENS(Type, Name)                                                                        \
    Type Name(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& eltName, int n, int g, bool fForce);
#define BIO_CELL_GENS(Type, Name)                                                                             \
    Type Name(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& eltName, int n, bool fForce);
#define BIO_CELL_DEFAULT(Type, Name)                                                                          \
    Type Name(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& eltName, bool fForce);

BIO_CELL_GENOFGENS(CCmnFormBoxPropBorderstyle, BioCellSpecificGenOfGensBorderstyle)
BIO_CELL_GENS(CCmnFormBoxPropBorderstyle, BioCellSpecificGensBorderstyle)
BIO_CELL_DEFAULT(CCmnFormBoxPropBorderstyle, BioCellDefaultBorderstyle)
BIO_CELL_GENOFGENS(CCmnFormBoxPropBordercolor, BioCellSpecificGenOfGensBordercolor)
BIO_CELL_GENS(CCmnFormBoxPropBordercolor, BioCellSpecificGensBordercolor)
BIO_CELL_DEFAULT(CCmnFormBoxPropBordercolor, BioCellDefaultBordercolor)
BIO_CELL_GENOFGENS(CCmnFormBoxPropFillcolor, BioCellSpecificGenOfGensFillcolor)
BIO_CELL_GENS(CCmnFormBoxPropFillcolor, BioCellSpecificGensFillcolor)
BIO_CELL_DEFAULT(CCmnFormBoxPropFillcolor, BioCellDefaultFillcolor)
BIO_CELL_GENOFGENS(CCmnFormBoxPropFillstyle, BioCellSpecificGenOfGensFillstyle)
BIO_CELL_GENS(CCmnFormBoxPropFillstyle, BioCellSpecificGensFillstyle)
BIO_CELL_DEFAULT(CCmnFormBoxPropFillstyle, BioCellDefaultFillstyle)
BIO_CELL_GENOFGENS(CCmnFormBoxPropTextcolor, BioCellSpecificGenOfGensTextcolor)
BIO_CELL_GENS(CCmnFormBoxPropTextcolor, BioCellSpecificGensTextcolor)
BIO_CELL_DEFAULT(CCmnFormBoxPropTextcolor, BioCellDefaultTextcolor)
BIO_CELL_GENOFGENS(CCmnFormBoxPropTextalign, BioCellSpecificGenOfGensTextalign)
BIO_CELL_GENS(CCmnFormBoxPropTextalign, BioCellSpecificGensTextalign)
BIO_CELL_DEFAULT(CCmnFormBoxPropTextalign, BioCellDefaultTextalign)
BIO_CELL_GENS(CCmnFormBoxPropTextface, BioCellSpecificGensTextface)
BIO_CELL_DEFAULT(CCmnFormBoxPropTextface, BioCellDefaultTextface)
BIO_CELL_GENS(CCmnFormBoxPropTextsize, BioCellSpecificGensTextsize)
BIO_CELL_DEFAULT(CCmnFormBoxPropTextsize, BioCellDefaultTextsize)
BIO_CELL_GENOFGENS(CCmnFormBoxPropPicpos, BioCellSpecificGenOfGensPicpos)
BIO_CELL_GENS(CCmnFormBoxPropPicpos, BioCellSpecificGensPicpos)
BIO_CELL_GENOFGENS(CCmnFormBoxPropPadding, BioCellSpecificGenOfGensPadding)
BIO_CELL_GENOFGENS(double, BioCellSpecificGenOfGensTextscale)
BIO_CELL_GENS(CCmnMetricLength, BioCellSpecificGensBoxGap)

#undef BIO_CELL_GENOFGENS
#undef BIO_CELL_GENS
#undef BIO_CELL_DEFAULT

// Whether the cells' own settings choose the gap between the cells of n generations
// shown (its n level sets it), and whether they choose the border of cell (n, g)
// (one of its three levels sets it), rather than the form default or the built-in
// value answering. What a user chose is kept; what the chart chose gives way to the
// text where a cell is too low for a legible line.
bool BioCellBoxGapIsChosen(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& eltName, int n);
bool BioCellBorderstyleIsChosen(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& eltName, int n,
                                int g);

// The font scaling s of generation g of n generations shown when no level sets one:
// the box draws at (1 + s) times its font size, from the parents down to the oldest
// generation.
double BioCellGenerationScale(int n, int g);

// The cell layout (cell data) record of the named element of the theme, for
// changing it: the theme's own, else a copy of the defaults theme's put into the
// theme, else a new one with nothing set (the built-in texts) put into the theme.
// Null when the name holds an element of another kind, which is not changed.
CBioThemedFormWithAncestryPanelsCellLayout* BioCellLayoutForEdit(CCmnTheme& theme, const CCmnTheme& defaults,
                                                                 const QString& eltName);
CBioThemedFormWithAncestryPanelsCellData* BioCellDataForEdit(CCmnTheme& theme, const CCmnTheme& defaults,
                                                             const QString& eltName);
