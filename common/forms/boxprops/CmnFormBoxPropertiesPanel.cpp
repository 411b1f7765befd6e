/*
 * Builds a grid of box-property editors plus optional picture and text editors, and moves values
 * between the panel's public fields and those widgets. Each Add method copies its starting value
 * into a field, creates an editor bound to that field's address, and places it with Resolve and
 * Place. Ctrl maps each slot to its editor, so SetReady and DataExchange can walk every slot in
 * enum order and skip the ones never added. DataExchange handles the picture first, then the text
 * and its HTML flag, then the property editors, and stops at the first refusal. The destructor
 * frees the grid only when no widget ever took it.
 */
#include "common/forms/boxprops/CmnFormBoxPropertiesPanel.h"

#include <QCoreApplication>
#include <QVBoxLayout>

#include "common/forms/boxprops/CmnFormBoxPropBordercolorCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropBorderstyleCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropFillcolorCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropFillstyleCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropPicposCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropRectmetricsCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropSinglemetricCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropTextalignCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropTextcolorCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropTextfaceCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropTextscaleCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropTextsizeCtrl.h"
#include "common/printing/CmnPicCtrl.h"
#include "common/text/CmnString.h"
#include "common/text/CmnWidgetFunctions.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnDx.h"
#include "common/widgets/CmnGridLayoutEx.h"
#include "common/widgets/CmnGroupBox.h"
#include "common/widgets/CmnLayout.h"
#include "common/widgets/CmnTabOrDialogOrPanelOrPageMixin.h"
#include "common/widgets/CmnTextEdit.h"

namespace
{
// Uses the panel's class name as the translation context, so this free helper shares the class's
// translations.
QString Tr(const char* text)
{
    return QCoreApplication::translate("CmnFormBoxPropertiesPanel", text);
}
}

CCmnFormBoxPropertiesPanel::CCmnFormBoxPropertiesPanel(QWidget* host, CCmnTabOrDialogOrPanelOrPageMixin* page)
    : m_host(host)
    , m_page(page)
    , m_grid(new CCmnGridLayoutEx)
{
    // The wrap count of 3 and row-wise filling give the three-column grid that NextFreeCell fills
    // for cells given no position.
    m_grid->m_nWrapCount = 3;
    m_grid->m_fFillByRows = true;
}

CCmnFormBoxPropertiesPanel::~CCmnFormBoxPropertiesPanel()
{
    // Once the grid hangs below a widget, it and everything in it belong to that
    // widget. A grid whose host never got that far (a dialog or page that was
    // never run) takes with it the group boxes it holds, which nothing else owns.
    const QObject* up = m_grid;
    // Walks up the QObject parents. A grid set on a widget, or nested in a layout that is, reaches
    // a widget ancestor; Qt then deletes everything it holds, and the destructor must not.
    while (up && !up->isWidgetType())
        up = up->parent();
    if (up)
        return;
    // Goes backwards, so the removals made by takeAt do not shift indices that are still to be
    // visited.
    for (int i = m_grid->count() - 1; i >= 0; --i)
    {
        QLayoutItem* item = m_grid->takeAt(i);
        QWidget* widget = item->widget();
        // Only widgets without a parent widget are deleted here; a widget that has one is freed by
        // that parent.
        if (widget && !widget->parentWidget())
            delete widget;
        // takeAt hands the layout item over to the caller, who must delete it.
        delete item;
    }
    // A grid that has a parent belongs to that parent and is not deleted here.
    if (!m_grid->parent())
        delete m_grid;
}

QString CCmnFormBoxPropertiesPanel::DefaultLabel(EProp prop)
{
    // The switch lists every enumerator, so a compiler can warn when a new slot is left out;
    // anything else falls through to an empty label.
    switch (prop)
    {
    case Prop_Bordercolor:
        return CmnUsOrUkSpelling(Tr("Border Color"), Tr("Border Colour"));
    case Prop_Borderstyle:
        return Tr("Border Style");
    case Prop_Fillcolor:
        return CmnUsOrUkSpelling(Tr("Fill Color"), Tr("Fill Colour"));
    case Prop_Fillstyle:
        return Tr("Fill Style");
    case Prop_Margins:
        return Tr("Margins");
    case Prop_Padding:
        return Tr("Padding");
    case Prop_Picpos:
        return Tr("Photo Position");
    case Prop_Textalign:
        return Tr("Text Alignment");
    case Prop_Textcolor:
        return CmnUsOrUkSpelling(Tr("Text Color"), Tr("Text Colour"));
    case Prop_Textface:
        return Tr("Font Face");
    case Prop_Textsize:
        return Tr("Font Size");
    case Prop_Textscale:
        return Tr("Font Scaling");
    case Prop_Singlemetric:
        // Every caller names this one; the text says so to whoever forgets.
        return QStringLiteral("!Single Extent - OVERRIDE NAME MUST BE PROVIDED IN CALL TO "
                              "CMN_THEMEDFORMBOX_GENERICPROPERTIES_DATA_INIT...");
    // Prop_Count is only the slot count and has no label.
    case Prop_Count:
        break;
    }
    return QString();
}

QString CCmnFormBoxPropertiesPanel::Label(const QString& given, EProp prop)
{
    // Only an empty label selects the default; any other text, even spaces, is used as it stands.
    return given.isEmpty() ? DefaultLabel(prop) : given;
}

CCmnGridCell CCmnFormBoxPropertiesPanel::Resolve(const CCmnGridCell& cell)
{
    CCmnGridCell resolved = cell;
    // A negative row or column asks for automatic placement: the cell is handed to NextFreeCell,
    // even when only one of the two is negative.
    if (resolved.row < 0 || resolved.column < 0)
        m_grid->NextFreeCell(resolved.row, resolved.column);
    return resolved;
}

void CCmnFormBoxPropertiesPanel::ApplyStretches(const CCmnGridCell& cell)
{
    // A stretch of zero or less leaves the grid's stretches alone; a positive one is set across
    // the whole span of the cell.
    if (cell.rowStretch > 0)
        m_grid->SetRowStretches(cell.row, cell.rowSpan, cell.rowStretch);
    if (cell.columnStretch > 0)
        m_grid->SetColumnStretches(cell.column, cell.columnSpan, cell.columnStretch);
}

template <typename Contents>
void CCmnFormBoxPropertiesPanel::Place(CCmnAutoOrManualCtrl* ctrl, const Contents& contents, bool fAutomatic,
                                       const CCmnGridCell& cell)
{
    const CCmnGridCell at = Resolve(cell);
    const Qt::Alignment alignment(at.alignment);
    // An editor's contents come either as a box widget or as a bare layout, and whichever is set
    // goes into the grid.
    if (contents.box)
        m_grid->AddWidget(contents.box, at.row, at.column, at.rowSpan, at.columnSpan, alignment);
    else
        m_grid->AddLayout(contents.layout, at.row, at.column, at.rowSpan, at.columnSpan, alignment);
    // Property editors get an empty help-key prefix, unlike the picture and text editors, which
    // are given fixed keys.
    ctrl->SetWhatsThis(m_page, QString());
    // Unlike the picture and text editors, the cell's stretches are not applied here, so a
    // property editor never makes a row grow.
    ctrl->SetAutomatic(fAutomatic);
}

void CCmnFormBoxPropertiesPanel::AddBordercolorCtrl(bool fAutomatic, const QColor& value, const QColor& automaticValue,
                                                    const QString& label, const CCmnGridCell& cell)
{
    // The value is copied into the field before the editor is made, because the editor is bound to
    // this field's address and exchanges through it.
    m_bordercolor = value;
    m_bordercolorCtrl = new CCmnFormBoxPropBordercolorCtrl(m_host);
    Place(
        m_bordercolorCtrl,
        m_bordercolorCtrl->CreateContents(Label(label, Prop_Bordercolor), m_nCtrlFlags, &m_bordercolor, automaticValue),
        fAutomatic, cell);
}

void CCmnFormBoxPropertiesPanel::AddBorderstyleCtrl(bool fAutomatic, const CCmnFormBoxPropBorderstyle& value,
                                                    const CCmnFormBoxPropBorderstyle& automaticValue,
                                                    const QString& label, const CCmnGridCell& cell)
{
    m_borderstyle = value;
    m_borderstyleCtrl = new CCmnFormBoxPropBorderstyleCtrl(m_host);
    Place(
        m_borderstyleCtrl,
        m_borderstyleCtrl->CreateContents(Label(label, Prop_Borderstyle), m_nCtrlFlags, &m_borderstyle, automaticValue),
        fAutomatic, cell);
}

void CCmnFormBoxPropertiesPanel::AddFillcolorCtrl(bool fAutomatic, const QColor& value, const QColor& automaticValue,
                                                  const QString& label, const CCmnGridCell& cell)
{
    m_fillcolor = value;
    m_fillcolorCtrl = new CCmnFormBoxPropFillcolorCtrl(m_host);
    Place(m_fillcolorCtrl,
          m_fillcolorCtrl->CreateContents(Label(label, Prop_Fillcolor), m_nCtrlFlags, &m_fillcolor, automaticValue),
          fAutomatic, cell);
}

void CCmnFormBoxPropertiesPanel::AddFillstyleCtrl(bool fAutomatic, const CCmnFormBoxPropFillstyle& value,
                                                  const CCmnFormBoxPropFillstyle& automaticValue, const QString& label,
                                                  const CCmnGridCell& cell)
{
    m_fillstyle = value;
    m_fillstyleCtrl = new CCmnFormBoxPropFillstyleCtrl(m_host);
    Place(m_fillstyleCtrl,
          m_fillstyleCtrl->CreateContents(Label(label, Prop_Fillstyle), m_nCtrlFlags, &m_fillstyle, automaticValue),
          fAutomatic, cell);
}

void CCmnFormBoxPropertiesPanel::AddMarginsCtrl(bool fAutomatic, const CCmnFormBoxPropMargins& value,
                                                const CCmnFormBoxPropMargins& automaticValue, const QString& label,
                                                const CCmnGridCell& cell)
{
    m_margins = value;
    // Margins and padding share the rect-metrics editor type, but each has its own instance bound
    // to its own field.
    m_marginsCtrl = new CCmnFormBoxPropRectmetricsCtrl(m_host);
    Place(m_marginsCtrl,
          m_marginsCtrl->CreateContents(Label(label, Prop_Margins), m_nCtrlFlags, &m_margins, automaticValue),
          fAutomatic, cell);
}

void CCmnFormBoxPropertiesPanel::AddPaddingCtrl(bool fAutomatic, const CCmnFormBoxPropPadding& value,
                                                const CCmnFormBoxPropPadding& automaticValue, const QString& label,
                                                const CCmnGridCell& cell)
{
    m_padding = value;
    m_paddingCtrl = new CCmnFormBoxPropRectmetricsCtrl(m_host);
    Place(m_paddingCtrl,
          m_paddingCtrl->CreateContents(Label(label, Prop_Padding), m_nCtrlFlags, &m_padding, automaticValue),
          fAutomatic, cell);
}

void CCmnFormBoxPropertiesPanel::AddPicposCtrl(bool fAutomatic, const CCmnFormBoxPropPicpos& value,
                                               const CCmnFormBoxPropPicpos& automaticValue, const QString& label,
                                               const CCmnGridCell& cell)
{
    m_picpos = value;
    m_picposCtrl = new CCmnFormBoxPropPicposCtrl(m_host);
    Place(m_picposCtrl,
          m_picposCtrl->CreateContents(Label(label, Prop_Picpos), m_nCtrlFlags, &m_picpos, automaticValue), fAutomatic,
          cell);
}

void CCmnFormBoxPropertiesPanel::AddTextalignCtrl(bool fAutomatic, const CCmnFormBoxPropTextalign& value,
                                                  const CCmnFormBoxPropTextalign& automaticValue, const QString& label,
                                                  const CCmnGridCell& cell)
{
    m_textalign = value;
    m_textalignCtrl = new CCmnFormBoxPropTextalignCtrl(m_host);
    Place(m_textalignCtrl,
          m_textalignCtrl->CreateContents(Label(label, Prop_Textalign), m_nCtrlFlags, &m_textalign, automaticValue),
          fAutomatic, cell);
}

void CCmnFormBoxPropertiesPanel::AddTextcolorCtrl(bool fAutomatic, const QColor& value, const QColor& automaticValue,
                                                  const QString& label, const CCmnGridCell& cell)
{
    m_textcolor = value;
    m_textcolorCtrl = new CCmnFormBoxPropTextcolorCtrl(m_host);
    Place(m_textcolorCtrl,
          m_textcolorCtrl->CreateContents(Label(label, Prop_Textcolor), m_nCtrlFlags, &m_textcolor, automaticValue),
          fAutomatic, cell);
}

void CCmnFormBoxPropertiesPanel::AddTextfaceCtrl(bool fAutomatic, const QString& value, const QString& automaticValue,
                                                 const QString& label, const CCmnGridCell& cell)
{
    m_textface = value;
    m_textfaceCtrl = new CCmnFormBoxPropTextfaceCtrl(m_host);
    Place(m_textfaceCtrl,
          m_textfaceCtrl->CreateContents(Label(label, Prop_Textface), m_nCtrlFlags, &m_textface, automaticValue),
          fAutomatic, cell);
}

void CCmnFormBoxPropertiesPanel::AddTextsizeCtrl(bool fAutomatic, const QString& value, const QString& automaticValue,
                                                 const QString& label, const CCmnGridCell& cell)
{
    // The size is held as a whole font text, and the size editor binds to this string.
    m_textsize = value;
    m_textsizeCtrl = new CCmnFormBoxPropTextsizeCtrl(m_host);
    Place(m_textsizeCtrl,
          m_textsizeCtrl->CreateContents(Label(label, Prop_Textsize), m_nCtrlFlags, &m_textsize, automaticValue),
          fAutomatic, cell);
}

void CCmnFormBoxPropertiesPanel::AddTextscaleCtrl(bool fAutomatic, double value, double automaticValue,
                                                  const QString& label, const CCmnGridCell& cell)
{
    m_textscale = value;
    m_textscaleCtrl = new CCmnFormBoxPropTextscaleCtrl(m_host);
    Place(m_textscaleCtrl,
          m_textscaleCtrl->CreateContents(Label(label, Prop_Textscale), m_nCtrlFlags, &m_textscale, automaticValue),
          fAutomatic, cell);
}

void CCmnFormBoxPropertiesPanel::AddSinglemetricCtrl(bool fAutomatic, const CCmnMetricLength& value,
                                                     const CCmnMetricLength& automaticValue, const QString& label,
                                                     const CCmnGridCell& cell)
{
    m_singlemetric = value;
    m_singlemetricCtrl = new CCmnFormBoxPropSinglemetricCtrl(m_host);
    // With an empty label, DefaultLabel returns its warning text, so every caller passes a name
    // here.
    Place(m_singlemetricCtrl,
          m_singlemetricCtrl->CreateContents(Label(label, Prop_Singlemetric), m_nCtrlFlags, &m_singlemetric,
                                             automaticValue),
          fAutomatic, cell);
}

void CCmnFormBoxPropertiesPanel::AddPictureCtrl(const QString& title, const CCmnGridCell& cell)
{
    // The flag and the pointer are set together here, and PictureJustSet checks both.
    m_fHasPictureCtrl = true;
    m_picCtrl = new CCmnPicCtrl(m_host, QSize(45, 15));
    m_picCtrl->SetWhatsThis(m_page, QStringLiteral("PicCtrl"));
    CCmnGroupBox* box = CmnWrapInGroupBox(CCmnLayoutItem(m_picCtrl->Layout()), title);
    const CCmnGridCell at = Resolve(cell);
    m_grid->AddWidget(box, at.row, at.column, at.rowSpan, at.columnSpan, Qt::Alignment(at.alignment));
    // Stretches apply here, so a picture cell that has a row stretch makes HasGrowingRow true.
    ApplyStretches(at);
}

void CCmnFormBoxPropertiesPanel::AddTextCtrl(const QString& title, int minimumLines, bool fHtmlCheckBox,
                                             const CCmnGridCell& cell)
{
    m_fHasTextCtrl = true;
    m_textEdit = new CCmnTextEdit(m_host);
    // With rich text refused, pasted formatting arrives as plain text, so the box holds plain text
    // even when HTML is ticked.
    m_textEdit->setAcceptRichText(false);
    // m_page may be null; the help for the text box and the HTML box is then skipped.
    if (m_page)
        m_page->SetWhatsThis(m_textEdit, QStringLiteral("TextCtrlText"));
    // A count of zero or less leaves the default minimum height.
    if (minimumLines > 0)
        CmnSetMinimumHeightInLines(m_textEdit, minimumLines);
    if (fHtmlCheckBox)
    {
        m_htmlCheckBox = new CCmnCheckBox(Tr("HTML"), m_host);
        if (m_page)
            m_page->SetWhatsThis(m_htmlCheckBox, QStringLiteral("TextCtrlHTML"));
    }

    const CCmnGridCell at = Resolve(cell);
    const Qt::Alignment alignment(at.alignment);
    // A title wraps the text box and any check box in a group box. With no title, a check box
    // still needs a bare vertical layout around both. Otherwise the text box goes in alone.
    if (!title.isEmpty())
    {
        auto* box = new CCmnGroupBox(title);
        auto* layout = new QVBoxLayout(box);
        layout->addWidget(m_textEdit, 1);
        if (m_htmlCheckBox)
            layout->addWidget(m_htmlCheckBox);
        m_grid->AddWidget(box, at.row, at.column, at.rowSpan, at.columnSpan, alignment);
    }
    else if (m_htmlCheckBox)
    {
        QBoxLayout* layout = CmnMakeBoxLayout(CmnBox_Vertical | CmnBox_NoMargins, m_textEdit, m_htmlCheckBox);
        m_grid->AddLayout(layout, at.row, at.column, at.rowSpan, at.columnSpan, alignment);
    }
    else
        m_grid->AddWidget(m_textEdit, at.row, at.column, at.rowSpan, at.columnSpan, alignment);
    ApplyStretches(at);
    // After the cell's stretches, the text's own row is forced to stretch 1, so any text editor
    // makes HasGrowingRow true and the dialog adds no stretch below.
    m_grid->setRowStretch(at.row, 1);
}

bool CCmnFormBoxPropertiesPanel::HasGrowingRow() const
{
    // A stretch on any row counts, whether it comes from a text editor or from a cell's row
    // stretch.
    for (int row = 0; row < m_grid->rowCount(); ++row)
    {
        if (m_grid->rowStretch(row) > 0)
            return true;
    }
    return false;
}

bool CCmnFormBoxPropertiesPanel::PictureJustSet() const
{
    return m_fHasPictureCtrl && m_picCtrl && m_picCtrl->IsPhotoAdded();
}

CCmnAutoOrManualCtrl* CCmnFormBoxPropertiesPanel::Ctrl(EProp prop) const
{
    switch (prop)
    {
    case Prop_Bordercolor:
        return m_bordercolorCtrl;
    case Prop_Borderstyle:
        return m_borderstyleCtrl;
    case Prop_Fillcolor:
        return m_fillcolorCtrl;
    case Prop_Fillstyle:
        return m_fillstyleCtrl;
    case Prop_Margins:
        return m_marginsCtrl;
    case Prop_Padding:
        return m_paddingCtrl;
    case Prop_Picpos:
        return m_picposCtrl;
    case Prop_Textalign:
        return m_textalignCtrl;
    case Prop_Textcolor:
        return m_textcolorCtrl;
    case Prop_Textface:
        return m_textfaceCtrl;
    case Prop_Textsize:
        return m_textsizeCtrl;
    case Prop_Textscale:
        return m_textscaleCtrl;
    case Prop_Singlemetric:
        return m_singlemetricCtrl;
    case Prop_Count:
        break;
    }
    return nullptr;
}

bool CCmnFormBoxPropertiesPanel::IsAutomatic(EProp prop) const
{
    const CCmnAutoOrManualCtrl* ctrl = Ctrl(prop);
    return ctrl && ctrl->IsAutomatic();
}

void CCmnFormBoxPropertiesPanel::SetReady()
{
    // Counts through the enum as int up to Prop_Count; slots whose editor was never added give
    // null and are skipped.
    for (int prop = 0; prop < Prop_Count; ++prop)
    {
        if (CCmnAutoOrManualCtrl* ctrl = Ctrl(EProp(prop)))
            ctrl->SetReady();
    }
}

bool CCmnFormBoxPropertiesPanel::DataExchange(CCmnDataExchange& context)
{
    // A refusal returns at once, so the editors after it are not exchanged in this pass.
    if (m_picCtrl && !m_picCtrl->Exchange(context, m_picture))
        return false;
    if (m_textEdit)
    {
        if (!CmnDxTextEdit(context, m_text, m_textEdit, CmnDx_Trim))
            return false;
        // The HTML flag is exchanged only inside the text branch, since the check box exists only
        // when a text editor was added.
        if (m_htmlCheckBox && !CmnDxButton(context, m_fHtml, m_htmlCheckBox))
            return false;
    }
    for (int prop = 0; prop < Prop_Count; ++prop)
    {
        CCmnAutoOrManualCtrl* ctrl = Ctrl(EProp(prop));
        // Property editors are exchanged in enum order: border colour first, the single metric
        // last.
        if (ctrl && !ctrl->DataExchange(context))
            return false;
    }
    return true;
}
