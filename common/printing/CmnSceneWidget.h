#pragma once

#include <QAbstractButton>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QRectF>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include "common/printing/CmnPrintCommands.h"
#include "common/printing/CmnPrintParams.h"
#include "common/printing/CmnPrinterCatalogue.h"
#include "common/printing/CmnTypedViewNumber.h"
#include "common/printing/CmnSceneContextFlags.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnFileTypes.h"
#include "common/widgets/CmnToolButton.h"
#include "common/widgets/CmnWidget.h"

class CCmnGraphicsScene;
class CCmnSaveFile;
class CCmnPrintPreviewGraphicsView;
class CCmnPrinter;
class QButtonGroup;
class QIODevice;
class QPagedPaintDevice;
class QPainter;
class QPrinter;

// How a scene widget is built: which controls it gets and their texts and icons.
// Copied into the widget.
class CCmnSceneWidgetOptions
{
public:
    enum EFlags : quint32
    {
        NoZoomBox = 0x1,
        Interactive = 0x2,             // scene items receive mouse events
        PrintPreviewButton = 0x4,
        PlatformPrintButton = 0x8,     // a Print button asking through the platform print dialog
        PrintButton = 0x10,            // a Print button asking through the small print dialog
        PushButtons = 0x20,            // output buttons with texts; else tool buttons with icons
        SeparatePrintButtons = 0x40,   // with PushButtons: no combined print button
        PreviewPreparesPrint = 0x80,   // the preview also prepares the scene it prints
        SaveButton = 0x100,            // PDF, PostScript and image files
        SavePdfButton = 0x200,         // PDF and PostScript files
        SaveImageButton = 0x400,       // image files
    };

    // The strings; an empty one takes its default ("%1" = the document noun, in
    // lower case in tooltips); a non-empty one is used as it is.
    enum EString
    {
        PrinterItemPrefix = 0,
        PaperItemPrefix,
        SaveText,
        SaveIcon,
        SaveTip,
        SavePdfText,
        SavePdfIcon,
        SavePdfTip,
        SaveImageText,
        SaveImageIcon,
        SaveImageTip,
        PrintTip,
        PrintText,
        PrintIcon,
        PreviewTip,
        PreviewText,
        PreviewIcon,
        CombinedPrintText,
        LandscapeTip,
        LandscapeIcon,
        PortraitTip,
        PortraitIcon,
        MarginsTip,
        MarginsIcon,
        FitWidthTip,
        FitWidthIcon,
        FitPageTip,
        FitPageIcon,
        ZoomInTip,
        ZoomInIcon,
        ZoomOutTip,
        ZoomOutIcon,
        StringCount
    };

    quint32 flags = PrintButton;
    int initialOrientation = 0; // 0 portrait, 1 landscape
    QString strings[StringCount];
};

// The lists into which a scene widget hands its controls to a host that lays
// them out in its own tool bar. A host that passes one sets NoZoomBox.
class CCmnSceneWidgetControls
{
public:
    QList<QWidget*> outputButtons;                // Save, Save As PDF, Save As Image, print buttons
    QList<QPair<QString, QWidget*>> selectors;    // {"Printer: ", box}, {"Paper Size: ", box}
    QList<QWidget*> orientationButtons;           // Landscape, Portrait
    QList<QWidget*> marginsButtons;               // Margins
    QList<QWidget*> viewButtons;                  // Fit Width, Fit Page, Zoom In, Zoom Out
};

// Shows one printable page with the controls that belong to it: printer, paper,
// orientation, margins, zoom and fit, and the output commands. It does not know
// what it shows: for every purpose it asks its host for a fresh scene
// (SignalAllocateScene, SignalPopulateScene) laid out in the device pixels of the
// printer set up from the print parameters, origin at the top left of the
// printable page. Changes of orientation and print parameters go back to the host
// through their signals.
//
// Scenes are held by shared pointers, shared with the host; a scene handed over
// is taken out of any parent object so that the shared pointers are its only
// owners.
class CCmnSceneWidget : public CCmnWidget
{
    Q_OBJECT
public:
    // controls may be null: the widget then lays out its controls itself.
    CCmnSceneWidget(const CCmnSceneWidgetOptions& options, const CCmnPrintParams& printParams,
                    CCmnSceneWidgetControls* controls, QWidget* parent = nullptr);
    ~CCmnSceneWidget() override;

    // Stores the scene as the one of the purpose (tested in the order 8, 1, 2, 4;
    // another value is ignored), releasing the previous one.
    void SetScene(ECmnSceneContextFlags flags, QSharedPointer<CCmnGraphicsScene> scene);
    // Asks the host for the scene of one purpose (a plain scene when it gives
    // none), sized to the page and holding the white paper; returns it.
    QSharedPointer<CCmnGraphicsScene> AllocateScene(ECmnSceneContextFlags flags);
    QSharedPointer<CCmnGraphicsScene> Scene(ECmnSceneContextFlags flags) const;
    // Lays the page out anew for the configured printer and rebuilds the
    // on-screen scene.
    void Relayout();
    // Shows nothing and disables the controls.
    void ReleaseViewScene();
    // The print parameters' printer in the printer box and its papers in the
    // paper box, without running the widget's slots.
    void SyncPrinterCombo();
    void SyncOrientationButtons();
    void SetDocumentNoun(const QString& noun);
    void SetDocumentName(const QString& name)
    {
        m_documentName = name;
        m_fDocumentNameSet = true;
    }
    // What the print preview warns of about the scene it shows (text too small to
    // read, say): the host that populates the preview's scene says it; every new
    // preview starts without a warning.
    void SetPreviewWarning(const QString& text) { m_previewWarning = text; }
    const QString& PreviewWarning() const { return m_previewWarning; }
    // The name that titles print jobs, PDF and PostScript files: the one the host
    // set; else the name of the file the window shows (the data file), so that a
    // saved chart names the file it came from rather than "Document".
    QString OutputDocumentName() const;

    // A printer set up from the print parameters and the orientation, naming the
    // program and the document; the caller deletes it.
    CCmnPrinter* ConfiguredPrinter();

    // Asks for a file name among the types (the first one offered) and writes a
    // fresh scene of the page into it: PDF, PostScript or an image. Nothing
    // without a page on screen or without types.
    void Save(const QList<CCmnFileType>& types);
    // The largest image written, in bytes of 32-bit pixels; larger sizes are
    // refused, as is a side beyond what the painter can address.
    static const qint64 MaxImageBytes = qint64(1) << 30;
    static const int MaxImageSide = 32767;

    const CCmnSceneWidgetOptions& Options() const { return m_options; }
    const QString& DocumentName() const { return m_documentName; }
    const QString& DocumentNoun() const { return m_documentNoun; }
    const QStringList& PrinterNames() const { return m_printerNames; }
    int DefaultPrinterIndex() const { return m_nDefaultPrinter; }
    // Of the last relayout, in printer device pixels.
    const QRectF& PageRect() const { return m_pageRect; }
    const QRectF& PaperRect() const { return m_paperRect; }
    // Where a chart may put its ink: the printable page less a point on each side. A
    // printer's rasterizer (Ghostscript's, behind most of them, and a PDF drawn by it)
    // paints every pixel a line touches, and the page's edge then cuts away the row of
    // pixels that a frame ending exactly on the edge touches beyond it.
    QRectF InkRect() const;
    double PrinterResolutionX() const { return m_printerResolutionX; }
    double PrinterResolutionY() const { return m_printerResolutionY; }
    // The same in inches; empty before the first relayout.
    QSizeF PageInches() const { return Inches(m_pageRect.size()); }
    QSizeF PaperInches() const { return Inches(m_paperRect.size()); }
    double ScaleFactor() const { return m_scaleFactor; }
    // 0 custom, 1 fit width, 2 fit page.
    int ZoomMode() const { return m_nZoomMode; }
    // 1.0: the page at its real size on screen.
    double ZoomFactor() const { return m_zoomFactor; }
    bool IsFitting() const { return m_fFitting; }

    CCmnPrintPreviewGraphicsView* View() const { return m_view; }
    CCmnComboBox* PrinterBox() const { return m_printerBox; }
    CCmnComboBox* PaperSizeBox() const { return m_paperSizeBox; }
    CCmnComboBox* ZoomFactorBox() const { return m_zoomFactorBox; }
    QAbstractButton* SaveButton() const { return m_saveButton; }
    QAbstractButton* SavePdfButton() const { return m_savePdfButton; }
    QAbstractButton* SaveImageButton() const { return m_saveImageButton; }
    QAbstractButton* PrintButton() const { return m_printButton; }
    QAbstractButton* PrintPreviewButton() const { return m_printPreviewButton; }
    const CCmnPrintCommands& PrintCommands() const { return m_printCommands; }
    CCmnToolButton* LandscapeButton() const { return m_landscapeButton; }
    CCmnToolButton* PortraitButton() const { return m_portraitButton; }
    CCmnToolButton* MarginsButton() const { return m_marginsButton; }
    CCmnToolButton* FitWidthButton() const { return m_fitWidthButton; }
    CCmnToolButton* FitPageButton() const { return m_fitPageButton; }
    CCmnToolButton* ZoomInButton() const { return m_zoomInButton; }
    CCmnToolButton* ZoomOutButton() const { return m_zoomOutButton; }

    // Read and written by the host: 0 portrait, 1 landscape.
    int m_nOrientation = 0;
    // The widget's copy; the host copies its own in before SyncPrinterCombo and
    // Relayout and takes this one back on SignalPrintParamsChanged.
    CCmnPrintParams m_printParams;

signals:
    void SignalAllocateScene(CCmnSceneWidget* sceneWidget, ECmnSceneContextFlags flags);
    void SignalPopulateScene(CCmnGraphicsScene* scene, ECmnSceneContextFlags flags);
    void SignalOrientationChanged();
    void SignalPrintParamsChanged();

public slots:
    void Slot_clicked_Save();
    void Slot_clicked_SavePDF();
    void Slot_clicked_SaveImg();
    void Slot_clicked_Print();
    void Slot_clicked_PrintPreview();
    void Slot_triggered_Print();
    void Slot_triggered_PrintPreview();
    void Slot_paintRequested_printPreview(QPrinter* printer);
    void Slot_resized_GraphicsView();
    void Slot_clicked_FitWidth(bool fChecked);
    void Slot_clicked_FitPage(bool fChecked);
    void Slot_clicked_ZoomIn(bool fChecked);
    void Slot_clicked_ZoomOut(bool fChecked);
    void Slot_editingFinished_ZoomFactor();
    void Slot_clicked_Landscape(bool fChecked);
    void Slot_clicked_Portrait(bool fChecked);
    void Slot_currentIndexChanged_Printer(int index);
    void Slot_currentIndexChanged_PaperSize(int index);
    void Slot_clicked_Margins(bool fChecked);

private:
    struct CGeometryKey
    {
        QString printerName;
        int orientation = 0;
        int paperSizeId = -1; // -1: the printer's default paper
        int marginsMode = 0;  // 0 the four lengths, 1 the printer's, 2 full page
        CCmnMetricLength lengths[4];
        bool operator==(const CGeometryKey& other) const;
    };

    void CreateControls(CCmnSceneWidgetControls* controls);
    QAbstractButton* MakeOutputButton(int iconString, const char* slot);
    CCmnToolButton* MakeToolButton(int iconString, int tipString, bool fCheckable, bool fAutoRepeat);
    // The option string, or its default.
    QString Text(int index) const;
    void UpdateTexts();
    void UpdateControlStates();
    int FindPrinterIndex() const;
    // The installed printer's name, or empty for the default printer.
    QString ChosenPrinterName() const;
    void FillPaperSizes();
    CCmnPrinterPapers Papers(const QString& printerName);
    CCmnPageGeometry PageGeometry();
    void Fit(bool fDoFit);
    void UpdateZoomText();
    void Zoom(double factor);

    // The scene into the whole device, scaled uniformly and centred.
    // Draws the scene's page (or the given part of the scene) onto the painter's device.
    static void RenderScene(QPainter& painter, CCmnGraphicsScene* scene, bool fPrinter,
                            const QRectF& source = QRectF());
    bool WritePdf(QIODevice* device, CCmnGraphicsScene* scene);
    // Printing where no printer is installed goes into a PDF file the user names.
    static bool IsPdfOnly(const QPrinter& printer);
    // A size in printer device pixels in inches.
    QSizeF Inches(const QSizeF& pixels) const;
    void PrintToPdf(CCmnGraphicsScene* scene);
    // Prints on a printer, saying why when it fails.
    void PrintOn(QPrinter& printer, CCmnGraphicsScene* scene);
    // Each writes the file whole before it replaces one under its name, and returns
    // why it could not (for CmnSaveFailureMessage), empty when it was written.
    QString SavePdf(CCmnSaveFile& file, CCmnGraphicsScene* scene);
    QString SavePostScript(CCmnSaveFile& file, CCmnGraphicsScene* scene);
    // A cancelled dialog writes nothing and is no failure.
    QString SaveImage(CCmnSaveFile& file, CCmnGraphicsScene* scene, bool* pfWritten);
    void ReportSaveFailure(const QString& fileName, const QString& cause, bool fExisted);

    static int SceneSlot(ECmnSceneContextFlags flags);

    CCmnSceneWidgetOptions m_options;
    QString m_documentName;
    bool m_fDocumentNameSet = false;
    QString m_documentNoun;
    QString m_previewWarning;
    QStringList m_printerNames;
    int m_nDefaultPrinter = -1;

    // On screen, print, preview, save.
    QSharedPointer<CCmnGraphicsScene> m_scenes[4];

    QPointer<QAbstractButton> m_saveButton;
    QPointer<QAbstractButton> m_savePdfButton;
    QPointer<QAbstractButton> m_saveImageButton;
    QPointer<QAbstractButton> m_printButton;
    QPointer<QAbstractButton> m_printPreviewButton;
    CCmnPrintCommands m_printCommands;

    CCmnPrintPreviewGraphicsView* m_view = nullptr;

    double m_printerResolutionX = -1.0;
    double m_printerResolutionY = -1.0;
    double m_scaleFactor = 1.0;
    QRectF m_pageRect;
    QRectF m_paperRect;

    int m_nZoomMode = 2;
    double m_zoomFactor = 1.0;
    bool m_fFitting = true;

    // The controls may be moved into a host's tool bar, which may delete them
    // first.
    QPointer<CCmnToolButton> m_fitWidthButton;
    QPointer<CCmnToolButton> m_fitPageButton;
    QPointer<CCmnComboBox> m_zoomFactorBox;
    CCmnTypedViewNumber m_typedZoom;
    QPointer<CCmnToolButton> m_zoomInButton;
    QPointer<CCmnToolButton> m_zoomOutButton;
    QPointer<CCmnComboBox> m_printerBox;
    QPointer<CCmnComboBox> m_paperSizeBox;
    QButtonGroup* m_orientationGroup = nullptr;
    QPointer<CCmnToolButton> m_landscapeButton;
    QPointer<CCmnToolButton> m_portraitButton;
    QPointer<CCmnToolButton> m_marginsButton;

    // Asking a printer is slow (a network printer answers over the network), so
    // what it said is kept for the widget's life, as is the list of printers.
    QList<QPair<QString, CCmnPrinterPapers>> m_paperCache;
    QList<QPair<CGeometryKey, CCmnPageGeometry>> m_geometryCache;
};
