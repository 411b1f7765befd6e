/*
 * Builds the print preview window: a toolbar of action groups (fit, zoom, orientation, navigation,
 * view mode, printer) over a CCmnPrintPreviewWidgetEx, with a warning bar above it; the feature
 * flags decide which of the optional groups exist. The widget's paintRequested is passed on as the
 * dialog's own, so the owner paints the job, and previewChanged refreshes the page number, page
 * count and zoom text. Fitting counts as on while the fit group is exclusive with one of its
 * actions checked; zooming by hand turns it off. Print either runs a print dialog on the real
 * printer or, for PDF or PostScript output, asks for a file name and prints through a temporary
 * file that then replaces the chosen file.
 */
#include "common/printing/CmnPrintPreviewDialog.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QStyle>
#include <QTemporaryFile>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include <charconv>
#include <cmath>

#include "common/printing/CmnPrintDialog.h"
#include "common/printing/CmnPrintPreviewWidget.h"
#include "common/printing/CmnPrintPreviewZoomFactorValidator.h"
#include "common/printing/CmnScenePrintDialog.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnFileName.h"
#include "common/text/CmnSaveFailure.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnDialogRunner.h"
#include "common/widgets/CmnToolkitDialogFit.h"
#include "common/widgets/CmnFileDialog.h"
#include "common/widgets/CmnFileFunctionsUi.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnLineEdit.h"
#include "common/widgets/CmnMessageBox.h"
#include "common/widgets/CmnToolBar.h"
#include "common/widgets/CmnWidget.h"
#include "common/widgets/CmnWidgetHelpers.h"
#include "common/widgets/CmnWindowPlacement.h"

namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("CmnPrintPreviewDialog", text);
}
}

// The printer is not owned; every page setup, print dialog and file export works on it.
CCmnPrintPreviewDialogEx::CCmnPrintPreviewDialogEx(int featureFlags, QPrinter* printer, QWidget* parent,
                                                   Qt::WindowFlags flags)
    : CCmnDialog(parent, flags)
    , m_nFeatures(featureFlags)
    , m_printer(printer)
{
    m_preview = new CCmnPrintPreviewWidgetEx(printer, this);
    // Signal to signal, so the owner's slot paints the preview without knowing the widget.
    connect(m_preview, &CCmnPrintPreviewWidgetEx::paintRequested, this, &CCmnPrintPreviewDialogEx::paintRequested);
    connect(m_preview, &CCmnPrintPreviewWidgetEx::previewChanged, this,
            &CCmnPrintPreviewDialogEx::Slot_previewChanged_PreviewWidget);

    // Actions.
    if (m_nFeatures & Navigation)
    {
        // Not exclusive: the page actions are plain buttons, not choices.
        m_navGroup = new QActionGroup(this);
        m_navGroup->setExclusive(false);
        m_nextPage = MakeAction(m_navGroup, Tr("Next page"), "go-next");
        m_prevPage = MakeAction(m_navGroup, Tr("Previous page"), "go-previous");
        m_firstPage = MakeAction(m_navGroup, Tr("First page"), "go-first");
        m_lastPage = MakeAction(m_navGroup, Tr("Last page"), "go-last");
        connect(m_navGroup, &QActionGroup::triggered, this, &CCmnPrintPreviewDialogEx::Slot_triggered_NavGroup);
    }
    // A new action group is exclusive, so fit page, checked here, is the initial fit and
    // IsFitting() starts true.
    m_fitGroup = new QActionGroup(this);
    m_fitWidth = MakeAction(m_fitGroup, Tr("Fit width"), "fit-width");
    m_fitPage = MakeAction(m_fitGroup, Tr("Fit page"), "fit-page");
    m_fitWidth->setObjectName(QStringLiteral("m_pAction_FitWidth"));
    m_fitPage->setObjectName(QStringLiteral("m_pAction_FitPage"));
    m_fitWidth->setCheckable(true);
    m_fitPage->setCheckable(true);
    m_fitPage->setChecked(true);
    connect(m_fitGroup, &QActionGroup::triggered, this, &CCmnPrintPreviewDialogEx::Slot_triggered_FitGroup);

    // Nothing is connected to these actions: zoom steps come from the tool buttons' clicked
    // signal, set up below, which fires on each auto-repeat.
    m_zoomGroup = new QActionGroup(this);
    m_zoomIn = MakeAction(m_zoomGroup, Tr("Zoom in"), "zoom-in");
    m_zoomOut = MakeAction(m_zoomGroup, Tr("Zoom out"), "zoom-out");

    if (m_nFeatures & Orientation)
    {
        m_orientationGroup = new QActionGroup(this);
        m_portrait = MakeAction(m_orientationGroup, Tr("Portrait"), "layout-portrait");
        m_landscape = MakeAction(m_orientationGroup, Tr("Landscape"), "layout-landscape");
        m_portrait->setCheckable(true);
        m_landscape->setCheckable(true);
        // The checked orientation follows the printer's current page layout.
        const bool fLandscape = printer->pageLayout().orientation() == QPageLayout::Landscape;
        (fLandscape ? m_landscape : m_portrait)->setChecked(true);
        connect(m_portrait, &QAction::triggered, this, &CCmnPrintPreviewDialogEx::Slot_triggered_OrientationPortrait);
        connect(m_landscape, &QAction::triggered, this,
                &CCmnPrintPreviewDialogEx::Slot_triggered_OrientationLandscape);
    }
    if (m_nFeatures & ViewModes)
    {
        m_modeGroup = new QActionGroup(this);
        m_single = MakeAction(m_modeGroup, Tr("Show single page"), "view-page-one");
        m_facing = MakeAction(m_modeGroup, Tr("Show facing pages"), "view-page-sided");
        m_overview = MakeAction(m_modeGroup, Tr("Show overview of all pages"), "view-page-multi");
        m_single->setObjectName(QStringLiteral("m_pAction_ModeSingle"));
        m_facing->setObjectName(QStringLiteral("m_pAction_ModeFacing"));
        m_overview->setObjectName(QStringLiteral("m_pAction_ModeOverview"));
        for (QAction* action : {m_single, m_facing, m_overview})
            action->setCheckable(true);
        m_single->setChecked(true);
        connect(m_modeGroup, &QActionGroup::triggered, this, &CCmnPrintPreviewDialogEx::Slot_triggered_ModeGroup);
    }
    m_printerGroup = new QActionGroup(this);
    // Print, page setup and close are separate commands, so none unchecks another.
    m_printerGroup->setExclusive(false);
    m_print = MakeAction(m_printerGroup, Tr("Print"), "print");
    if (m_nFeatures & PageSetup)
        m_pageSetup = MakeAction(m_printerGroup, Tr("Page setup"), "page-setup");
    m_close = new QAction(Tr("Close"), this);
    m_printerGroup->addAction(m_close);
    connect(m_print, &QAction::triggered, this, &CCmnPrintPreviewDialogEx::Slot_triggered_PrinterPrint);
    if (m_pageSetup)
        connect(m_pageSetup, &QAction::triggered, this, &CCmnPrintPreviewDialogEx::Slot_triggered_PrinterPageSetup);
    // Closing is a rejection, so the caller can tell it apart from a print that was done.
    connect(m_close, &QAction::triggered, this, &QDialog::reject);

    // Page number and count.
    QWidget* pageNumberWidget = nullptr;
    if (m_nFeatures & Navigation)
    {
        m_pageNumber = new CCmnLineEdit(this);
        m_pageNumber->setContextMenuPolicy(Qt::NoContextMenu);
        m_pageNumber->setAlignment(Qt::AlignRight);
        m_pageNumber->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // Shown and read as the page count is written.
        m_pageNumber->setLocale(QLocale::c());
        m_pageNumber->setToolTip(Tr("Page"));
        m_pageCount = new CCmnLabel(this);
        connect(m_pageNumber, &QLineEdit::editingFinished, this,
                &CCmnPrintPreviewDialogEx::Slot_editingFinished_PageNum);
        pageNumberWidget = new CCmnWidget(this);
        auto* form = new QFormLayout(pageNumberWidget);
        form->setContentsMargins(0, 0, 0, 0);
        form->setLabelAlignment(Qt::AlignVCenter);
        form->addRow(m_pageNumber, m_pageCount);
        // Fixing the minimum sizes keeps the form from squeezing them; UpdatePageCount then sets
        // the number field's width.
        m_pageNumber->setMinimumSize(m_pageNumber->minimumSizeHint());
        m_pageCount->setMinimumSize(m_pageCount->minimumSizeHint());
    }

    m_zoomBox = CmnMakeZoomFactorComboBox(this);
    m_zoomBox->setToolTip(Tr("Zoom"));
    connect(m_zoomBox->lineEdit(), &QLineEdit::editingFinished, this,
            &CCmnPrintPreviewDialogEx::Slot_editingFinished_ZoomFactor);
    // Choosing a preset from the list ends in the same slot as typing a value.
    connect(m_zoomBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CCmnPrintPreviewDialogEx::Slot_editingFinished_ZoomFactor);

    // Tool bar and window.
    auto* mainWindow = new CCmnPrintPreviewMainWindow(this);
    m_toolBar = new CCmnToolBar(mainWindow);
    m_toolBar->addAction(m_fitWidth);
    m_toolBar->addAction(m_fitPage);
    m_toolBar->addSeparator();
    m_toolBar->addWidget(m_zoomBox);
    m_toolBar->addAction(m_zoomOut);
    m_toolBar->addAction(m_zoomIn);
    if (m_nFeatures & Orientation)
    {
        m_toolBar->addSeparator();
        m_toolBar->addAction(m_portrait);
        m_toolBar->addAction(m_landscape);
    }
    if (m_nFeatures & Navigation)
    {
        m_toolBar->addSeparator();
        m_toolBar->addAction(m_firstPage);
        m_toolBar->addAction(m_prevPage);
        m_toolBar->addWidget(pageNumberWidget);
        m_toolBar->addAction(m_nextPage);
        m_toolBar->addAction(m_lastPage);
    }
    if (m_nFeatures & ViewModes)
    {
        m_toolBar->addSeparator();
        m_toolBar->addAction(m_single);
        m_toolBar->addAction(m_facing);
        m_toolBar->addAction(m_overview);
    }
    m_toolBar->addSeparator();
    if (m_pageSetup)
        m_toolBar->addAction(m_pageSetup);
    m_toolBar->addAction(m_print);
    m_toolBar->addAction(m_close);

    // Zoom steps repeat while the button is held.
    m_zoomInButton = qobject_cast<QToolButton*>(m_toolBar->widgetForAction(m_zoomIn));
    m_zoomOutButton = qobject_cast<QToolButton*>(m_toolBar->widgetForAction(m_zoomOut));
    for (QToolButton* button : {m_zoomInButton, m_zoomOutButton})
    {
        if (!button)
            continue;
        button->setAutoRepeat(true);
        // 200 ms before the first repeat and between repeats.
        button->setAutoRepeatDelay(200);
        button->setAutoRepeatInterval(200);
    }
    if (m_zoomInButton)
        connect(m_zoomInButton, &QToolButton::clicked, this, &CCmnPrintPreviewDialogEx::Slot_clicked_ZoomIn);
    if (m_zoomOutButton)
        connect(m_zoomOutButton, &QToolButton::clicked, this, &CCmnPrintPreviewDialogEx::Slot_clicked_ZoomOut);

    mainWindow->addToolBar(m_toolBar);
    mainWindow->setCentralWidget(m_preview);
    // The warning bar, hidden until there is something to say about the pages.
    m_warningBar = new CCmnWidget(this);
    m_warningBar->setObjectName(QStringLiteral("m_warningBar"));
    auto* warningLayout = new QHBoxLayout(m_warningBar);
    auto* warningIcon = new CCmnLabel(m_warningBar);
    // The warning icon takes the style's small icon size.
    const int iconSide = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    warningIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(iconSide));
    m_warning = new CCmnLabel(m_warningBar);
    m_warning->setObjectName(QStringLiteral("m_warningLabel"));
    m_warning->setWordWrap(true);
    // Selectable, so that the warning text can be copied.
    m_warning->setTextInteractionFlags(Qt::TextSelectableByMouse);
    warningLayout->addWidget(warningIcon, 0, Qt::AlignTop);
    warningLayout->addWidget(m_warning, 1);
    m_warningBar->setVisible(false);

    // Without margins or spacing the warning bar sits flush on the toolbar window, and stretch 1
    // gives the window all spare height.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_warningBar);
    layout->addWidget(mainWindow, 1);

    // With the document name "Report" the title reads "Print Preview: Report"; with no name it is
    // just "Print Preview".
    QString title = Tr("Print Preview");
    if (!printer->docName().isEmpty())
        title += QStringLiteral(": ") + printer->docName();
    setWindowTitle(title);

    // Page setup applies to a valid printer printing natively; for PDF or PostScript file output
    // it stays disabled.
    if (m_pageSetup && (!printer->isValid() || printer->outputFormat() != QPrinter::NativeFormat))
        m_pageSetup->setEnabled(false);

    m_preview->setFocus();
    // The window's geometry is remembered under "printpreviewdialog", with 0.75 as the default
    // size fraction.
    SetWindowPlacement(CCmnWindowPlacement().RememberGeometry(QStringLiteral("printpreviewdialog"))
                           .SetDefaultSizeFraction(0.75));
}

CCmnPrintPreviewDialogEx::~CCmnPrintPreviewDialogEx()
{
    // A box that keeps a typed text loses the keyboard as its window goes: that is no
    // text to read.
    m_zoomBox->lineEdit()->disconnect(this);
    if (m_pageNumber)
        m_pageNumber->disconnect(this);
}

// An empty text hides the bar, any other text shows it.
void CCmnPrintPreviewDialogEx::SetWarning(const QString& text)
{
    m_warning->setText(text);
    m_warningBar->setVisible(!text.isEmpty());
}

// The icon name picks a resource, for example "zoom-in" gives ":/cmn/toolbuttons/zoom-in"; the
// action is a child of the dialog.
QAction* CCmnPrintPreviewDialogEx::MakeAction(QActionGroup* group, const QString& text, const char* icon)
{
    auto* action = new QAction(text, this);
    action->setIcon(CmnToolButtonIcon(QStringLiteral(":/cmn/toolbuttons/") + QLatin1String(icon)));
    group->addAction(action);
    return action;
}

// Matches the displayed text, which is translated, so callers must pass the same translated text;
// the first match wins, and null comes back when none matches.
QAction* CCmnPrintPreviewDialogEx::Action(const QString& text) const
{
    for (QAction* action : findChildren<QAction*>())
        if (action->text() == text)
            return action;
    return nullptr;
}

void CCmnPrintPreviewDialogEx::SetDocName(const QString& name)
{
    m_preview->SetDocName(name);
}

// The unique connection keeps repeated calls from painting the document twice; a later document
// replaces the earlier one.
void CCmnPrintPreviewDialogEx::SetTextDocument(QTextDocument* document)
{
    m_textDocument = document;
    connect(this, &CCmnPrintPreviewDialogEx::paintRequested, this,
            &CCmnPrintPreviewDialogEx::Slot_paintRequested_printPreviewTextDocument, Qt::UniqueConnection);
}

void CCmnPrintPreviewDialogEx::setVisible(bool fVisible)
{
    // The preview is built once, on the first show, unless the widget has already built it.
    if (fVisible && !m_fInitialised)
    {
        m_fInitialised = true;
        if (!m_preview->IsInitialised())
            m_preview->UpdatePreview();
        m_preview->updateGeometry();
    }
    CCmnDialog::setVisible(fVisible);
}

void CCmnPrintPreviewDialogEx::done(int result)
{
    CCmnDialog::done(result);
}

// ---- States --------------------------------------------------------------------------------

bool CCmnPrintPreviewDialogEx::IsFitting() const
{
    // The group is exclusive only while fitting; SetFitting(false) makes it non-exclusive to
    // uncheck both actions.
    return m_fitGroup->isExclusive() && (m_fitWidth->isChecked() || m_fitPage->isChecked());
}

void CCmnPrintPreviewDialogEx::SetFitting(bool fOn)
{
    if (IsFitting() == fOn)
        return;
    // Turning fitting off unchecks both fit actions, leaving neither shown as the current fit.
    if (!fOn)
    {
        m_fitGroup->setExclusive(false);
        m_fitWidth->setChecked(false);
        m_fitPage->setChecked(false);
        return;
    }
    m_fitGroup->setExclusive(true);
    // After a click on Fit width in the non-exclusive group that action is already checked and is
    // kept; after fitting was switched off both are unchecked, so Fit page is taken.
    QAction* wanted = m_fitWidth->isChecked() ? m_fitWidth : m_fitPage;
    wanted->setChecked(true);
    // Re-adding a checked action makes the group take it as its checked one.
    if (m_fitGroup->checkedAction() != wanted)
    {
        m_fitGroup->removeAction(wanted);
        m_fitGroup->addAction(wanted);
    }
}

void CCmnPrintPreviewDialogEx::UpdateZoomText()
{
    // A factor of 1.25 shows as "125.0%".
    m_zoomBox->lineEdit()->setText(QString::asprintf("%.1f%%", m_preview->ZoomFactor() * 100.0));
}

void CCmnPrintPreviewDialogEx::UpdatePageCount()
{
    if (!m_pageCount || !m_pageNumber)
        return;
    const int count = m_preview->PageCount();
    m_pageCount->setText(Tr("/ %1").arg(count));
    // 123 pages give 3 digits, so the width of "888" is added to the field's minimum width.
    const int digits = QString::number(count).size();
    const int extra = m_pageNumber->fontMetrics().horizontalAdvance(QString(digits, QLatin1Char('8')));
    m_pageNumber->setFixedWidth(m_pageNumber->minimumSizeHint().width() + extra);
}

void CCmnPrintPreviewDialogEx::UpdateNavigation()
{
    if (!(m_nFeatures & Navigation))
        return;
    // Pages count from 1: on page 5 of 5, next and last are off and first and previous are on;
    // with 1 page all four are off.
    const int current = m_preview->CurrentPage();
    const int count = m_preview->PageCount();
    m_nextPage->setEnabled(current < count);
    m_lastPage->setEnabled(current < count);
    m_firstPage->setEnabled(current > 1);
    m_prevPage->setEnabled(current > 1);
    m_pageNumber->setText(QString::number(current));
}

// ---- Slots ------------------------------------------------------------------------------------

void CCmnPrintPreviewDialogEx::Slot_previewChanged_PreviewWidget()
{
    UpdateNavigation();
    UpdatePageCount();
    UpdateZoomText();
}

void CCmnPrintPreviewDialogEx::Slot_triggered_FitGroup(QAction* action)
{
    SetFitting(true);
    // Fit page fits the whole page in the view; Fit width fits only its width.
    m_preview->SetZoomMode(action == m_fitPage ? CCmnPrintPreviewWidgetEx::FitInView
                                               : CCmnPrintPreviewWidgetEx::FitToWidth);
}

void CCmnPrintPreviewDialogEx::Slot_clicked_ZoomIn()
{
    SetFitting(false);
    // Each click, and each auto-repeat while the button is held, scales by 1.1.
    m_preview->ZoomIn(1.1);
    UpdateZoomText();
}

void CCmnPrintPreviewDialogEx::Slot_clicked_ZoomOut()
{
    SetFitting(false);
    m_preview->ZoomOut(1.1);
    UpdateZoomText();
}

void CCmnPrintPreviewDialogEx::Slot_editingFinished_ZoomFactor()
{
    double value = 0;
    // Nothing changes when m_typed refuses to read now or when the text does not give a zoom.
    if (!m_typed.Reads(this) || !m_typed.ReadZoom(this, m_zoomBox->lineEdit(), Tr("Zoom"), &value))
        return;
    // The box shows percent, the widget takes a factor: 150 becomes 1.5.
    m_preview->SetZoomFactor(value / 100.0);
    // The shortest text that reads back as the same number: 250 gives "250".
    char digits[32];
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof(digits), value);
    // 87.5 comes back as "87.5%".
    m_zoomBox->lineEdit()->setText(QString::fromLatin1(digits, int(written.ptr - digits)) + QLatin1Char('%'));
    // A typed zoom ends fitting, so the fit actions show unchecked.
    SetFitting(false);
}

void CCmnPrintPreviewDialogEx::Slot_editingFinished_PageNum()
{
    if (!m_pageNumber || !m_typed.Reads(this))
        return;
    double page = 0;
    // The range is 1 to the page count, raised to at least 1, so an empty preview still accepts
    // page 1.
    if (m_typed.Read(this, m_pageNumber->text(), m_pageNumber, Tr("Page"), true, 1, qMax(1, m_preview->PageCount()),
                     &page))
        m_preview->SetCurrentPage(int(page));
}

void CCmnPrintPreviewDialogEx::Slot_triggered_NavGroup(QAction* action)
{
    const int current = m_preview->CurrentPage();
    // UpdateNavigation disables the actions that would move past either end, so they are not
    // offered there.
    if (action == m_prevPage)
        m_preview->SetCurrentPage(current - 1);
    else if (action == m_nextPage)
        m_preview->SetCurrentPage(current + 1);
    else if (action == m_firstPage)
        m_preview->SetCurrentPage(1);
    else if (action == m_lastPage)
        m_preview->SetCurrentPage(m_preview->PageCount());
    UpdateNavigation();
}

void CCmnPrintPreviewDialogEx::Slot_triggered_ModeGroup(QAction* action)
{
    const bool fOverview = action == m_overview;
    // The overview shows every page at once, so fitting and page navigation are switched off while
    // it is shown.
    if (fOverview)
    {
        m_preview->SetViewMode(CCmnPrintPreviewWidgetEx::AllPages);
        SetFitting(false);
    }
    else
    {
        m_preview->SetViewMode(action == m_facing ? CCmnPrintPreviewWidgetEx::FacingPages
                                                  : CCmnPrintPreviewWidgetEx::SinglePage);
    }
    m_fitGroup->setEnabled(!fOverview);
    if (m_nFeatures & Navigation)
    {
        m_navGroup->setEnabled(!fOverview);
        m_pageNumber->setEnabled(!fOverview);
        m_pageCount->setEnabled(!fOverview);
    }
    // Going back to one page or to facing pages turns fitting on again in both the actions and the
    // widget.
    if (!fOverview)
    {
        SetFitting(true);
        m_preview->SetFitting(true);
        m_preview->Fit(false);
    }
}

void CCmnPrintPreviewDialogEx::Slot_triggered_OrientationPortrait(bool)
{
    // 0 stands for portrait and 1 for landscape.
    m_preview->SetOrientation(0);
}

void CCmnPrintPreviewDialogEx::Slot_triggered_OrientationLandscape(bool)
{
    m_preview->SetOrientation(1);
}

void CCmnPrintPreviewDialogEx::Slot_triggered_PrinterPageSetup()
{
    // The page setup changes the real printer; on Cancel the preview is left as it is.
    QPageSetupDialog dialog(m_printer, this);
    CmnFitToolkitDialog(&dialog);
    if (CmnExecDialog(&dialog) != QDialog::Accepted)
        return;
    if (m_nFeatures & Orientation)
    {
        // The checked orientation and the preview follow the layout chosen in the dialog.
        const bool fLandscape = m_printer->pageLayout().orientation() == QPageLayout::Landscape;
        (fLandscape ? m_landscape : m_portrait)->setChecked(true);
        m_preview->SetOrientation(fLandscape ? 1 : 0);
    }
    else
    {
        // Without orientation actions the preview is rebuilt from the changed printer.
        m_preview->UpdatePreview();
    }
}

void CCmnPrintPreviewDialogEx::Slot_triggered_PrinterPrint()
{
    // Native output goes to a print dialog on the real printer; once the user accepts it, the
    // pages are printed and the preview closes.
    if (m_printer->outputFormat() == QPrinter::NativeFormat)
    {
        int result;
        if (m_nFeatures & ScenePrintDialog)
        {
            CCmnScenePrintDialog dialog(m_printer, this);
            result = dialog.exec();
        }
        else
        {
            CCmnPrintDialog dialog(m_printer, this);
            result = dialog.exec();
        }
        if (result == QDialog::Accepted)
        {
            m_preview->print();
            accept();
        }
        return;
    }

    // Any output format other than PDF is exported as PostScript.
    const bool fPdf = m_printer->outputFormat() == QPrinter::PdfFormat;
    const QString caption = fPdf ? Tr("Export to PDF") : Tr("Export to PostScript");
    const QString suffix = fPdf ? QStringLiteral(".pdf") : QStringLiteral(".ps");
    // The dialog adds the suffix to a name typed without one before it asks
    // about replacing a file; the name it gives is the one it asked about.
    const QString fileName = CmnGetSaveFileName(this, caption, m_printer->outputFileName(),
                                                QLatin1Char('*') + suffix, suffix.mid(1));
    // Cancel goes back to the preview: nothing was printed.
    if (fileName.isEmpty())
        return;
    const QString cause = PrintToFile(fileName);
    // A non-empty cause means the export failed.
    if (!cause.isEmpty())
    {
        // The preview stays open, so that the user can choose another name.
        CmnMessageBoxOk(QMessageBox::Warning, this, CmnAppDescriptor()->ApplicationName(),
                        CmnPlainMessageText(CmnSaveFailureMessage(fileName, cause, CmnSaveTargetExists(fileName))));
        return;
    }
    // The preview closes before the user is offered the new file.
    accept();
    CmnOfferToOpenCreatedFile(this, fileName, 100, QPoint(-1, -1));
}

// The empty text means success; otherwise the text gives the reason for the failure.
QString CCmnPrintPreviewDialogEx::PrintToFile(const QString& fileName)
{
    // The printer writes its file itself and says nothing of why it could not; it
    // writes into a temporary file instead, which then replaces the chosen file
    // whole, so that a file that cannot be written is named with the reason and an
    // existing one is left as it was.
    CCmnSaveFile file(fileName);
    if (!file.Open())
        return file.FailureCause();
    // QTemporaryFile replaces the XXXXXX with a unique part, and it deletes the file when it goes
    // out of scope.
    QTemporaryFile printed(QDir::tempPath() + QStringLiteral("/vorlin-print-XXXXXX"));
    if (!printed.open())
    {
        file.cancelWriting();
        return CmnSaveFailureCause(0, printed.errorString());
    }
    m_printer->setOutputFileName(printed.fileName());
    m_preview->print();
    const bool fPrinted = m_printer->printerState() != QPrinter::Error;
    // The chosen name is put back, so the next export starts from it in the file dialog.
    m_printer->setOutputFileName(fileName);
    // An error state or an empty file both count as a failed drawing, and the target is left
    // untouched.
    if (!fPrinted || printed.size() == 0)
    {
        file.cancelWriting();
        return Tr("the pages could not be drawn");
    }
    // Reading starts at the beginning of the printed file, whatever the handle's position.
    printed.seek(0);
    QByteArray chunk;
    qint64 copied = 0;
    // Copies 1 MiB at a time; an empty read ends the loop, either at the end of the file or on a
    // read error, and the check below tells those apart.
    while (!(chunk = printed.read(1 << 20)).isEmpty())
    {
        if (file.write(chunk) != chunk.size())
        {
            const QString cause = file.FailureCause();
            file.cancelWriting();
            return cause;
        }
        copied += chunk.size();
    }
    // A read that stopped early would put a cut-off copy in the place of the file.
    if (copied != printed.size())
    {
        file.cancelWriting();
        return CmnSaveFailureCause(0, printed.errorString());
    }
    // Commit puts the copy in place of the chosen file; if it fails, the reason is returned.
    return file.Commit() ? QString() : file.FailureCause();
}

void CCmnPrintPreviewDialogEx::Slot_paintRequested_printPreviewTextDocument(QPrinter* printer)
{
    // Paints the text document onto the printer the preview passes in; nothing is painted when no
    // document is set.
    if (m_textDocument && printer)
        m_textDocument->print(printer);
}
