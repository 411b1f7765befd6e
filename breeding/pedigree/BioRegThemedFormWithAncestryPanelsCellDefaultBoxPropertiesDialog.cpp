/*
 * Edits the default level of the ancestor-cell layout. The constructor registers the cell data
 * element as edited alongside the layout element handed to the base, then sets the help page and
 * the title. EditedLayout finds the cell layout for editing in the working theme and returns its
 * default level, or a scratch layout when none is found. BuildRows adds eight controls. Each
 * control gets the level's resolved current value and its automatic value, and is followed by
 * AddOwnRow, which binds the control to the matching field of the edited layout.
 */
#include "breeding/pedigree/BioRegThemedFormWithAncestryPanelsCellDefaultBoxPropertiesDialog.h"

#include "breeding/pedigree/BioCellResolvers.h"
#include "breeding/pedigree/BioThemedFormWithAncestryPanelsCellLayout.h"

CBioRegThemedFormWithAncestryPanelsCellDefaultBoxPropertiesDialog::
    CBioRegThemedFormWithAncestryPanelsCellDefaultBoxPropertiesDialog(CCmnTheme& workingTheme,
                                                                      const CCmnTheme& defaultsTheme,
                                                                      const QString& cellLayoutEltName,
                                                                      const QString& cellDataEltName,
                                                                      const CCmnThemedFormBoxNames& boxNames,
                                                                      const CCmnThemedFormAutoParams* pAutoParams,
                                                                      QWidget* parent)
    : CCmnThemedFormBoxPropertiesDialog(workingTheme, defaultsTheme, cellLayoutEltName, boxNames, pAutoParams, parent)
    , m_cellDataEltName(cellDataEltName)
{
    // The base only receives the layout element's name, so the data element is added here as a
    // second edited element.
    AddEditedEltName(cellDataEltName);
    SetHelpPageName(QStringLiteral("CBioRegThemedFormWithAncestryPanelsCellDefaultBoxPropertiesDialog.html"));
    setWindowTitle(tr("Ancestor Cell Settings - Default"));
}

CCmnThemedFormBoxGenericLayout& CBioRegThemedFormWithAncestryPanelsCellDefaultBoxPropertiesDialog::EditedLayout()
{
    // The edit lookup can return null, for example when the element is of another type. The dialog
    // then works on m_scratch, and nothing it changes reaches the theme.
    CBioThemedFormWithAncestryPanelsCellLayout* cell = BioCellLayoutForEdit(WorkingTheme(), DefaultsTheme(), EltName());
    return cell ? cell->defaultLayout : m_scratch;
}

void CBioRegThemedFormWithAncestryPanelsCellDefaultBoxPropertiesDialog::BuildRows()
{
    using L = CCmnThemedFormBoxGenericLayout;
    const CCmnTheme& t = WorkingTheme();
    const CCmnTheme& d = DefaultsTheme();
    const QString& e = EltName();
    // The reference is taken once, and its fUnset flags decide whether each control starts in its
    // automatic state.
    const L& own = EditedLayout();
    CCmnFormBoxPropertiesPanel* panel = Panel();
    // Three columns filled row by row: the frame, then the colours, then the font.
    const CCmnGridCell next;
    // For every row, the call with false gives the value currently in force and the call with true
    // gives what the row shows when left automatic.
    panel->AddBorderstyleCtrl(own.fUnsetBorderstyle, BioCellDefaultBorderstyle(t, d, e, false),
                              BioCellDefaultBorderstyle(t, d, e, true), QString(), next);
    // AddOwnRow must follow its control immediately, because it binds the control just added to
    // the named layout field.
    AddOwnRow(panel, L::Borderstyle);
    panel->AddFillstyleCtrl(own.fUnsetFillstyle, BioCellDefaultFillstyle(t, d, e, false),
                            BioCellDefaultFillstyle(t, d, e, true), QString(), next);
    AddOwnRow(panel, L::Fillstyle);
    panel->AddTextalignCtrl(own.fUnsetTextalign, BioCellDefaultTextalign(t, d, e, false),
                            BioCellDefaultTextalign(t, d, e, true), QString(), next);
    AddOwnRow(panel, L::Textalign);
    // The colour resolvers return a structure, and only its colour is handed to the controls.
    panel->AddBordercolorCtrl(own.fUnsetBordercolor, BioCellDefaultBordercolor(t, d, e, false).color,
                              BioCellDefaultBordercolor(t, d, e, true).color, QString(), next);
    AddOwnRow(panel, L::Bordercolor);
    panel->AddFillcolorCtrl(own.fUnsetFillcolor, BioCellDefaultFillcolor(t, d, e, false).color,
                            BioCellDefaultFillcolor(t, d, e, true).color, QString(), next);
    AddOwnRow(panel, L::Fillcolor);
    panel->AddTextcolorCtrl(own.fUnsetTextcolor, BioCellDefaultTextcolor(t, d, e, false).color,
                            BioCellDefaultTextcolor(t, d, e, true).color, QString(), next);
    AddOwnRow(panel, L::Textcolor);
    // The face and size resolvers both hand over their fontText field.
    panel->AddTextfaceCtrl(own.fUnsetTextface, BioCellDefaultTextface(t, d, e, false).fontText,
                           BioCellDefaultTextface(t, d, e, true).fontText, QString(), next);
    AddOwnRow(panel, L::Textface);
    // This is the only row with its own label. The size is the unscaled base that later scaling
    // starts from.
    panel->AddTextsizeCtrl(own.fUnsetTextsize, BioCellDefaultTextsize(t, d, e, false).fontText,
                           BioCellDefaultTextsize(t, d, e, true).fontText, tr("Base Font Size (Pre-Scaled)"), next);
    AddOwnRow(panel, L::Textsize);
}
