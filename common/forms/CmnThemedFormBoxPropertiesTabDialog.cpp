/*
 * Runs a tabbed box-properties dialog over a layout element and a data element. The subclass
 * builds its pages with MakeGenericTabs and its rows with AddGenericRows. Each exec brings both
 * elements into the working theme, builds the rows on the first run, and loads the picture and
 * text into the pages. After acceptance it writes back the rows, then the picture and text.
 */
#include "common/forms/CmnThemedFormBoxPropertiesTabDialog.h"

#include "common/forms/CmnThemeEltGetters.h"
#include "common/forms/boxprops/CmnFormBoxPropertiesTab.h"
#include "common/forms/themes/CmnThemedFormBoxGenericDataElt.h"

CCmnThemedFormBoxPropertiesTabDialog::CCmnThemedFormBoxPropertiesTabDialog(
    CCmnTheme& workingTheme, const CCmnTheme& defaultsTheme, const QString& layoutEltName, const QString& dataEltName,
    const CCmnThemedFormBoxNames& boxNames, const CCmnThemedFormAutoParams* pAutoParams, QWidget* parent)
    : CCmnTabDialog(parent, CmnDefaultDialogFlags)
    , CCmnThemedFormBoxPropertiesDialogOrTabMixin(workingTheme, defaultsTheme, layoutEltName, boxNames, pAutoParams)
    , m_dataEltName(dataEltName)
{
    // The data element is changed too, so it joins the names the caller reads back through
    // EditedEltNames.
    AddEditedEltName(dataEltName);
}

void CCmnThemedFormBoxPropertiesTabDialog::MakeGenericTabs(const QString& photoHelpPage,
                                                           const QString& textHelpPage,
                                                           const QString& layoutHelpPage)
{
    // An empty photo help page means no Photo page is made, for a box without a picture.
    if (!photoHelpPage.isEmpty())
    {
        m_photoTab = new CCmnFormBoxPropertiesTab;
        m_photoTab->SetHelpPageName(photoHelpPage);
        m_photoTab->AddPictureCtrl(tr("Photo"), CCmnGridCell(0, 0));
        AddTab(m_photoTab, tr("Photo"));
    }

    m_textTab = new CCmnFormBoxPropertiesTab;
    m_textTab->SetHelpPageName(textHelpPage);
    m_textTab->AddTextCtrl(QString(), 5, true, CCmnGridCell(0, 0, 1, 2));
    AddTab(m_textTab, tr("Text"));

    m_layoutTab = new CCmnFormBoxPropertiesTab;
    m_layoutTab->SetHelpPageName(layoutHelpPage);
    AddTab(m_layoutTab, tr("Layout"));
}

void CCmnThemedFormBoxPropertiesTabDialog::AddGenericRows(const SGenericGetters& getters)
{
    // The photo position row needs both the page and a getter. HeaderBoxGetters leaves picpos
    // null, so a header box gets no position row unless it adds one itself.
    if (m_photoTab && getters.picpos)
        AddPicposRow(m_photoTab->Panel(), getters.picpos, CCmnGridCell(0, 1));
    if (m_textTab)
    {
        CCmnFormBoxPropertiesPanel* text = m_textTab->Panel();
        AddTextsizeRow(text, getters.textsize, CCmnGridCell(1, 0));
        AddTextcolorRow(text, getters.textcolor, CCmnGridCell(1, 1));
        AddTextfaceRow(text, getters.textface, CCmnGridCell(2, 0));
        AddTextalignRow(text, getters.textalign, CCmnGridCell(2, 1));
    }
    if (m_layoutTab)
    {
        CCmnFormBoxPropertiesPanel* layout = m_layoutTab->Panel();
        AddBorderstyleRow(layout, getters.borderstyle, CCmnGridCell(0, 0));
        AddFillstyleRow(layout, getters.fillstyle, CCmnGridCell(0, 1));
        AddBordercolorRow(layout, getters.bordercolor, CCmnGridCell(1, 0));
        AddFillcolorRow(layout, getters.fillcolor, CCmnGridCell(1, 1));
        AddPaddingRow(layout, getters.padding, CCmnGridCell(0, 2));
    }
}

// Fills every getter except picpos with the header-ornament fall-back getters.
CCmnThemedFormBoxPropertiesTabDialog::SGenericGetters CCmnThemedFormBoxPropertiesTabDialog::HeaderBoxGetters()
{
    SGenericGetters getters;
    getters.textsize = &CmnThemeHeaderOrnamentEltTextsize;
    getters.textcolor = &CmnThemeHeaderOrnamentEltTextcolor;
    getters.textface = &CmnThemeHeaderOrnamentEltTextface;
    getters.textalign = &CmnThemeHeaderOrnamentEltTextalign;
    getters.borderstyle = &CmnThemeHeaderOrnamentEltBorderstyle;
    getters.fillstyle = &CmnThemeHeaderOrnamentEltFillstyle;
    getters.bordercolor = &CmnThemeHeaderOrnamentEltBordercolor;
    getters.fillcolor = &CmnThemeHeaderOrnamentEltFillcolor;
    getters.padding = &CmnThemeHeaderOrnamentEltPadding;
    return getters;
}

int CCmnThemedFormBoxPropertiesTabDialog::exec()
{
    // The modal runner comes back here: only the loop runs then.
    if (IsModalRunning())
        return CCmnTabDialog::exec();
    // Both elements are taken into the working theme before BuildRows on every run, so the rows
    // and the data pointer refer to elements present there.
    LayoutEltForEdit(EltName());
    // This is null when the data name belongs to an element of another kind. The picture and text
    // are then neither loaded nor stored.
    CCmnThemedFormBoxGenericDataElt* data = DataEltForEdit(m_dataEltName);
    // The rows are built only on the first run. Building them again would add duplicate row
    // records, which WriteBackRows would write twice.
    if (!m_fRowsBuilt)
    {
        m_fRowsBuilt = true;
        BuildRows();
    }
    // The panel fields are set from the data element before every run.
    if (data)
    {
        if (m_photoTab)
            m_photoTab->Panel()->m_picture = data->content.picture.picture;
        if (m_textTab)
        {
            m_textTab->Panel()->m_text = data->content.text.text;
            m_textTab->Panel()->m_fHtml = data->content.text.fHtml;
        }
    }
    const int result = CCmnTabDialog::exec();
    if (result != QDialog::Accepted)
        return result;
    // The rows of each page in the order they were added (photo position, text
    // rows, frame rows), the picture and the text beside them; neither the picture
    // nor the text has an automatic state, so both are written as they stand.
    WriteBackRows();
    // The picture and text go into the same element that was fetched before the run.
    if (data)
    {
        if (m_photoTab)
            data->content.picture.picture = m_photoTab->Panel()->m_picture;
        if (m_textTab)
        {
            data->content.text.text = m_textTab->Panel()->m_text;
            data->content.text.fHtml = m_textTab->Panel()->m_fHtml;
        }
    }
    return result;
}
