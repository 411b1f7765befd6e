// The print preview: pages recorded while the owner paints (several pages, the
// painter's state carried over a new page), their layout singly, facing and as an
// overview, and the dialog's tool bar, zoom box, navigation and view modes.
#include "support/VorlinTestUi.h"

#include <QAction>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QActionGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPicture>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolBar>

#include "common/printing/CmnGraphicsView.h"
#include "common/printing/CmnPreviewPrinter.h"
#include "common/printing/CmnPrintPreviewDialog.h"
#include "common/printing/CmnPrintPreviewWidget.h"
#include "common/printing/CmnPrinter.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnSystemSettings.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnLineEdit.h"
#include "common/widgets/CmnToolBar.h"

namespace
{
// Paints a number of pages: a red bar on each, with the pen set once on the
// first page only.
class CPageOwner : public QObject
{
    Q_OBJECT
public:
    // Number of pages Paint draws on each request; tests set it before the preview is first
    // updated or shown.
    int pages = 1;
    // Counts Paint calls, so a test can tell whether the preview asked again: 1 after the first
    // show, 2 after an orientation change or a print.
    int requests = 0;
    // Records whether the latest Paint got the preview's printer rather than the real one; after
    // printing to a file it must be false.
    bool fPreviewPrinter = false;

public slots:
    // One QPainter spans all pages, with newPage between them, so the pen set before the loop
    // reaches later pages only if the printer keeps the painter's state across newPage.
    void Paint(QPrinter* printer)
    {
        ++requests;
        fPreviewPrinter = CmnIsPreviewPrinter(printer);
        QPainter painter(printer);
        // The pen is 200 device pixels wide, so the bar covers 200 to 400 device pixels down; at
        // the 0.1 scale in recordsEveryPage, that is 20 to 40 image pixels.
        painter.setPen(QPen(Qt::red, 200));
        for (int page = 0; page < pages; ++page)
        {
            // newPage is called only between pages, so pages = 3 records exactly three pages and
            // pages = 1 never calls it.
            if (page > 0)
                printer->newPage();
            // At the 0.1 scale this line runs from image x 0 to 300, so x 150 lies on it.
            painter.drawLine(0, 300, 3000, 300);
        }
    }
};

// Every test prints to PDF. A PDF printer needs no installed device and has no page setup of its
// own, which toolBarWithoutOptionalGroups relies on.
void MakePdf(QPrinter& printer, QPageLayout::Orientation orientation = QPageLayout::Portrait)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(orientation);
}

// Actions are listed in tool bar order, with "|" for each separator. An action without text, such
// as the entry between the first separator and Zoom out, gives an empty string.
QStringList ToolBarTexts(QToolBar* bar)
{
    QStringList texts;
    for (QAction* action : bar->actions())
        texts.append(action->isSeparator() ? QStringLiteral("|") : action->text());
    return texts;
}
}

// Each private slot is a Qt Test case, and a slot ending in _data supplies the rows for the case
// of the same name.
class CCmnPrintPreviewUiTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void recordsEveryPage();
    void printerOfThePreviewStandsForTheJob();
    void noOwnerNoPages();
    void layouts_data();
    void layouts();
    void toolBarWithoutOptionalGroups();
    void zoomTexts_data();
    void zoomTexts();
    void typedNumbers_data();
    void typedNumbers();
    void onePageNavigation();
    void overviewAndBack();
    void textDocumentPainted();
    void orientationPaintsAgain();
    void scrollingChoosesTheMostVisiblePage();
    void seenInEveryViewMode_data();
    void seenInEveryViewMode();
    void printToFile_data();
    void printToFile();
    void toolkitPageSetupInTheUsersUnits();
};

// Runs once, before every other slot, so the descriptor named Vorlin is published for all the
// cases.
void CCmnPrintPreviewUiTest::initTestCase()
{
    CCmnApplicationDescriptor descriptor;
    descriptor.SetApplicationName(QStringLiteral("Vorlin"));
    CmnPublishAppDescriptor(descriptor);
}

void CCmnPrintPreviewUiTest::recordsEveryPage()
{
    // HighResolution gives device pixels at the printer's full resolution, so the page is far
    // larger than the 400 by 400 image; the 0.1 scale below brings its top left corner into view.
    CCmnPrinter printer(QPrinter::HighResolution);
    MakePdf(printer);
    CPageOwner owner;
    owner.pages = 3;
    CCmnPrintPreviewWidgetEx preview(&printer);
    connect(&preview, &CCmnPrintPreviewWidgetEx::paintRequested, &owner, &CPageOwner::Paint);
    // The owner's Paint has run by the time UpdatePreview returns, since the request count is
    // already 1 on the next line.
    preview.UpdatePreview();
    QCOMPARE(owner.requests, 1);
    // The owner painted on the preview's own printer, not on the CCmnPrinter passed in.
    QVERIFY(owner.fPreviewPrinter);
    QCOMPARE(preview.PageCount(), 3);
    QCOMPARE(preview.CurrentPage(), 1);

    // Every page shows the red bar: the pen set on the first page holds on.
    for (CCmnPrintPreviewWidgetPageItem* item : preview.PageItems())
    {
        // Each page item is painted onto its own white image, so a missing bar on any page fails
        // on its own.
        QImage image(400, 400, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.scale(0.1, 0.1);
        item->paint(&painter, nullptr, nullptr);
        painter.end();
        // The sample is at x 150, the middle of the scaled bar. For y, the page rect's top is
        // scaled and added to 20, the upper edge of the 20 to 40 band the scaled pen covers below
        // the printable area's top.
        const QColor bar = image.pixelColor(150, 20 + qRound(printer.pageRect(QPrinter::DevicePixel).top() / 10));
        // The loose bounds accept a smoothed red edge; on failure the message gives the colour
        // actually found.
        QVERIFY2(bar.red() > 200 && bar.green() < 120, qPrintable(bar.name()));
    }
    // The border around each page is a 25th of the paper's longer side.
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    // Integer division: a paper 9921 device pixels tall, for instance, gives 9921 / 25 = 396.
    const int border = int(qMax(paper.width(), paper.height())) / 25;
    // The item's rect starts at minus the border, so the item's position is the paper's corner and
    // the border lies outside it on every side.
    QCOMPARE(preview.PageItems().first()->boundingRect().topLeft(), QPointF(-border, -border));

    // Asking again paints again, with new pages.
    owner.pages = 1;
    // A second update records afresh: the three old pages are dropped and only the new single page
    // remains.
    preview.UpdatePreview();
    QCOMPARE(owner.requests, 2);
    QCOMPARE(preview.PageCount(), 1);
}

void CCmnPrintPreviewUiTest::printerOfThePreviewStandsForTheJob()
{
    CCmnPrinter printer(QPrinter::HighResolution);
    MakePdf(printer, QPageLayout::Landscape);
    // Margins make the page rect smaller than the paper, so comparing page rects below shows more
    // than the paper size.
    printer.setPageMargins(QMarginsF(20, 30, 20, 30), QPageLayout::Millimeter);
    // Built over the real printer, the preview printer reports the same size, resolution and page
    // rect.
    CCmnPreviewPrinter preview(&printer);
    QCOMPARE(preview.width(), printer.width());
    QCOMPARE(preview.height(), printer.height());
    QCOMPARE(preview.logicalDpiY(), printer.logicalDpiY());
    QCOMPARE(preview.pageRect(QPrinter::DevicePixel), printer.pageRect(QPrinter::DevicePixel));
    QVERIFY(CmnIsPreviewPrinter(&preview));
    QVERIFY(!CmnIsPreviewPrinter(&printer));
    // With no painter active on the preview printer, newPage returns false and no page is
    // recorded.
    QVERIFY(!preview.newPage()); // not painting
    QVERIFY(preview.Pages().isEmpty());
}

void CCmnPrintPreviewUiTest::noOwnerNoPages()
{
    CCmnPrinter printer(QPrinter::HighResolution);
    MakePdf(printer);
    CCmnPrintPreviewDialogEx dialog(CCmnPrintPreviewDialogEx::Navigation, &printer);
    dialog.show();
    // With nothing connected to paintRequested, no page is recorded, yet the current page stays 1,
    // not 0, while the label shows "/ 0".
    QCOMPARE(dialog.PreviewWidget()->PageCount(), 0);
    QCOMPARE(dialog.PreviewWidget()->CurrentPage(), 1);
    QCOMPARE(dialog.PageCountLabel()->text(), QStringLiteral("/ 0"));
    // No page to move to, so every navigation action is disabled.
    for (const char* text : {"First page", "Previous page", "Next page", "Last page"})
        QVERIFY2(!dialog.Action(QLatin1String(text))->isEnabled(), text);
    dialog.close();
}

void CCmnPrintPreviewUiTest::layouts_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("fLandscape");
    QTest::addColumn<QList<QPoint>>("cells"); // column and row of each page
    // A single page per row: the pages stack down one column.
    QTest::newRow("single") << 2 << int(CCmnPrintPreviewWidgetEx::SinglePage) << false
                            << QList<QPoint>{{0, 0}, {0, 1}};
    // Facing pages open like a book: page 1 alone on the right in row 0, then pages 2 and 3 side
    // by side in row 1.
    QTest::newRow("facing three") << 3 << int(CCmnPrintPreviewWidgetEx::FacingPages) << false
                                  << QList<QPoint>{{1, 0}, {0, 1}, {1, 1}};
    // Portrait pages in the overview fill four columns, so page 5 starts row 1.
    QTest::newRow("overview five portrait") << 5 << int(CCmnPrintPreviewWidgetEx::AllPages) << false
                                            << QList<QPoint>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}};
    // Landscape pages are wider, so only two fit per row and five pages take rows 0, 0, 1, 1 and
    // 2.
    QTest::newRow("overview five landscape") << 5 << int(CCmnPrintPreviewWidgetEx::AllPages) << true
                                             << QList<QPoint>{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}};
    QTest::newRow("overview one") << 1 << int(CCmnPrintPreviewWidgetEx::AllPages) << false
                                  << QList<QPoint>{{0, 0}};
}

void CCmnPrintPreviewUiTest::layouts()
{
    QFETCH(int, pages);
    QFETCH(int, mode);
    QFETCH(bool, fLandscape);
    QFETCH(QList<QPoint>, cells);
    CCmnPrinter printer(QPrinter::HighResolution);
    MakePdf(printer, fLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    CPageOwner owner;
    owner.pages = pages;
    CCmnPrintPreviewWidgetEx preview(&printer);
    // The widget is given a fixed size before the layout is read.
    preview.resize(600, 400);
    connect(&preview, &CCmnPrintPreviewWidgetEx::paintRequested, &owner, &CPageOwner::Paint);
    preview.UpdatePreview();
    preview.SetViewMode(mode);
    // The first page's rect, paper plus border, is one cell. Dividing each position by it gives
    // the column and row; a page at x equal to two cell widths is column 2.
    const QRectF cell = preview.PageItems().first()->boundingRect();
    QList<QPoint> shown;
    for (CCmnPrintPreviewWidgetPageItem* item : preview.PageItems())
        shown.append(QPoint(qRound(item->pos().x() / cell.width()), qRound(item->pos().y() / cell.height())));
    QCOMPARE(shown, cells);
}

void CCmnPrintPreviewUiTest::toolBarWithoutOptionalGroups()
{
    CCmnPrinter printer(QPrinter::HighResolution);
    MakePdf(printer);
    // Feature value 0 builds the dialog with none of the optional action groups.
    CCmnPrintPreviewDialogEx dialog(0, &printer);
    QStringList texts = ToolBarTexts(dialog.ToolBar());
    QCOMPARE(texts, (QStringList{QStringLiteral("Fit width"), QStringLiteral("Fit page"), QStringLiteral("|"),
                                 QString(), QStringLiteral("Zoom out"), QStringLiteral("Zoom in"), QStringLiteral("|"),
                                 QStringLiteral("Print"), QStringLiteral("Close")}));
    // The dialog opens fitted to the whole page, with Fit page checked.
    QVERIFY(dialog.findChild<QAction*>(QStringLiteral("m_pAction_FitPage"))->isChecked());
    // Action looks up an action by its text and yields null for one the chosen features leave out.
    QVERIFY(!dialog.Action(QStringLiteral("Portrait")));
    QVERIFY(!dialog.Action(QStringLiteral("Page setup")));
    QVERIFY(!dialog.Action(QStringLiteral("Show facing pages")));
    QVERIFY(!dialog.PageNumberEdit());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Print Preview"));
    // The one tool bar is the kit's, inside the dialog.
    const QList<QToolBar*> bars = dialog.findChildren<QToolBar*>();
    QCOMPARE(bars.size(), 1);
    QVERIFY(qobject_cast<CCmnToolBar*>(bars.first()));
    // The bar's window is the dialog itself, not a separate floating window.
    QCOMPARE(bars.first()->window(), static_cast<QWidget*>(&dialog));

    // Feature value 15 adds the orientation, view mode and page setup actions to the same bar.
    CCmnPrintPreviewDialogEx all(15, &printer);
    texts = ToolBarTexts(all.ToolBar());
    QVERIFY(texts.contains(QStringLiteral("Landscape")));
    QVERIFY(texts.contains(QStringLiteral("Show overview of all pages")));
    // A PDF printer has no page setup of its own.
    QVERIFY(!all.Action(QStringLiteral("Page setup"))->isEnabled());
}

void CCmnPrintPreviewUiTest::zoomTexts_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("factor");
    // Percent text maps to a factor of percent / 100: 250% gives 2.5.
    QTest::newRow("250") << QStringLiteral("250%") << QStringLiteral("250%") << 2.5;
    QTest::newRow("decimal") << QStringLiteral("99.5%") << QStringLiteral("99.5%") << 0.995;
    // A number typed without the percent sign gets one added when shown.
    QTest::newRow("without the percent sign") << QStringLiteral("40") << QStringLiteral("40%") << 0.4;
}

void CCmnPrintPreviewUiTest::zoomTexts()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(double, factor);
    CCmnPrinter printer(QPrinter::HighResolution);
    MakePdf(printer);
    CPageOwner owner;
    CCmnPrintPreviewDialogEx dialog(0, &printer);
    // Connecting the owner gives the dialog a page to zoom.
    connect(&dialog, &CCmnPrintPreviewDialogEx::paintRequested, &owner, &CPageOwner::Paint);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QLineEdit* edit = dialog.ZoomBox()->lineEdit();
    edit->setText(typed);
    // The slot is called directly, as finishing the edit would.
    dialog.Slot_editingFinished_ZoomFactor();
    QCOMPARE(edit->text(), shown);
    QCOMPARE(dialog.PreviewWidget()->ZoomFactor(), factor);
    // A typed zoom ends fitting, so Fit page is no longer checked.
    QVERIFY(!dialog.PreviewWidget()->IsFitting());
    QVERIFY(!dialog.findChild<QAction*>(QStringLiteral("m_pAction_FitPage"))->isChecked());
    // Text that is no number changes nothing, and says so.
    CTestMessageBoxAnswerer answerer;
    edit->setText(QStringLiteral("abc"));
    dialog.Slot_editingFinished_ZoomFactor();
    QCOMPARE(dialog.PreviewWidget()->ZoomFactor(), factor);
    QCOMPARE(answerer.shown.size(), 1);
    // Refused text stays as typed rather than being reformatted.
    QCOMPARE(edit->text(), QStringLiteral("abc"));
    dialog.close();
}

void CCmnPrintPreviewUiTest::typedNumbers_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    // Empty when Return takes the text: the zoom factor or the page it then shows.
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<double>("number");

    // Refusals are compared word for word with what the message box shows.
    const QString notNumber = QStringLiteral("Please enter a number in the 'Zoom' box");
    const QString notWhole = QStringLiteral("Please enter a whole number in the 'Page' box");
    // 4 is the last page because typedNumbers records four pages.
    const QString pastLastPage = QStringLiteral("Maximum value 4 expected in the 'Page' box");
    // Each typed text has two expected outcomes. For Zoom, a number is a percent from 1 to 1000:
    // "1,000" reads the comma as a thousands separator and gives 10, and "2.5" gives 0.025. For
    // Page, only whole numbers from 1 to 4 are taken. The non-Latin digit row reads as 3 in both
    // boxes.
    const struct
    {
        const char* typed;
        QString zoom; // the refusal, or "=factor"
        QString page; // the refusal, or "=page"
    } rows[] = {
        {"2,5", notNumber, notWhole},
        {"5,", notNumber, notWhole},
        {",5", notNumber, notWhole},
        {"1,000", "=10", pastLastPage},
        {"1,0,0", notNumber, notWhole},
        {"10.0", "=0.1", notWhole},
        {"1.000", "=0.01", notWhole},
        {"1e3", notNumber, notWhole},
        {"0x10", notNumber, notWhole},
        {"\u0663", "=0.03", "=3"},
        {"12345678901234567890", "Please enter at most 1000 in the 'Zoom' box", pastLastPage},
        {"nan", notNumber, notWhole},
        {"", "A value is required in the 'Zoom' box", "A value is required in the 'Page' box"},
        // Not completed to a listed zoom.
        {"40", "=0.4", pastLastPage},
        {"12", "=0.12", pastLastPage},
        // Past a limit: refused with it, never clamped.
        {"5000", "Please enter at most 1000 in the 'Zoom' box", pastLastPage},
        {"0.5", "Please enter at least 1 in the 'Zoom' box", notWhole},
        {"2.5", "=0.025", notWhole},
        {"999", "=9.99", pastLastPage},
        {"0", "Please enter at least 1 in the 'Zoom' box", "Minimum value 1 expected in the 'Page' box"},
        {"3", "=0.03", "=3"},
    };
    for (const auto& row : rows)
    {
        // Each row becomes two test rows, one for the Zoom box and one for the Page box.
        for (const auto& [box, outcome] :
             {std::make_pair(QStringLiteral("Zoom"), row.zoom), std::make_pair(QStringLiteral("Page"), row.page)})
        {
            // A leading "=" marks text that is taken. Such a row gets an empty refusal and the
            // number after the sign, so "=0.03" gives 0.03; a refused row gets 0.0.
            const bool fTaken = outcome.startsWith(QLatin1Char('='));
            // Rows are named after the box and the text, such as "Zoom 2,5". The typed text is
            // read as UTF-8, so the non-Latin digit arrives as one character.
            QTest::addRow("%s %s", qPrintable(box), row.typed)
                << box << QString::fromUtf8(row.typed) << (fTaken ? QString() : outcome)
                << (fTaken ? outcome.mid(1).toDouble() : 0.0);
        }
    }
}

void CCmnPrintPreviewUiTest::typedNumbers()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    QFETCH(double, number);
    CCmnPrinter printer(QPrinter::HighResolution);
    MakePdf(printer);
    CPageOwner owner;
    // With four pages, 4 is the highest page the Page box takes.
    owner.pages = 4;
    CCmnPrintPreviewDialogEx dialog(CCmnPrintPreviewDialogEx::Navigation, &printer);
    connect(&dialog, &CCmnPrintPreviewDialogEx::paintRequested, &owner, &CPageOwner::Paint);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Starting from page 1 lets the "=3" rows show a real move.
    dialog.Action(QStringLiteral("First page"))->trigger();
    const double zoomBefore = dialog.PreviewWidget()->ZoomFactor();
    const int pageBefore = dialog.PreviewWidget()->CurrentPage();

    CTestMessageBoxAnswerer answerer;
    QLineEdit* edit = box == QLatin1String("Zoom") ? dialog.ZoomBox()->lineEdit() : dialog.PageNumberEdit();
    edit->setFocus();
    // Select all and Delete empty the box; the text is then typed key by key and committed with
    // Return, as a user would.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    TestTypeText(edit, typed);
    QTest::keyClick(edit, Qt::Key_Return);

    const double zoom = dialog.PreviewWidget()->ZoomFactor();
    const int page = dialog.PreviewWidget()->CurrentPage();
    // An empty refusal means the text was taken, with no message box.
    if (refusal.isEmpty())
    {
        QCOMPARE(answerer.shown.size(), 0);
        if (box == QLatin1String("Zoom"))
            QCOMPARE(zoom, number);
        else
            QCOMPARE(page, int(number));
        return;
    }
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(answerer.shown.first().shownText, refusal);
    // Nothing changes; the text stays, selected, in the box that has the keyboard.
    QCOMPARE(zoom, zoomBefore);
    QCOMPARE(page, pageBefore);
    QCOMPARE(edit->text(), typed);
    // The keyboard is the box's: its line edit's, or the drop-down's that holds it.
    QVERIFY(QApplication::focusWidget() == edit || QApplication::focusWidget() == edit->focusProxy());
    // The whole refused text is selected, so the next keys typed replace it.
    QCOMPARE(edit->selectedText(), typed);
}

void CCmnPrintPreviewUiTest::onePageNavigation()
{
    CCmnPrinter printer(QPrinter::HighResolution);
    MakePdf(printer);
    CPageOwner owner;
    CCmnPrintPreviewDialogEx dialog(CCmnPrintPreviewDialogEx::Navigation, &printer);
    connect(&dialog, &CCmnPrintPreviewDialogEx::paintRequested, &owner, &CPageOwner::Paint);
    // Showing the dialog asks the owner for pages once.
    dialog.show();
    QCOMPARE(owner.requests, 1);
    QCOMPARE(dialog.PageCountLabel()->text(), QStringLiteral("/ 1"));
    for (const char* text : {"First page", "Previous page", "Next page", "Last page"})
        QVERIFY2(!dialog.Action(QLatin1String(text))->isEnabled(), text);
    // A page number beyond the count changes nothing, and says so.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    {
        CTestMessageBoxAnswerer answerer;
        // Page 3 lies beyond the single recorded page.
        dialog.PageNumberEdit()->setText(QStringLiteral("3"));
        dialog.Slot_editingFinished_PageNum();
        QCOMPARE(dialog.PreviewWidget()->CurrentPage(), 1);
        QCOMPARE(answerer.shown.size(), 1);
    }
    // A second show does not paint again.
    dialog.hide();
    dialog.show();
    QCOMPARE(owner.requests, 1);
    dialog.close();
}

void CCmnPrintPreviewUiTest::overviewAndBack()
{
    CCmnPrinter printer(QPrinter::HighResolution);
    MakePdf(printer);
    CPageOwner owner;
    owner.pages = 4;
    // Feature flags combine with |; this dialog has both navigation and view mode actions.
    CCmnPrintPreviewDialogEx dialog(CCmnPrintPreviewDialogEx::Navigation | CCmnPrintPreviewDialogEx::ViewModes,
                                    &printer);
    connect(&dialog, &CCmnPrintPreviewDialogEx::paintRequested, &owner, &CPageOwner::Paint);
    dialog.show();
    QAction* fitWidth = dialog.Action(QStringLiteral("Fit width"));
    QAction* next = dialog.Action(QStringLiteral("Next page"));
    QVERIFY(next->isEnabled());
    // The overview turns off fitting and disables Fit width, Next and the page number box.
    dialog.Action(QStringLiteral("Show overview of all pages"))->trigger();
    QCOMPARE(dialog.PreviewWidget()->ViewMode(), int(CCmnPrintPreviewWidgetEx::AllPages));
    QVERIFY(!fitWidth->isEnabled());
    QVERIFY(!next->isEnabled());
    QVERIFY(!dialog.PageNumberEdit()->isEnabled());
    QVERIFY(!dialog.PreviewWidget()->IsFitting());

    // Returning to a single page brings back fitting to the whole page, with Fit page checked
    // again.
    dialog.Action(QStringLiteral("Show single page"))->trigger();
    QVERIFY(fitWidth->isEnabled());
    QVERIFY(next->isEnabled());
    QVERIFY(dialog.PreviewWidget()->IsFitting());
    QVERIFY(dialog.findChild<QAction*>(QStringLiteral("m_pAction_FitPage"))->isChecked());

    // Zoom steps keep the page count.
    for (int step = 0; step < 3; ++step)
        dialog.Slot_clicked_ZoomIn();
    // Fit width after manual zoom steps fits again without recording the pages afresh.
    dialog.Action(QStringLiteral("Fit width"))->trigger();
    QCOMPARE(dialog.PageCountLabel()->text(), QStringLiteral("/ 4"));

    // Shown in the dialog, the fitted view may have scrolled on to the page most in
    // sight; Next goes on from whichever page that is.
    const int before = dialog.PreviewWidget()->CurrentPage();
    // The page must be before the last, so Next has a page to go to.
    QVERIFY(before < 4);
    next->trigger();
    // Next moves exactly one page on, and the number box follows.
    QCOMPARE(dialog.PreviewWidget()->CurrentPage(), before + 1);
    QCOMPARE(dialog.PageNumberEdit()->text(), QString::number(before + 1));
    dialog.Action(QStringLiteral("Last page"))->trigger();
    QCOMPARE(dialog.PreviewWidget()->CurrentPage(), 4);
    // On the last page, Next is disabled.
    QVERIFY(!next->isEnabled());
    dialog.close();
}

void CCmnPrintPreviewUiTest::textDocumentPainted()
{
    CCmnPrinter printer(QPrinter::HighResolution);
    MakePdf(printer);
    QTextDocument document;
    QString html;
    // Two hundred paragraphs are more than one A4 page holds.
    for (int i = 0; i < 200; ++i)
        html += QStringLiteral("<p>Line %1 of the register</p>").arg(i);
    document.setHtml(html);
    CCmnPrintPreviewDialogEx dialog(15, &printer);
    // No owner is connected here; the pages come from the document.
    dialog.SetTextDocument(&document);
    dialog.show();
    // The exact count depends on the fonts, so only a lower bound is checked; the message gives
    // the count found.
    QVERIFY2(dialog.PreviewWidget()->PageCount() >= 2, qPrintable(QString::number(dialog.PreviewWidget()->PageCount())));
    dialog.close();
}

void CCmnPrintPreviewUiTest::orientationPaintsAgain()
{
    CCmnPrinter printer(QPrinter::HighResolution);
    MakePdf(printer);
    CPageOwner owner;
    CCmnPrintPreviewDialogEx dialog(CCmnPrintPreviewDialogEx::Orientation, &printer);
    connect(&dialog, &CCmnPrintPreviewDialogEx::paintRequested, &owner, &CPageOwner::Paint);
    dialog.show();
    // The dialog starts with the printer's own orientation, portrait.
    QVERIFY(dialog.Action(QStringLiteral("Portrait"))->isChecked());
    const QSizeF portrait = dialog.PreviewWidget()->PageItems().first()->boundingRect().size();
    // Landscape changes the real printer's layout and makes the dialog ask the owner again, so
    // requests reach 2.
    dialog.Action(QStringLiteral("Landscape"))->trigger();
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
    QCOMPARE(owner.requests, 2);
    // The border depends on the paper's longer side, which does not change, so the whole rect
    // simply swaps width and height.
    QCOMPARE(dialog.PreviewWidget()->PageItems().first()->boundingRect().size(), portrait.transposed());
    dialog.close();
}

void CCmnPrintPreviewUiTest::scrollingChoosesTheMostVisiblePage()
{
    CCmnPrinter printer(QPrinter::HighResolution);
    MakePdf(printer);
    CPageOwner owner;
    owner.pages = 3;
    CCmnPrintPreviewWidgetEx preview(&printer);
    connect(&preview, &CCmnPrintPreviewWidgetEx::paintRequested, &owner, &CPageOwner::Paint);
    // The spy counts previewChanged signals.
    QSignalSpy changed(&preview, &CCmnPrintPreviewWidgetEx::previewChanged);
    preview.resize(600, 400);
    // Shown, the view has real geometry and scroll bars.
    preview.show();
    QCOMPARE(preview.PageCount(), 3);
    // Fitted to the width a page is taller than the view.
    preview.SetZoomMode(CCmnPrintPreviewWidgetEx::FitToWidth);
    QScrollBar* bar = preview.View()->verticalScrollBar();
    // The scroll range must not be empty, or setValue could not move the view.
    QVERIFY(bar->maximum() > bar->minimum());
    // Clearing the spy here counts only the signals the scroll causes.
    changed.clear();
    // Scrolled to the bottom, page 3 is the one most in view; the change is signalled once.
    bar->setValue(bar->maximum());
    QCOMPARE(preview.CurrentPage(), 3);
    QCOMPARE(changed.count(), 1);
    bar->setValue(bar->minimum());
    QCOMPARE(preview.CurrentPage(), 1);

    // The overview does not follow the scroll bar.
    preview.SetViewMode(CCmnPrintPreviewWidgetEx::AllPages);
    // A fixed zoom of 1.0 in the overview leaves the scroll bar to be moved.
    preview.SetZoomFactor(1.0);
    bar->setValue(bar->maximum());
    QCOMPARE(preview.CurrentPage(), 1);
}

// The toolkit's own page setup, which the preview opens for a printer, shows lengths
// in the units of the system's country whatever form the program writes numbers in:
// inches for a user in the United States or the United Kingdom, millimetres elsewhere.
void CCmnPrintPreviewUiTest::toolkitPageSetupInTheUsersUnits()
{
    CCmnPrinter printer(QPrinter::HighResolution);
    MakePdf(printer);
    // The toolkit's dialog is opened directly on the printer, not through the preview.
    QPageSetupDialog dialog(&printer);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The unit box and the left margin box are found by their object names in the toolkit's
    // dialog; both must be there.
    const auto* units = dialog.findChild<QComboBox*>(QStringLiteral("unitCombo"));
    const auto* left = dialog.findChild<QDoubleSpinBox*>(QStringLiteral("leftMargin"));
    QVERIFY(units && left);
    // Any system measurement other than metric, whether US or UK, counts as inches.
    const bool fImperial = QLocale::system().measurementSystem() != QLocale::MetricSystem;
    QCOMPARE(units->currentText(), fImperial ? QStringLiteral("Inches (in)") : QStringLiteral("Millimeters (mm)"));
    QCOMPARE(left->suffix(), fImperial ? QStringLiteral("in") : QStringLiteral("mm"));
    dialog.close();
}

// VORLIN_TEST_MAIN runs the class's cases. The .moc include that follows is needed because the
// Q_OBJECT classes are declared in this .cpp file; slots defined after it still belong to the
// class.
VORLIN_TEST_MAIN(CCmnPrintPreviewUiTest)
#include "CmnPrintPreviewUiTest.moc"

void CCmnPrintPreviewUiTest::seenInEveryViewMode_data()
{
    QTest::addColumn<int>("features");
    // The mode is the text of the view action to trigger; empty leaves the dialog's first view.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("pages");
    // The chart's preview: one page, the small print dialog, no optional groups.
    QTest::newRow("chart") << int(CCmnPrintPreviewDialogEx::ScenePrintDialog) << QString() << 1;
    QTest::newRow("single") << 15 << QStringLiteral("Show single page") << 3;
    QTest::newRow("facing") << 15 << QStringLiteral("Show facing pages") << 3;
    QTest::newRow("overview") << 15 << QStringLiteral("Show overview of all pages") << 3;
}

// The dialog shows its tool bar and the pages inside itself, in every view mode.
void CCmnPrintPreviewUiTest::seenInEveryViewMode()
{
    QFETCH(int, features);
    QFETCH(QString, mode);
    QFETCH(int, pages);

    CCmnPrinter printer(QPrinter::HighResolution);
    MakePdf(printer);
    CPageOwner owner;
    owner.pages = pages;
    CCmnPrintPreviewDialogEx dialog(features, &printer);
    connect(&dialog, &CCmnPrintPreviewDialogEx::paintRequested, &owner, &CPageOwner::Paint);
    dialog.show();
    if (!mode.isEmpty())
        dialog.Action(mode)->trigger();
    // Pending events are handled, so the layout for the chosen mode is in place before anything is
    // checked.
    QApplication::processEvents();

    // The tool bar and the preview must be in sight inside the dialog.
    QList<QWidget*> children{dialog.ToolBar(), dialog.PreviewWidget()};
    // The tool bar's first buttons; on the small test screen the last ones move into
    // the tool bar's extension menu.
    for (const QString& text : {QStringLiteral("Fit page"), QStringLiteral("Zoom in")})
        children << dialog.ToolBar()->widgetForAction(dialog.Action(text));
    VORLIN_VERIFY_SEEN(&dialog, children);

    // The pages are there: white paper with the owner's red bars on the gray scene.
    const QImage shown = dialog.PreviewWidget()->grab().toImage();
    int white = 0;
    int red = 0;
    // Every second pixel in each direction is sampled, a quarter of all pixels.
    for (int y = 0; y < shown.height(); y += 2)
        for (int x = 0; x < shown.width(); x += 2)
        {
            const QColor c = shown.pixelColor(x, y);
            white += c == Qt::white;
            red += c.red() > 200 && c.green() < 100 && c.blue() < 100;
        }
    // The threshold is a fortieth of all pixels, a tenth of those sampled: a 600 by 400 grab
    // samples 60000 pixels and needs more than 6000 white.
    QVERIFY2(white > shown.width() * shown.height() / 40, qPrintable(QString::number(white)));
    QVERIFY(red > 0);
    dialog.close();
}

void CCmnPrintPreviewUiTest::printToFile_data()
{
    // An empty name stands for cancelling the file dialog.
    QTest::addColumn<QString>("typed"); // empty: the file dialog is cancelled
    QTest::addColumn<int>("oldFile"); // 0 none, 1 a file there already, 2 one marked read-only
    QTest::addColumn<QString>("told"); // empty: printed, and the offer to view it asked
    // %1 is filled with the file's path in native separators.
    const QString missing = QStringLiteral("The file '%1' could not be saved because the folder it is in does not "
                                           "exist.");
    const QString readOnly = QStringLiteral("The file '%1' could not be saved because the file is read-only.\n\n"
                                            "The file on the disk has not been changed.");
    // No old file: the PDF is written and the offer to view it follows.
    QTest::newRow("printed") << "pages.pdf" << 0 << "";
    QTest::newRow("replacing a file") << "pages.pdf" << 1 << "";
    // The dialog asked about the name as typed: that file is written, not another
    // of a name made after the question.
    QTest::newRow("name ending in a dot") << "pages." << 0 << "";
    QTest::newRow("cancelled") << "" << 0 << "";
    QTest::newRow("folder not there") << "missing folder/pages.pdf" << 0 << missing;
    QTest::newRow("read-only file") << "pages.pdf" << 2 << readOnly;
}

// Print from the preview where no printer is installed writes a PDF file: Cancel in
// the file dialog goes back to the preview, and a file that cannot be written is
// named with the reason, the preview staying open and an old file untouched.
void CCmnPrintPreviewUiTest::printToFile()
{
    QFETCH(QString, typed);
    QFETCH(int, oldFile);
    QFETCH(QString, told);
    // Creating the system settings here is paired with destroying them at the end.
    CCmnSystemSettings::Create();
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A cancelled row still has a path, so the check that nothing was written has a file to look
    // for.
    const QString file = folder.filePath(typed.isEmpty() ? QStringLiteral("pages.pdf") : typed);
    if (oldFile > 0)
    {
        // Known content lets a failed print be shown to have left the old file as it was.
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old pages");
        old.close();
        if (oldFile == 2)
            QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner));
    }

    CCmnPrinter printer(QPrinter::HighResolution);
    MakePdf(printer); // as the printer of a computer without printers: PDF, no file yet
    CPageOwner owner;
    owner.pages = 2;
    CCmnPrintPreviewDialogEx dialog(0, &printer);
    connect(&dialog, &CCmnPrintPreviewDialogEx::paintRequested, &owner, &CPageOwner::Paint);
    dialog.show();
    // The spy counts the dialog's finished signal, sent when the preview closes.
    QSignalSpy finished(&dialog, &QDialog::finished);

    CTestDialogDriver driver;
    // The handler answers the dialog the print opens. It rejects anything that is not a file
    // dialog with a name box, and also rejects in the cancelled row.
    driver.Then([&](QDialog& d) {
        auto* files = qobject_cast<QFileDialog*>(&d);
        auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!files || !name || typed.isEmpty())
            return CTestDialogDriver::Reject(d);
        // The full path goes into the name box, and returning Accepted takes it.
        name->setText(file);
        return int(QDialog::Accepted); // the question about replacing a file is the toolkit's own
    });
    CTestMessageBoxAnswerer answerer;
    // No declines viewing the new file; Ok dismisses the warning about a file that could not be
    // written.
    answerer.Answer(told.isEmpty() ? QMessageBox::No : QMessageBox::Ok);
    dialog.Action(QStringLiteral("Print"))->trigger();

    // The file dialog is the only dialog opened.
    QCOMPARE(driver.dialogClasses, QStringList{QStringLiteral("QFileDialog")});
    const bool fPrinted = !typed.isEmpty() && told.isEmpty();
    // Printed, the preview closes; cancelled or failed, the user is back in it.
    QCOMPARE(finished.count(), fPrinted ? 1 : 0);
    QCOMPARE(dialog.isVisible(), !fPrinted);
    QFile out(file);
    if (fPrinted)
    {
        QCOMPARE(answerer.shown.size(), 1);
        QCOMPARE(answerer.shown.first().text, QStringLiteral("Would you like to view the file you just created?"));
        QVERIFY(out.open(QIODevice::ReadOnly));
        // A written PDF starts with "%PDF-".
        QCOMPARE(out.read(5), QByteArray("%PDF-"));
        QCOMPARE(owner.requests, 2); // the preview, then the print
        // The print painted on the real printer, not the preview's.
        QVERIFY(!owner.fPreviewPrinter);
    }
    else if (typed.isEmpty())
    {
        QVERIFY(answerer.shown.isEmpty());
        // Cancelling paints no second time and writes no file.
        QCOMPARE(owner.requests, 1);
        QVERIFY(!out.exists());
    }
    else
    {
        QCOMPARE(answerer.shown.size(), 1);
        // The warning names the file in native separators.
        QCOMPARE(answerer.shown.first().shownText, told.arg(QDir::toNativeSeparators(file)));
        QCOMPARE(answerer.shown.first().icon, QMessageBox::Warning);
        if (oldFile > 0)
        {
            QVERIFY(out.open(QIODevice::ReadOnly));
            // The old file keeps its content.
            QCOMPARE(out.readAll(), QByteArray("old pages"));
        }
        else
        {
            QVERIFY(!out.exists());
        }
    }
    // Nothing is left beside the file.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files),
             out.exists() ? QStringList{QFileInfo(file).fileName()} : QStringList{});
    // Destroy undoes the Create made at the start.
    dialog.close();
    CCmnSystemSettings::Destroy();
}
