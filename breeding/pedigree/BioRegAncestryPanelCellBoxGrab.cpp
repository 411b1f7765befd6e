/*
 * Builds, loads and lays out the grab of one ancestor cell, keyed by how many generations the
 * panel shows and by the cell's generation. The constructor clamps both values, so the later table
 * look-ups stay in range. LoadData takes the cell's text from the data element's entry for that
 * pair. ApplyLayout sets the box's face, size, padding, scale, border, fill, text colour,
 * alignment and picture position from the cell resolvers, and then hands over to the
 * individual-box grab's own layout.
 */
#include "breeding/pedigree/BioRegAncestryPanelCellBoxGrab.h"

#include "breeding/pedigree/BioCellResolvers.h"
#include "breeding/pedigree/BioThemedFormWithAncestryPanelsCellDataElt.h"
#include "common/forms/CmnForm.h"
#include "common/forms/CmnFormBox.h"
#include "common/forms/themes/CmnTheme.h"

CBioRegAncestryPanelCellBoxGrab::CBioRegAncestryPanelCellBoxGrab(int context, bool fPhoto, int n, int g)
    : CBioRegThemedFormIndividualBoxGrab(context, fPhoto), generationsShown(qBound(1, n, 6)),
      generation(qBound(0, g, qBound(1, n, 6) - 1))
{
}

void CBioRegAncestryPanelCellBoxGrab::LoadData(const CCmnTheme& theme, const CCmnTheme& defaults,
                                               const QString& dataEltName, const CCmnThemedFormBoxNames&,
                                               const CCmnThemedFormAutoParams*)
{
    // The text is cleared first, so a missing element or a null entry leaves the cell with empty
    // text instead of the previous theme's text.
    text = CCmnFormBoxPropText();
    const auto* pElt = theme.EltAs<CBioThemedFormWithAncestryPanelsCellDataElt>(dataEltName, &defaults);
    if (pElt)
    {
        // entries is indexed by generationsShown - 1 and then by generation. The clamping in the
        // constructor keeps the first index in 0..5 and the second below the number of generations
        // shown.
        const auto& pEntry = pElt->content.entries[generationsShown - 1][generation];
        if (pEntry)
            text = pEntry->text;
    }
    // Both flags are set even when no entry was found, so the cleared text also reaches the box.
    fChanged = true;
    fTemplateChanged = true;
}

void CBioRegAncestryPanelCellBoxGrab::ApplyLayout(const CCmnTheme& theme, const CCmnTheme& defaults,
                                                  const QString& eltName, CCmnForm& form, int boxId,
                                                  const CCmnThemedFormBoxNames& names,
                                                  const CCmnThemedFormAutoParams* pAutoParams)
{
    const QSharedPointer<CCmnFormBox> box = form.Box(boxId);
    if (box)
    {
        const int n = generationsShown;
        const int g = generation;
        // Face and size depend only on the number of generations shown. Every property below also
        // depends on the cell's own generation.
        box->SetTextface(BioCellSpecificGensTextface(theme, defaults, eltName, n, false));
        box->SetTextsize(BioCellSpecificGensTextsize(theme, defaults, eltName, n, false));
        box->SetPadding(BioCellSpecificGenOfGensPadding(theme, defaults, eltName, n, g, false));
        CCmnFormBoxPropTextscale scale;
        scale.scale = BioCellSpecificGenOfGensTextscale(theme, defaults, eltName, n, g, false);
        box->SetTextscale(scale);
        box->SetBordercolor(BioCellSpecificGenOfGensBordercolor(theme, defaults, eltName, n, g, false));
        box->SetBorderstyle(BioCellSpecificGenOfGensBorderstyle(theme, defaults, eltName, n, g, false));
        // The chart's own border makes room for a legible name in a cell too low
        // for both; a border the user chose stays.
        box->SetBorderYieldsToText(!BioCellBorderstyleIsChosen(theme, defaults, eltName, n, g));
        box->SetFillcolor(BioCellSpecificGenOfGensFillcolor(theme, defaults, eltName, n, g, false));
        box->SetFillstyle(BioCellSpecificGenOfGensFillstyle(theme, defaults, eltName, n, g, false));
        box->SetTextcolor(BioCellSpecificGenOfGensTextcolor(theme, defaults, eltName, n, g, false));
        box->SetTextalign(BioCellSpecificGenOfGensTextalign(theme, defaults, eltName, n, g, false));
        box->SetPicpos(BioCellSpecificGenOfGensPicpos(theme, defaults, eltName, n, g, false));
    }
    CBioRegThemedFormIndividualBoxGrab::ApplyLayout(theme, defaults, eltName, form, boxId, names, pAutoParams);
}
