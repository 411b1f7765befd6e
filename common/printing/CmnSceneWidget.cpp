/*
 * Shows a page in a zoomable graphics view with controls for printer, paper size, orientation,
 * margins and zoom, and saves, prints or previews that page. Each change of those choices runs
 * Relayout, which takes the page geometry from a cache keyed by them, allocates a fresh on-screen
 * scene and asks the host to fill it through SignalPopulateScene. Scenes live in four
 * shared-pointer slots picked by SceneSlot, and a host may supply its own through SetScene while
 * SignalAllocateScene is emitted. Each output command allocates, populates, renders and releases a
 * scene of its own. Handlers return while slots are blocked and block them themselves, so control
 * updates they make don't re-enter.
 */
#include "common/printing/CmnSceneWidget.h"

#include <QApplication>
#include <QBuffer>
#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <QGraphicsRectItem>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <charconv>
#include <cmath>
#include <memory>

#include "common/printing/CmnGraphicsScene.h"
#include "common/printing/CmnGraphicsView.h"
#include "common/printing/CmnPostScript.h"
#include "common/printing/CmnPreviewPrinter.h"
#include "common/printing/CmnPrintDialog.h"
#include "common/printing/CmnPrintMarginsDialog.h"
#include "common/printing/CmnPrintPreviewDialog.h"
#include "common/printing/CmnPrintPreviewZoomFactorValidator.h"
#include "common/printing/CmnPrinter.h"
#include "common/printing/CmnSaveImageParamsDialog.h"
#include "common/printing/CmnScenePrintDialog.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnFileName.h"
#include "common/text/CmnSaveFailure.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnFileDialog.h"
#include "common/widgets/CmnFileFunctionsUi.h"
#include "common/widgets/CmnKitTexts.h"
#include "common/widgets/CmnMessageBox.h"
#include "common/widgets/CmnMetricWidget.h"
#include "common/widgets/CmnPrinterCreator.h"
#include "common/widgets/CmnPushButton.h"
#include "common/widgets/CmnToolButton.h"
#include "common/widgets/CmnWidgetHelpers.h"

namespace
{
// Translates in the CmnSceneWidget context, the same one the QT_TRANSLATE_NOOP entries below are
// marked with, so their English text is the lookup key.
QString Tr(const char* text)
{
    return QCoreApplication::translate("CmnSceneWidget", text);
}

// How Text turns a default entry into a string when the options carry none for that index.
enum ETextKind
{
    Plain,     // used as it is
    Noun,      // "%1" is the document noun
    LowerNoun, // "%1" is the document noun in lower case
    Icon,      // an icon name under the tool-button folder
};

struct CDefaultText
{
    ETextKind kind;
    const char* text;
};

// By option string index.
const CDefaultText g_defaults[CCmnSceneWidgetOptions::StringCount] = {
    {Plain, ""},
    {Plain, ""},
    {Noun, QT_TRANSLATE_NOOP("CmnSceneWidget", "Save %1")},
    {Icon, "floppydisk"},
    {LowerNoun, QT_TRANSLATE_NOOP("CmnSceneWidget", "Save the %1 e.g. as a PDF file")},
    {Noun, QT_TRANSLATE_NOOP("CmnSceneWidget", "Save %1 As PDF")},
    {Icon, "exportpdf"},
    {LowerNoun, QT_TRANSLATE_NOOP("CmnSceneWidget", "Save the %1 as a PDF file")},
    {Noun, QT_TRANSLATE_NOOP("CmnSceneWidget", "Save %1 As Image")},
    {Icon, "exportjpg"},
    {LowerNoun, QT_TRANSLATE_NOOP("CmnSceneWidget", "Save the %1 as an image file e.g. JPEG")},
    {LowerNoun, QT_TRANSLATE_NOOP("CmnSceneWidget", "Print the %1")},
    {Noun, QT_TRANSLATE_NOOP("CmnSceneWidget", "Print %1")},
    {Icon, "print"},
    {LowerNoun, QT_TRANSLATE_NOOP("CmnSceneWidget", "Print preview the %1")},
    {Noun, QT_TRANSLATE_NOOP("CmnSceneWidget", "Print Preview %1")},
    {Icon, "printpreview"},
    {Noun, QT_TRANSLATE_NOOP("CmnSceneWidget", "Print %1")},
    {Plain, QT_TRANSLATE_NOOP("CmnSceneWidget", "Landscape")},
    {Icon, "layout-landscape"},
    {Plain, QT_TRANSLATE_NOOP("CmnSceneWidget", "Portrait")},
    {Icon, "layout-portrait"},
    {Plain, QT_TRANSLATE_NOOP("CmnSceneWidget", "Margins")},
    {Icon, "margins"},
    {Plain, QT_TRANSLATE_NOOP("CmnSceneWidget", "Fit Width")},
    {Icon, "fit-width"},
    {Plain, QT_TRANSLATE_NOOP("CmnSceneWidget", "Fit Page")},
    {Icon, "fit-page"},
    {Plain, QT_TRANSLATE_NOOP("CmnSceneWidget", "Zoom In")},
    {Icon, "zoom-in"},
    {Plain, QT_TRANSLATE_NOOP("CmnSceneWidget", "Zoom Out")},
    {Icon, "zoom-out"},
};

// Sizes from Custom on are the toolkit's extended sizes: a printer may list
// dozens of them in a row.
const int g_lastStandardPaperSize = 29;

// Enough for every printer, paper, orientation and margins a user tries in one
// session; older entries make way beyond it.
const int g_maxCachedGeometries = 64;

// Tolerates a null pointer, so optional controls can be listed alongside present ones.
void SetEnabledIf(QWidget* widget, bool fEnabled)
{
    if (widget)
        widget->setEnabled(fEnabled);
}

void Uncheck(QAbstractButton* button)
{
    if (button)
        button->setChecked(false);
}
}

// ---- Construction ------------------------------------------------------------

CCmnSceneWidget::CCmnSceneWidget(const CCmnSceneWidgetOptions& options, const CCmnPrintParams& printParams,
                                 CCmnSceneWidgetControls* controls, QWidget* parent)
    : CCmnWidget(parent)
    , m_nOrientation(options.initialOrientation)
    , m_printParams(printParams)
    , m_options(options)
    , m_documentName(Tr("Document"))
    , m_documentNoun(Tr("Document"))
{
    // Slots stay blocked while the controls are built, so selecting the first printer, checking an
    // orientation button and filling the paper box don't run Relayout or emit change signals.
    CCmnSlotBlocker blocker(this);
    CreateControls(controls);
}

// Two keys match only when printer, orientation, paper and margin mode are equal and all four
// margin lengths compare exactly equal, so lengths differing in any digit make separate cache
// entries.
bool CCmnSceneWidget::CGeometryKey::operator==(const CGeometryKey& other) const
{
    if (printerName != other.printerName || orientation != other.orientation || paperSizeId != other.paperSizeId
        || marginsMode != other.marginsMode)
        return false;
    for (int i = 0; i < 4; ++i)
        if (lengths[i] != other.lengths[i])
            return false;
    return true;
}

void CCmnSceneWidget::CreateControls(CCmnSceneWidgetControls* controls)
{
    const quint32 flags = m_options.flags;

    m_view = new CCmnPrintPreviewGraphicsView(this);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    m_view->setBackgroundBrush(QBrush(Qt::lightGray, Qt::SolidPattern));
    // The page takes mouse input only with the Interactive flag; otherwise dragging just scrolls.
    m_view->setInteractive((flags & CCmnSceneWidgetOptions::Interactive) != 0);
    m_view->setDragMode(QGraphicsView::ScrollHandDrag);
    m_view->setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    // Resizes come back through Slot_resized_GraphicsView, which keeps an active fit mode applied.
    connect(m_view, &CCmnPrintPreviewGraphicsView::resized, this, &CCmnSceneWidget::Slot_resized_GraphicsView);

    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->addWidget(m_view);

    // Output buttons.
    QList<QWidget*> outputs;
    // Each output button is made only for its own flag and collected in order in outputs, which is
    // either laid out here or handed to the host.
    if (flags & CCmnSceneWidgetOptions::SaveButton)
        outputs.append(m_saveButton = MakeOutputButton(CCmnSceneWidgetOptions::SaveIcon, SLOT(Slot_clicked_Save())));
    if (flags & CCmnSceneWidgetOptions::SavePdfButton)
        outputs.append(m_savePdfButton =
                           MakeOutputButton(CCmnSceneWidgetOptions::SavePdfIcon, SLOT(Slot_clicked_SavePDF())));
    if (flags & CCmnSceneWidgetOptions::SaveImageButton)
        outputs.append(m_saveImageButton =
                           MakeOutputButton(CCmnSceneWidgetOptions::SaveImageIcon, SLOT(Slot_clicked_SaveImg())));
    // Either print flag makes a print command; with push buttons, a preview flag and no
    // SeparatePrintButtons, print and preview share one combined control from m_printCommands
    // instead of two buttons.
    const bool fPrint = (flags & (CCmnSceneWidgetOptions::PlatformPrintButton | CCmnSceneWidgetOptions::PrintButton)) != 0;
    const bool fCombined = (flags & CCmnSceneWidgetOptions::PushButtons) && (flags & CCmnSceneWidgetOptions::PrintPreviewButton)
                           && !(flags & CCmnSceneWidgetOptions::SeparatePrintButtons) && fPrint;
    if (fCombined)
    {
        outputs.append(m_printCommands.Create(this, this, SLOT(Slot_triggered_Print()),
                                              SLOT(Slot_triggered_PrintPreview())));
    }
    else
    {
        if (fPrint)
            outputs.append(m_printButton =
                               MakeOutputButton(CCmnSceneWidgetOptions::PrintIcon, SLOT(Slot_clicked_Print())));
        if (flags & CCmnSceneWidgetOptions::PrintPreviewButton)
            outputs.append(m_printPreviewButton = MakeOutputButton(CCmnSceneWidgetOptions::PreviewIcon,
                                                                   SLOT(Slot_clicked_PrintPreview())));
    }

    // Printers, taken once: printers installed later appear in a new widget.
    CCmnPrinterCatalogue& catalogue = CCmnPrinterCatalogue::Instance();
    m_printerNames = catalogue.PrinterNames();
    const QString defaultName = catalogue.DefaultPrinterName();
    // m_nDefaultPrinter is -1 when there is no default or its name is not among the listed
    // printers, since indexOf returns -1 then.
    m_nDefaultPrinter = defaultName.isEmpty() ? -1 : m_printerNames.indexOf(defaultName);

    const QString printerPrefix = Text(CCmnSceneWidgetOptions::PrinterItemPrefix);
    m_printerBox = new CCmnComboBox(this);
    m_printerBox->setMaxVisibleItems(30);
    // Item 0 is always the default entry, so printer i of m_printerNames sits at combo index i +
    // 1; SyncPrinterCombo and the printer slot rely on that offset. With a default printer named
    // P1, the first item reads the prefix plus "Default (P1)".
    QString defaultItem = printerPrefix + Tr("Default");
    if (m_nDefaultPrinter >= 0)
        defaultItem += QStringLiteral(" (") + m_printerNames.at(m_nDefaultPrinter) + QLatin1Char(')');
    m_printerBox->addItem(defaultItem);
    for (const QString& name : qAsConst(m_printerNames))
        m_printerBox->addItem(printerPrefix + name);
    m_printerBox->setToolTip(Tr("Select the printer"));
    connect(m_printerBox.data(), QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CCmnSceneWidget::Slot_currentIndexChanged_Printer);

    m_paperSizeBox = new CCmnComboBox(this);
    m_paperSizeBox->setMaxVisibleItems(30);
    m_paperSizeBox->setToolTip(Tr("Select the paper size"));
    connect(m_paperSizeBox.data(), QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CCmnSceneWidget::Slot_currentIndexChanged_PaperSize);

    // Orientation, margins and view.
    m_landscapeButton = MakeToolButton(CCmnSceneWidgetOptions::LandscapeIcon, CCmnSceneWidgetOptions::LandscapeTip,
                                       true, false);
    m_portraitButton = MakeToolButton(CCmnSceneWidgetOptions::PortraitIcon, CCmnSceneWidgetOptions::PortraitTip,
                                      true, false);
    // The exclusive group keeps only one of the two orientation buttons checked at a time.
    m_orientationGroup = new QButtonGroup(this);
    m_orientationGroup->setExclusive(true);
    m_orientationGroup->addButton(m_landscapeButton);
    m_orientationGroup->addButton(m_portraitButton);
    connect(m_landscapeButton.data(), &QAbstractButton::clicked, this, &CCmnSceneWidget::Slot_clicked_Landscape);
    connect(m_portraitButton.data(), &QAbstractButton::clicked, this, &CCmnSceneWidget::Slot_clicked_Portrait);

    m_marginsButton =
        MakeToolButton(CCmnSceneWidgetOptions::MarginsIcon, CCmnSceneWidgetOptions::MarginsTip, false, false);
    connect(m_marginsButton.data(), &QAbstractButton::clicked, this, &CCmnSceneWidget::Slot_clicked_Margins);

    m_fitWidthButton =
        MakeToolButton(CCmnSceneWidgetOptions::FitWidthIcon, CCmnSceneWidgetOptions::FitWidthTip, true, false);
    m_fitPageButton =
        MakeToolButton(CCmnSceneWidgetOptions::FitPageIcon, CCmnSceneWidgetOptions::FitPageTip, true, false);
    connect(m_fitWidthButton.data(), &QAbstractButton::clicked, this, &CCmnSceneWidget::Slot_clicked_FitWidth);
    connect(m_fitPageButton.data(), &QAbstractButton::clicked, this, &CCmnSceneWidget::Slot_clicked_FitPage);
    if (!(flags & CCmnSceneWidgetOptions::NoZoomBox))
    {
        m_zoomFactorBox = CmnMakeZoomFactorComboBox(this);
        m_zoomFactorBox->setToolTip(Tr("Zoom"));
        // A zoom value is applied both when editing ends and when a preset is picked from the
        // list.
        connect(m_zoomFactorBox->lineEdit(), &QLineEdit::editingFinished, this,
                &CCmnSceneWidget::Slot_editingFinished_ZoomFactor);
        connect(m_zoomFactorBox.data(), QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &CCmnSceneWidget::Slot_editingFinished_ZoomFactor);
    }
    // The zoom buttons auto-repeat, so holding one keeps multiplying the zoom by 1.1 or its
    // reciprocal.
    m_zoomInButton = MakeToolButton(CCmnSceneWidgetOptions::ZoomInIcon, CCmnSceneWidgetOptions::ZoomInTip, false, true);
    m_zoomOutButton =
        MakeToolButton(CCmnSceneWidgetOptions::ZoomOutIcon, CCmnSceneWidgetOptions::ZoomOutTip, false, true);
    connect(m_zoomInButton.data(), &QAbstractButton::clicked, this, &CCmnSceneWidget::Slot_clicked_ZoomIn);
    connect(m_zoomOutButton.data(), &QAbstractButton::clicked, this, &CCmnSceneWidget::Slot_clicked_ZoomOut);

    // With a controls structure, nothing besides the view is laid out here: every control goes to
    // the host, grouped by purpose, after the structure is reset so no entries the caller left in
    // it remain.
    if (controls)
    {
        *controls = CCmnSceneWidgetControls();
        controls->outputButtons = outputs;
        controls->selectors.append({Tr("Printer: "), m_printerBox});
        controls->selectors.append({Tr("Paper Size: "), m_paperSizeBox});
        controls->orientationButtons = {m_landscapeButton, m_portraitButton};
        controls->marginsButtons = {m_marginsButton};
        controls->viewButtons = {m_fitWidthButton, m_fitPageButton};
        // A host that keeps the zoom box should set NoZoomBox; left out of every
        // list, the box would float over the page.
        if (m_zoomFactorBox)
            controls->viewButtons.append(m_zoomFactorBox);
        controls->viewButtons.append(m_zoomInButton);
        controls->viewButtons.append(m_zoomOutButton);
    }
    else
    {
        // Without a host, three rows are stacked under the view: outputs, then the printer and
        // paper selectors, then orientation, margins and zoom; the null check skips the zoom box
        // when NoZoomBox is set.
        auto* outputRow = new QHBoxLayout;
        for (QWidget* w : qAsConst(outputs))
            outputRow->addWidget(w);
        outputRow->addStretch();
        auto* selectorRow = new QHBoxLayout;
        selectorRow->addWidget(m_printerBox);
        selectorRow->addWidget(m_paperSizeBox);
        selectorRow->addStretch();
        auto* viewRow = new QHBoxLayout;
        for (QWidget* w : QList<QWidget*>{m_landscapeButton, m_portraitButton, m_marginsButton, m_fitWidthButton,
                                          m_fitPageButton, m_zoomFactorBox, m_zoomInButton, m_zoomOutButton})
            if (w)
                viewRow->addWidget(w);
        viewRow->addStretch();
        mainLayout->addLayout(outputRow);
        mainLayout->addLayout(selectorRow);
        mainLayout->addLayout(viewRow);
    }

    // Runs once every control exists, since SyncPrinterCombo fills the paper box and
    // UpdateControlStates reads all controls; with no scene shown yet, every command starts
    // disabled.
    SyncPrinterCombo();
    m_landscapeButton->setChecked(m_nOrientation == 1);
    m_portraitButton->setChecked(m_nOrientation == 0);
    UpdateTexts();
    UpdateControlStates();
}

// Push buttons get their text later from UpdateTexts; tool buttons get the icon at the style's
// toolbar icon size and no tip, which UpdateTexts sets too. The slot is connected by its SLOT
// string to clicked(bool), so the target slot may take no argument.
QAbstractButton* CCmnSceneWidget::MakeOutputButton(int iconString, const char* slot)
{
    QAbstractButton* button;
    if (m_options.flags & CCmnSceneWidgetOptions::PushButtons)
    {
        button = new CCmnPushButton(this);
    }
    else
    {
        const int extent = style()->pixelMetric(QStyle::PM_ToolBarIconSize, nullptr, this);
        button = CmnMakeToolButton(Text(iconString), QSize(extent, extent), QString(), false, false, this);
    }
    connect(button, SIGNAL(clicked(bool)), this, slot);
    return button;
}

// Every tool button is square at the style's toolbar icon size; fCheckable and fAutoRepeat are
// passed straight on.
CCmnToolButton* CCmnSceneWidget::MakeToolButton(int iconString, int tipString, bool fCheckable, bool fAutoRepeat)
{
    const int extent = style()->pixelMetric(QStyle::PM_ToolBarIconSize, nullptr, this);
    return CmnMakeToolButton(Text(iconString), QSize(extent, extent), Text(tipString), fCheckable, fAutoRepeat, this);
}

CCmnSceneWidget::~CCmnSceneWidget()
{
    // Blocks slots and cuts every connection into this widget before its members go, since the
    // child controls are deleted only after this body and may signal while they are.
    BlockSlots();
    // Nothing a control does while it is taken down may reach this widget, whose
    // members go first.
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
    // The explicit list also reaches controls handed to a host, which are not found among the
    // children if the host has reparented them.
    for (QObject* control : QList<QObject*>{m_saveButton, m_savePdfButton, m_saveImageButton, m_printButton,
                                            m_printPreviewButton, m_printCommands.button, m_fitWidthButton,
                                            m_fitPageButton, m_zoomFactorBox, m_zoomInButton, m_zoomOutButton,
                                            m_printerBox, m_paperSizeBox, m_landscapeButton, m_portraitButton,
                                            m_marginsButton})
        if (control)
            disconnect(control, nullptr, this, nullptr);
    // The zoom box's line edit was connected on its own, so it is disconnected on its own.
    if (m_zoomFactorBox)
        disconnect(m_zoomFactorBox->lineEdit(), nullptr, this, nullptr);
    // The view first, so that no view refers to a scene while the scenes go.
    delete m_view;
    m_view = nullptr;
    // Scenes are released only after the view is gone; a scene the host still holds through its
    // own shared pointer survives this.
    for (QSharedPointer<CCmnGraphicsScene>& scene : m_scenes)
        scene.reset();
}

// ---- Texts and states -----------------------------------------------------------

QString CCmnSceneWidget::Text(int index) const
{
    // An out-of-range index gives an empty string. A string set in the options wins over the
    // built-in default; Noun texts fill "%1" with the document noun and LowerNoun with it
    // lower-cased, so with the noun "Chart" the default "Save the %1 as a PDF file" reads "Save
    // the chart as a PDF file". Icon entries become a resource path under :/cmn/toolbuttons/.
    if (index < 0 || index >= CCmnSceneWidgetOptions::StringCount)
        return QString();
    if (!m_options.strings[index].isEmpty())
        return m_options.strings[index];
    const CDefaultText& entry = g_defaults[index];
    switch (entry.kind)
    {
    case Noun:
        return Tr(entry.text).arg(m_documentNoun);
    case LowerNoun:
        return Tr(entry.text).arg(m_documentNoun.toLower());
    case Icon:
        return QStringLiteral(":/cmn/toolbuttons/") + QLatin1String(entry.text);
    case Plain:
        break;
    }
    // Plain entries are translated; one with no text yields an empty string.
    return *entry.text ? Tr(entry.text) : QString();
}

// Every output button is retexted at once, since their default tips and texts embed the noun;
// icons don't depend on it.
void CCmnSceneWidget::SetDocumentNoun(const QString& noun)
{
    m_documentNoun = noun;
    UpdateTexts();
}

// Tips are set on every button but visible text only on push buttons, since tool buttons show an
// icon; the combined print control takes its button text and its two status tips instead.
void CCmnSceneWidget::UpdateTexts()
{
    const bool fPush = (m_options.flags & CCmnSceneWidgetOptions::PushButtons) != 0;
    auto label = [fPush, this](QAbstractButton* button, int tip, int text) {
        if (!button)
            return;
        button->setToolTip(Text(tip));
        if (fPush)
            button->setText(Text(text));
    };
    label(m_saveButton, CCmnSceneWidgetOptions::SaveTip, CCmnSceneWidgetOptions::SaveText);
    label(m_savePdfButton, CCmnSceneWidgetOptions::SavePdfTip, CCmnSceneWidgetOptions::SavePdfText);
    label(m_saveImageButton, CCmnSceneWidgetOptions::SaveImageTip, CCmnSceneWidgetOptions::SaveImageText);
    if (m_printCommands.button)
    {
        m_printCommands.SetButtonText(Text(CCmnSceneWidgetOptions::CombinedPrintText));
        m_printCommands.SetPrintStatusTip(Text(CCmnSceneWidgetOptions::PrintTip));
        m_printCommands.SetPreviewStatusTip(Text(CCmnSceneWidgetOptions::PreviewTip));
    }
    label(m_printButton, CCmnSceneWidgetOptions::PrintTip, CCmnSceneWidgetOptions::PrintText);
    label(m_printPreviewButton, CCmnSceneWidgetOptions::PreviewTip, CCmnSceneWidgetOptions::PreviewText);
}

void CCmnSceneWidget::UpdateControlStates()
{
    // A page counts as shown only while the screen slot holds a scene, and every command and
    // control follows that.
    const bool fShown = !m_scenes[0].isNull();
    for (QWidget* w : QList<QWidget*>{m_saveButton, m_savePdfButton, m_saveImageButton, m_printButton,
                                      m_printPreviewButton, m_fitWidthButton, m_fitPageButton, m_zoomFactorBox,
                                      m_zoomInButton, m_zoomOutButton, m_landscapeButton, m_portraitButton,
                                      m_marginsButton})
        SetEnabledIf(w, fShown);
    m_printCommands.SetEnabled(fShown);

    // The printer box needs a shown page and at least one printer beyond its Default item.
    const bool fPrinters = fShown && m_printerBox && m_printerBox->count() > 1;
    SetEnabledIf(m_printerBox, fPrinters);
    // Without any printer the page goes into a PDF file: its paper is the user's choice.
    const bool fPaperChoice = m_printerNames.isEmpty() ? fShown : fPrinters && !m_printParams.printerName.isEmpty();
    // With printers installed, paper can be chosen only for a named printer, not the Default
    // entry, and the box also needs a size beyond its own Default item.
    SetEnabledIf(m_paperSizeBox, fPaperChoice && m_paperSizeBox && m_paperSizeBox->count() > 1);
}

// ---- Printers and papers ---------------------------------------------------------

int CCmnSceneWidget::FindPrinterIndex() const
{
    // Matches the saved name case-insensitively through upper case, so "laser" finds "Laser"; an
    // empty or uninstalled name gives -1.
    if (m_printParams.printerName.isEmpty())
        return -1;
    const QString wanted = m_printParams.printerName.toUpper();
    for (int i = 0; i < m_printerNames.size(); ++i)
        if (m_printerNames.at(i).toUpper() == wanted)
            return i;
    return -1;
}

QString CCmnSceneWidget::ChosenPrinterName() const
{
    const int index = FindPrinterIndex();
    // Returns the installed spelling of the name, not the saved one.
    return index < 0 ? QString() : m_printerNames.at(index);
}

void CCmnSceneWidget::SyncPrinterCombo()
{
    // A saved printer name that is not installed is dropped, so later code uses the default
    // printer; index + 1 then selects the matching item, or item 0 for -1. Blocking keeps the
    // selection from running Slot_currentIndexChanged_Printer.
    CCmnSlotBlocker blocker(this);
    const int index = FindPrinterIndex();
    if (index < 0)
        m_printParams.printerName.clear();
    if (m_printerBox)
        m_printerBox->setCurrentIndex(index + 1);
    FillPaperSizes();
    UpdateControlStates();
}

void CCmnSceneWidget::SyncOrientationButtons()
{
    // Only the checked states change; with slots blocked the clicked handlers don't run.
    // Orientation 1 is landscape, 0 portrait.
    CCmnSlotBlocker blocker(this);
    if (m_landscapeButton)
        m_landscapeButton->setChecked(m_nOrientation == 1);
    if (m_portraitButton)
        m_portraitButton->setChecked(m_nOrientation == 0);
}

// The catalogue is asked once per printer name and the answer kept for this widget; the empty
// name, meaning the default printer, is cached like any other.
CCmnPrinterPapers CCmnSceneWidget::Papers(const QString& printerName)
{
    for (const auto& entry : qAsConst(m_paperCache))
        if (entry.first == printerName)
            return entry.second;
    const CCmnPrinterPapers papers = CCmnPrinterCatalogue::Instance().Papers(printerName);
    m_paperCache.append({printerName, papers});
    return papers;
}

void CCmnSceneWidget::FillPaperSizes()
{
    if (!m_paperSizeBox)
        return;
    // The papers listed are the chosen printer's, or the default printer's when ChosenPrinterName
    // is empty.
    const CCmnPrinterPapers papers = Papers(ChosenPrinterName());
    const QString prefix = Text(CCmnSceneWidgetOptions::PaperItemPrefix);

    // Clearing and refilling changes the current index; the callers shown hold the slot blocker,
    // so Slot_currentIndexChanged_PaperSize doesn't run meanwhile.
    m_paperSizeBox->clear();
    QString defaultItem = prefix + Tr("Default");
    const QString defaultText = CmnPaperSizeText(papers.defaultSize, false);
    if (!defaultText.isEmpty())
        defaultItem += QStringLiteral(" (") + defaultText + QLatin1Char(')');
    m_paperSizeBox->addItem(defaultItem);

    int selected = -1;
    int previous = -1;
    for (int id : papers.sizes)
    {
        // After an extended size, each directly following extended size is skipped, so a run of
        // them shows only its first. For ids 9, 40, 41, 5, 42: 9 and 40 are added, 41 is skipped
        // because 40 came just before it, then 5 and 42 are added. previous tracks the last id
        // seen, skipped or not.
        const bool fSkip = id > g_lastStandardPaperSize && previous > g_lastStandardPaperSize;
        previous = id;
        if (fSkip)
            continue;
        // Each item keeps its paper id as item data, which the paper slot reads back.
        m_paperSizeBox->insertItem(m_paperSizeBox->count(), QIcon(), prefix + CmnPaperSizeText(id, false), id);
        // selected ends on the last matching item and is never 0, the Default entry.
        if (id == m_printParams.paperSizeId)
            selected = m_paperSizeBox->count() - 1;
    }

    // The saved paper is selected only when a printer is named or none is installed, default paper
    // wasn't asked for and the saved id is offered; otherwise Default is selected and the
    // parameters switch to default paper, so an id the new printer lacks does not stay in use.
    const bool fPrinterChosen = !m_printParams.printerName.isEmpty() || m_printerNames.isEmpty();
    if (fPrinterChosen && !m_printParams.useDefaultPaper && selected > 0)
    {
        m_paperSizeBox->setCurrentIndex(selected);
    }
    else
    {
        m_paperSizeBox->setCurrentIndex(0);
        m_printParams.useDefaultPaper = true;
    }
}

QString CCmnSceneWidget::OutputDocumentName() const
{
    // Until a name is set explicitly, the file name from the window's file path wins, so a path
    // ending in Report.chart gives "Report.chart"; without a path the stored name is used,
    // "Document" from construction unless changed.
    if (!m_fDocumentNameSet)
    {
        const QString shown = window() ? window()->windowFilePath() : QString();
        if (!shown.isEmpty())
            return QFileInfo(shown).fileName();
    }
    return m_documentName;
}

CCmnPrinter* CCmnSceneWidget::ConfiguredPrinter()
{
    // The caller owns the returned printer; it is nullptr when the catalogue could not create one.
    // The job name is the application name, plus " - " and the document name when there is one;
    // the print parameters and orientation are applied last.
    CCmnPrinter* printer = CCmnPrinterCatalogue::Instance().CreatePrinter(ChosenPrinterName());
    if (!printer)
        return nullptr;
    CmnSetPrinterCreator(printer);
    QString job = CmnAppDescriptor()->ApplicationName();
    const QString documentName = OutputDocumentName();
    if (!documentName.isEmpty())
        job += QStringLiteral(" - ") + documentName;
    printer->setDocName(job);
    CmnApplyPrintParams(*printer, m_printParams, m_nOrientation);
    return printer;
}

QRectF CCmnSceneWidget::InkRect() const
{
    // A point: a pixel of a rasterizer at 72 dots per inch, and several at a printer's.
    const double dx = m_printerResolutionX / 72.0;
    // dx and dy are one point in device pixels: at 600 dots per inch that is 600 / 72, about 8.33
    // pixels trimmed from each side. A page no more than two points wide or high is returned whole
    // rather than inverted.
    const double dy = m_printerResolutionY / 72.0;
    if (m_pageRect.width() <= 2 * dx || m_pageRect.height() <= 2 * dy)
        return m_pageRect;
    return m_pageRect.adjusted(dx, dy, -dx, -dy);
}

CCmnPageGeometry CCmnSceneWidget::PageGeometry()
{
    // The key holds every choice that changes the geometry: printer, orientation, paper (-1 for
    // the printer's default) and margin mode, 2 for full page, 1 for printer defaults and 0 for
    // custom; only custom margins store their four lengths.
    CGeometryKey key;
    key.printerName = ChosenPrinterName();
    key.orientation = m_nOrientation;
    key.paperSizeId = m_printParams.useDefaultPaper ? -1 : m_printParams.paperSizeId;
    const CCmnPrintMargins& margins = m_printParams.margins;
    key.marginsMode = margins.fullPage ? 2 : margins.usePrinterDefaults ? 1 : 0;
    if (key.marginsMode == 0)
    {
        key.lengths[0] = margins.left;
        key.lengths[1] = margins.top;
        key.lengths[2] = margins.right;
        key.lengths[3] = margins.bottom;
    }
    // A linear search; the cache holds at most g_maxCachedGeometries entries.
    for (const auto& entry : qAsConst(m_geometryCache))
        if (entry.first == key)
            return entry.second;

    const CCmnPageGeometry geometry =
        CCmnPrinterCatalogue::Instance().PageGeometry(key.printerName, m_printParams, m_nOrientation);
    // At the limit the oldest insertion is dropped, first in first out; a hit doesn't move its
    // entry, so a geometry used often still ages out.
    if (m_geometryCache.size() >= g_maxCachedGeometries)
        m_geometryCache.removeFirst();
    m_geometryCache.append({key, geometry});
    return geometry;
}

// ---- Scenes -----------------------------------------------------------------------

int CCmnSceneWidget::SceneSlot(ECmnSceneContextFlags flags)
{
    // Maps a context to one of four slots: 0 screen, 1 print, 2 preview, 3 save. Bits are tested
    // in that order, so a combination takes the first match: Print | Preview, value 3, gives slot
    // 1. A value with none of these bits gives -1, which every caller here treats as no slot.
    if (flags & CmnSceneContext_Screen)
        return 0;
    if (flags & CmnSceneContext_Print)
        return 1;
    if (flags & CmnSceneContext_Preview)
        return 2;
    if (flags & CmnSceneContext_Save)
        return 3;
    return -1;
}

void CCmnSceneWidget::SetScene(ECmnSceneContextFlags flags, QSharedPointer<CCmnGraphicsScene> scene)
{
    // An unknown context is ignored and the scene is not kept.
    const int slot = SceneSlot(flags);
    if (slot < 0)
        return;
    // One owner only: a parent object would delete the scene behind the shared
    // pointers' back.
    if (scene && scene->parent())
        scene->setParent(nullptr);
    // Replacing the screen scene while the view shows it detaches the view first, so the view
    // isn't left on a scene that overwriting the slot may free; setting the same scene again
    // leaves the view alone.
    if (slot == 0 && m_view && m_scenes[0] && m_view->scene() == m_scenes[0].data() && m_scenes[0] != scene)
        m_view->setScene(nullptr);
    m_scenes[slot] = scene;
}

QSharedPointer<CCmnGraphicsScene> CCmnSceneWidget::Scene(ECmnSceneContextFlags flags) const
{
    const int slot = SceneSlot(flags);
    return slot < 0 ? QSharedPointer<CCmnGraphicsScene>() : m_scenes[slot];
}

QSharedPointer<CCmnGraphicsScene> CCmnSceneWidget::AllocateScene(ECmnSceneContextFlags flags)
{
    const int slot = SceneSlot(flags);
    if (slot < 0)
        return QSharedPointer<CCmnGraphicsScene>();
    // The slot is emptied before the signal, so a scene found afterwards came from the host
    // through SetScene; otherwise a plain CCmnGraphicsScene is made.
    m_scenes[slot].reset();
    emit SignalAllocateScene(this, flags);
    if (!m_scenes[slot])
        m_scenes[slot] = QSharedPointer<CCmnGraphicsScene>(new CCmnGraphicsScene);
    QSharedPointer<CCmnGraphicsScene> scene = m_scenes[slot];

    // The scene rectangle is always the printable page at the origin; the white sheet under it is
    // the whole paper, margins included, on screen, and only the page for printing, preview and
    // saving. It is added before the host populates the scene, so items added later at the same z
    // value draw over it.
    scene->setSceneRect(m_pageRect);
    auto* paper = new QGraphicsRectItem(slot == 0 ? m_paperRect : m_pageRect);
    paper->setPen(Qt::NoPen);
    paper->setBrush(QBrush(Qt::white, Qt::SolidPattern));
    scene->addItem(paper);
    return scene;
}

void CCmnSceneWidget::ReleaseViewScene()
{
    // The view lets go before the pointer does, so it never shows a freed scene; the controls then
    // switch to their no-page state.
    if (m_scenes[0])
    {
        if (m_view)
            m_view->setScene(nullptr);
        m_scenes[0].reset();
    }
    UpdateControlStates();
}

void CCmnSceneWidget::Relayout()
{
    // Each call starts from no scene, so a populate that adds nothing leaves the commands disabled
    // instead of showing the old page.
    ReleaseViewScene();

    const CCmnPageGeometry geometry = PageGeometry();
    m_printerResolutionX = geometry.resolutionX;
    m_printerResolutionY = geometry.resolutionY;
    const int ownResolution = logicalDpiY();
    // Relates the page's resolution to this screen's: the view's scale times this factor is the
    // zoom shown to the user.
    m_scaleFactor = ownResolution > 0 && geometry.resolutionY > 0 ? geometry.resolutionY / ownResolution : 1.0;
    const double width = geometry.pageRect.width();
    const double height = geometry.pageRect.height();
    const QMarginsF& margins = geometry.margins;
    // The page sits at the origin and the paper extends past it by the margins: margins of left
    // 50, top 60, right 40 and bottom 30 around a 1000 by 1500 page give a paper rectangle at
    // (-50, -60) of 1090 by 1590.
    m_pageRect = QRectF(0.0, 0.0, width, height);
    m_paperRect = QRectF(-margins.left(), -margins.top(), width + margins.left() + margins.right(),
                         height + margins.top() + margins.bottom());

    const QSharedPointer<CCmnGraphicsScene> scene = AllocateScene(CmnSceneContext_Screen);
    // The count taken before populating includes the white sheet, so a host that adds nothing
    // leaves it unchanged.
    const int itemsBefore = scene->items().size();
    emit SignalPopulateScene(scene.data(), CmnSceneContext_Screen);
    if (scene->items().size() == itemsBefore)
    {
        // Nothing to show: every command stays disabled.
        m_scenes[0].reset();
        UpdateControlStates();
        return;
    }
    m_scenes[0] = scene;

    m_view->setScene(scene.data());
    // A fit mode is applied again to the new page; a free zoom keeps the view's transform.
    if (m_fFitting)
        Fit(false);
    UpdateZoomText();
    m_view->updateGeometry();
    UpdateControlStates();
}

// ---- Zoom and fit -----------------------------------------------------------------

void CCmnSceneWidget::Fit(bool fDoFit)
{
    // fDoFit forces a fit from a button; from a resize or relayout it fits only while a fit mode
    // is on. Both fits target the whole paper, margins included.
    if (!m_scenes[0] || !m_view || (!fDoFit && !m_fFitting))
        return;
    const QRectF target = m_paperRect;
    if (target.width() <= 0.0 || target.height() <= 0.0)
        return;

    // Mode 1 fits the width: a viewport 800 pixels wide on paper 5000 units wide gives a scale of
    // 0.16 on both axes, leaving the height to scroll.
    if (m_nZoomMode == 1)
    {
        const double scale = m_view->viewport()->width() / target.width();
        m_view->setTransform(QTransform::fromScale(scale, scale));
        // Chosen by the user: start at the top of the paper. A rectangle of the
        // viewport's height would scroll to its bottom margin instead.
        if (fDoFit && m_fFitting)
            m_view->ensureVisible(QRectF(target.left(), target.top(), 1.0, 1.0), 50, 50);
    }
    else
    {
        // Mode 2, and also mode 0 when a fit is forced, fits the whole paper keeping its
        // proportions.
        m_view->fitInView(target, Qt::KeepAspectRatio);
        if (m_nZoomMode == 2)
        {
            // One step of the scroll bar is one page.
            const int step = qRound(m_view->transform().mapRect(target).height());
            m_view->verticalScrollBar()->setSingleStep(step);
            m_view->verticalScrollBar()->setPageStep(step);
        }
    }
    // The zoom shown is the view's scale times m_scaleFactor: a scale of 0.16 with a factor of
    // 6.25 gives 1.0, shown as 100.0%.
    m_zoomFactor = m_view->transform().m11() * m_scaleFactor;
    UpdateZoomText();
}

void CCmnSceneWidget::UpdateZoomText()
{
    if (m_zoomFactorBox)
        m_zoomFactorBox->lineEdit()->setText(QString::asprintf("%.1f%%", m_zoomFactor * 100.0));
}

void CCmnSceneWidget::Zoom(double factor)
{
    // Any step zoom leaves fit mode and unchecks both fit buttons, then multiplies the current
    // scale; ZoomIn and ZoomOut use 1.1 and its reciprocal, so one of each returns to the same
    // factor up to rounding.
    Uncheck(m_fitPageButton);
    Uncheck(m_fitWidthButton);
    m_fFitting = false;
    m_nZoomMode = 0;
    m_zoomFactor *= factor;
    if (m_view)
        m_view->scale(factor, factor);
    UpdateZoomText();
}

void CCmnSceneWidget::Slot_resized_GraphicsView()
{
    // Keeps a fit mode in force as the view changes size; in free zoom Fit does nothing.
    Fit(false);
}

void CCmnSceneWidget::Slot_clicked_FitWidth(bool fChecked)
{
    if (SlotsBlocked())
        return;
    // Blocking here keeps Uncheck and Fit from re-entering the handlers.
    CCmnSlotBlocker blocker(this);
    // Fit width is chosen even when the click unchecks its button; only a checked click clears fit
    // page.
    if (fChecked)
        Uncheck(m_fitPageButton);
    m_nZoomMode = 1;
    m_fFitting = true;
    Fit(true);
}

void CCmnSceneWidget::Slot_clicked_FitPage(bool fChecked)
{
    if (SlotsBlocked())
        return;
    CCmnSlotBlocker blocker(this);
    if (fChecked)
        Uncheck(m_fitWidthButton);
    m_nZoomMode = 2;
    m_fFitting = true;
    Fit(true);
}

void CCmnSceneWidget::Slot_clicked_ZoomIn(bool)
{
    if (SlotsBlocked())
        return;
    CCmnSlotBlocker blocker(this);
    Zoom(1.1);
}

void CCmnSceneWidget::Slot_clicked_ZoomOut(bool)
{
    if (SlotsBlocked())
        return;
    CCmnSlotBlocker blocker(this);
    Zoom(1.0 / 1.1);
}

void CCmnSceneWidget::Slot_editingFinished_ZoomFactor()
{
    if (SlotsBlocked() || !m_zoomFactorBox)
        return;
    double value = 0;
    // When the typed text isn't read as a zoom, nothing changes.
    if (!m_typedZoom.Reads(window())
        || !m_typedZoom.ReadZoom(window(), m_zoomFactorBox->lineEdit(), Tr("Zoom"), &value))
        return;
    CCmnSlotBlocker blocker(this);
    m_fFitting = false;
    m_nZoomMode = 0;
    m_zoomFactor = value / 100.0;
    if (m_view)
    {
        // The transform is rebuilt from identity: 150 typed with a scale factor of 6.25 sets the
        // view's scale to 1.5 / 6.25 = 0.24.
        m_view->resetTransform();
        m_view->scale(m_zoomFactor / m_scaleFactor, m_zoomFactor / m_scaleFactor);
    }
    // The shortest text that reads back as the same number: 150 gives "150".
    char digits[32];
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof(digits), value);
    m_zoomFactorBox->lineEdit()->setText(
        QString::fromLatin1(digits, int(written.ptr - digits)) + QLatin1Char('%'));
    Uncheck(m_fitPageButton);
    Uncheck(m_fitWidthButton);
}

// ---- Orientation, printer, paper and margins ----------------------------------------

void CCmnSceneWidget::Slot_clicked_Landscape(bool fChecked)
{
    if (SlotsBlocked())
        return;
    CCmnSlotBlocker blocker(this);
    // Orientation changes only on a checked click, but the page is laid out again and the signal
    // emitted either way.
    if (fChecked)
        m_nOrientation = 1;
    Relayout();
    emit SignalOrientationChanged();
}

void CCmnSceneWidget::Slot_clicked_Portrait(bool fChecked)
{
    if (SlotsBlocked())
        return;
    CCmnSlotBlocker blocker(this);
    if (fChecked)
        m_nOrientation = 0;
    Relayout();
    emit SignalOrientationChanged();
}

void CCmnSceneWidget::Slot_currentIndexChanged_Printer(int index)
{
    if (SlotsBlocked())
        return;
    CCmnSlotBlocker blocker(this);
    // Combo index i from 1 on is printer i - 1; index 0, the Default item, or any index out of
    // range clears the name.
    if (index >= 1 && index <= m_printerNames.size())
        m_printParams.printerName = m_printerNames.at(index - 1);
    else
        m_printParams.printerName.clear();
    // Papers are refilled for the new printer before Relayout, since FillPaperSizes may switch to
    // default paper when the saved size isn't offered, and PageGeometry reads that choice.
    FillPaperSizes();
    Relayout();
    emit SignalPrintParamsChanged();
}

void CCmnSceneWidget::Slot_currentIndexChanged_PaperSize(int index)
{
    if (SlotsBlocked())
        return;
    CCmnSlotBlocker blocker(this);
    // Index 0 is the Default item and -1 means no selection; either way the default paper is used
    // and the stored paper id is kept.
    if (index <= 0 || !m_paperSizeBox)
    {
        m_printParams.useDefaultPaper = true;
    }
    else
    {
        m_printParams.paperSizeId = m_paperSizeBox->itemData(index).toInt();
        m_printParams.useDefaultPaper = false;
    }
    Relayout();
    emit SignalPrintParamsChanged();
}

QSizeF CCmnSceneWidget::Inches(const QSizeF& pixels) const
{
    // Converts page pixels to inches at the page's resolution: 4800 pixels at 600 dots per inch
    // are 8 inches. An unknown resolution gives an empty size.
    if (m_printerResolutionX <= 0.0 || m_printerResolutionY <= 0.0)
        return QSizeF();
    return QSizeF(pixels.width() / m_printerResolutionX, pixels.height() / m_printerResolutionY);
}

void CCmnSceneWidget::Slot_clicked_Margins(bool)
{
    if (SlotsBlocked())
        return;
    CCmnSlotBlocker blocker(this);
    // The dialog starts from the current margins; cancelling leaves them and the page as they
    // were.
    CCmnPrintMarginsDialog dialog(m_printParams.margins, this);
    CmnSetPageRoom(&dialog, PaperInches());
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_printParams.margins = dialog.Margins();
    Relayout();
    emit SignalPrintParamsChanged();
}

// ---- Output commands ----------------------------------------------------------------
// Saving, printing and the print preview render scenes of their own, allocated
// through AllocateScene and released when the command ends.

void CCmnSceneWidget::RenderScene(QPainter& painter, CCmnGraphicsScene* scene, bool fPrinter, const QRectF& source)
{
    if (fPrinter)
    {
        // On a printer or PDF the background is filled fully transparent, leaving the paper bare,
        // and antialiasing is turned on.
        painter.fillRect(painter.window(), QColor(255, 255, 255, 0));
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    }
    else
    {
        // An image has no paper under it: what the chart leaves free is white.
        painter.fillRect(painter.window(), Qt::white);
    }
    // An empty target means the painter's whole device; KeepAspectRatio keeps the source's
    // proportions within it. Without a scene only the background is drawn.
    if (scene)
        scene->render(&painter, QRectF(), source, Qt::KeepAspectRatio);
}

void CCmnSceneWidget::ReportSaveFailure(const QString& fileName, const QString& cause, bool fExisted)
{
    // The warning is built from the file name, the cause and whether the file existed before.
    CmnMessageBoxOk(QMessageBox::Warning, this, CmnAppDescriptor()->ApplicationName(),
                    CmnPlainMessageText(CmnSaveFailureMessage(fileName, cause, fExisted)));
}

bool CCmnSceneWidget::WritePdf(QIODevice* device, CCmnGraphicsScene* scene)
{
    // The configured printer gives paper, orientation, margins, resolution, the
    // creator and the title; the PDF writer writes into a device, so that a
    // file is replaced only once it was written whole.
    const std::unique_ptr<CCmnPrinter> printer(ConfiguredPrinter());
    // Without a printer nothing is written to the device.
    if (!printer)
        return false;
    QPdfWriter writer(device);
    writer.setCreator(printer->creator());
    writer.setTitle(printer->docName());
    writer.setResolution(printer->resolution());
    writer.setPageLayout(printer->pageLayout());
    QPainter painter;
    // A painter that cannot begin means the device would not take the PDF; end reports whether the
    // output was finished.
    if (!painter.begin(&writer))
        return false;
    RenderScene(painter, scene, true);
    return painter.end();
}

QString CCmnSceneWidget::SavePdf(CCmnSaveFile& file, CCmnGraphicsScene* scene)
{
    // Returns an empty string on success, else the cause for the warning.
    if (!file.Open())
        return file.FailureCause();
    if (!WritePdf(&file, scene))
    {
        // The cause is read before cancelWriting, which sets an error of its own on the file and
        // discards what was written, leaving an existing file as it was.
        const QString cause = file.FailureCause();
        file.cancelWriting();
        return cause;
    }
    return file.Commit() ? QString() : file.FailureCause();
}

QString CCmnSceneWidget::SavePostScript(CCmnSaveFile& file, CCmnGraphicsScene* scene)
{
    // The PDF is drawn into memory first, so a drawing failure returns before the target file is
    // opened.
    QBuffer pdf;
    if (!pdf.open(QIODevice::WriteOnly) || !WritePdf(&pdf, scene))
        return Tr("the chart could not be drawn");
    pdf.close();
    if (!file.Open())
        return file.FailureCause();
    QString title = CmnAppDescriptor()->ApplicationName();
    if (!OutputDocumentName().isEmpty())
        title += QStringLiteral(" - ") + OutputDocumentName();
    // An empty result means the conversion succeeded; otherwise a write error on the file takes
    // precedence over the conversion's message as the cause.
    const QString conversion = CmnConvertPdfToPostScript(pdf.data(), &file, title);
    if (!conversion.isEmpty())
    {
        const QString cause = file.error() != QFileDevice::NoError ? file.FailureCause()
                                                                     : CmnSaveFailureCause(0, conversion);
        file.cancelWriting();
        return cause;
    }
    return file.Commit() ? QString() : file.FailureCause();
}

QString CCmnSceneWidget::SaveImage(CCmnSaveFile& file, CCmnGraphicsScene* scene, bool* pfWritten)
{
    *pfWritten = false;
    // Success and a cancelled dialog both return an empty string; only success sets *pfWritten,
    // which tells them apart.
    CCmnSaveImageParamsDialog dialog(CCmnSaveImageParamsDialog::Quality, this);
    // An image holds the whole sheet, margins included, as the page looks printed: the
    // printable area alone would lose the half of a border line that lies on its edge.
    const QRectF sheet = m_paperRect.isEmpty() ? m_pageRect : m_paperRect;
    // The longer side is preset to 1024 pixels and the other left unpreset for the dialog to
    // complete from the ratio: a sheet 1190 wide by 842 high gives a ratio of about 1.41 and a
    // preset width of 1024. An empty sheet falls back to ratio 1, which presets the height.
    const double ratio = sheet.height() > 0.0 ? sheet.width() / sheet.height() : 1.0;
    dialog.m_aspectRatio = ratio;
    if (ratio > 1.0)
        dialog.m_width = 1024.0;
    else
        dialog.m_height = 1024.0;
    if (dialog.exec() != QDialog::Accepted)
        return QString();

    const int width = dialog.PixelWidth();
    const int height = dialog.PixelHeight();
    // The dialog keeps each side within its limits before it closes; an image the
    // memory cannot hold is still refused here instead of tried.
    const QString tooLarge = Tr("the picture would be too large; please choose a smaller size or resolution");
    // Four bytes a pixel for Format_RGB32, multiplied in 64 bits so the product cannot wrap before
    // the comparison.
    if (width < 1 || height < 1 || width > MaxImageSide || height > MaxImageSide
        || qint64(width) * qint64(height) * 4 > MaxImageBytes)
        return tooLarge;
    QImage image(width, height, QImage::Format_RGB32);
    // A null image means the memory could not be had, so it is reported as too large as well.
    if (image.isNull())
        return tooLarge;
    {
        QPainter painter;
        if (!painter.begin(&image))
            return tooLarge;
        RenderScene(painter, scene, false, sheet);
        painter.end();
    }

    // The image carries the resolution the user chose, so that it prints at the
    // size the dialog showed; set after drawing, which it would change.
    if (dialog.m_nResolution > 0)
    {
        // Dots per inch to dots per metre: 300 / 0.0254 rounds to 11811.
        const int dotsPerMeter = qRound(dialog.m_nResolution / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
    }

    // The file is opened only once the image is drawn, so a cancelled dialog or a refused size
    // never touches the target.
    if (!file.Open())
        return file.FailureCause();
    // The format follows the extension in lower case, so "photo.JPG" is written as jpg; the
    // quality is the dialog's value.
    QImageWriter writer(&file, CmnFileExtension(file.fileName()).toLower().toLatin1());
    writer.setQuality(dialog.m_nQuality);
    if (!writer.write(image))
    {
        const QString cause = file.error() != QFileDevice::NoError ? file.FailureCause()
                                                                     : CmnSaveFailureCause(0, writer.errorString());
        file.cancelWriting();
        return cause;
    }
    if (!file.Commit())
        return file.FailureCause();
    *pfWritten = true;
    return QString();
}

void CCmnSceneWidget::Save(const QList<CCmnFileType>& types)
{
    // Does nothing without a shown page or without file types. The first type's extension is the
    // default: the suggested name is the application name with its spaces removed plus that
    // extension, and the filters are joined with ";;" as the file dialog expects.
    if (!m_scenes[0] || types.isEmpty())
        return;
    const QString extension = types.first().extension;
    QString suggested = CmnAppDescriptor()->ApplicationName();
    suggested.remove(QLatin1Char(' '));
    suggested += QLatin1Char('.') + extension;
    QStringList filters;
    for (const CCmnFileType& type : types)
        filters.append(type.filter);
    const QString filter = filters.join(QStringLiteral(";;"));

    // The dialog adds the extension to a name typed without one before it asks
    // about replacing an existing file; a name that still has none is refused by
    // the check below rather than changed after that question.
    const QString fileName =
        CmnGetSaveFileName(this, Tr("Save %1").arg(m_documentNoun), suggested, filter, extension);
    if (fileName.isEmpty())
        return;
    const QString suffix = CmnFileExtension(fileName);
    if (!CmnCheckFileNameExtension(suffix, filter, this))
        return;

    // The saved scene is populated afresh for this file, apart from what the screen shows.
    const QSharedPointer<CCmnGraphicsScene> scene = AllocateScene(CmnSceneContext_Save);
    emit SignalPopulateScene(scene.data(), CmnSceneContext_Save);

    const QString lower = suffix.toLower();
    CCmnSaveFile file(fileName);
    bool fWritten = false;
    QString cause;
    // The suffix picks the writer, pdf and ps in any case, anything else as an image; an image
    // whose dialog was cancelled returns no cause and leaves fWritten false, so neither the
    // warning nor the offer to open appears.
    if (lower == QLatin1String("pdf"))
        fWritten = (cause = SavePdf(file, scene.data())).isEmpty();
    else if (lower == QLatin1String("ps"))
        fWritten = (cause = SavePostScript(file, scene.data())).isEmpty();
    else
        cause = SaveImage(file, scene.data(), &fWritten);
    // The save scene is released whatever the outcome.
    m_scenes[3].reset();

    if (!cause.isEmpty())
        ReportSaveFailure(fileName, cause, file.Existed());
    else if (fWritten)
        CmnOfferToOpenCreatedFile(this, fileName, 100, QPoint(-1, -1));
}

void CCmnSceneWidget::Slot_clicked_Save()
{
    // Offers PDF, PostScript and image types, with PDF as the default extension.
    Save(CmnSavePdfFileTypes() + CmnSavePostScriptFileTypes() + CmnSaveImageFileTypes());
}

void CCmnSceneWidget::Slot_clicked_SavePDF()
{
    // PDF is the default extension here, PostScript the alternative.
    Save(CmnSavePdfFileTypes() + CmnSavePostScriptFileTypes());
}

void CCmnSceneWidget::Slot_clicked_SaveImg()
{
    Save(CmnSaveImageFileTypes());
}

void CCmnSceneWidget::Slot_clicked_Print()
{
    // Nothing prints without a shown page. The print scene is populated before the dialog, so it
    // is ready when the user confirms.
    if (!m_scenes[0])
        return;
    const QSharedPointer<CCmnGraphicsScene> scene = AllocateScene(CmnSceneContext_Print);
    emit SignalPopulateScene(scene.data(), CmnSceneContext_Print);
    const std::unique_ptr<CCmnPrinter> printer(ConfiguredPrinter());

    int result = QDialog::Rejected;
    const QString title = Tr("Print %1").arg(m_documentNoun);
    // PlatformPrintButton wins when both print flags are set; with no printer or neither flag,
    // result stays Rejected and nothing prints.
    if (printer && (m_options.flags & CCmnSceneWidgetOptions::PlatformPrintButton))
    {
        CCmnPrintDialog dialog(printer.get(), this);
        dialog.setWindowTitle(title);
        result = dialog.exec();
    }
    else if (printer && (m_options.flags & CCmnSceneWidgetOptions::PrintButton))
    {
        CCmnScenePrintDialog dialog(printer.get(), this);
        dialog.setWindowTitle(title);
        result = dialog.exec();
    }
    if (result == QDialog::Accepted)
    {
        // A PDF-only printer prints into a file the user names; any other printer gets the scene
        // directly, with failures reported by PrintOn.
        if (IsPdfOnly(*printer))
            PrintToPdf(scene.data());
        else
            PrintOn(*printer, scene.data());
    }
    // The print scene is released after the dialog, printed or not.
    m_scenes[1].reset();
}

bool CCmnSceneWidget::IsPdfOnly(const QPrinter& printer)
{
    // The toolkit's printer where no printer is installed: PDF into no file yet.
    return printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty();
}

void CCmnSceneWidget::PrintToPdf(CCmnGraphicsScene* scene)
{
    QString suggested = OutputDocumentName();
    // The base name drops the last suffix, and then the spaces go: "My Chart.xml" becomes
    // "MyChart", suggested as "MyChart.pdf"; without a document name the application name stands
    // in.
    suggested = suggested.isEmpty() ? CmnAppDescriptor()->ApplicationName() : QFileInfo(suggested).completeBaseName();
    suggested.remove(QLatin1Char(' '));
    const QString fileName = CmnGetSaveFileName(this, Tr("Print %1 to a PDF File").arg(m_documentNoun),
                                                suggested + QStringLiteral(".pdf"),
                                                CmnSavePdfFileTypes().first().filter, QStringLiteral("pdf"));
    if (fileName.isEmpty())
        return;
    CCmnSaveFile file(fileName);
    const QString cause = SavePdf(file, scene);
    if (!cause.isEmpty())
        ReportSaveFailure(fileName, cause, file.Existed());
    else
        CmnOfferToOpenCreatedFile(this, fileName, 100, QPoint(-1, -1));
}

void CCmnSceneWidget::PrintOn(QPrinter& printer, CCmnGraphicsScene* scene)
{
    QPainter painter;
    // Success needs the painter to begin and end and the printer not to be in its error state
    // afterwards.
    bool fOk = painter.begin(&printer);
    if (fOk)
    {
        RenderScene(painter, scene, true);
        fOk = painter.end() && printer.printerState() != QPrinter::Error;
    }
    if (fOk)
        return;
    // Say why, as far as the system tells: the printer refused the job, or the file
    // a printer writes into could not be written.
    const QString what = Tr("The %1 could not be printed.").arg(m_documentNoun.toLower());
    QString why;
    // The reason follows the printer's kind: a set output file means the file write failed, a
    // named printer means the job was refused, otherwise no printer was ready.
    if (!printer.outputFileName().isEmpty())
        why = Tr("The file '%1' could not be written.").arg(QDir::toNativeSeparators(printer.outputFileName()));
    else if (!printer.printerName().isEmpty())
        why = Tr("The printer '%1' did not accept the job: it may be switched off, out of paper or no longer "
                 "installed.")
                  .arg(printer.printerName());
    else
        why = Tr("No printer is ready to print.");
    CmnMessageBoxOk(QMessageBox::Warning, this, CmnAppDescriptor()->ApplicationName(),
                    CmnPlainMessageText(what + QStringLiteral("\n\n") + why));
}

void CCmnSceneWidget::Slot_clicked_PrintPreview()
{
    if (!m_scenes[0])
        return;
    // With PreviewPreparesPrint a print scene is populated alongside the preview, so printing from
    // inside the preview can render it.
    const bool fPrintScene = (m_options.flags & CCmnSceneWidgetOptions::PreviewPreparesPrint) != 0;
    // Cleared before populating, so a warning left from an earlier preview isn't shown again.
    m_previewWarning.clear();
    const QSharedPointer<CCmnGraphicsScene> scene = AllocateScene(CmnSceneContext_Preview);
    const int itemsBefore = scene->items().size();
    emit SignalPopulateScene(scene.data(), CmnSceneContext_Preview);
    // Only the preview scene decides whether the dialog opens; one the host left empty opens
    // nothing.
    const bool fFilled = scene->items().size() != itemsBefore;
    if (fPrintScene)
    {
        const QSharedPointer<CCmnGraphicsScene> printScene = AllocateScene(CmnSceneContext_Print);
        emit SignalPopulateScene(printScene.data(), CmnSceneContext_Print);
    }

    if (fFilled)
    {
        const std::unique_ptr<CCmnPrinter> printer(ConfiguredPrinter());
        if (printer)
        {
            // The dialog gets the PrintButton bit of the flags as an int and asks for pages
            // through Slot_paintRequested_printPreview whenever it draws.
            CCmnPrintPreviewDialogEx dialog(int(m_options.flags & CCmnSceneWidgetOptions::PrintButton),
                                            printer.get(), this);
            dialog.setWindowTitle(Tr("Print Preview %1").arg(m_documentNoun));
            dialog.SetDocName(OutputDocumentName());
            dialog.SetWarning(m_previewWarning);
            connect(&dialog, &CCmnPrintPreviewDialogEx::paintRequested, this,
                    &CCmnSceneWidget::Slot_paintRequested_printPreview);
            dialog.exec();
        }
    }
    // Both scenes are released when the dialog closes, or at once when nothing was previewed.
    m_scenes[2].reset();
    if (fPrintScene)
        m_scenes[1].reset();
}

void CCmnSceneWidget::Slot_triggered_Print()
{
    // The combined print control's command takes the same path as the print button.
    Slot_clicked_Print();
}

void CCmnSceneWidget::Slot_triggered_PrintPreview()
{
    // The combined control's preview command takes the same path as the preview button.
    Slot_clicked_PrintPreview();
}

void CCmnSceneWidget::Slot_paintRequested_printPreview(QPrinter* printer)
{
    if (!printer)
        return;
    // Printing from inside the preview goes to the real printer and, when the
    // host prepared one, renders the scene meant for it.
    const bool fPrintScene = !CmnIsPreviewPrinter(printer)
                             && (m_options.flags & CCmnSceneWidgetOptions::PreviewPreparesPrint) && m_scenes[1];
    CCmnGraphicsScene* scene = fPrintScene ? m_scenes[1].data() : m_scenes[2].data();
    if (!scene)
        return;
    if (!CmnIsPreviewPrinter(printer))
    {
        // Real printing goes through PrintOn, so a failed job is reported.
        PrintOn(*printer, scene);
        return;
    }
    QPainter painter;
    // Drawing into the preview printer reports nothing when it fails.
    if (!painter.begin(printer))
        return;
    RenderScene(painter, scene, true);
    painter.end();
}
