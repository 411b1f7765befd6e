/*
 * Edits one generation g's cells while n generations are shown, covering both their look and their
 * text. The constructor builds a Text tab, with a text control that spans three columns, and an
 * empty Layout tab. BuildRows later fills text scaling, colour and alignment on the Text tab and
 * frame, fill, padding and picture position on the Layout tab. exec sets the title, loads the
 * generation's stored text into the text panel, runs the base dialog and writes the text back on
 * OK. Both the layout and the text are touched only when g is a generation that n shown
 * generations have.
 */
#include "breeding/pedigree/BioRegThemedFormWithAncestryPanelsCellSpecificGenOfGensBoxPropertiesDialog.h"

#include <QtGlobal>

#include "breeding/pedigree/BioCellResolvers.h"
#include "breeding/pedigree/BioThemedFormWithAncestryPanelsCellData.h"
#include "breeding/pedigree/BioThemedFormWithAncestryPanelsCellLayout.h"
#include "common/forms/boxprops/CmnFormBoxPropertiesTab.h"

CBioRegThemedFormWithAncestryPanelsCellSpecificGenOfGensBoxPropertiesDialog::
    CBioRegThemedFormWithAncestryPanelsCellSpecificGenOfGensBoxPropertiesDialog(
        CCmnTheme& workingTheme, const CCmnTheme& defaultsTheme, const QString& cellLayoutEltName,
        const QString& cellDataEltName, const CCmnThemedFormBoxNames& boxNames,
        const CCmnThemedFormAutoParams* pAutoParams, QWidget* parent)
    : CCmnThemedFormBoxPropertiesTabDialog(workingTheme, defaultsTheme, cellLayoutEltName, cellDataEltName, boxNames,
                                           pAutoParams, parent)
    , m_cellDataEltName(cellDataEltName)
{
    m_textTab = new CCmnFormBoxPropertiesTab;
    m_textTab->SetHelpPageName(
        QStringLiteral("CBioRegThemedFormWithAncestryPanelsCellSpecificGenOfGensBoxPropertiesDialog_Text.html"));
    // Row 0, column 0, one row high and three columns wide. Row stretch 1 gives the text control
    // the spare height, and BuildRows places three controls under it in row 1.
    CCmnGridCell textCell(0, 0, 1, 3);
    textCell.rowStretch = 1;
    m_textTab->AddTextCtrl(QString(), 5, true, textCell);
    AddTab(m_textTab, tr("Text"));

    m_layoutTab = new CCmnFormBoxPropertiesTab;
    m_layoutTab->SetHelpPageName(
        QStringLiteral("CBioRegThemedFormWithAncestryPanelsCellSpecificGenOfGensBoxPropertiesDialog_Layout.html"));
    AddTab(m_layoutTab, tr("Layout"));
}

int CBioRegThemedFormWithAncestryPanelsCellSpecificGenOfGensBoxPropertiesDialog::Gens() const
{
    // Clamps n to 1..6. A count never set (-1) edits the 1-generation level, and 9 edits the
    // 6-generation level.
    return qBound(1, m_nGens, 6);
}

bool CBioRegThemedFormWithAncestryPanelsCellSpecificGenOfGensBoxPropertiesDialog::IsShownGeneration() const
{
    // With n = 4, g must be 0..3, so g = 4 or the unset -1 gives false.
    return m_nGen >= 0 && m_nGen < Gens();
}

CCmnThemedFormBoxGenericLayout& CBioRegThemedFormWithAncestryPanelsCellSpecificGenOfGensBoxPropertiesDialog::EditedLayout()
{
    // Returning the scratch layout before the theme lookup keeps an unshown generation from
    // creating or changing a level in the working theme.
    if (!IsShownGeneration())
        return m_scratch;
    CBioThemedFormWithAncestryPanelsCellLayout* cell = BioCellLayoutForEdit(WorkingTheme(), DefaultsTheme(), EltName());
    // The slot is picked by both counts, so g = 1 under n = 3 and g = 1 under n = 4 are separate
    // layouts.
    return cell ? cell->GenOfGensLayout(Gens(), m_nGen) : m_scratch;
}

int CBioRegThemedFormWithAncestryPanelsCellSpecificGenOfGensBoxPropertiesDialog::exec()
{
    // The modal runner comes back here: only the loop runs then.
    if (IsModalRunning())
        return CCmnThemedFormBoxPropertiesTabDialog::exec();
    // Generations are counted from 1 in the title. With g = 0 and n = 4 it reads "G1/4"; an unset
    // g = -1 also shows as G1 through qMax.
    setWindowTitle(tr("Ancestor Cell Settings - G%1/%2 Specific").arg(qMax(0, m_nGen) + 1).arg(Gens()));
    // The cell texts are not a box's picture and text: the base leaves them to us.
    CBioThemedFormWithAncestryPanelsCellData* data =
        IsShownGeneration() ? BioCellDataForEdit(WorkingTheme(), DefaultsTheme(), m_cellDataEltName) : nullptr;
    CCmnFormBoxPropertiesPanel* text = m_textTab->Panel();
    if (data)
    {
        // The text and its HTML flag are copied into the panel before the dialog runs, so it opens
        // with the stored values.
        const CCmnThemedFormBoxGenericData& entry = data->Entry(Gens(), m_nGen);
        text->m_text = entry.text.text;
        text->m_fHtml = entry.text.fHtml;
    }
    const int result = CCmnThemedFormBoxPropertiesTabDialog::exec();
    // The text has no automatic state: it is stored on every OK.
    if (result == QDialog::Accepted && data)
    {
        // The entry is looked up again after exec instead of keeping a reference across the modal
        // run.
        CCmnThemedFormBoxGenericData& entry = data->Entry(Gens(), m_nGen);
        entry.text.text = text->m_text;
        entry.text.fHtml = text->m_fHtml;
    }
    return result;
}

void CBioRegThemedFormWithAncestryPanelsCellSpecificGenOfGensBoxPropertiesDialog::BuildRows()
{
    using L = CCmnThemedFormBoxGenericLayout;
    const CCmnTheme& t = WorkingTheme();
    const CCmnTheme& d = DefaultsTheme();
    const QString& e = EltName();
    const int n = Gens();
    // g is clamped only for the resolvers, so an unshown generation displays values without
    // editing them: n = 4 and m_nGen = 7 resolve as g = 3, while own is m_scratch.
    const int g = qBound(0, m_nGen, n - 1);
    const L& own = EditedLayout();

    CCmnFormBoxPropertiesPanel* text = m_textTab->Panel();
    // The Text tab controls go in row 1, columns 0 to 2, under the text control in row 0. The
    // Layout tab gets two rows of three.
    text->AddTextscaleCtrl(own.fUnsetTextscale, BioCellSpecificGenOfGensTextscale(t, d, e, n, g, false),
                           BioCellSpecificGenOfGensTextscale(t, d, e, n, g, true), tr("Font Scaling"),
                           CCmnGridCell(1, 0));
    AddOwnRow(text, L::Textscale);
    text->AddTextcolorCtrl(own.fUnsetTextcolor, BioCellSpecificGenOfGensTextcolor(t, d, e, n, g, false).color,
                           BioCellSpecificGenOfGensTextcolor(t, d, e, n, g, true).color, QString(),
                           CCmnGridCell(1, 1));
    AddOwnRow(text, L::Textcolor);
    text->AddTextalignCtrl(own.fUnsetTextalign, BioCellSpecificGenOfGensTextalign(t, d, e, n, g, false),
                           BioCellSpecificGenOfGensTextalign(t, d, e, n, g, true), QString(), CCmnGridCell(1, 2));
    AddOwnRow(text, L::Textalign);

    CCmnFormBoxPropertiesPanel* layout = m_layoutTab->Panel();
    layout->AddBorderstyleCtrl(own.fUnsetBorderstyle, BioCellSpecificGenOfGensBorderstyle(t, d, e, n, g, false),
                               BioCellSpecificGenOfGensBorderstyle(t, d, e, n, g, true), QString(),
                               CCmnGridCell(0, 0));
    AddOwnRow(layout, L::Borderstyle);
    layout->AddFillstyleCtrl(own.fUnsetFillstyle, BioCellSpecificGenOfGensFillstyle(t, d, e, n, g, false),
                             BioCellSpecificGenOfGensFillstyle(t, d, e, n, g, true), QString(), CCmnGridCell(0, 1));
    AddOwnRow(layout, L::Fillstyle);
    // Padding is a row only at this level. The two calls give the value in force and the automatic
    // value for n and g.
    layout->AddPaddingCtrl(own.fUnsetPadding, BioCellSpecificGenOfGensPadding(t, d, e, n, g, false),
                           BioCellSpecificGenOfGensPadding(t, d, e, n, g, true), QString(), CCmnGridCell(0, 2));
    AddOwnRow(layout, L::Padding);
    layout->AddBordercolorCtrl(own.fUnsetBordercolor, BioCellSpecificGenOfGensBordercolor(t, d, e, n, g, false).color,
                               BioCellSpecificGenOfGensBordercolor(t, d, e, n, g, true).color, QString(),
                               CCmnGridCell(1, 0));
    AddOwnRow(layout, L::Bordercolor);
    layout->AddFillcolorCtrl(own.fUnsetFillcolor, BioCellSpecificGenOfGensFillcolor(t, d, e, n, g, false).color,
                             BioCellSpecificGenOfGensFillcolor(t, d, e, n, g, true).color, QString(),
                             CCmnGridCell(1, 1));
    AddOwnRow(layout, L::Fillcolor);
    layout->AddPicposCtrl(own.fUnsetPicpos, BioCellSpecificGenOfGensPicpos(t, d, e, n, g, false),
                          BioCellSpecificGenOfGensPicpos(t, d, e, n, g, true), QString(), CCmnGridCell(1, 2));
    AddOwnRow(layout, L::Picpos);
}
