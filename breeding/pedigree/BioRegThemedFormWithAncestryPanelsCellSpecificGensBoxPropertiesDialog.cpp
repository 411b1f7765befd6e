/*
 * Edits the middle level of the ancestor-cell layout: the look of the cells for one count n of
 * shown generations. The constructor registers the cell data element and the help page. exec names
 * n in the title, except on the modal runner's re-entry. EditedLayout returns the level for n, or
 * a scratch layout when the cell layout cannot be found. BuildRows places ten controls in columns
 * of four. Most rows take their automatic value from the default level's current value. The
 * picture position and box gap rows take theirs from this level's own resolver forced to
 * automatic.
 */
#include "breeding/pedigree/BioRegThemedFormWithAncestryPanelsCellSpecificGensBoxPropertiesDialog.h"

#include <QtGlobal>

#include "breeding/pedigree/BioCellResolvers.h"
#include "breeding/pedigree/BioThemedFormWithAncestryPanelsCellLayout.h"
#include "common/widgets/CmnGridLayoutEx.h"

CBioRegThemedFormWithAncestryPanelsCellSpecificGensBoxPropertiesDialog::
    CBioRegThemedFormWithAncestryPanelsCellSpecificGensBoxPropertiesDialog(
        CCmnTheme& workingTheme, const CCmnTheme& defaultsTheme, const QString& cellLayoutEltName,
        const QString& cellDataEltName, const CCmnThemedFormBoxNames& boxNames,
        const CCmnThemedFormAutoParams* pAutoParams, QWidget* parent)
    : CCmnThemedFormBoxPropertiesDialog(workingTheme, defaultsTheme, cellLayoutEltName, boxNames, pAutoParams, parent)
    , m_cellDataEltName(cellDataEltName)
{
    AddEditedEltName(cellDataEltName);
    SetHelpPageName(QStringLiteral("CBioRegThemedFormWithAncestryPanelsCellSpecificGensBoxPropertiesDialog.html"));
}

int CBioRegThemedFormWithAncestryPanelsCellSpecificGensBoxPropertiesDialog::Gens() const
{
    // An unset count (-1) clamps to 1 and anything above 6 clamps to 6, so n stays in the range
    // the level slots cover.
    return qBound(1, m_nGens, 6);
}

int CBioRegThemedFormWithAncestryPanelsCellSpecificGensBoxPropertiesDialog::exec()
{
    // The title is set only on the first entry, and the base exec runs either way.
    if (!IsModalRunning())
        setWindowTitle(tr("Ancestor Cell Settings - %1G Specific").arg(Gens()));
    return CCmnThemedFormBoxPropertiesDialog::exec();
}

CCmnThemedFormBoxGenericLayout& CBioRegThemedFormWithAncestryPanelsCellSpecificGensBoxPropertiesDialog::EditedLayout()
{
    // The level is created, with nothing set, when the dialog first looks at it; a
    // cancelled dialog leaves it in the working copy only, which is dropped.
    CBioThemedFormWithAncestryPanelsCellLayout* cell = BioCellLayoutForEdit(WorkingTheme(), DefaultsTheme(), EltName());
    return cell ? cell->GensLayout(Gens()) : m_scratch;
}

void CBioRegThemedFormWithAncestryPanelsCellSpecificGensBoxPropertiesDialog::BuildRows()
{
    using L = CCmnThemedFormBoxGenericLayout;
    const CCmnTheme& t = WorkingTheme();
    const CCmnTheme& d = DefaultsTheme();
    const QString& e = EltName();
    const int n = Gens();
    const L& own = EditedLayout();
    CCmnFormBoxPropertiesPanel* panel = Panel();
    // Four rows filled column by column: the frame and font, the fill, size, photo
    // and gap, then the text colour and alignment.
    panel->GridLayout()->m_nWrapCount = 4;
    panel->GridLayout()->m_fFillByRows = false;
    const CCmnGridCell next;
    // The automatic value shown is the default level's value in force, that is, what this row
    // takes when left unset here.
    panel->AddBorderstyleCtrl(own.fUnsetBorderstyle, BioCellSpecificGensBorderstyle(t, d, e, n, false),
                              BioCellDefaultBorderstyle(t, d, e, false), QString(), next);
    AddOwnRow(panel, L::Borderstyle);
    panel->AddBordercolorCtrl(own.fUnsetBordercolor, BioCellSpecificGensBordercolor(t, d, e, n, false).color,
                              BioCellDefaultBordercolor(t, d, e, false).color, QString(), next);
    AddOwnRow(panel, L::Bordercolor);
    panel->AddTextfaceCtrl(own.fUnsetTextface, BioCellSpecificGensTextface(t, d, e, n, false).fontText,
                           BioCellDefaultTextface(t, d, e, false).fontText, QString(), next);
    AddOwnRow(panel, L::Textface);
    panel->AddFillstyleCtrl(own.fUnsetFillstyle, BioCellSpecificGensFillstyle(t, d, e, n, false),
                            BioCellDefaultFillstyle(t, d, e, false), QString(), next);
    AddOwnRow(panel, L::Fillstyle);
    panel->AddFillcolorCtrl(own.fUnsetFillcolor, BioCellSpecificGensFillcolor(t, d, e, n, false).color,
                            BioCellDefaultFillcolor(t, d, e, false).color, QString(), next);
    AddOwnRow(panel, L::Fillcolor);
    panel->AddTextsizeCtrl(own.fUnsetTextsize, BioCellSpecificGensTextsize(t, d, e, n, false).fontText,
                           BioCellDefaultTextsize(t, d, e, false).fontText, tr("Base Font Size (Pre-Scaled)"), next);
    AddOwnRow(panel, L::Textsize);
    // This row and the box gap have no default-level counterpart here, so their automatic value
    // comes from the same n-level resolver called with true.
    panel->AddPicposCtrl(own.fUnsetPicpos, BioCellSpecificGensPicpos(t, d, e, n, false),
                         BioCellSpecificGensPicpos(t, d, e, n, true), QString(), next);
    AddOwnRow(panel, L::Picpos);
    panel->AddSinglemetricCtrl(own.fUnsetBoxgap, BioCellSpecificGensBoxGap(t, d, e, n, false),
                               BioCellSpecificGensBoxGap(t, d, e, n, true), tr("Box Gap"), next);
    AddOwnRow(panel, L::Boxgap);
    panel->AddTextcolorCtrl(own.fUnsetTextcolor, BioCellSpecificGensTextcolor(t, d, e, n, false).color,
                            BioCellDefaultTextcolor(t, d, e, false).color, QString(), next);
    AddOwnRow(panel, L::Textcolor);
    panel->AddTextalignCtrl(own.fUnsetTextalign, BioCellSpecificGensTextalign(t, d, e, n, false),
                            BioCellDefaultTextalign(t, d, e, false), QString(), next);
    AddOwnRow(panel, L::Textalign);
}
