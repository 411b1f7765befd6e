// The scene widget: its controls for every option, the printer and paper boxes
// against a fixed set of printers, orientation and margins, zoom and fit, the
// scenes it asks its host for and who owns them, and a page shown offscreen.
#include "support/VorlinTestUi.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>

#include "common/printing/CmnGraphicsScene.h"
#include "common/printing/CmnGraphicsView.h"
#include "common/printing/CmnPrinter.h"
#include "common/printing/CmnPrinterCatalogue.h"
#include "common/printing/CmnSceneWidget.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnSystemSettings.h"
#include "common/widgets/CmnDialog.h"
#include "common/widgets/CmnPushButton.h"

namespace
{
// Tests the scene widget against a fake printer catalogue that installs itself for as long as it
// lives and answers with fixed printers, paper lists and PDF printers, recording each printer name
// asked for papers or page geometry. A test host connected to the widget's allocate and populate
// signals records the context flags of every request, can hand back a shared scene of its own, and
// draws a frame and a caption on the page. Each test builds the catalogue first, then the widget,
// then the host, and only then calls Relayout, so that the host sees the first scene request.
// Helpers compute expected page rects at 1200 dots per inch with half-inch margins and find the
// white paper item. The page size constants are the toolkit's size ids as ints, the form that
// paper combo data and paperSizeId use.
const int A4 = int(QPageSize::A4);
const int A3 = int(QPageSize::A3);
const int A5 = int(QPageSize::A5);
const int Letter = int(QPageSize::Letter);
const int Custom = int(QPageSize::Custom);
const int Extended = int(QPageSize::Imperial7x9); // one of the sizes after Custom

// Printers that exist only here; they write PDF at 1200 dots per inch and start
// on their default paper, as a real printer does.
class CTestPrinterCatalogue : public CCmnPrinterCatalogue
{
public:
    // One fake printer: its name, the paper ids that Papers reports in this order, and the id it
    // starts on and reports as its default.
    struct CPrinter
    {
        QString name;
        QList<int> sizes;
        int defaultSize;
    };

    // Installs itself through Install so it answers in place of the system catalogue until
    // destroyed, when it installs null again; tests declare it before the widget so it outlives
    // the widget.
    explicit CTestPrinterCatalogue(const QList<CPrinter>& printers, const QString& defaultName)
        : m_printers(printers)
        , m_default(defaultName)
    {
        Install(this);
    }
    ~CTestPrinterCatalogue() override { Install(nullptr); }

    // Names in construction order; the printer box lists them after its Default row, e.g. Office
    // Laser then Photo Jet for CTwoPrinters.
    QStringList PrinterNames() override
    {
        QStringList names;
        for (const CPrinter& p : m_printers)
            names.append(p.name);
        return names;
    }
    QString DefaultPrinterName() override { return m_default; }
    CCmnPrinterPapers Papers(const QString& printerName) override
    {
        // Records every request, repeats included, so geometryAskedOncePerSetup can check that
        // each printer's papers are asked for only once.
        papersAsked.append(printerName);
        // An empty name resolves to the default printer and an unknown one to an entry with no
        // sizes and A4, both through Find.
        const CPrinter p = Find(printerName);
        CCmnPrinterPapers papers;
        papers.sizes = p.sizes;
        papers.defaultSize = p.defaultSize;
        return papers;
    }
    CCmnPrinter* CreatePrinter(const QString& printerName) override
    {
        // High resolution with PDF output gives the 1200 dots per inch the expected rects assume;
        // the page starts on the printer's default paper, e.g. Letter for the laser and A4 for an
        // unknown name.
        auto* printer = new CCmnPrinter(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setPageSize(QPageSize(QPageSize::PageSizeId(Find(printerName).defaultSize)));
        return printer;
    }
    CCmnPageGeometry PageGeometry(const QString& printerName, const CCmnPrintParams& params,
                                  int orientation) override
    {
        // Records the name and then defers to the real computation, so the geometry is the
        // toolkit's for this PDF printer while the list counts how often the widget measured.
        geometryAsked.append(printerName);
        return CCmnPrinterCatalogue::PageGeometry(printerName, params, orientation);
    }

    QStringList papersAsked;
    QStringList geometryAsked;

private:
    // An empty name is the default printer; without printers the toolkit's PDF
    // printer on A4.
    CPrinter Find(const QString& name) const
    {
        const QString wanted = name.isEmpty() ? m_default : name;
        for (const CPrinter& p : m_printers)
            if (p.name == wanted)
                return p;
        // An unknown name gets an empty entry: no sizes to list, and A4 as the default, which
        // matches CreatePrinter's page for it.
        return {QString(), {}, A4};
    }

    QList<CPrinter> m_printers;
    QString m_default;
};

// Two printers: a laser on Letter whose list holds a run of extended sizes, and
// the default photo printer on A4.
struct CTwoPrinters : CTestPrinterCatalogue
{
    // The laser lists Letter, Custom, the extended size and A4, starting on Letter; the photo
    // printer, the default, lists A4, A5 and A3, starting on A4. The tests expect the laser's
    // paper box to read Default (Letter), Letter, Custom, A4.
    CTwoPrinters()
        : CTestPrinterCatalogue({{QStringLiteral("Office Laser"), {Letter, Custom, Extended, A4}, Letter},
                                 {QStringLiteral("Photo Jet"), {A4, A5, A3}, A4}},
                                QStringLiteral("Photo Jet"))
    {
    }
};

// Fills scenes as the chart interface does: a scene of its own when asked to,
// then a frame and a name on the page.
class CTestSceneHost : public QObject
{
    Q_OBJECT
public:
    // The constructor connects both signals, so the host must exist before the first Relayout for
    // its requests to be recorded; the widget pointer is kept only to read PageRect while drawing.
    explicit CTestSceneHost(CCmnSceneWidget* widget)
        : m_widget(widget)
    {
        connect(widget, &CCmnSceneWidget::SignalAllocateScene, this, &CTestSceneHost::Allocate);
        connect(widget, &CCmnSceneWidget::SignalPopulateScene, this, &CTestSceneHost::Populate);
    }

    bool ownScenes = false; // answer the allocation with a scene of its own
    // When false, Populate leaves the scene empty, which the tests expect the widget to treat as
    // nothing to show.
    bool addItems = true;
    // The owner object the host gives its scenes, as a host might.
    QObject* sceneParent = nullptr;
    // The last scene handed to the widget; this reference keeps the scene alive, which
    // sceneOwnedOnlyBySharedPointers relies on.
    QSharedPointer<CCmnGraphicsScene> lastScene;
    // Context flags of each request as ints, in call order; Relayout and each AllocateScene call
    // add one entry.
    QList<int> allocated;
    QList<int> populated;

public slots:
    // Records the request; with ownScenes set it makes a scene, parented to sceneParent if one is
    // given, and hands it back through SetScene under the same flags. Otherwise the widget goes on
    // to use a scene of its own.
    void Allocate(CCmnSceneWidget* widget, ECmnSceneContextFlags flags)
    {
        allocated.append(int(flags));
        if (!ownScenes)
            return;
        lastScene = QSharedPointer<CCmnGraphicsScene>(new CCmnGraphicsScene(sceneParent));
        widget->SetScene(flags, lastScene);
    }
    // Draws a black frame 20 units wide around the page rect and a caption scaled 40 times, placed
    // 600 units (half an inch at 1200 dpi) in from the page's top left. Together with the paper
    // the widget adds, the scene holds three items.
    void Populate(CCmnGraphicsScene* scene, ECmnSceneContextFlags flags)
    {
        populated.append(int(flags));
        if (!addItems)
            return;
        auto* frame = new QGraphicsRectItem(m_widget->PageRect());
        frame->setPen(QPen(Qt::black, 20));
        scene->addItem(frame);
        auto* name = new QGraphicsSimpleTextItem(QStringLiteral("Bramble of Hollins"));
        name->setScale(40);
        name->setPos(m_widget->PageRect().topLeft() + QPointF(600, 600));
        scene->addItem(name);
    }

private:
    CCmnSceneWidget* m_widget;
};

// Print parameters naming a printer. A paper id of 0 or more also turns off the default paper,
// e.g. OnPrinter("Office Laser", A4) asks for A4 explicitly. The default of -1 leaves the paper
// fields as default-constructed.
CCmnPrintParams OnPrinter(const QString& name, int paper = -1)
{
    CCmnPrintParams params;
    params.printerName = name;
    if (paper >= 0)
    {
        params.useDefaultPaper = false;
        params.paperSizeId = paper;
    }
    return params;
}

// Texts of every combo item, the leading Default row included.
QStringList Items(QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    return items;
}

// Starts at index 1 because row 0 is the Default entry, which paperSizes checks separately for
// having no data.
QList<int> ItemData(QComboBox* box)
{
    QList<int> data;
    for (int i = 1; i < box->count(); ++i)
        data.append(box->itemData(i).toInt());
    return data;
}
}

// Lets CCmnPrintParams travel through a QTest data column and QFETCH in paperSizes.
Q_DECLARE_METATYPE(CCmnPrintParams)

namespace
{
// The page and paper of a printer at 1200 dots per inch with margins of half
// an inch (600 dots) all round.
QRectF PageOf(const QPageSize& size, bool landscape = false)
{
    // Pixels at 1200 dpi: Letter, 8.5 by 11 inches, gives 10200 by 13200, and subtracting 600 per
    // side gives a 9000 by 12000 page at the origin. Landscape swaps width and height before the
    // subtraction.
    QSize full = size.sizePixels(1200);
    if (landscape)
        full.transpose();
    return QRectF(0, 0, full.width() - 1200, full.height() - 1200);
}

bool Near(const QRectF& a, const QRectF& b)
{
    // Allows one unit of difference in each of the four values, enough to absorb rounding between
    // the toolkit's page sizes and the widget's rects.
    return qAbs(a.left() - b.left()) <= 1 && qAbs(a.top() - b.top()) <= 1 && qAbs(a.width() - b.width()) <= 1
           && qAbs(a.height() - b.height()) <= 1;
}

QGraphicsRectItem* WhitePaper(QGraphicsScene* scene)
{
    // Returns the first rect item with a solid white brush, the paper the widget draws, or null
    // when the scene has none.
    for (QGraphicsItem* item : scene->items())
        if (auto* rect = qgraphicsitem_cast<QGraphicsRectItem*>(item))
            if (rect->brush() == QBrush(Qt::white, Qt::SolidPattern))
                return rect;
    return nullptr;
}

QList<QWidget*> AllControls(CCmnSceneWidget& w)
{
    QList<QWidget*> controls;
    // Getters report null for controls the options leave out, so the list length depends on the
    // flags, e.g. twelve in controlsFollowTheShownPage and in icons.
    for (QWidget* c : QList<QWidget*>{w.SaveButton(), w.SavePdfButton(), w.SaveImageButton(), w.PrintButton(),
                                      w.PrintPreviewButton(), w.PrintCommands().button, w.LandscapeButton(),
                                      w.PortraitButton(), w.MarginsButton(), w.FitWidthButton(), w.FitPageButton(),
                                      w.ZoomFactorBox(), w.ZoomInButton(), w.ZoomOutButton()})
        if (c)
            controls.append(c);
    return controls;
}

// A zoom typed while the view's window is the active one, as the user types it.
void TypeZoom(CCmnSceneWidget& w, const QString& text)
{
    w.activateWindow();
    // QVERIFY inside this helper returns only from the helper, so the calling test carries on
    // after a failed activation.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.ZoomFactorBox()->lineEdit()->setText(text);
    // Emits editingFinished itself instead of sending a Return key, so the box applies the text at
    // once.
    emit w.ZoomFactorBox()->lineEdit()->editingFinished();
}
}

// The QtTest runner calls each private slot in declaration order, running init before and cleanup
// after each one, and initTestCase once at the start; each _data slot supplies the rows of the
// slot with the same name.
class CCmnSceneWidgetUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void outputButtons_data();
    void outputButtons();
    void chartInterfaceOptions();
    void documentNoun();
    void printerBox();
    void noPrinterInstalled();
    void paperSizes_data();
    void paperSizes();
    void choosingPrinterAndPaper();
    void controlsFollowTheShownPage();
    void showsPageOffscreen();
    void orientation();
    void margins_data();
    void margins();
    void marginsLeavingNoRoomRefused_data();
    void marginsLeavingNoRoomRefused();
    void greyedMarginKeepsItsNumber_data();
    void greyedMarginKeepsItsNumber();
    void marginsCancelled();
    void zoomSteps();
    void typedZoom_data();
    void typedZoom();
    void fitFollowsTheView();
    void geometryAskedOncePerSetup();
    void hostScene();
    void sceneOwnedOnlyBySharedPointers();
    void scenesForOutputs();
    void configuredPrinter();
    void systemPrinters();
    void icons();

private:
    QTemporaryDir m_dir;
};

void CCmnSceneWidgetUiTest::initTestCase()
{
    // Publishes the application name that ConfiguredPrinter later writes as the printer's creator
    // and at the start of its document name.
    CCmnApplicationDescriptor descriptor;
    descriptor.SetApplicationName(QStringLiteral("Vorlin"));
    CmnPublishAppDescriptor(descriptor);
    // Sets the default dialog window flags once for the whole run, before any test opens the
    // margins dialog.
    CmnDefaultDialogFlags = Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
}

void CCmnSceneWidgetUiTest::init()
{
    // Fresh settings for each test function, so a unit set by one test, as the margins tests set
    // centimetres, cannot carry over into the next.
    CCmnSystemSettings::Create();
}

void CCmnSceneWidgetUiTest::cleanup()
{
    CCmnSystemSettings::Destroy();
}

void CCmnSceneWidgetUiTest::outputButtons_data()
{
    // Raw option flag values; each row's name says which buttons the combination should produce.
    QTest::addColumn<quint32>("flags");
    QTest::addColumn<QStringList>("buttons"); // kind and text of each output button, in order
    // Tool tips in button order; the combined button with a menu has an empty tip because its two
    // actions carry the tips as status tips.
    QTest::addColumn<QStringList>("tips");

    QTest::newRow("default: one print tool button")
        << quint32(0x10) << QStringList({"tool:"}) << QStringList({"Print the document"});
    QTest::newRow("platform print dialog")
        << quint32(0x8) << QStringList({"tool:"}) << QStringList({"Print the document"});
    QTest::newRow("combined print button")
        << quint32(0x20 | 0x4 | 0x10) << QStringList({"menu:Print Document"}) << QStringList({""});
    QTest::newRow("separate print buttons")
        << quint32(0x20 | 0x4 | 0x10 | 0x40) << QStringList({"push:Print Document", "push:Print Preview Document"})
        << QStringList({"Print the document", "Print preview the document"});
    QTest::newRow("preview alone is never combined")
        << quint32(0x20 | 0x4) << QStringList({"push:Print Preview Document"})
        << QStringList({"Print preview the document"});
    QTest::newRow("tool buttons are never combined")
        << quint32(0x4 | 0x10) << QStringList({"tool:", "tool:"})
        << QStringList({"Print the document", "Print preview the document"});
    QTest::newRow("save buttons")
        << quint32(0x20 | 0x100 | 0x200 | 0x400)
        << QStringList({"push:Save Document", "push:Save Document As PDF", "push:Save Document As Image"})
        << QStringList({"Save the document e.g. as a PDF file", "Save the document as a PDF file",
                        "Save the document as an image file e.g. JPEG"});
}

void CCmnSceneWidgetUiTest::outputButtons()
{
    QFETCH(quint32, flags);
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, tips);

    CTwoPrinters printers;
    CCmnSceneWidgetOptions options;
    options.flags = flags;
    CCmnSceneWidgetControls controls;
    controls.viewButtons.append(nullptr); // emptied by the widget
    // Default print params select the default printer; passing controls makes the widget fill
    // lists of its buttons and selectors for a host to place.
    CCmnSceneWidget widget(options, CCmnPrintParams(), &controls, nullptr);

    QStringList kinds;
    QStringList shownTips;
    for (QWidget* w : controls.outputButtons)
    {
        auto* button = qobject_cast<QAbstractButton*>(w);
        QVERIFY(button);
        // Kind prefix: tool for a QToolButton, otherwise push, and menu when the push button
        // carries a menu; the button text follows and is empty for the tool buttons in these rows.
        QString kind = qobject_cast<QToolButton*>(button) ? QStringLiteral("tool:") : QStringLiteral("push:");
        if (auto* push = qobject_cast<QPushButton*>(button); push && push->menu())
            kind = QStringLiteral("menu:");
        kinds.append(kind + button->text());
        shownTips.append(button->toolTip());
        // No output button is checkable, whatever the flags.
        QVERIFY(!button->isCheckable());
    }
    QCOMPARE(kinds, buttons);
    QCOMPARE(shownTips, tips);

    // With one shared print button, its two actions hold the status tips and no separate print or
    // preview button exists.
    if (widget.PrintCommands().button)
    {
        QCOMPARE(widget.PrintCommands().printAction->statusTip(), QStringLiteral("Print the document"));
        QCOMPARE(widget.PrintCommands().previewAction->statusTip(), QStringLiteral("Print preview the document"));
        QVERIFY(!widget.PrintButton() && !widget.PrintPreviewButton());
    }
    QCOMPARE(controls.viewButtons.size(), 5); // the zoom box too: this host did not turn it off
}

void CCmnSceneWidgetUiTest::chartInterfaceOptions()
{
    CTwoPrinters printers;
    // Flags as the chart interface sets them, landscape as the starting orientation, and custom
    // texts for the four output buttons.
    CCmnSceneWidgetOptions options;
    options.flags = 0x6f7;
    options.initialOrientation = 1;
    options.strings[CCmnSceneWidgetOptions::SavePdfText] = QStringLiteral("PDF");
    options.strings[CCmnSceneWidgetOptions::SaveImageText] = QStringLiteral("JPEG");
    options.strings[CCmnSceneWidgetOptions::PrintText] = QStringLiteral("Print");
    options.strings[CCmnSceneWidgetOptions::PreviewText] = QStringLiteral("Print Preview");
    CCmnSceneWidgetControls controls;
    CCmnSceneWidget widget(options, CCmnPrintParams(), &controls, nullptr);

    QStringList texts;
    for (QWidget* w : controls.outputButtons)
        texts.append(qobject_cast<QPushButton*>(w)->text());
    // The custom texts replace the default ones in order; these flags give neither a plain save
    // button nor a zoom box.
    QCOMPARE(texts, QStringList({"PDF", "JPEG", "Print", "Print Preview"}));
    QVERIFY(!widget.SaveButton());
    QVERIFY(!widget.ZoomFactorBox());
    // Selectors pair a label with its combo box, the printer first and then the paper size.
    QCOMPARE(controls.selectors.size(), 2);
    QCOMPARE(controls.selectors.at(0).first, QStringLiteral("Printer: "));
    QCOMPARE(controls.selectors.at(0).second, widget.PrinterBox());
    QCOMPARE(controls.selectors.at(1).first, QStringLiteral("Paper Size: "));
    QCOMPARE(controls.selectors.at(1).second, widget.PaperSizeBox());
    QCOMPARE(controls.orientationButtons,
             QList<QWidget*>({widget.LandscapeButton(), widget.PortraitButton()}));
    QCOMPARE(controls.marginsButtons, QList<QWidget*>({widget.MarginsButton()}));
    QCOMPARE(controls.viewButtons, QList<QWidget*>({widget.FitWidthButton(), widget.FitPageButton(),
                                                     widget.ZoomInButton(), widget.ZoomOutButton()}));
    // Expects an interactive view, landscape checked from initial orientation 1, and auto-repeat
    // on zoom in so holding the button keeps zooming.
    QVERIFY(widget.View()->isInteractive());
    QCOMPARE(widget.m_nOrientation, 1);
    QVERIFY(widget.LandscapeButton()->isChecked());
    QVERIFY(!widget.PortraitButton()->isChecked());
    QCOMPARE(widget.LandscapeButton()->toolTip(), QStringLiteral("Landscape"));
    QCOMPARE(widget.ZoomInButton()->toolTip(), QStringLiteral("Zoom In"));
    QVERIFY(widget.ZoomInButton()->autoRepeat());
    QVERIFY(widget.FitPageButton()->isCheckable());

    // A host's tool bar takes the controls; when it goes first the widget carries on.
    auto* toolBar = new QWidget;
    // Reparenting the output and view buttons to another widget and deleting that widget destroys
    // them, so the scene widget has to cope with its own controls vanishing.
    for (QWidget* w : controls.outputButtons + controls.viewButtons)
        w->setParent(toolBar);
    delete toolBar;
    CTestSceneHost host(&widget);
    // A relayout still works afterwards: the destroyed zoom-in button reads as null, while the
    // orientation buttons, still in the widget, are enabled now that the host draws a page.
    widget.Relayout();
    QVERIFY(!widget.ZoomInButton());
    QVERIFY(widget.LandscapeButton()->isEnabled());
}

void CCmnSceneWidgetUiTest::documentNoun()
{
    CTwoPrinters printers;
    CCmnSceneWidgetOptions options;
    options.flags = 0x20 | 0x200 | 0x400;
    options.strings[CCmnSceneWidgetOptions::SavePdfText] = QStringLiteral("PDF");
    // Both the noun and the document name start as Document.
    CCmnSceneWidget widget(options, CCmnPrintParams(), nullptr, nullptr);
    QCOMPARE(widget.DocumentNoun(), QStringLiteral("Document"));
    QCOMPARE(widget.DocumentName(), QStringLiteral("Document"));

    // A new noun appears lowercased in tool tips and capitalised in default button texts, while a
    // custom text such as PDF stays as given.
    widget.SetDocumentNoun(QStringLiteral("Pedigree"));
    QCOMPARE(widget.SavePdfButton()->toolTip(), QStringLiteral("Save the pedigree as a PDF file"));
    QCOMPARE(widget.SavePdfButton()->text(), QStringLiteral("PDF"));
    QCOMPARE(widget.SaveImageButton()->text(), QStringLiteral("Save Pedigree As Image"));
    QCOMPARE(widget.SaveImageButton()->toolTip(), QStringLiteral("Save the pedigree as an image file e.g. JPEG"));
}

void CCmnSceneWidgetUiTest::printerBox()
{
    CTwoPrinters printers;
    CCmnSceneWidgetOptions options;
    // The prefix from the options goes before every printer item, the Default row included.
    options.strings[CCmnSceneWidgetOptions::PrinterItemPrefix] = QStringLiteral("> ");
    // Names match whatever their case; the stored name is kept as it was.
    CCmnSceneWidget widget(options, OnPrinter(QStringLiteral("office laser")), nullptr, nullptr);
    // Rows are Default naming the default printer, then each installed printer. The stored name
    // matches Office Laser ignoring case, so row 1 is selected and DefaultPrinterIndex also
    // reports 1, while the params keep the name as stored.
    QCOMPARE(Items(widget.PrinterBox()), QStringList({"> Default (Photo Jet)", "> Office Laser", "> Photo Jet"}));
    QCOMPARE(widget.PrinterBox()->toolTip(), QStringLiteral("Select the printer"));
    // Up to 30 printers are shown before the list scrolls.
    QCOMPARE(widget.PrinterBox()->maxVisibleItems(), 30);
    QCOMPARE(widget.DefaultPrinterIndex(), 1);
    QCOMPARE(widget.PrinterBox()->currentIndex(), 1);
    QCOMPARE(widget.m_printParams.printerName, QStringLiteral("office laser"));

    // A printer that is no longer installed.
    QSignalSpy changed(&widget, &CCmnSceneWidget::SignalPrintParamsChanged);
    // Writes the params directly and resynchronises the combo: an unknown name goes back to the
    // Default row with the default paper, and no change signal is emitted.
    widget.m_printParams = OnPrinter(QStringLiteral("Gone Away"), A4);
    widget.SyncPrinterCombo();
    QCOMPARE(widget.m_printParams.printerName, QString());
    QVERIFY(widget.m_printParams.useDefaultPaper);
    QCOMPARE(widget.PrinterBox()->currentIndex(), 0);
    QCOMPARE(widget.PaperSizeBox()->currentIndex(), 0);
    QCOMPARE(changed.count(), 0);
}

void CCmnSceneWidgetUiTest::noPrinterInstalled()
{
    // No printers and no default name: only the Default row appears, and Find answers A4 for the
    // empty name.
    CTestPrinterCatalogue none({}, QString());
    CCmnSceneWidget widget(CCmnSceneWidgetOptions(), OnPrinter(QStringLiteral("Office Laser"), A3), nullptr,
                           nullptr);
    CTestSceneHost host(&widget);
    widget.Relayout();
    // Neither the stored laser nor its A3 exists here, so both are dropped and the params fall
    // back to the defaults.
    QCOMPARE(Items(widget.PrinterBox()), QStringList({"Default"}));
    QCOMPARE(Items(widget.PaperSizeBox()), QStringList({"Default (A4)"}));
    QVERIFY(widget.m_printParams.printerName.isEmpty());
    QVERIFY(widget.m_printParams.useDefaultPaper);
    // Shown and printable, but there is nothing to choose.
    QVERIFY(widget.Scene(CmnSceneContext_Screen));
    // The print button is enabled because a page is shown, while both boxes are disabled because
    // they offer nothing to choose.
    QVERIFY(widget.PrintButton()->isEnabled());
    QVERIFY(!widget.PrinterBox()->isEnabled());
    QVERIFY(!widget.PaperSizeBox()->isEnabled());
    // A4 less half an inch all round, from CreatePrinter's A4 page for an unknown printer.
    QVERIFY(Near(widget.PageRect(), PageOf(QPageSize(QPageSize::A4))));
}

void CCmnSceneWidgetUiTest::paperSizes_data()
{
    QTest::addColumn<CCmnPrintParams>("params");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("useDefaultPaper");

    // Custom is kept but the extended size after it is skipped; the ids leave out the Default row.
    const QStringList laser = {"Default (Letter)", "Letter", "Custom", "A4"};
    const QList<int> laserIds = {Letter, Custom, A4};
    // The extended size right after Custom is left out.
    QTest::newRow("a run of extended sizes shows its first") << OnPrinter("Office Laser") << laser << laserIds << 0
                                                             << true;
    // A stored paper that the printer lists is selected at its row, 3 for A4, and keeps
    // useDefaultPaper off.
    QTest::newRow("stored paper listed") << OnPrinter("Office Laser", A4) << laser << laserIds << 3 << false;
    // An unlisted paper, A3 or the skipped extended size, falls back to row 0 and turns the
    // default paper back on.
    QTest::newRow("stored paper not listed") << OnPrinter("Office Laser", A3) << laser << laserIds << 0 << true;
    QTest::newRow("stored extended paper not listed")
        << OnPrinter("Office Laser", Extended) << laser << laserIds << 0 << true;
    QTest::newRow("default printer always on its default paper")
        << OnPrinter(QString(), A5) << QStringList({"Default (A4)", "A4", "A5", "A3"}) << QList<int>({A4, A5, A3})
        << 0 << true;
}

void CCmnSceneWidgetUiTest::paperSizes()
{
    QFETCH(CCmnPrintParams, params);
    QFETCH(QStringList, items);
    QFETCH(QList<int>, ids);
    QFETCH(int, selected);
    QFETCH(bool, useDefaultPaper);

    CTwoPrinters printers;
    CCmnSceneWidget widget(CCmnSceneWidgetOptions(), params, nullptr, nullptr);
    QCOMPARE(Items(widget.PaperSizeBox()), items);
    QCOMPARE(ItemData(widget.PaperSizeBox()), ids);
    // The Default row carries no data, so the widget can tell it apart from any paper id.
    QVERIFY(!widget.PaperSizeBox()->itemData(0).isValid());
    QCOMPARE(widget.PaperSizeBox()->currentIndex(), selected);
    QCOMPARE(widget.m_printParams.useDefaultPaper, useDefaultPaper);
    QCOMPARE(widget.PaperSizeBox()->toolTip(), QStringLiteral("Select the paper size"));
}

void CCmnSceneWidgetUiTest::choosingPrinterAndPaper()
{
    CTwoPrinters printers;
    CCmnSceneWidget widget(CCmnSceneWidgetOptions(), CCmnPrintParams(), nullptr, nullptr);
    CTestSceneHost host(&widget);
    widget.Relayout();
    QSignalSpy changed(&widget, &CCmnSceneWidget::SignalPrintParamsChanged);
    QVERIFY(widget.PrinterBox()->isEnabled());
    // On the default printer the paper box is disabled, since the Default row has no papers to
    // offer, and the page is the photo printer's A4.
    QVERIFY(!widget.PaperSizeBox()->isEnabled());
    QVERIFY(Near(widget.PageRect(), PageOf(QPageSize(QPageSize::A4))));

    // Choosing the laser emits one change, refills and enables the paper box, and lays the page
    // out again on Letter; an allocation count of 2 shows the second layout.
    widget.PrinterBox()->setCurrentIndex(1);
    QCOMPARE(widget.m_printParams.printerName, QStringLiteral("Office Laser"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(Items(widget.PaperSizeBox()).first(), QStringLiteral("Default (Letter)"));
    QVERIFY(widget.PaperSizeBox()->isEnabled());
    QVERIFY(Near(widget.PageRect(), PageOf(QPageSize(QPageSize::Letter))));
    QCOMPARE(host.allocated.count(), 2);

    // Row 3 is A4 in the laser's list.
    widget.PaperSizeBox()->setCurrentIndex(3);
    QCOMPARE(widget.m_printParams.paperSizeId, A4);
    QVERIFY(!widget.m_printParams.useDefaultPaper);
    QCOMPARE(changed.count(), 2);
    QVERIFY(Near(widget.PageRect(), PageOf(QPageSize(QPageSize::A4))));

    // The Default paper row puts the page back on Letter while paperSizeId still holds A4.
    widget.PaperSizeBox()->setCurrentIndex(0);
    QVERIFY(widget.m_printParams.useDefaultPaper);
    QCOMPARE(widget.m_printParams.paperSizeId, A4); // kept for the next choice
    QVERIFY(Near(widget.PageRect(), PageOf(QPageSize(QPageSize::Letter))));

    // "Default": no name, the default paper, nothing to choose.
    widget.PaperSizeBox()->setCurrentIndex(3);
    widget.PrinterBox()->setCurrentIndex(0);
    QVERIFY(widget.m_printParams.printerName.isEmpty());
    QVERIFY(widget.m_printParams.useDefaultPaper);
    QCOMPARE(widget.PaperSizeBox()->currentIndex(), 0);
    QVERIFY(!widget.PaperSizeBox()->isEnabled());
    // Count so far: printer, A4 and the Default paper make 3; choosing A4 again is 4 and choosing
    // the Default printer is 5, which also puts the paper box back on row 0 without a signal of
    // its own.
    QCOMPARE(changed.count(), 5);
}

void CCmnSceneWidgetUiTest::controlsFollowTheShownPage()
{
    CTwoPrinters printers;
    CCmnSceneWidgetOptions options;
    options.flags = 0x7ff & ~0x1u & ~0x40u;
    CCmnSceneWidget widget(options, OnPrinter(QStringLiteral("Photo Jet")), nullptr, nullptr);
    // Controls are counted before any host is connected: with no page, none of them is enabled.
    const QList<QWidget*> controls = AllControls(widget);
    QCOMPARE(controls.size(), 12); // the print commands share one button
    // Counts the enabled controls among the twelve collected.
    auto enabled = [&]() {
        int n = 0;
        for (QWidget* c : controls)
            n += c->isEnabled() ? 1 : 0;
        return n;
    };
    QCOMPARE(enabled(), 0);
    QVERIFY(!widget.PrinterBox()->isEnabled() && !widget.PaperSizeBox()->isEnabled());

    // A host that draws nothing: nothing is shown and nothing can be done.
    CTestSceneHost host(&widget);
    host.addItems = false;
    widget.Relayout();
    QVERIFY(!widget.Scene(CmnSceneContext_Screen));
    QVERIFY(!widget.View()->scene());
    QCOMPARE(enabled(), 0);
    QVERIFY(!widget.PrintCommands().printAction->isEnabled());

    // Once the host draws, every control, both combos and the print action are enabled.
    host.addItems = true;
    widget.Relayout();
    QCOMPARE(enabled(), controls.size());
    QVERIFY(widget.PrintCommands().printAction->isEnabled());
    QVERIFY(widget.PrinterBox()->isEnabled() && widget.PaperSizeBox()->isEnabled());

    // Releasing the view's scene disables everything again, the preview action and both combos
    // included.
    widget.ReleaseViewScene();
    QVERIFY(!widget.View()->scene());
    QCOMPARE(enabled(), 0);
    QVERIFY(!widget.PrintCommands().previewAction->isEnabled());
    QVERIFY(!widget.PrinterBox()->isEnabled() && !widget.PaperSizeBox()->isEnabled());
}

void CCmnSceneWidgetUiTest::showsPageOffscreen()
{
    CTwoPrinters printers;
    CCmnSceneWidgetOptions options;
    options.flags = 0x20 | 0x4 | 0x10 | 0x200;
    CCmnSceneWidget widget(options, OnPrinter(QStringLiteral("Office Laser")), nullptr, nullptr);
    CTestSceneHost host(&widget);
    // Shown on screen so that the view has a real viewport to fit and to grab.
    widget.resize(640, 480);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    widget.Relayout();

    // One Relayout makes exactly one allocation and one population request, both for the same
    // context.
    QCOMPARE(host.allocated, QList<int>({8}));
    QCOMPARE(host.populated, QList<int>({8}));
    QSharedPointer<CCmnGraphicsScene> scene = widget.Scene(CmnSceneContext_Screen);
    QVERIFY(scene);
    QCOMPARE(widget.View()->scene(), scene.data());
    QVERIFY(widget.View()->isVisible());

    // Letter at 1200 dots per inch less half an inch all round.
    QCOMPARE(widget.PrinterResolutionY(), 1200.0);
    // Letter at 1200 dpi is 10200 by 13200; the page starts at the origin 600 in from each edge,
    // so the paper rect starts at -600,-600.
    QCOMPARE(widget.PageRect(), QRectF(0, 0, 9000, 12000));
    QCOMPARE(widget.PaperRect(), QRectF(-600, -600, 10200, 13200));
    QCOMPARE(scene->sceneRect(), widget.PageRect());
    QGraphicsRectItem* paper = WhitePaper(scene.data());
    QVERIFY(paper);
    QCOMPARE(paper->rect(), widget.PaperRect());
    QCOMPARE(paper->pen().style(), Qt::NoPen);
    // Three items: the white paper plus the host's frame and caption.
    QCOMPARE(scene->items().size(), 3);
    // Scale from printer pixels to the screen: at 96 logical dpi it is 12.5, so a view transform
    // of 0.08 shows the page at 100%.
    QCOMPARE(widget.ScaleFactor(), 1200.0 / widget.logicalDpiY());

    // Fitted to the page: all of the paper is in view.
    QCOMPARE(widget.ZoomMode(), 2);
    QVERIFY(widget.IsFitting());
    const QRectF shown = widget.View()->transform().mapRect(widget.PaperRect());
    const QSize viewport = widget.View()->viewport()->size();
    // Fit page: the paper lies within the viewport and fills it along one axis to within a few
    // pixels.
    QVERIFY(shown.width() <= viewport.width() + 1 && shown.height() <= viewport.height() + 1);
    // Fitted within a frame of 2 pixels.
    QVERIFY(qAbs(shown.height() - viewport.height()) <= 5 || qAbs(shown.width() - viewport.width()) <= 5);
    // A page step of one shown page height makes the scroll bar move a whole page at a time.
    QCOMPARE(widget.View()->verticalScrollBar()->pageStep(), qRound(shown.height()));
    // The zoom box shows the on-screen size as a percentage with one decimal: the view's scale
    // times ScaleFactor times 100.
    QCOMPARE(widget.ZoomFactorBox()->currentText(),
             QString::asprintf("%.1f%%", widget.View()->transform().m11() * widget.ScaleFactor() * 100));

    // The page is painted: white paper on the grey background, and the frame.
    const QImage image = widget.View()->viewport()->grab().toImage();
    // Scene point 4500,9000 lies inside the 9000 by 12000 page and so shows white paper; pixel 1,1
    // is off the paper and shows the light grey background.
    const QPoint centre = widget.View()->mapFromScene(QPointF(4500, 9000));
    QCOMPARE(QColor(image.pixel(centre)), QColor(Qt::white));
    QCOMPARE(QColor(image.pixel(1, 1)), QColor(Qt::lightGray));
    QVERIFY(widget.PrintCommands().button->isEnabled());
    QCOMPARE(widget.PrintCommands().button->text(), QStringLiteral("Print Document"));
}

void CCmnSceneWidgetUiTest::orientation()
{
    CTwoPrinters printers;
    CCmnSceneWidgetOptions options;
    options.initialOrientation = 1;
    CCmnSceneWidget widget(options, OnPrinter(QStringLiteral("Office Laser")), nullptr, nullptr);
    CTestSceneHost host(&widget);
    widget.Relayout();
    QSignalSpy changed(&widget, &CCmnSceneWidget::SignalOrientationChanged);
    // Starting landscape turns Letter: 13200-1200 wide by 10200-1200 high.
    QVERIFY(Near(widget.PageRect(), PageOf(QPageSize(QPageSize::Letter), true)));

    // Landscape again: laid out again and reported all the same.
    widget.LandscapeButton()->click();
    QCOMPARE(widget.m_nOrientation, 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(host.allocated.size(), 2);

    // Portrait reports a second change and brings the upright page back.
    widget.PortraitButton()->click();
    QCOMPARE(widget.m_nOrientation, 0);
    QCOMPARE(changed.count(), 2);
    QVERIFY(Near(widget.PageRect(), PageOf(QPageSize(QPageSize::Letter))));
    QVERIFY(!widget.LandscapeButton()->isChecked());

    // The host's own setting comes in without a report.
    widget.m_nOrientation = 1;
    // Setting the field directly and resynchronising checks the right button without a signal, but
    // the page is still laid out again, as the third allocation shows.
    widget.SyncOrientationButtons();
    QVERIFY(widget.LandscapeButton()->isChecked());
    QVERIFY(!widget.PortraitButton()->isChecked());
    QCOMPARE(changed.count(), 2);
    QCOMPARE(host.allocated.size(), 3);
}

void CCmnSceneWidgetUiTest::margins_data()
{
    QTest::addColumn<QString>("tick");
    QTest::addColumn<bool>("fullPage");
    QTest::addColumn<bool>("printerDefaults");

    QTest::newRow("full page") << QStringLiteral("Full page") << true << false;
    QTest::newRow("printer's margins") << QStringLiteral("Use printer default margins") << false << true;
}

void CCmnSceneWidgetUiTest::margins()
{
    QFETCH(QString, tick);
    QFETCH(bool, fullPage);
    QFETCH(bool, printerDefaults);

    CTwoPrinters printers;
    CCmnSceneWidget widget(CCmnSceneWidgetOptions(), OnPrinter(QStringLiteral("Office Laser")), nullptr, nullptr);
    CTestSceneHost host(&widget);
    widget.Relayout();
    QSignalSpy changed(&widget, &CCmnSceneWidget::SignalPrintParamsChanged);

    CTestDialogDriver driver;
    // The callback receives the dialog that the click opens, ticks the checkbox whose text,
    // without its mnemonic ampersand, matches the row, and then accepts.
    driver.Then([tick](QDialog& d) {
        for (QCheckBox* box : d.findChildren<QCheckBox*>())
            if (box->text().remove(QLatin1Char('&')) == tick)
                box->click();
        return CTestDialogDriver::Accept(d);
    });
    widget.MarginsButton()->click();
    // Exactly one dialog opened, and it was the margins dialog.
    QCOMPARE(driver.dialogClasses, QStringList(QStringLiteral("CCmnPrintMarginsDialog")));
    QCOMPARE(widget.m_printParams.margins.fullPage, fullPage);
    QCOMPARE(widget.m_printParams.margins.usePrinterDefaults, printerDefaults);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(host.allocated.size(), 2);
    // The paper stays Letter, 10200 by 13200, whichever box is ticked.
    QCOMPARE(widget.PaperRect().size(), QSizeF(10200, 13200));
    if (fullPage)
    {
        // Full page means no margins, so page and paper coincide at the origin.
        QCOMPARE(widget.PageRect(), QRectF(0, 0, 10200, 13200));
        QCOMPARE(widget.PaperRect(), widget.PageRect());
    }
    else
    {
        // The printer's own margins, as a new printer has them.
        std::unique_ptr<CCmnPrinter> plain(printers.CreatePrinter(QStringLiteral("Office Laser")));
        // The expected page is what CmnMeasurePage reports for a freshly created laser, with the
        // paper's top left at minus those margins.
        const CCmnPageGeometry own = CmnMeasurePage(*plain);
        QCOMPARE(widget.PageRect(), own.pageRect);
        QCOMPARE(widget.PaperRect().topLeft(), QPointF(-own.margins.left(), -own.margins.top()));
    }
}

void CCmnSceneWidgetUiTest::marginsLeavingNoRoomRefused_data()
{
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QStringList>("typed"); // "Caption=text" for each length box
    QTest::addColumn<QString>("warning");   // empty: accepted
    QTest::addColumn<QString>("focus");

    // An A4 sheet as the printer gives it, 595 by 842 points: 20.99 cm by 29.70 cm.
    // Lengths in centimetres.
    QTest::newRow("left and right across the sheet")
        << false << QStringList{"Left:=11", "Right:=10"}
        << "The left and right margins leave no room on the page, which is 20.99cm wide" << "Left:";
    QTest::newRow("one left margin as wide as the sheet")
        << false << QStringList{"Left:=99"}
        << "The left and right margins leave no room on the page, which is 20.99cm wide" << "Left:";
    QTest::newRow("top and bottom down a landscape sheet")
        << true << QStringList{"Top:=10", "Bottom:=11"}
        << "The top and bottom margins leave no room on the page, which is 20.99cm high" << "Bottom:";
    // A4 is 20.99 cm wide, so left 11 plus right 10, 21 cm in all, is refused, as is a single left
    // margin of 99. Turned landscape, the sheet is 20.99 cm high, so top 10 plus bottom 11 is
    // refused, while upright its 29.70 cm leave room and the same lengths are accepted.
    QTest::newRow("the same down a portrait sheet") << false << QStringList{"Top:=10", "Bottom:=11"} << "" << "";
    QTest::newRow("a margin past the box's limit")
        << false << QStringList{"Left:=999"} << "Please enter at most 100.00cm in the 'Left' box" << "Left:";
    // Lengths are typed as the program writes them, whatever the system's language.
    QTest::newRow("a margin with a point") << false << QStringList{"Left:=1.5"} << "" << "";
    QTest::newRow("a margin with a decimal comma")
        << false << QStringList{"Left:=1,5"} << "Please enter a number in the 'Left' box" << "Left:";
}

// Lengths typed into the margins window opened from the page's Margins button: OK
// refuses margins that leave nothing of the sheet, in the orientation chosen, to
// print on, saying how wide or high it is; the window stays open and the page keeps
// its margins.
void CCmnSceneWidgetUiTest::marginsLeavingNoRoomRefused()
{
    QFETCH(bool, landscape);
    QFETCH(QStringList, typed);
    QFETCH(QString, warning);
    QFETCH(QString, focus);

    // Centimetres, so typed lengths and warnings are read in cm.
    CCmnSystemSettings::GetWritable()->SetMeasurementUnit(int(ECmnMeasurementUnit::Centimeters));
    CTwoPrinters printers;
    CCmnSceneWidget widget(CCmnSceneWidgetOptions(), OnPrinter(QStringLiteral("Office Laser"), A4), nullptr, nullptr);
    CTestSceneHost host(&widget);
    widget.Relayout();
    if (landscape)
        widget.LandscapeButton()->click();
    // Kept to check that a refused dialog leaves the margins unchanged.
    const CCmnPrintMargins before = widget.m_printParams.margins;

    CTestMessageBoxAnswerer answerer;
    // Any message box that appears is answered OK and recorded in shown.
    answerer.Answer(QMessageBox::Ok);
    CTestDialogDriver driver;
    int result = -1;
    QString focused;
    driver.Then([&](QDialog& d) {
        const QList<QLabel*> labels = d.findChildren<QLabel*>();
        for (const QString& entry : typed)
            for (QLabel* label : labels)
                if (label->text().remove(QLatin1Char('&')) == entry.section(QLatin1Char('='), 0, 0))
                {
                    auto* box = qobject_cast<QAbstractSpinBox*>(label->buddy());
                    box->setFocus();
                    box->selectAll();
                    // Types the text after '=' over the box's selection.
                    QTest::keyClicks(box, entry.section(QLatin1Char('='), 1));
                }
        // The dialog may refuse to accept; the callback then records which box has focus and
        // rejects so that the dialog closes.
        result = CTestDialogDriver::Accept(d);
        for (QLabel* label : labels)
            if (label->buddy() && label->buddy()->hasFocus())
                focused = label->text().remove(QLatin1Char('&'));
        return result == QDialog::Accepted ? result : CTestDialogDriver::Reject(d);
    });
    widget.MarginsButton()->click();
    // No dialog appeared beyond the one expected.
    QCOMPARE(driver.unexpected, 0);
    if (warning.isEmpty())
    {
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(answerer.shown.size(), 0);
        // Accepted lengths change the margins, e.g. a left margin of 1.5 cm.
        QVERIFY(widget.m_printParams.margins != before);
        return;
    }
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(answerer.shown.first().shownText, warning);
    // After a refusal the focus is on the box named by the row: Left for a left and right
    // overflow, Bottom for a top and bottom one.
    QCOMPARE(focused, focus);
    QVERIFY(widget.m_printParams.margins == before);
}

void CCmnSceneWidgetUiTest::greyedMarginKeepsItsNumber_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("past the box's limit") << "100.01";
    QTest::newRow("a space") << "4 0";
    QTest::newRow("a letter") << "9b";
    QTest::newRow("a decimal comma") << "1,5";
}

// A text typed into Left, then "Use printer default margins" ticked: the greyed box
// shows the margin the page has (half an inch), never part of the text, and OK
// keeps that margin for when the tick is taken off again.
void CCmnSceneWidgetUiTest::greyedMarginKeepsItsNumber()
{
    QFETCH(QString, typed);

    CCmnSystemSettings::GetWritable()->SetMeasurementUnit(int(ECmnMeasurementUnit::Centimeters));
    CTwoPrinters printers;
    CCmnSceneWidget widget(CCmnSceneWidgetOptions(), OnPrinter(QStringLiteral("Office Laser"), A4), nullptr, nullptr);
    CTestSceneHost host(&widget);
    widget.Relayout();
    const CCmnPrintMargins before = widget.m_printParams.margins;
    // The page starts with its own margins, not the printer's.
    QVERIFY(!before.usePrinterDefaults);

    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Ok);
    CTestDialogDriver driver;
    QString greyed;
    driver.Then([&](QDialog& d) {
        QAbstractSpinBox* left = nullptr;
        for (QLabel* label : d.findChildren<QLabel*>())
            if (label->text().remove(QLatin1Char('&')) == QLatin1String("Left:"))
                left = qobject_cast<QAbstractSpinBox*>(label->buddy());
        QCheckBox* useDefault = nullptr;
        for (QCheckBox* box : d.findChildren<QCheckBox*>())
            if (box->text().remove(QLatin1Char('&')) == QLatin1String("Use printer default margins"))
                useDefault = box;
        if (!left || !useDefault)
            return CTestDialogDriver::Reject(d);
        left->setFocus();
        left->selectAll();
        // Each typed text is invalid in its own way: over the limit, or holding a space, a letter
        // or a comma.
        QTest::keyClicks(left, typed);
        useDefault->click();
        // The text is read only while the box is greyed; a box still enabled leaves greyed empty
        // and fails the check.
        greyed = left->isEnabled() ? QString() : left->text();
        return CTestDialogDriver::Accept(d);
    });
    widget.MarginsButton()->click();
    QCOMPARE(driver.unexpected, 0);
    QCOMPARE(answerer.shown.size(), 0);
    // 1.27 cm is half an inch, the margin the page had before typing, and no warning was shown
    // even though the typed text was invalid.
    QCOMPARE(greyed, QStringLiteral("1.27cm"));
    QVERIFY(widget.m_printParams.margins.usePrinterDefaults);
    // The left margin is kept unchanged, ready for when the tick is taken off.
    QCOMPARE(widget.m_printParams.margins.left.ToUnits(1.0), before.left.ToUnits(1.0));
}

void CCmnSceneWidgetUiTest::marginsCancelled()
{
    CTwoPrinters printers;
    CCmnSceneWidget widget(CCmnSceneWidgetOptions(), CCmnPrintParams(), nullptr, nullptr);
    CTestSceneHost host(&widget);
    widget.Relayout();
    QSignalSpy changed(&widget, &CCmnSceneWidget::SignalPrintParamsChanged);
    CTestDialogDriver driver;
    // Ticks every checkbox and then cancels.
    driver.Then([](QDialog& d) {
        for (QCheckBox* box : d.findChildren<QCheckBox*>())
            box->click();
        return CTestDialogDriver::Reject(d);
    });
    widget.MarginsButton()->click();
    QCOMPARE(driver.dialogClasses.size(), 1);
    // Cancelling leaves the params at their defaults with no signal and no new layout: the only
    // allocation is the first Relayout's.
    QCOMPARE(widget.m_printParams, CCmnPrintParams());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(host.allocated.size(), 1);
}

void CCmnSceneWidgetUiTest::zoomSteps()
{
    CTwoPrinters printers;
    CCmnSceneWidget widget(CCmnSceneWidgetOptions(), CCmnPrintParams(), nullptr, nullptr);
    CTestSceneHost host(&widget);
    widget.resize(640, 480);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    widget.Relayout();
    // Starts from fit width; the typed zoom below leaves fitting and unchecks the fit button.
    widget.FitWidthButton()->click();
    QVERIFY(widget.FitWidthButton()->isChecked());

    TypeZoom(widget, QStringLiteral("100%"));
    QCOMPARE(widget.ZoomFactor(), 1.0);
    QVERIFY(!widget.FitWidthButton()->isChecked());
    // Each zoom-in multiplies by 1.1, taking 1.0 through 1.1 and 1.21 to 1.331, shown as 133.1%;
    // one zoom-out divides back to 1.21.
    for (int i = 0; i < 3; ++i)
        widget.ZoomInButton()->click();
    QCOMPARE(widget.ZoomMode(), 0);
    QVERIFY(!widget.IsFitting());
    QVERIFY(qAbs(widget.ZoomFactor() - 1.331) < 1e-9);
    QCOMPARE(widget.ZoomFactorBox()->currentText(), QStringLiteral("133.1%"));
    // The view shows the page at that size on this screen.
    QVERIFY(qAbs(widget.View()->transform().m11() * widget.ScaleFactor() - 1.331) < 1e-9);

    widget.ZoomOutButton()->click();
    QVERIFY(qAbs(widget.ZoomFactor() - 1.21) < 1e-9);
    QCOMPARE(widget.ZoomFactorBox()->currentText(), QStringLiteral("121.0%"));

    // A zoomed page keeps its size when the window changes.
    widget.resize(800, 700);
    // Lets the queued resize events run before the zoom is checked.
    QTest::qWait(0);
    QVERIFY(qAbs(widget.ZoomFactor() - 1.21) < 1e-9);
}

void CCmnSceneWidgetUiTest::typedZoom_data()
{
    // What the chart view's zoom box does with a typed text and Return: the zoom it
    // takes, or its refusal, which leaves the zoom as it was and the text as typed.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("zoom"); // -1: refused
    QTest::addColumn<QString>("shown"); // the box's text after Return, or the refusal

    const QString notNumber = QStringLiteral("Please enter a number in the 'Zoom' box");
    QTest::newRow("whole number") << QStringLiteral("150") << 1.5 << QStringLiteral("150%");
    QTest::newRow("with its sign") << QStringLiteral("75%") << 0.75 << QStringLiteral("75%");
    QTest::newRow("a fraction") << QStringLiteral("12.5") << 0.125 << QStringLiteral("12.5%");
    // 40 stays 40 rather than snapping to a listed zoom.
    QTest::newRow("not completed to a listed zoom") << QStringLiteral("40") << 0.4 << QStringLiteral("40%");
    QTest::newRow("12") << QStringLiteral("12") << 0.12 << QStringLiteral("12%");
    // The comma groups thousands and the point marks decimals: 1,000 is 1000% (10.0) and 1.000 is
    // 1% (0.01).
    QTest::newRow("1,000") << QStringLiteral("1,000") << 10.0 << QStringLiteral("1000%");
    // A digit from another script reads as its value, giving 3%.
    QTest::newRow("arabic-indic 3") << QString(QChar(0x0663)) << 0.03 << QStringLiteral("3%");
    QTest::newRow("a point among the thousands") << QStringLiteral("1.000") << 0.01 << QStringLiteral("1%");
    // Accepted zooms run from 1% to 1000%; each message names the limit that was crossed.
    QTest::newRow("too large") << QStringLiteral("2000") << -1.0 << QStringLiteral("Please enter at most 1000 in the 'Zoom' box");
    QTest::newRow("too small") << QStringLiteral("0.5") << -1.0 << QStringLiteral("Please enter at least 1 in the 'Zoom' box");
    QTest::newRow("20 digits") << QStringLiteral("12345678901234567890") << -1.0
                               << QStringLiteral("Please enter at most 1000 in the 'Zoom' box");
    // Each of these fails to parse: a misplaced or repeated comma, an exponent, hex, nan, inf or a
    // word.
    for (const char* text : {"2,5", "5,", ",5", "1,0,0", "1e3", "0x10", "nan", "inf", "big"})
        QTest::newRow(text) << QString::fromLatin1(text) << -1.0 << notNumber;
    // An empty box has its own message.
    QTest::newRow("empty") << QString() << -1.0 << QStringLiteral("A value is required in the 'Zoom' box");
}

void CCmnSceneWidgetUiTest::typedZoom()
{
    QFETCH(QString, typed);
    QFETCH(double, zoom);
    QFETCH(QString, shown);

    CTwoPrinters printers;
    CCmnSceneWidget widget(CCmnSceneWidgetOptions(), CCmnPrintParams(), nullptr, nullptr);
    CTestSceneHost host(&widget);
    widget.resize(640, 480);
    widget.show();
    widget.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&widget));
    widget.Relayout();
    // The zoom reached by fitting on the first layout; a refusal must leave this value and fitting
    // on.
    const double fitted = widget.ZoomFactor();

    CTestMessageBoxAnswerer answerer;
    QLineEdit* edit = widget.ZoomFactorBox()->lineEdit();
    edit->setFocus();
    edit->selectAll();
    // Clears the box by key and then types each character, so the box sees real editing before
    // Return.
    QTest::keyClick(edit, Qt::Key_Delete);
    TestTypeText(edit, typed);
    QTest::keyClick(edit, Qt::Key_Return);
    if (zoom < 0)
    {
        QCOMPARE(answerer.shown.size(), 1);
        QCOMPARE(answerer.shown.first().shownText, shown);
        // A refused text stays in the box as typed.
        QCOMPARE(edit->text(), typed);
        QCOMPARE(widget.ZoomFactor(), fitted);
        QVERIFY(widget.IsFitting());
        return;
    }
    QCOMPARE(answerer.shown.size(), 0);
    QCOMPARE(widget.ZoomFactorBox()->currentText(), shown);
    QVERIFY(qAbs(widget.ZoomFactor() - zoom) < 1e-6);
    // Both the stored factor and the view's on-screen scale match to a millionth.
    QVERIFY(qAbs(widget.View()->transform().m11() * widget.ScaleFactor() - zoom) < 1e-6);
    QVERIFY(!widget.IsFitting());
    QCOMPARE(widget.ZoomMode(), 0);
}

void CCmnSceneWidgetUiTest::fitFollowsTheView()
{
    CTwoPrinters printers;
    CCmnSceneWidget widget(CCmnSceneWidgetOptions(), CCmnPrintParams(), nullptr, nullptr);
    CTestSceneHost host(&widget);
    widget.resize(640, 480);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    widget.Relayout();

    widget.FitWidthButton()->click();
    // Fit width is mode 1: the paper's shown width equals the viewport's to within a pixel.
    QCOMPARE(widget.ZoomMode(), 1);
    auto widthShown = [&] { return widget.View()->transform().mapRect(widget.PaperRect()).width(); };
    QVERIFY(qAbs(widthShown() - widget.View()->viewport()->width()) < 1);
    // Starts at the top of the page, and goes back there when fitted again.
    QScrollBar* scroll = widget.View()->verticalScrollBar();
    QVERIFY(scroll->maximum() > scroll->minimum());
    QCOMPARE(scroll->value(), scroll->minimum());
    // Scrolls to the bottom; unchecking and checking fit width again must bring the view back to
    // the top.
    scroll->setValue(scroll->maximum());
    widget.FitWidthButton()->click();
    widget.FitWidthButton()->click();
    QCOMPARE(scroll->value(), scroll->minimum());

    const double before = widget.ZoomFactor();
    // A wider window raises the fitted zoom; QTRY waits for the refit to happen.
    widget.resize(900, 480);
    QTRY_VERIFY(qAbs(widthShown() - widget.View()->viewport()->width()) < 1);
    QVERIFY(widget.ZoomFactor() > before);

    // Fit page is mode 2 and unchecks fit width; the paper's height fits within the viewport.
    widget.FitPageButton()->click();
    QCOMPARE(widget.ZoomMode(), 2);
    QVERIFY(!widget.FitWidthButton()->isChecked());
    QVERIFY(widget.IsFitting());
    const QRectF page = widget.View()->transform().mapRect(widget.PaperRect());
    QVERIFY(page.height() <= widget.View()->viewport()->height() + 1);

    // Unchecking a fit button still fits in its mode.
    widget.FitPageButton()->click();
    QVERIFY(!widget.FitPageButton()->isChecked());
    QCOMPARE(widget.ZoomMode(), 2);
    QVERIFY(widget.IsFitting());
}

void CCmnSceneWidgetUiTest::geometryAskedOncePerSetup()
{
    CTwoPrinters printers;
    CCmnSceneWidget widget(CCmnSceneWidgetOptions(), OnPrinter(QStringLiteral("Office Laser")), nullptr, nullptr);
    CTestSceneHost host(&widget);
    // Three relayouts with the same printer, params and orientation measure the page once.
    for (int i = 0; i < 3; ++i)
        widget.Relayout();
    QCOMPARE(printers.geometryAsked, QStringList({"Office Laser"}));

    widget.PortraitButton()->click();
    widget.LandscapeButton()->click();
    widget.PortraitButton()->click();
    // Portrait was already current, landscape is new, and portrait again reuses its first result:
    // two measurements in all.
    QCOMPARE(printers.geometryAsked.size(), 2);

    // Each printer's papers are asked once too.
    widget.PrinterBox()->setCurrentIndex(2);
    widget.PrinterBox()->setCurrentIndex(1);
    widget.PrinterBox()->setCurrentIndex(2);
    // The photo printer's papers and geometry are each fetched once; switching back to the laser
    // reuses its portrait result.
    QCOMPARE(printers.papersAsked, QStringList({"Office Laser", "Photo Jet"}));
    QCOMPARE(printers.geometryAsked, QStringList({"Office Laser", "Office Laser", "Photo Jet"}));

    // Other margins are another page.
    widget.m_printParams.margins.left = CCmnMetricLength(1.0);
    widget.Relayout();
    QCOMPARE(printers.geometryAsked.size(), 4);
    QCOMPARE(qRound(widget.PageRect().width()), QPageSize(QPageSize::A4).sizePixels(1200).width() - 1800);
}

void CCmnSceneWidgetUiTest::hostScene()
{
    CTwoPrinters printers;
    CCmnSceneWidget widget(CCmnSceneWidgetOptions(), CCmnPrintParams(), nullptr, nullptr);
    CTestSceneHost host(&widget);
    host.ownScenes = true;
    widget.Relayout();
    // The host's scene takes the screen slot and is set on the view.
    QCOMPARE(widget.Scene(CmnSceneContext_Screen), host.lastScene);
    QCOMPARE(widget.View()->scene(), host.lastScene.data());
    // The host's scene gets the page size and the paper like any other.
    QCOMPARE(host.lastScene->sceneRect(), widget.PageRect());
    QVERIFY(WhitePaper(host.lastScene.data()));

    // Values without a purpose are ignored.
    widget.SetScene(ECmnSceneContextFlags(0), QSharedPointer<CCmnGraphicsScene>(new CCmnGraphicsScene));
    widget.SetScene(ECmnSceneContextFlags(16), QSharedPointer<CCmnGraphicsScene>(new CCmnGraphicsScene));
    QCOMPARE(widget.Scene(CmnSceneContext_Screen), host.lastScene);
    // Neither flag value replaced the screen scene, and allocating for flags 0 returns null.
    QVERIFY(!widget.AllocateScene(ECmnSceneContextFlags(0)));
}

void CCmnSceneWidgetUiTest::sceneOwnedOnlyBySharedPointers()
{
    CTwoPrinters printers;
    QObject* owner = new QObject;
    QPointer<CCmnGraphicsScene> first;
    QPointer<CCmnGraphicsScene> second;
    {
        CCmnSceneWidget widget(CCmnSceneWidgetOptions(), CCmnPrintParams(), nullptr, nullptr);
        CTestSceneHost host(&widget);
        host.ownScenes = true;
        host.sceneParent = owner; // a host that gives its scenes a parent too
        widget.Relayout();
        first = host.lastScene.data();
        QVERIFY(first);
        // The widget clears the parent of a host's scene, so deleting the former owner does not
        // destroy the scene.
        QVERIFY(!first->parent());

        // The former parent goes: the scene stays, held by the shared pointers.
        delete owner;
        host.sceneParent = nullptr;
        QVERIFY(first);
        QCOMPARE(widget.View()->scene(), first.data());

        // A new layout lets the first scene go once the host lets it go too.
        widget.Relayout();
        second = host.lastScene.data();
        QVERIFY(!first);
        QVERIFY(second);

        // The widget goes first: the host still holds its scene.
        QSharedPointer<CCmnGraphicsScene> kept = host.lastScene;
        // From here only kept and the widget hold the second scene; both are gone at the block's
        // end, and the scene is destroyed with them.
        host.lastScene.reset();
    }
    QVERIFY(!second);
}

void CCmnSceneWidgetUiTest::scenesForOutputs()
{
    CTwoPrinters printers;
    CCmnSceneWidget widget(CCmnSceneWidgetOptions(), OnPrinter(QStringLiteral("Office Laser")), nullptr, nullptr);
    CTestSceneHost host(&widget);
    widget.Relayout();

    // Tested in the order 8, 1, 2, 4.
    QSharedPointer<CCmnGraphicsScene> print = widget.AllocateScene(ECmnSceneContextFlags(1 | 2 | 4));
    QCOMPARE(host.allocated.last(), 1 | 2 | 4);
    QCOMPARE(widget.Scene(CmnSceneContext_Print), print);
    QVERIFY(!widget.Scene(CmnSceneContext_Preview));
    QSharedPointer<CCmnGraphicsScene> preview = widget.AllocateScene(CmnSceneContext_Preview);
    QSharedPointer<CCmnGraphicsScene> save = widget.AllocateScene(CmnSceneContext_Save);
    QCOMPARE(widget.Scene(CmnSceneContext_Save), save);
    // Each output gets its own scene, distinct from the others and from the screen's.
    QVERIFY(print != preview && preview != save && save != widget.Scene(CmnSceneContext_Screen));

    // The outputs get the printable page only, without the margins.
    for (const auto& scene : {print, preview, save})
    {
        QCOMPARE(scene->sceneRect(), widget.PageRect());
        QCOMPARE(WhitePaper(scene.data())->rect(), widget.PageRect());
    }
    // Only the screen scene shows the paper with the margins around the page.
    QCOMPARE(WhitePaper(widget.Scene(CmnSceneContext_Screen).data())->rect(), widget.PaperRect());

    // A new allocation releases the slot's previous scene.
    QPointer<CCmnGraphicsScene> old = print.data();
    // The test drops its own reference, so the widget's is the last; allocating the print slot
    // again releases it and the old scene is destroyed.
    print.reset();
    widget.AllocateScene(CmnSceneContext_Print);
    QVERIFY(!old);
}

void CCmnSceneWidgetUiTest::configuredPrinter()
{
    CTwoPrinters printers;
    CCmnSceneWidgetOptions options;
    options.initialOrientation = 1;
    // Left one inch, top 2.54 cm (one inch), right 12.7 mm (half an inch); the untouched bottom is
    // expected as half an inch below.
    CCmnPrintParams params = OnPrinter(QStringLiteral("Office Laser"), A4);
    params.margins.left = CCmnMetricLength(1.0);
    params.margins.top = CCmnMetricLength(2.54, ECmnMeasurementUnit::Centimeters);
    params.margins.right = CCmnMetricLength(12.7, ECmnMeasurementUnit::Millimeters);
    CCmnSceneWidget widget(options, params, nullptr, nullptr);
    widget.SetDocumentName(QStringLiteral("Bramble"));

    // The caller owns the returned printer.
    std::unique_ptr<CCmnPrinter> printer(widget.ConfiguredPrinter());
    QVERIFY(printer);
    QCOMPARE(printer->creator(), QStringLiteral("Vorlin"));
    // The document name follows the application name after " - "; an empty name leaves the
    // application name alone.
    QCOMPARE(printer->docName(), QStringLiteral("Vorlin - Bramble"));
    QCOMPARE(printer->pageLayout().pageSize().id(), QPageSize::A4);
    QCOMPARE(printer->pageLayout().orientation(), QPageLayout::Landscape);
    QCOMPARE(printer->resolution(), 1200);
    const QMarginsF margins = printer->pageLayout().margins(QPageLayout::Inch);
    QVERIFY(qAbs(margins.left() - 1.0) < 1e-6);
    QVERIFY(qAbs(margins.top() - 1.0) < 1e-6);
    QVERIFY(qAbs(margins.right() - 0.5) < 1e-6);
    QVERIFY(qAbs(margins.bottom() - 0.5) < 1e-6);

    widget.SetDocumentName(QString());
    // The default paper is the laser's Letter, and full page carries through to the printer.
    widget.m_printParams.useDefaultPaper = true;
    widget.m_printParams.margins.fullPage = true;
    printer.reset(widget.ConfiguredPrinter());
    QCOMPARE(printer->docName(), QStringLiteral("Vorlin"));
    QCOMPARE(printer->pageLayout().pageSize().id(), QPageSize::Letter);
    QVERIFY(printer->fullPage());

    // Numbers a damaged file may hold leave the printer's own margins.
    widget.m_printParams.margins = CCmnPrintMargins();
    widget.m_printParams.margins.left = CCmnMetricLength(-3.0);
    printer.reset(widget.ConfiguredPrinter());
    const std::unique_ptr<CCmnPrinter> plain(printers.CreatePrinter(QStringLiteral("Office Laser")));
    QCOMPARE(printer->pageLayout().margins(), plain->pageLayout().margins());
    // A NaN margin and a paper id of 9999 are expected to leave the printer on its default Letter.
    widget.m_printParams.margins.left = CCmnMetricLength(std::nan(""));
    widget.m_printParams.paperSizeId = 9999;
    widget.m_printParams.useDefaultPaper = false;
    printer.reset(widget.ConfiguredPrinter());
    QCOMPARE(printer->pageLayout().pageSize().id(), QPageSize::Letter);
}

void CCmnSceneWidgetUiTest::systemPrinters()
{
    // The system's own printers, whatever this machine has: with none installed
    // the page is laid out for the toolkit's PDF printer and printing writes PDF.
    CCmnPrinterCatalogue& system = CCmnPrinterCatalogue::Instance();
    const QStringList installed = system.PrinterNames();
    CCmnSceneWidget widget(CCmnSceneWidgetOptions(), CCmnPrintParams(), nullptr, nullptr);
    CTestSceneHost host(&widget);
    widget.Relayout();
    QVERIFY(widget.Scene(CmnSceneContext_Screen));
    QVERIFY(widget.PrinterResolutionY() > 0);
    QVERIFY(widget.PageRect().width() > 0 && widget.PageRect().height() > 0);
    QCOMPARE(widget.PrinterBox()->count(), installed.size() + 1);
    std::unique_ptr<CCmnPrinter> printer(widget.ConfiguredPrinter());
    QVERIFY(printer);
    if (installed.isEmpty())
        QCOMPARE(printer->outputFormat(), QPrinter::PdfFormat);
}

void CCmnSceneWidgetUiTest::icons()
{
    CTwoPrinters printers;
    CCmnSceneWidgetOptions options;
    options.flags = 0x4 | 0x10 | 0x100 | 0x200 | 0x400;
    CCmnSceneWidget widget(options, CCmnPrintParams(), nullptr, nullptr);
    const QList<QWidget*> controls = AllControls(widget);
    int buttons = 0;
    for (QWidget* control : controls)
    {
        auto* button = qobject_cast<QToolButton*>(control);
        if (!button)
            continue;
        ++buttons;
        // Each tool button's icon must render non-null at exactly 24 and 32 pixels; the tool tip
        // names the failing button.
        for (int extent : {24, 32})
        {
            const QPixmap pixmap = button->icon().pixmap(QSize(extent, extent));
            QVERIFY2(!pixmap.isNull(), qPrintable(button->toolTip()));
            QCOMPARE(pixmap.size(), QSize(extent, extent));
        }
    }
    QCOMPARE(buttons, 12);
}

// The generated moc file included after this provides the meta-object code for the two Q_OBJECT
// classes declared in this source file.
VORLIN_TEST_MAIN(CCmnSceneWidgetUiTest)
#include "CmnSceneWidgetUiTest.moc"
