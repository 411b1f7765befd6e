// The chart output of the scene widget: saving as PDF, PostScript and images,
// printing and the print preview, each checked with an outside reader of the
// file written (pdfinfo, pdftotext, Ghostscript, the image reader); the file
// dialog's extension before its overwrite question; failures reported; sizes
// refused rather than allocated.
#include "support/VorlinTestUi.h"
#include "support/VorlinTestNoPrinter.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QImageReader>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSlider>
#include <QLabel>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include "common/printing/CmnGraphicsScene.h"
#include "common/printing/CmnPreviewPrinter.h"
#include "common/printing/CmnPrintPreviewDialog.h"
#include "common/printing/CmnPrintPreviewWidget.h"
#include "common/printing/CmnPrinter.h"
#include "common/printing/CmnPrinterCatalogue.h"
#include "common/printing/CmnSaveImageParamsDialog.h"
#include "common/printing/CmnSceneWidget.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnSystemSettings.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnLineEdit.h"
#include "common/widgets/CmnSlider.h"

namespace
{
// One printer on A4 that writes PDF into the test's folder, so that printing
// can be checked.
class CFilePrinterCatalogue : public CCmnPrinterCatalogue
{
public:
    // Registers itself as soon as it is built, so every printer the widget asks for while this
    // object lives comes from here; all output goes to one PDF file.
    explicit CFilePrinterCatalogue(const QString& output)
        : m_output(output)
    {
        Install(this);
    }
    // Installing null on destruction ties the registration to this object's lifetime, which is why
    // cleanup resets it and why printWithoutPrinter drops it before installing another catalogue.
    ~CFilePrinterCatalogue() override { Install(nullptr); }

    QStringList PrinterNames() override { return {QStringLiteral("Desk Laser")}; }
    QString DefaultPrinterName() override { return QStringLiteral("Desk Laser"); }
    // One paper only, A4, which is also the default, so the print tests always expect A4 pages.
    CCmnPrinterPapers Papers(const QString&) override { return {{int(QPageSize::A4)}, int(QPageSize::A4)}; }
    // The printer is created with new and returned; the catalogue keeps no pointer to it, so the
    // caller must delete it.
    CCmnPrinter* CreatePrinter(const QString&) override
    {
        auto* printer = new CCmnPrinter(QPrinter::HighResolution);
        // PDF output to a file lets pdfinfo and pdftotext check what was printed, and no real
        // device is needed.
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setPageSize(QPageSize(QPageSize::A4));
        printer->setOutputFileName(m_output);
        return printer;
    }

private:
    QString m_output;
};

// Fills every scene with a frame round the page and a name at its top left
// corner; the name tells the purpose apart.
class COutputHost : public QObject
{
    Q_OBJECT
public:
    // Both signals are handled for every purpose; the flags passed with each tell the purposes
    // apart.
    explicit COutputHost(CCmnSceneWidget* widget)
        : m_widget(widget)
    {
        connect(widget, &CCmnSceneWidget::SignalAllocateScene, this, &COutputHost::Allocate);
        connect(widget, &CCmnSceneWidget::SignalPopulateScene, this, &COutputHost::Populate);
    }

    // Each purpose the widget allocates a scene for, in order; tests compare this list to see
    // which scenes an action prepared.
    QList<int> allocated;
    // Populate leaves a scene empty when its flags are in this list, which lets a test check how
    // an empty preview is handled.
    QList<int> emptyFor; // purposes that get no items

public slots:
    void Allocate(CCmnSceneWidget*, ECmnSceneContextFlags flags) { allocated.append(int(flags)); }
    void Populate(CCmnGraphicsScene* scene, ECmnSceneContextFlags flags)
    {
        if (emptyFor.contains(int(flags)))
            return;
        // The page rectangle is read from the widget on every call, so the frame and the text
        // follow the page size and margins in force at the time.
        const QRectF page = m_widget->PageRect();
        // The frame is inset by 600 scene units on each side, so it stays clear of the page edges;
        // saveImage and savePostScript look for it on the page.
        auto* frame = new QGraphicsRectItem(page.adjusted(600, 600, -600, -600));
        frame->setPen(QPen(Qt::black, 20));
        scene->addItem(frame);
        // The suffix added below depends on the purpose: a saved scene keeps the plain text, a
        // printed one ends in " printed" and a previewed one in " previewed", so the PDF text
        // shows which scene was output.
        QString text = QStringLiteral("Bramble of Hollins");
        if (flags == CmnSceneContext_Print)
            text += QStringLiteral(" printed");
        else if (flags == CmnSceneContext_Preview)
            text += QStringLiteral(" previewed");
        auto* name = new QGraphicsSimpleTextItem(text);
        name->setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
        // Scaling by the page height over 1200 keeps the text's size in step with the page size.
        name->setScale(page.height() / 1200.0);
        // The text starts at the page's top left corner; pdfMargins reads its position back to
        // measure the margins.
        name->setPos(page.topLeft());
        scene->addItem(name);
    }

private:
    CCmnSceneWidget* m_widget;
};

QString Tool(const QString& name)
{
    // An empty result means the tool is not on the PATH; Run and init both depend on that.
    return QStandardPaths::findExecutable(name);
}

// The output of an outside program; empty when it failed.
QString Run(const QString& program, const QStringList& arguments)
{
    // A missing program gives an empty string instead of a start error, so callers only need to
    // check for empty output.
    const QString path = Tool(program);
    if (path.isEmpty())
        return QString();
    QProcess process;
    process.start(path, arguments);
    // Waits at most 60000 ms, i.e. one minute. A timeout, a crash or a nonzero exit code all count
    // as failure and give an empty string, and any output already produced is thrown away.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString PdfInfo(const QString& file, const QString& key)
{
    // pdfinfo writes one "Key: value" line per property, for example "Pages: 1" or "Page size: 842
    // x 595 pts (A4)".
    const QString info = Run(QStringLiteral("pdfinfo"), {file});
    // MultilineOption makes ^ and $ match at each line, so only the line that begins with the key
    // matches; the key is put into the pattern as it is, not escaped.
    const QRegularExpressionMatch match =
        QRegularExpression(QLatin1Char('^') + key + QStringLiteral(":\\s*(.*)$"), QRegularExpression::MultilineOption)
            .match(info);
    // A missing key or a failed pdfinfo run gives an empty string, and that makes the caller's
    // comparison fail.
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

QString PdfText(const QString& file)
{
    // The "-" argument makes pdftotext write to standard output. simplified() folds line breaks
    // and runs of spaces into single spaces, so phrases split across lines still match.
    return Run(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}).simplified();
}

// The left and top of the first word, in points from the paper's corner.
QPointF FirstWordCorner(const QString& file)
{
    // With -bbox, pdftotext writes HTML with one word element per word, carrying its box in points
    // measured from the top left of the page.
    const QString html = Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"")).match(html);
    if (!match.hasMatch())
        return QPointF(-1, -1);
    return QPointF(match.captured(1).toDouble(), match.captured(2).toDouble());
}

// Types a name into the file dialog's name box, as the user does.
void TypeInto(QFileDialog* dialog, const QString& name)
{
    // The object name is the one Qt gives the name box in its own file dialog; with a native
    // dialog there is no such child, and QVERIFY fails and returns.
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(edit);
    // setText is enough here because the dialog reads the box when it is accepted; typing key by
    // key is not needed.
    edit->setText(name);
}

// A file dialog answered with a name typed by the user.
CTestDialogDriver::Handler TypeFileName(const QString& name, QString* title = nullptr, QString* filter = nullptr,
                                        QString* suggested = nullptr)
{
    // Captures by value, so the name and the output pointers must still be valid when the dialog
    // opens later.
    return [=](QDialog& d) {
        auto* dialog = qobject_cast<QFileDialog*>(&d);
        // Any other dialog is rejected, so a handler queued in the wrong order cancels instead of
        // typing a name into the wrong window.
        if (!dialog)
            return int(QDialog::Rejected);
        if (title)
            *title = dialog->windowTitle();
        if (filter)
            *filter = dialog->nameFilters().join(QStringLiteral(";;"));
        // Read before the name is typed, so it holds the file the widget suggested, not the typed
        // one.
        if (suggested)
            *suggested = dialog->selectedFiles().value(0);
        TypeInto(dialog, name);
        // Returns the accepted code; the code does not call accept() on the dialog itself.
        return int(QDialog::Accepted);
    };
}

CCmnSceneWidgetOptions ChartOptions(quint32 extra = 0)
{
    CCmnSceneWidgetOptions options;
    // The same flag value is used for every chart test. The save tests expect landscape pages from
    // widgets built with these options, and extra lets a test add flags.
    options.flags = 0x6f7 | 0x100 | extra;
    options.initialOrientation = 1;
    return options;
}
}

// Every test builds a fresh widget through MakeWidget and drives its dialogs through queued
// handlers, then checks the file it wrote with an outside tool.
class CCmnSceneWidgetOutputUiTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void savePdf_data();
    void savePdf();
    void titleNamesTheDataFile();
    void pdfMargins_data();
    void pdfMargins();
    void savePostScript();
    void saveImage_data();
    void saveImage();
    void imageSizeInInches();
    void imageQualityReachesTheWriter();
    void imageSizeAsTyped_data();
    void imageSizeAsTyped();
    void unwritableFileReported_data();
    void unwritableFileReported();
    void wrongExtensionWritesNothing();
    void cancelledFileDialog();
    void extensionAddedBeforeOverwriteQuestion();
    void extensionAddedInDottedFolder_data();
    void extensionAddedInDottedFolder();
    void print_data();
    void print();
    void printWithoutPrinter_data();
    void printWithoutPrinter();
    void previewPrintsTheSceneMeantForIt_data();
    void previewPrintsTheSceneMeantForIt();
    void previewWithoutItemsShowsNothing();
    void previewOpensOnItsOwner();

private:
    // Replaces any earlier widget and host; the returned pointer stays owned by m_widget.
    CCmnSceneWidget* MakeWidget(const CCmnSceneWidgetOptions& options, const CCmnPrintParams& params = {});

    // The members are released in cleanup, host first and the folder last, so nothing is still
    // using the folder when it is removed.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<CFilePrinterCatalogue> m_catalogue;
    std::unique_ptr<CCmnSceneWidget> m_widget;
    std::unique_ptr<COutputHost> m_host;
    // The path the file printer writes to; print tests check whether it exists.
    QString m_printed;
};

void CCmnSceneWidgetOutputUiTest::initTestCase()
{
    // The application name published here becomes the suggested file name, the PDF Creator and the
    // start of the document title, which the tests check.
    CCmnApplicationDescriptor descriptor;
    descriptor.SetApplicationName(QStringLiteral("Vorlin"));
    CmnPublishAppDescriptor(descriptor);
}

void CCmnSceneWidgetOutputUiTest::init()
{
    // Created once per test and destroyed in cleanup, so settings from one test are not seen by
    // the next.
    CCmnSystemSettings::Create();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Each test gets a new temporary folder, so the printed file and saved charts never carry over
    // from an earlier test.
    m_printed = m_dir->filePath(QStringLiteral("printed.pdf"));
    m_catalogue = std::make_unique<CFilePrinterCatalogue>(m_printed);
    // Each test fails at once, with the tool's name, when pdfinfo, pdftotext or Ghostscript is
    // missing, since their checks would otherwise fail with empty output.
    for (const char* tool : {"pdfinfo", "pdftotext", "gs"})
        QVERIFY2(!Tool(QLatin1String(tool)).isEmpty(), tool);
}

void CCmnSceneWidgetOutputUiTest::cleanup()
{
    // The host goes first because it keeps a raw pointer to the widget; the catalogue and the
    // folder go after the widget, which may still use them.
    m_host.reset();
    m_widget.reset();
    m_catalogue.reset();
    m_dir.reset();
    CCmnSystemSettings::Destroy();
}

CCmnSceneWidget* CCmnSceneWidgetOutputUiTest::MakeWidget(const CCmnSceneWidgetOptions& options,
                                                        const CCmnPrintParams& params)
{
    m_widget = std::make_unique<CCmnSceneWidget>(options, params, nullptr);
    // The host connects to the widget's signals here, before Relayout, so the on-screen scene is
    // populated too.
    m_host = std::make_unique<COutputHost>(m_widget.get());
    // The noun shows up in dialog titles such as "Save Pedigree", and the name in the PDF title
    // after the application name.
    m_widget->SetDocumentNoun(QStringLiteral("Pedigree"));
    m_widget->SetDocumentName(QStringLiteral("herd.vor"));
    m_widget->resize(800, 600);
    m_widget->Relayout();
    // Any allocation Relayout made is dropped, so the list holds only what the action under test
    // allocates.
    m_host->allocated.clear();
    return m_widget.get();
}

void CCmnSceneWidgetOutputUiTest::savePdf_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("fSaveButton");
    // Typed without a suffix, the file gets ".pdf" added, the first filter's extension.
    QTest::newRow("no suffix") << QStringLiteral("chart") << QStringLiteral("chart.pdf") << false;
    // An upper-case suffix is taken as it stands; nothing is added to it.
    QTest::newRow("upper case") << QStringLiteral("chart.PDF") << QStringLiteral("chart.PDF") << false;
    // The Save button runs the same PDF path, and its filter list also offers image types.
    QTest::newRow("save button") << QStringLiteral("chart") << QStringLiteral("chart.pdf") << true;
}

void CCmnSceneWidgetOutputUiTest::savePdf()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(bool, fSaveButton);
    CCmnSceneWidget* widget = MakeWidget(ChartOptions());
    CTestMessageBoxAnswerer answerer;
    // The answer is queued before the action; the widget's message box takes it when it appears.
    answerer.Answer(QMessageBox::No); // the offer to view the file
    CTestDialogDriver driver;
    QString title, filter, suggested;
    driver.Then(TypeFileName(m_dir->filePath(typed), &title, &filter, &suggested));
    if (fSaveButton)
        widget->Slot_clicked_Save();
    else
        widget->Slot_clicked_SavePDF();

    QCOMPARE(title, QStringLiteral("Save Pedigree"));
    // The suggestion comes from the application name, not the document name.
    QCOMPARE(QFileInfo(suggested).fileName(), QStringLiteral("Vorlin.pdf"));
    QVERIFY(filter.startsWith(QStringLiteral("PDF files (*.pdf);;PostScript files (*.ps)")));
    // Only the Save button's dialog lists image types; the PDF action offers PDF and PostScript.
    QCOMPARE(filter.contains(QStringLiteral("PNG"), Qt::CaseInsensitive), fSaveButton);
    // Saving allocates exactly one scene, for the save purpose, and nothing for print or preview.
    QCOMPARE(m_host->allocated, QList<int>{CmnSceneContext_Save});
    // The save scene is released once the file is written.
    QVERIFY(widget->Scene(CmnSceneContext_Save).isNull());

    const QString file = m_dir->filePath(written);
    QVERIFY(QFileInfo::exists(file));
    QCOMPARE(PdfInfo(file, QStringLiteral("Pages")), QStringLiteral("1"));
    QCOMPARE(PdfInfo(file, QStringLiteral("Creator")), QStringLiteral("Vorlin"));
    // The title is the application name, " - ", then the document name set in MakeWidget.
    QCOMPARE(PdfInfo(file, QStringLiteral("Title")), QStringLiteral("Vorlin - herd.vor"));
    // Landscape A4.
    QVERIFY2(PdfInfo(file, QStringLiteral("Page size")).startsWith(QStringLiteral("842 x 595")),
             qPrintable(PdfInfo(file, QStringLiteral("Page size"))));
    // The saved scene carries the plain name text; the next check shows the print scene's text is
    // not used.
    QVERIFY2(PdfText(file).contains(QStringLiteral("Bramble of Hollins")), qPrintable(PdfText(file)));
    QVERIFY(!PdfText(file).contains(QStringLiteral("printed")));

    // One message box only, the offer to view the file; an error would make two.
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(answerer.shown.first().text, QStringLiteral("Would you like to view the file you just created?"));
    // Zero means no dialog opened without a queued handler.
    QCOMPARE(driver.unexpected, 0);
}

void CCmnSceneWidgetOutputUiTest::titleNamesTheDataFile()
{
    // The main window shows the data file; the host set no document name.
    QWidget window;
    // The host sets no document name here, so the title can only come from the window's file path.
    window.setWindowFilePath(m_dir->filePath(QStringLiteral("Hollins herd.vor")));
    auto* widget = new CCmnSceneWidget(ChartOptions(), CCmnPrintParams(), nullptr, &window);
    COutputHost host(widget);
    widget->Relayout();
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::No);
    CTestDialogDriver driver;
    driver.Then(TypeFileName(m_dir->filePath(QStringLiteral("t.pdf"))));
    widget->Slot_clicked_SavePDF();
    QCOMPARE(PdfInfo(m_dir->filePath(QStringLiteral("t.pdf")), QStringLiteral("Title")),
             QStringLiteral("Vorlin - Hollins herd.vor"));
    // A name the host sets wins.
    widget->SetDocumentName(QStringLiteral("Spring sale"));
    // The configured printer is returned for the caller to own, so it is wrapped to be deleted.
    const std::unique_ptr<CCmnPrinter> printer(widget->ConfiguredPrinter());
    // A name set later by the host takes the place of the window's file path in the title.
    QCOMPARE(printer->docName(), QStringLiteral("Vorlin - Spring sale"));
}

void CCmnSceneWidgetOutputUiTest::pdfMargins_data()
{
    QTest::addColumn<double>("inches");
    QTest::newRow("half an inch") << 0.5;
    QTest::newRow("one inch") << 1.0;
    QTest::newRow("two inches") << 2.0;
}

void CCmnSceneWidgetOutputUiTest::pdfMargins()
{
    QFETCH(double, inches);
    CCmnPrintParams params;
    // The same margin on all four sides, in inches.
    params.margins.left = params.margins.top = params.margins.right = params.margins.bottom =
        CCmnMetricLength(inches);
    CCmnSceneWidget* widget = MakeWidget(ChartOptions(), params);
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::No);
    CTestDialogDriver driver;
    driver.Then(TypeFileName(m_dir->filePath(QStringLiteral("m.pdf"))));
    widget->Slot_clicked_SavePDF();

    // The name stands at the top left corner of the printable page.
    const QPointF corner = FirstWordCorner(m_dir->filePath(QStringLiteral("m.pdf")));
    // One inch is 72 points, so a half-inch margin puts the first word near x = 36. A 6-point
    // tolerance allows for the glyph's side bearing.
    QVERIFY2(qAbs(corner.x() - inches * 72.0) < 6.0, qPrintable(QString::number(corner.x())));
    // The word's top may sit up to 12 points below the margin, roughly the line height at the
    // text's scale, but never more than a point above it.
    QVERIFY2(corner.y() >= inches * 72.0 - 1.0 && corner.y() < inches * 72.0 + 12.0,
             qPrintable(QString::number(corner.y())));
}

void CCmnSceneWidgetOutputUiTest::savePostScript()
{
    CCmnSceneWidget* widget = MakeWidget(ChartOptions());
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::No);
    CTestDialogDriver driver;
    driver.Then(TypeFileName(m_dir->filePath(QStringLiteral("chart.ps"))));
    // The PDF action writes PostScript when the name ends in .ps; the file's first bytes check the
    // format.
    widget->Slot_clicked_SavePDF();

    const QString file = m_dir->filePath(QStringLiteral("chart.ps"));
    QFile ps(file);
    QVERIFY(ps.open(QIODevice::ReadOnly));
    QVERIFY(ps.read(4) == "%!PS");
    ps.close();
    // Ghostscript reads it: one landscape A4 page, with the chart's frame on it.
    const QString back = m_dir->filePath(QStringLiteral("back.pdf"));
    // Run's result is ignored here; the checks below read the PDF Ghostscript should write and
    // fail if it is missing.
    Run(QStringLiteral("gs"), {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
                               QStringLiteral("-dNOPAUSE"), QStringLiteral("-sDEVICE=pdfwrite"),
                               QStringLiteral("-sOutputFile=") + back, file});
    QCOMPARE(PdfInfo(back, QStringLiteral("Pages")), QStringLiteral("1"));
    // Landscape A4 is 842 by 595 points.
    QVERIFY(PdfInfo(back, QStringLiteral("Page size")).startsWith(QStringLiteral("842 x 595")));
    const QString png = m_dir->filePath(QStringLiteral("page.png"));
    // Drawn at 36 dpi, half of 72, the page is 842 / 2 = 421 by 595 / 2 = 297.5, rounded to 298
    // pixels.
    Run(QStringLiteral("gs"), {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
                               QStringLiteral("-dNOPAUSE"), QStringLiteral("-sDEVICE=pnggray"), QStringLiteral("-r36"),
                               QStringLiteral("-sOutputFile=") + png, file});
    const QImage page(png);
    QCOMPARE(page.size(), QSize(421, 298));
    int dark = 0;
    // Scans the middle row of the page; the frame's left and right sides each cross it, so at
    // least two dark pixels are expected.
    for (int x = 0; x < page.width(); ++x)
        dark += qGray(page.pixel(x, page.height() / 2)) < 128;
    QVERIFY2(dark >= 2, qPrintable(QString::number(dark))); // the frame's two sides
    // The top left corner lies outside the inset frame, so it must stay white.
    QCOMPARE(qGray(page.pixel(2, 2)), 255);
    QCOMPARE(answerer.shown.size(), 1);
}

void CCmnSceneWidgetOutputUiTest::saveImage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("png") << QStringLiteral("chart.png") << QByteArray("png");
    QTest::newRow("jpeg") << QStringLiteral("chart.jpg") << QByteArray("jpeg");
    QTest::newRow("tiff") << QStringLiteral("chart.tif") << QByteArray("tiff");
    // Typed without a suffix, the name gets ".jpg" because JPEG is the first image filter.
    QTest::newRow("no suffix") << QStringLiteral("chart") << QByteArray("jpeg");
}

void CCmnSceneWidgetOutputUiTest::saveImage()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    CCmnSceneWidget* widget = MakeWidget(ChartOptions());
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::No);
    CTestDialogDriver driver;
    QString filter;
    driver.Then(TypeFileName(m_dir->filePath(name), nullptr, &filter));
    // The second dialog is the image settings dialog, accepted with its defaults.
    driver.Then([](QDialog& d) { return CTestDialogDriver::Accept(d); });
    widget->Slot_clicked_SaveImg();
    QVERIFY(filter.startsWith(QStringLiteral("JPEG files (*.jpg *.jpeg);;Tagged Image files (*.tif *.tiff);;"
                                             "Portable Network Graphics files (*.png)")));
    // Entry 1 is the second dialog shown, after the file dialog.
    QCOMPARE(driver.dialogClasses.value(1), QStringLiteral("CCmnSaveImageParamsDialog"));

    // The expected path mirrors the rule above: names with a dot are kept and others get ".jpg".
    const QString file = m_dir->filePath(name.contains(QLatin1Char('.')) ? name : name + QStringLiteral(".jpg"));
    QImageReader reader(file);
    QCOMPARE(reader.format(), format);
    const QImage image = reader.read();
    QVERIFY(!image.isNull());
    // The longer side of the landscape sheet gets 1024 pixels; the sheet is all there,
    // the margins round the printable page too.
    const QRectF paper = widget->PaperRect();
    QCOMPARE(image.width(), 1024);
    // Height follows the paper's aspect ratio. With A4 landscape at about 1.415 : 1, 1024 / 1.415
    // gives about 724.
    QCOMPARE(image.height(), qRound(1024 / (paper.width() / paper.height())));
    // The frame drawn 600 units inside the page is seen on all four sides.
    const QRectF frame = widget->PageRect().adjusted(600, 600, -600, -600);
    // Pixels per scene unit; positions are measured from the paper's corner, since the image
    // covers the whole sheet and not only the page.
    const double scale = 1024 / paper.width();
    const auto dark = [&](double x, double y) {
        // Maps a scene point to the nearest pixel, then searches a 5 by 5 block around it to allow
        // for rounding and anti-aliasing. valid() skips pixels outside the image near the edges.
        const int px = qRound((x - paper.left()) * scale);
        const int py = qRound((y - paper.top()) * scale);
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (image.valid(px + dx, py + dy) && image.pixelColor(px + dx, py + dy).lightness() < 160)
                    return true;
        return false;
    };
    QVERIFY(dark(frame.left(), frame.center().y()));
    QVERIFY(dark(frame.right(), frame.center().y()));
    QVERIFY(dark(frame.center().x(), frame.top()));
    QVERIFY(dark(frame.center().x(), frame.bottom()));
    // Paper the chart does not cover is opaque white.
    const QColor corner = image.pixelColor(image.width() - 2, image.height() - 2);
    QCOMPARE(corner.alpha(), 255);
    QVERIFY2(corner.red() > 245 && corner.green() > 245 && corner.blue() > 245, qPrintable(corner.name()));
    // dotsPerMeter times 0.0254 gives dots per inch; 300 is the resolution the image dialog uses
    // when left alone.
    QCOMPARE(qRound(image.dotsPerMeterX() * 0.0254), 300);
    QCOMPARE(answerer.shown.size(), 1);
}

void CCmnSceneWidgetOutputUiTest::imageSizeInInches()
{
    CCmnSceneWidget* widget = MakeWidget(ChartOptions());
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::No);
    CTestDialogDriver driver;
    driver.Then(TypeFileName(m_dir->filePath(QStringLiteral("small.png"))));
    driver.Then([](QDialog& d) {
        auto& dialog = static_cast<CCmnSaveImageParamsDialog&>(d);
        // With the aspect lock off, width and height can be set separately; otherwise the height
        // would follow the width.
        dialog.LockCheckBox()->setChecked(false);
        dialog.WidthUnitBox()->setCurrentIndex(dialog.WidthUnitBox()->findData(int(CCmnSaveImageParamsDialog::Inches)));
        // In inches at 300 dpi, 2 gives 600 pixels and 1.5 gives 450.
        dialog.WidthEdit()->setText(QStringLiteral("2"));
        dialog.HeightEdit()->setText(QStringLiteral("1.5"));
        return CTestDialogDriver::Accept(d);
    });
    widget->Slot_clicked_SaveImg();
    const QImage image(m_dir->filePath(QStringLiteral("small.png")));
    QCOMPARE(image.size(), QSize(600, 450));
    // Tagged with the resolution of the dialog, so that it prints 2 by 1.5 inches.
    QCOMPARE(qRound(image.dotsPerMeterX() * 0.0254), 300);
    QCOMPARE(qRound(image.dotsPerMeterY() * 0.0254), 300);
}

void CCmnSceneWidgetOutputUiTest::imageQualityReachesTheWriter()
{
    CCmnSceneWidget* widget = MakeWidget(ChartOptions());
    CTestMessageBoxAnswerer answerer;
    // One "No" is queued for each of the three view offers, one per save.
    for (int i = 0; i < 3; ++i)
        answerer.Answer(QMessageBox::No);
    CTestDialogDriver driver;
    const auto quality = [](int value) {
        return [value](QDialog& d) {
            static_cast<CCmnSaveImageParamsDialog&>(d).QualitySlider()->setValue(value);
            return CTestDialogDriver::Accept(d);
        };
    };
    // The handlers are used in order, two per save: a file dialog, then the settings dialog.
    driver.Then(TypeFileName(m_dir->filePath(QStringLiteral("default.jpg"))));
    driver.Then([](QDialog& d) { return CTestDialogDriver::Accept(d); });
    driver.Then(TypeFileName(m_dir->filePath(QStringLiteral("75.jpg"))));
    driver.Then(quality(75));
    driver.Then(TypeFileName(m_dir->filePath(QStringLiteral("low.jpg"))));
    driver.Then(quality(5));
    // The three saves use the three handler pairs in order: defaults, quality 75, then quality 5.
    for (int i = 0; i < 3; ++i)
        widget->Slot_clicked_SaveImg();

    // The default quality is 75: the same page written at 75 has the same bytes.
    const auto bytes = [this](const char* name) {
        QFile file(m_dir->filePath(QLatin1String(name)));
        // An unreadable or missing file gives empty bytes, which the first check below catches.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QVERIFY(!bytes("default.jpg").isEmpty());
    // Identical bytes show that leaving the slider alone writes the same file as choosing 75.
    QCOMPARE(bytes("default.jpg"), bytes("75.jpg"));
    QVERIFY(!QImageReader(m_dir->filePath(QStringLiteral("low.jpg"))).read().isNull());
    // A low quality must give a smaller file, which shows the slider's value reaches the JPEG
    // writer.
    QVERIFY2(bytes("low.jpg").size() < bytes("default.jpg").size(),
             qPrintable(QStringLiteral("%1 %2").arg(bytes("low.jpg").size()).arg(bytes("default.jpg").size())));
}

void CCmnSceneWidgetOutputUiTest::imageSizeAsTyped_data()
{
    QTest::addColumn<int>("unit");           // chosen before typing
    QTest::addColumn<QString>("resolution"); // typed when not empty
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("unitAfter");      // chosen after typing; -1 for none
    QTest::addColumn<QString>("refusal");    // what OK says to the text typed; empty when it is taken
    QTest::addColumn<QString>("retyped");    // typed after the refusal; empty to cancel
    QTest::addColumn<QSize>("written");      // the picture in the file; none when no file is written

    const int px = CCmnSaveImageParamsDialog::Pixels;
    const int in = CCmnSaveImageParamsDialog::Inches;
    const QString width = QStringLiteral("Width");
    const QString height = QStringLiteral("Height");
    // The sheet of the chart, A4 across in the printer's pixels, is 1.415 times as
    // wide as it is high; the side not typed follows at that ratio.
    QTest::newRow("100 px, then inches") << px << QString() << width << QStringLiteral("100") << in << QString()
                                         << QString() << QSize(100, 71);
    QTest::newRow("2.5 px refused, then 3")
        << px << QString() << width << QStringLiteral("2.5") << -1
        << QStringLiteral("Please enter a whole number in the 'Width' box") << QStringLiteral("3") << QSize(3, 2);
    QTest::newRow("Height 0x10 refused, then 500")
        << px << QString() << height << QStringLiteral("0x10") << -1
        << QStringLiteral("Please enter a number in the 'Height' box") << QStringLiteral("500") << QSize(708, 500);
    // A picture larger than the image writer can hold is refused while the window is
    // open, in the unit shown, and nothing is written.
    QTest::newRow("9000 in at 1200 dpi") << in << QStringLiteral("1200") << width << QStringLiteral("9000") << -1
                                         << QStringLiteral("Please enter at most 8.333 in the 'Width' box")
                                         << QString() << QSize();
    // At 1200 dpi, 8.333 inches is 9999.6 pixels, written as 10000 wide, with 10000 / 1.415 ≈ 7067
    // high.
    QTest::newRow("8.333 in at 1200 dpi") << in << QStringLiteral("1200") << width << QStringLiteral("8.333") << -1
                                          << QString() << QString() << QSize(10000, 7067);
}

void CCmnSceneWidgetOutputUiTest::imageSizeAsTyped()
{
    QFETCH(int, unit);
    QFETCH(QString, resolution);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(int, unitAfter);
    QFETCH(QString, refusal);
    QFETCH(QString, retyped);
    QFETCH(QSize, written);
    CCmnSceneWidget* widget = MakeWidget(ChartOptions());
    CTestMessageBoxAnswerer answerer;
    // Answer order matters: the refusal's OK comes before the view offer's No, matching the order
    // in which the boxes appear.
    if (!refusal.isEmpty())
        answerer.Answer(QMessageBox::Ok);
    if (written.isValid())
        answerer.Answer(QMessageBox::No); // the offer to view the file
    CTestDialogDriver driver;
    const QString file = m_dir->filePath(QStringLiteral("chart.png"));
    driver.Then(TypeFileName(file));
    QString kept;
    QList<int> results;
    // Captured by reference, so results and kept are filled in while the widget waits in the
    // dialog.
    driver.Then([&](QDialog& d) {
        auto& dialog = static_cast<CCmnSaveImageParamsDialog&>(d);
        // Clears the box and types key by key, as a user does, so the dialog's own reaction to
        // each edit runs.
        const auto type = [](QLineEdit* edit, const QString& text) {
            edit->setFocus();
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
            TestTypeText(edit, text);
        };
        const auto choose = [&](int chosen) {
            dialog.WidthUnitBox()->setCurrentIndex(dialog.WidthUnitBox()->findData(chosen));
        };
        QLineEdit* edit = box == QLatin1String("Width") ? dialog.WidthEdit() : dialog.HeightEdit();
        // The unit is chosen first, so the typed number is read in that unit.
        choose(unit);
        if (!resolution.isEmpty())
            type(dialog.ResolutionEdit(), resolution);
        type(edit, typed);
        if (unitAfter >= 0)
            choose(unitAfter);
        // Accept's return is recorded each time; 1 means the dialog closed and 0 means the value
        // was refused and the dialog stays open.
        results << CTestDialogDriver::Accept(d);
        if (results.last() == 1)
            return 1;
        // After a refusal, the box must still hold the text as typed, not a corrected value.
        kept = edit->text();
        // An empty retype cancels instead, and then nothing may be written.
        if (retyped.isEmpty())
            return CTestDialogDriver::Reject(d);
        type(edit, retyped);
        results << CTestDialogDriver::Accept(d);
        return results.last();
    });
    widget->Slot_clicked_SaveImg();

    QCOMPARE(driver.dialogClasses.value(1), QStringLiteral("CCmnSaveImageParamsDialog"));
    QList<int> expected;
    if (!refusal.isEmpty())
        expected << 0;
    if (written.isValid())
        expected << 1;
    QCOMPARE(results, expected);
    QStringList told;
    for (const auto& shown : answerer.shown)
        told << shown.shownText;
    if (!refusal.isEmpty())
    {
        // Refused while the window is open, the text as typed.
        QCOMPARE(told.value(0), refusal);
        QCOMPARE(kept, typed);
    }
    if (!written.isValid())
    {
        QVERIFY(!QFileInfo::exists(file));
        // With no file, the only box allowed is the refusal; there is no offer to view the file.
        QCOMPARE(told.size(), refusal.isEmpty() ? 0 : 1);
        return;
    }
    QImageReader reader(file);
    QCOMPARE(reader.size(), written);
    // One box is the view offer; a refusal adds one more in front of it.
    QCOMPARE(told.size(), refusal.isEmpty() ? 1 : 2);
    // The save scene is released after an image save too.
    QVERIFY(widget->Scene(CmnSceneContext_Save).isNull());
}

void CCmnSceneWidgetOutputUiTest::unwritableFileReported_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fImage");
    QTest::addColumn<bool>("readOnly"); // an existing read-only file, else one in a folder that is not there
    QTest::addColumn<QString>("told");
    const QString missing = QStringLiteral("The file '%1' could not be saved because the folder it is in does not "
                                           "exist.");
    const QString readOnly = QStringLiteral("The file '%1' could not be saved because the file is read-only.\n\n"
                                            "The file on the disk has not been changed.");
    QTest::newRow("pdf") << QStringLiteral("chart.pdf") << false << false << missing;
    QTest::newRow("postscript") << QStringLiteral("chart.ps") << false << false << missing;
    QTest::newRow("png") << QStringLiteral("chart.png") << true << false << missing;
    // The name is shown as it is, not as formatting.
    QTest::newRow("markup in the name") << QStringLiteral("chart <br> 2020.pdf") << false << false << missing;
    QTest::newRow("read-only pdf") << QStringLiteral("chart.pdf") << false << true << readOnly;
    QTest::newRow("read-only png") << QStringLiteral("chart.png") << true << true << readOnly;
}

// A chart that cannot be saved names the file and why; an existing file stays as it is.
void CCmnSceneWidgetOutputUiTest::unwritableFileReported()
{
    QFETCH(QString, name);
    QFETCH(bool, fImage);
    QFETCH(bool, readOnly);
    QFETCH(QString, told);
    CCmnSceneWidget* widget = MakeWidget(ChartOptions());
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Ok);
    CTestDialogDriver driver;
    // Either an existing file in the test folder, or a name inside a folder that does not exist.
    const QString file = readOnly ? m_dir->filePath(name) : m_dir->filePath(QStringLiteral("missing folder/") + name);
    if (readOnly)
    {
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old chart");
        old.close();
        // Leaving only read permissions makes the file read-only for its owner.
        QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    }
    driver.Then(TypeFileName(file));
    if (fImage)
        driver.Then([](QDialog& d) { return CTestDialogDriver::Accept(d); });
    // The Save button offers both the PDF and image types, so one slot covers every row.
    widget->Slot_clicked_Save();
    QCOMPARE(answerer.shown.size(), 1);
    // The path in the message uses the platform's separators.
    QCOMPARE(answerer.shown.first().shownText, told.arg(QDir::toNativeSeparators(file)));
    QCOMPARE(answerer.shown.first().icon, QMessageBox::Warning);
    if (readOnly)
    {
        QFile old(file);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old chart"));
        // Only the old file is in the folder, so no temporary or partial copy was left beside it.
        QVERIFY(QDir(m_dir->path()).entryList(QDir::Files).size() == 1);
    }
    else
    {
        // With the folder missing, nothing is created.
        QVERIFY(!QFileInfo::exists(file));
    }
}

void CCmnSceneWidgetOutputUiTest::wrongExtensionWritesNothing()
{
    CCmnSceneWidget* widget = MakeWidget(ChartOptions());
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Ok);
    CTestDialogDriver driver;
    driver.Then(TypeFileName(m_dir->filePath(QStringLiteral("chart.txt"))));
    widget->Slot_clicked_SavePDF();
    QCOMPARE(answerer.shown.size(), 1);
    // The refusal names both accepted extensions.
    QCOMPARE(answerer.shown.first().text,
             QStringLiteral("The filename does not have a valid extension. Please choose a filename with extension "
                            "'pdf' or 'ps'."));
    // No scene is allocated, so the extension is checked before any drawing is prepared.
    QVERIFY(m_host->allocated.isEmpty());
    QVERIFY(QDir(m_dir->path()).entryList(QDir::Files).isEmpty());
}

void CCmnSceneWidgetOutputUiTest::cancelledFileDialog()
{
    CCmnSceneWidget* widget = MakeWidget(ChartOptions());
    CTestMessageBoxAnswerer answerer;
    CTestDialogDriver driver;
    // The first attempt cancels the file dialog itself.
    driver.Then([](QDialog& d) { return CTestDialogDriver::Reject(d); });
    widget->Slot_clicked_SaveImg();
    // A cancelled image dialog writes nothing either.
    driver.Then(TypeFileName(m_dir->filePath(QStringLiteral("chart.png"))));
    driver.Then([](QDialog& d) { return CTestDialogDriver::Reject(d); });
    widget->Slot_clicked_SaveImg();
    QVERIFY(answerer.shown.isEmpty());
    // Exactly one save allocation: none for the attempt cancelled in the file dialog, one for the
    // attempt that reached the settings dialog.
    QCOMPARE(m_host->allocated, QList<int>{CmnSceneContext_Save});
    QVERIFY(QDir(m_dir->path()).entryList(QDir::Files).isEmpty());

    // Without a page on screen nothing is asked.
    widget->ReleaseViewScene();
    widget->Slot_clicked_SavePDF();
    widget->Slot_clicked_Print();
    widget->Slot_clicked_PrintPreview();
    // Still three, from the two attempts above: the file dialog, the second file dialog and the
    // settings dialog.
    QCOMPARE(driver.dialogClasses.size(), 3);
}

void CCmnSceneWidgetOutputUiTest::extensionAddedBeforeOverwriteQuestion()
{
    CCmnSceneWidget* widget = MakeWidget(ChartOptions());
    const QString existing = m_dir->filePath(QStringLiteral("x.pdf"));
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("keep me");
    file.close();

    // The dialog itself adds the extension to "x", so its question about
    // replacing an existing file is asked about "x.pdf", the file written. Only
    // the toolkit's own dialog does so: a platform dialog would ask about "x".
    CTestDialogDriver driver;
    QString suffix, chosen;
    bool fOwnDialog = false;
    driver.Then([&](QDialog& d) {
        auto& dialog = static_cast<QFileDialog&>(d);
        // The suffix and option are read while the dialog is open, because the dialog is gone once
        // the slot returns.
        suffix = dialog.defaultSuffix();
        fOwnDialog = dialog.testOption(QFileDialog::DontUseNativeDialog);
        TypeInto(&dialog, m_dir->filePath(QStringLiteral("x")));
        // Read after typing, selectedFiles shows the dialog already added the suffix, giving the
        // existing x.pdf.
        chosen = dialog.selectedFiles().value(0);
        // Rejecting here stands for answering No to replacing the file, so nothing may be written.
        return CTestDialogDriver::Reject(d); // the user says No to replacing it
    });
    CTestMessageBoxAnswerer answerer;
    widget->Slot_clicked_SavePDF();
    QCOMPARE(suffix, QStringLiteral("pdf"));
    QVERIFY(fOwnDialog);
    QCOMPARE(chosen, existing);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("keep me"));
    // No message box at all: no error and no offer to view a file.
    QVERIFY(answerer.shown.isEmpty());
}

void CCmnSceneWidgetOutputUiTest::extensionAddedInDottedFolder_data()
{
    QTest::addColumn<bool>("fImage");
    QTest::addColumn<QString>("chosenFilter"); // empty: the one the dialog offers
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<bool>("fExisting"); // a file of that name is there already

    // The dialog's first filter gives ".pdf" when nothing is chosen.
    QTest::newRow("pdf") << false << QString() << "pedigree.pdf" << QByteArray("pdf") << false;
    QTest::newRow("postscript chosen") << false << "PostScript files (*.ps)" << "pedigree.ps" << QByteArray("ps")
                                       << false;
    QTest::newRow("image") << true << QString() << "pedigree.jpg" << QByteArray("jpeg") << false;
    // Picking a filter changes the extension added, here ".png" instead of the default ".jpg".
    QTest::newRow("png chosen") << true << "Portable Network Graphics files (*.png)" << "pedigree.png"
                                << QByteArray("png") << false;
    // When a file of the full name exists, the replace question must name it and answering No must
    // leave it alone.
    QTest::newRow("existing file asked about") << false << QString() << "pedigree.pdf" << QByteArray() << true;
}

// A name typed without an extension gets one although the folder's name holds a dot,
// and the dialog asks about replacing the file really written.
void CCmnSceneWidgetOutputUiTest::extensionAddedInDottedFolder()
{
    QFETCH(bool, fImage);
    QFETCH(QString, chosenFilter);
    QFETCH(QString, written);
    QFETCH(QByteArray, format);
    QFETCH(bool, fExisting);
    CCmnSceneWidget* widget = MakeWidget(ChartOptions());
    // A folder whose name contains a dot, so a suffix check that looks at the whole path would
    // wrongly think the name already has an extension.
    const QString folder = m_dir->filePath(QStringLiteral("Dogs.2024"));
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + QLatin1Char('/') + written;
    if (fExisting)
    {
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // The file is closed when old goes out of scope at the end of the block.
        old.write("old chart");
    }

    // The toolkit's own question about replacing a file, answered No.
    QString question;
    // The toolkit's question comes from inside the file dialog, where no handler is queued, so a
    // timer polls for it every 20 ms while the dialog's event loop runs.
    QTimer asked;
    asked.setInterval(20);
    connect(&asked, &QTimer::timeout, this, [&question]() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Only a box with a No button is answered, so message boxes without one are left for the
        // answerer.
        if (box && box->button(QMessageBox::No))
        {
            question = box->text();
            box->button(QMessageBox::No)->click();
        }
    });
    asked.start();

    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::No); // the offer to view the file
    CTestDialogDriver driver;
    driver.Then([&](QDialog& d) {
        auto* dialog = qobject_cast<QFileDialog*>(&d);
        auto* types = d.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        if (!dialog || !types)
            return int(QDialog::Rejected);
        // Chosen as the user does, with the keyboard.
        for (int i = 0; !chosenFilter.isEmpty() && types->currentText() != chosenFilter && i < types->count(); ++i)
            QTest::keyClick(types, Qt::Key_Down);
        TypeInto(dialog, folder + QStringLiteral("/pedigree"));
        return CTestDialogDriver::Accept(d);
    });
    if (fImage)
        driver.Then([](QDialog& d) { return CTestDialogDriver::Accept(d); });
    if (fImage)
        widget->Slot_clicked_SaveImg();
    else
        widget->Slot_clicked_SavePDF();
    // Stopped at once, so the timer cannot click No in a box opened later by another test.
    asked.stop();

    QCOMPARE(driver.unexpected, 0);
    if (fExisting)
    {
        // The question names the file really written, with its extension, not the typed
        // "pedigree".
        QVERIFY2(question.contains(written), qPrintable(question));
        QFile old(file);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old chart"));
        // No view offer, since nothing was saved.
        QVERIFY(answerer.shown.isEmpty());
        // Only the old file is there; the refused save left nothing else.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{written});
        return;
    }
    // No file existed, so the toolkit must not have asked about replacing one.
    QVERIFY(question.isEmpty());
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{written});
    QFile out(file);
    QVERIFY(out.open(QIODevice::ReadOnly));
    const QByteArray head = out.read(4);
    // PDF and PostScript are told apart by their first four bytes; images by the format
    // QImageReader detects.
    if (format == "pdf")
        QCOMPARE(head, QByteArray("%PDF"));
    else if (format == "ps")
        QCOMPARE(head, QByteArray("%!PS"));
    else
        QCOMPARE(QImageReader(file).format(), format);
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(answerer.shown.first().text, QStringLiteral("Would you like to view the file you just created?"));
}

void CCmnSceneWidgetOutputUiTest::print_data()
{
    QTest::addColumn<quint32>("flags");
    QTest::addColumn<bool>("fAccept");
    QTest::addColumn<QString>("dialogClass");
    // Each row's flags lead to the dialog class named in it; "platform dialog wins" shows that
    // with both flag values set, the platform dialog is used.
    QTest::newRow("small dialog") << quint32(0x10) << true << QStringLiteral("CCmnScenePrintDialog");
    QTest::newRow("platform dialog wins") << quint32(0x18) << true << QStringLiteral("CCmnPrintDialog");
    QTest::newRow("cancelled") << quint32(0x10) << false << QStringLiteral("CCmnScenePrintDialog");
    // These flags give no print option: Print opens no dialog and prints nothing.
    QTest::newRow("no print option") << quint32(0x4) << true << QString();
}

void CCmnSceneWidgetOutputUiTest::print()
{
    QFETCH(quint32, flags);
    QFETCH(bool, fAccept);
    QFETCH(QString, dialogClass);
    CCmnSceneWidgetOptions options;
    options.flags = flags;
    CCmnSceneWidget* widget = MakeWidget(options);
    CTestDialogDriver driver;
    QString title;
    driver.Then([&](QDialog& d) {
        title = d.windowTitle();
        // Pressing Print in the platform dialog would take the printer over; its
        // answer is what matters here.
        return int(fAccept ? QDialog::Accepted : QDialog::Rejected);
    });
    widget->Slot_clicked_Print();
    if (dialogClass.isEmpty())
    {
        QVERIFY(driver.dialogClasses.isEmpty());
        QVERIFY(!QFileInfo::exists(m_printed));
        return;
    }
    QCOMPARE(driver.dialogClasses, QStringList{dialogClass});
    QCOMPARE(title, QStringLiteral("Print Pedigree"));
    // Printing allocates exactly one scene, for the print purpose.
    QCOMPARE(m_host->allocated, QList<int>{CmnSceneContext_Print});
    QVERIFY(widget->Scene(CmnSceneContext_Print).isNull());
    // The file printer writes only when the dialog was accepted.
    QCOMPARE(QFileInfo::exists(m_printed), fAccept);
    if (!fAccept)
        return;
    QCOMPARE(PdfInfo(m_printed, QStringLiteral("Pages")), QStringLiteral("1"));
    QCOMPARE(PdfInfo(m_printed, QStringLiteral("Creator")), QStringLiteral("Vorlin"));
    // The print scene is the one output, since its text carries the " printed" suffix.
    QVERIFY2(PdfText(m_printed).contains(QStringLiteral("Bramble of Hollins printed")), qPrintable(PdfText(m_printed)));
}

void CCmnSceneWidgetOutputUiTest::printWithoutPrinter_data()
{
    QTest::addColumn<bool>("fName");
    QTest::newRow("file named") << true;
    QTest::newRow("file dialog cancelled") << false;
}

// Without a printer, Print says where the page goes, lets the paper be chosen and
// writes the PDF file the user names, on that paper.
void CCmnSceneWidgetOutputUiTest::printWithoutPrinter()
{
    QFETCH(bool, fName);
    // Reset first: its destructor installs null, which would undo the no-printer catalogue if it
    // ran later.
    m_catalogue.reset();
    CNoPrinterCatalogue none;
    CCmnSceneWidget* widget = MakeWidget(ChartOptions());
    widget->show();
    // With no printer, the printer choice is disabled while the paper choice stays usable.
    QVERIFY(!widget->PrinterBox()->isEnabled());
    CCmnComboBox* paper = widget->PaperSizeBox();
    QVERIFY(paper->isEnabled());
    const int letter = paper->findData(int(QPageSize::Letter));
    // Letter must be in the list and not first, so picking it is a real change from the default.
    QVERIFY(letter > 0);
    paper->setCurrentIndex(letter);
    QCOMPARE(paper->currentIndex(), letter);

    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::No); // no need to open the file
    CTestDialogDriver driver;
    QString printerShown;
    bool fCopies = true;
    QStringList unseen;
    driver.Then([&](QDialog& d) {
        // Whatever this returns for the dialog is expected to be empty.
        unseen = TestUnseenReasons(&d);
        const QList<QLabel*> labels = d.findChildren<QLabel*>();
        for (QLabel* label : labels)
            if (label->text().contains(QStringLiteral("PDF")))
                printerShown = label->text();
        // A PDF file has no copies, so the spin box for them must be disabled.
        fCopies = d.findChild<QSpinBox*>()->isEnabled();
        return CTestDialogDriver::Accept(d);
    });
    // The suggestion is derived from the document name, herd.vor, as herd.pdf.
    const QString file = m_dir->filePath(QStringLiteral("herd.pdf"));
    QString title;
    QString suggested;
    if (fName)
        driver.Then(TypeFileName(file, &title, nullptr, &suggested));
    else
        driver.Then([&](QDialog& d) {
            title = d.windowTitle();
            // Cancelling the file dialog must write nothing and show no message.
            return int(QDialog::Rejected);
        });
    widget->Slot_clicked_Print();
    QCOMPARE(driver.unexpected, 0);
    QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(QStringLiteral("; "))));
    QCOMPARE(printerShown, QStringLiteral("No printer is installed: a PDF file"));
    QVERIFY(!fCopies);
    QCOMPARE(title, QStringLiteral("Print Pedigree to a PDF File"));
    // The print scene is released even when the file dialog is cancelled.
    QVERIFY(widget->Scene(CmnSceneContext_Print).isNull());
    if (!fName)
    {
        QVERIFY(answerer.shown.isEmpty());
        QVERIFY(QDir(m_dir->path()).entryList(QDir::Files).isEmpty());
        return;
    }
    QCOMPARE(QFileInfo(suggested).fileName(), QStringLiteral("herd.pdf"));
    QCOMPARE(answerer.shown.size(), 1); // the offer to open it, not a failure
    QVERIFY2(PdfText(file).contains(QStringLiteral("Bramble of Hollins printed")), qPrintable(PdfText(file)));
    // Letter, on its side as the chart is laid out.
    QVERIFY2(PdfInfo(file, QStringLiteral("Page size")).contains(QStringLiteral("792 x 612")),
             qPrintable(PdfInfo(file, QStringLiteral("Page size"))));
}

void CCmnSceneWidgetOutputUiTest::previewPrintsTheSceneMeantForIt_data()
{
    QTest::addColumn<quint32>("flags");
    QTest::addColumn<QList<int>>("allocated");
    QTest::addColumn<QString>("printedText");
    QTest::newRow("preview prepares the print scene")
        << quint32(0x6f7) << QList<int>{CmnSceneContext_Preview, CmnSceneContext_Print}
        << QStringLiteral("Bramble of Hollins printed");
    // With 0x80 cleared, the rows expect only a preview scene, and it is the one printed.
    QTest::newRow("preview scene printed") << quint32(0x6f7 & ~0x80) << QList<int>{CmnSceneContext_Preview}
                                           << QStringLiteral("Bramble of Hollins previewed");
}

void CCmnSceneWidgetOutputUiTest::previewPrintsTheSceneMeantForIt()
{
    QFETCH(quint32, flags);
    QFETCH(QList<int>, allocated);
    QFETCH(QString, printedText);
    CCmnSceneWidgetOptions options = ChartOptions();
    options.flags = flags;
    CCmnSceneWidget* widget = MakeWidget(options);
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::No);
    CTestDialogDriver driver;
    QString title;
    int pages = -1;
    bool fPainted = false;
    driver.Then([&](QDialog& d) {
        auto& dialog = static_cast<CCmnPrintPreviewDialogEx&>(d);
        title = dialog.windowTitle();
        pages = dialog.PreviewWidget()->PageCount();
        // The page item must have a non-zero width, so the preview really drew a page and was not
        // just an empty frame.
        fPainted = pages == 1 && dialog.PreviewWidget()->PageItems().first()->boundingRect().width() > 0;
        // Triggering Print inside the handler runs while the preview is still open, so the file
        // dialog below opens during it.
        dialog.Action(QStringLiteral("Print"))->trigger();
        return dialog.result();
    });
    // The test printer writes PDF: the preview asks where.
    driver.Then(TypeFileName(m_dir->filePath(QStringLiteral("from preview"))));
    widget->Slot_triggered_PrintPreview();

    QCOMPARE(driver.dialogClasses,
             (QStringList{QStringLiteral("CCmnPrintPreviewDialogEx"), QStringLiteral("QFileDialog")}));
    QCOMPARE(title, QStringLiteral("Print Preview Pedigree"));
    QCOMPARE(pages, 1);
    QVERIFY(fPainted);
    QCOMPARE(m_host->allocated, allocated);
    // Both scenes are released once the preview closes.
    QVERIFY(widget->Scene(CmnSceneContext_Preview).isNull());
    QVERIFY(widget->Scene(CmnSceneContext_Print).isNull());
    const QString file = m_dir->filePath(QStringLiteral("from preview.pdf"));
    QCOMPARE(PdfInfo(file, QStringLiteral("Pages")), QStringLiteral("1"));
    QCOMPARE(PdfInfo(file, QStringLiteral("Title")), QStringLiteral("Vorlin - herd.vor"));
    // Compared exactly, so the page holds only the text of the scene meant for printing.
    QCOMPARE(PdfText(file), printedText);
    QCOMPARE(answerer.shown.size(), 1);
}

// The preview opens on the centre of the window it belongs to, the first time (three
// quarters of the screen large) and then where it was, not at the screen's corner.
void CCmnSceneWidgetOutputUiTest::previewOpensOnItsOwner()
{
    // A fixed 1600 by 1000 screen makes the expected size exact: three quarters is 1200 by 750.
    CTestFixedScreen screen(QRect(0, 0, 1600, 1000));
    // Removing the saved placement makes the first open use the default size and position.
    QSettings().remove(QStringLiteral("printpreviewdialog"));
    CCmnSceneWidget* widget = MakeWidget(ChartOptions());
    widget->setGeometry(300, 130, 1000, 800);
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget));
    CTestDialogDriver driver;
    QList<QRect> frames;
    QList<QSize> sizes;
    const auto placedAt = [&](QDialog& d) {
        frames.append(d.frameGeometry());
        sizes.append(d.size());
        return CTestDialogDriver::Reject(d);
    };
    driver.Then(placedAt);
    driver.Then(placedAt);
    widget->Slot_clicked_PrintPreview();
    // The second open uses the placement saved by the first, which must give the same size and
    // still centre on the widget.
    widget->Slot_clicked_PrintPreview();
    QCOMPARE(driver.dialogClasses, QStringList({"CCmnPrintPreviewDialogEx", "CCmnPrintPreviewDialogEx"}));
    QCOMPARE(sizes, QList<QSize>({QSize(1200, 750), QSize(1200, 750)}));
    for (const QRect& frame : frames)
        VORLIN_VERIFY_CENTRED(frame, widget->frameGeometry().center(), 1);
}

void CCmnSceneWidgetOutputUiTest::previewWithoutItemsShowsNothing()
{
    CCmnSceneWidget* widget = MakeWidget(ChartOptions());
    // Only the preview scene is left empty; other purposes still get items.
    m_host->emptyFor = {CmnSceneContext_Preview};
    CTestDialogDriver driver;
    widget->Slot_clicked_PrintPreview();
    // An empty preview opens no dialog.
    QVERIFY(driver.dialogClasses.isEmpty());
    QVERIFY(widget->Scene(CmnSceneContext_Preview).isNull());
    // Neither scene is kept after the preview gives up.
    QVERIFY(widget->Scene(CmnSceneContext_Print).isNull());
}

// The moc file included below supplies the meta-object code for the Q_OBJECT classes declared in
// this .cpp file.
VORLIN_TEST_MAIN(CCmnSceneWidgetOutputUiTest)
#include "CmnSceneWidgetOutputUiTest.moc"
