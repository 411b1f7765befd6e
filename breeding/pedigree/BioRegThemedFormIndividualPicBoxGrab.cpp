/*
 * Gives the chart's photo box its look and its content. ApplyLayout sets padding, border, fill,
 * text attributes and picture position on the form's box before the base grab applies its own
 * layout. SetRecord shows the animal as the individual grab does, then keeps the caption only when
 * the photo loads into a pixmap.
 */
#include "breeding/pedigree/BioRegThemedFormIndividualPicBoxGrab.h"

#include "common/forms/CmnForm.h"
#include "common/forms/CmnFormBox.h"
#include "common/forms/CmnThemeEltGetters.h"

void CBioRegThemedFormIndividualPicBoxGrab::ApplyLayout(const CCmnTheme& theme, const CCmnTheme& defaults,
                                                       const QString& n, CCmnForm& form, int boxId,
                                                       const CCmnThemedFormBoxNames& names,
                                                       const CCmnThemedFormAutoParams* pAutoParams)
{
    // If the form has no box with this id, the attributes are skipped, but the base layout below
    // still runs.
    const QSharedPointer<CCmnFormBox> box = form.Box(boxId);
    if (box)
    {
        // Every look attribute is resolved through the header ornament getters with the same
        // theme, defaults, element name, box names and auto params. Only the picture position uses
        // the general element getter.
        box->SetPadding(CmnThemeHeaderOrnamentEltPadding(theme, defaults, n, names, pAutoParams, false));
        box->SetBordercolor(CmnThemeHeaderOrnamentEltBordercolor(theme, defaults, n, names, pAutoParams, false));
        box->SetBorderstyle(CmnThemeHeaderOrnamentEltBorderstyle(theme, defaults, n, names, pAutoParams, false));
        box->SetFillcolor(CmnThemeHeaderOrnamentEltFillcolor(theme, defaults, n, names, pAutoParams, false));
        box->SetFillstyle(CmnThemeHeaderOrnamentEltFillstyle(theme, defaults, n, names, pAutoParams, false));
        box->SetTextface(CmnThemeHeaderOrnamentEltTextface(theme, defaults, n, names, pAutoParams, false));
        box->SetTextsize(CmnThemeHeaderOrnamentEltTextsize(theme, defaults, n, names, pAutoParams, false));
        box->SetTextcolor(CmnThemeHeaderOrnamentEltTextcolor(theme, defaults, n, names, pAutoParams, false));
        box->SetTextalign(CmnThemeHeaderOrnamentEltTextalign(theme, defaults, n, names, pAutoParams, false));
        box->SetPicpos(CmnThemeEltPicpos(theme, defaults, n, names, pAutoParams, false));
    }
    // The base layout runs after these attributes have been set on the box.
    CBioRegThemedFormBoxGrab::ApplyLayout(theme, defaults, n, form, boxId, names, pAutoParams);
}

bool CBioRegThemedFormIndividualPicBoxGrab::SetRecord(const CBioReg& reg, int recNo)
{
    // This call fills the caption values and, when the grab was built with the record-photo flag,
    // takes the animal's photo.
    CBioRegThemedFormIndividualBoxGrab::SetRecord(reg, recNo);
    // Loading turns the picture into a pixmap. A null pixmap, from a missing or unreadable photo,
    // then hides the caption below.
    picture.Load();
    // No photo, or one that cannot be read: no caption either.
    if (picture.pixmap.isNull())
        fShowText = false;
    return fShowText;
}
