#pragma once

#include <QString>

#include "common/forms/boxprops/CmnFormBoxPropBordercolor.h"
#include "common/forms/boxprops/CmnFormBoxPropBorderstyle.h"
#include "common/forms/boxprops/CmnFormBoxPropFillcolor.h"
#include "common/forms/boxprops/CmnFormBoxPropFillstyle.h"
#include "common/forms/boxprops/CmnFormBoxPropPadding.h"
#include "common/forms/boxprops/CmnFormBoxPropPicpos.h"
#include "common/forms/boxprops/CmnFormBoxPropTextalign.h"
#include "common/forms/boxprops/CmnFormBoxPropTextcolor.h"
#include "common/forms/boxprops/CmnFormBoxPropTextface.h"
#include "common/forms/boxprops/CmnFormBoxPropTextsize.h"
#include "common/widgets/CmnMetricLength.h"

class CCmnTheme;
class CCmnThemedFormAutoParams;
struct CCmnThemedFormBoxNames;

// The fall-back rules of the box properties of a themed form. Every getter takes the
// working theme, the defaults theme (where elements missing from the working theme are
// found), the name of a LAYOUT element, the form's box names, the interface's automatic
// parameters and "force automatic". Without force automatic it returns the value in
// force for the element: its own value when set, else the fall-back. With it, the
// fall-back alone, which the property dialogs show as the automatic value. The grabs
// and the dialogs use the same getters, so a form shows what its dialogs show.
//
// Three families:
//   CmnThemeElt...            the element's value, else the built-in value
//   CmnThemeEltOrDefault...   the element's, else "CMN-DEFAULT"'s, else built-in
//   CmnTheme{Header,Footer}OrnamentElt...  the element's; else, when the form uses the
//       section, the section element's ("CMN-HEADER"/"CMN-FOOTER"), else
//       "CMN-DEFAULT"'s, else built-in. The border style never falls back to
//       "CMN-DEFAULT"; a text size that is not the element's own is scaled to 140 %.

// The section elements.
extern const QString CmnThemeDefaultEltName; // "CMN-DEFAULT"
extern const QString CmnThemeHeaderEltName;  // "CMN-HEADER"
extern const QString CmnThemeFooterEltName;  // "CMN-FOOTER"

// Built-in values: the last step of every fall-back.
const CCmnFormBoxPropPadding& CmnBuiltInPadding();       // 0.1 in all round
const CCmnFormBoxPropBordercolor& CmnBuiltInBordercolor(); // black
const CCmnFormBoxPropBorderstyle& CmnBuiltInBorderstyle(); // solid, medium corners, 0.01 in
const CCmnFormBoxPropFillcolor& CmnBuiltInFillcolor();     // transparent
const CCmnFormBoxPropFillstyle& CmnBuiltInFillstyle();     // none, opacity 100
const CCmnFormBoxPropTextface& CmnBuiltInTextface();       // no face
const CCmnFormBoxPropTextsize& CmnBuiltInTextsize();       // ";11;"
const CCmnFormBoxPropTextcolor& CmnBuiltInTextcolor();     // black
const CCmnFormBoxPropTextalign& CmnBuiltInTextalign();     // centred, middle
const CCmnFormBoxPropPicpos& CmnBuiltInPicpos();           // bleed photo, centred, 100 %
const CCmnMetricLength& CmnBuiltInBoxGap();                // 0.15 in

#define CMN_THEME_GETTER(Type, Name)                                                                         \
    Type Name(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& eltName,                     \
              const CCmnThemedFormBoxNames& names, const CCmnThemedFormAutoParams* pAutoParams, \
              bool fForceAutomatic);

CMN_THEME_GETTER(CCmnFormBoxPropPadding, CmnThemeEltPadding)
CMN_THEME_GETTER(CCmnFormBoxPropBordercolor, CmnThemeEltBordercolor)
CMN_THEME_GETTER(CCmnFormBoxPropBorderstyle, CmnThemeEltBorderstyle)
CMN_THEME_GETTER(CCmnFormBoxPropFillcolor, CmnThemeEltFillcolor)
CMN_THEME_GETTER(CCmnFormBoxPropFillstyle, CmnThemeEltFillstyle)
CMN_THEME_GETTER(CCmnFormBoxPropTextface, CmnThemeEltTextface)
CMN_THEME_GETTER(CCmnFormBoxPropTextsize, CmnThemeEltTextsize)
CMN_THEME_GETTER(CCmnFormBoxPropTextcolor, CmnThemeEltTextcolor)
CMN_THEME_GETTER(CCmnFormBoxPropTextalign, CmnThemeEltTextalign)
CMN_THEME_GETTER(CCmnFormBoxPropPicpos, CmnThemeEltPicpos)
CMN_THEME_GETTER(CCmnMetricLength, CmnThemeEltBoxGap)

CMN_THEME_GETTER(CCmnFormBoxPropPadding, CmnThemeEltOrDefaultPadding)
CMN_THEME_GETTER(CCmnFormBoxPropBordercolor, CmnThemeEltOrDefaultBordercolor)
CMN_THEME_GETTER(CCmnFormBoxPropFillcolor, CmnThemeEltOrDefaultFillcolor)
CMN_THEME_GETTER(CCmnFormBoxPropFillstyle, CmnThemeEltOrDefaultFillstyle)
CMN_THEME_GETTER(CCmnFormBoxPropTextface, CmnThemeEltOrDefaultTextface)
CMN_THEME_GETTER(CCmnFormBoxPropTextsize, CmnThemeEltOrDefaultTextsize)
CMN_THEME_GETTER(CCmnFormBoxPropTextcolor, CmnThemeEltOrDefaultTextcolor)
CMN_THEME_GETTER(CCmnFormBoxPropTextalign, CmnThemeEltOrDefaultTextalign)

CMN_THEME_GETTER(CCmnFormBoxPropPadding, CmnThemeHeaderOrnamentEltPadding)
CMN_THEME_GETTER(CCmnFormBoxPropBordercolor, CmnThemeHeaderOrnamentEltBordercolor)
CMN_THEME_GETTER(CCmnFormBoxPropBorderstyle, CmnThemeHeaderOrnamentEltBorderstyle)
CMN_THEME_GETTER(CCmnFormBoxPropFillcolor, CmnThemeHeaderOrnamentEltFillcolor)
CMN_THEME_GETTER(CCmnFormBoxPropFillstyle, CmnThemeHeaderOrnamentEltFillstyle)
CMN_THEME_GETTER(CCmnFormBoxPropTextface, CmnThemeHeaderOrnamentEltTextface)
CMN_THEME_GETTER(CCmnFormBoxPropTextsize, CmnThemeHeaderOrnamentEltTextsize)
CMN_THEME_GETTER(CCmnFormBoxPropTextcolor, CmnThemeHeaderOrnamentEltTextcolor)
CMN_THEME_GETTER(CCmnFormBoxPropTextalign, CmnThemeHeaderOrnamentEltTextalign)

CMN_THEME_GETTER(CCmnFormBoxPropPadding, CmnThemeFooterOrnamentEltPadding)
CMN_THEME_GETTER(CCmnFormBoxPropBordercolor, CmnThemeFooterOrnamentEltBordercolor)
CMN_THEME_GETTER(CCmnFormBoxPropBorderstyle, CmnThemeFooterOrnamentEltBorderstyle)
CMN_THEME_GETTER(CCmnFormBoxPropFillcolor, CmnThemeFooterOrnamentEltFillcolor)
CMN_THEME_GETTER(CCmnFormBoxPropFillstyle, CmnThemeFooterOrnamentEltFillstyle)
CMN_THEME_GETTER(CCmnFormBoxPropTextface, CmnThemeFooterOrnamentEltTextface)
CMN_THEME_GETTER(CCmnFormBoxPropTextsize, CmnThemeFooterOrnamentEltTextsize)
CMN_THEME_GETTER(CCmnFormBoxPropTextcolor, CmnThemeFooterOrnamentEltTextcolor)
CMN_THEME_GETTER(CCmnFormBoxPropTextalign, CmnThemeFooterOrnamentEltTextalign)

#undef CMN_THEME_GETTER
