#pragma once

#include <QMainWindow>

#include "common/printing/CmnTypedViewNumber.h"
#include "common/widgets/CmnDialog.h"
#include "common/widgets/CmnToolBar.h"

class CCmnComboBox;
class CCmnLabel;
class CCmnLineEdit;
class CCmnPrintPreviewWidgetEx;
class QAction;
class QLineEdit;
class QActionGroup;
class QPrinter;
class QTextDocument;
class QToolButton;

// The window inside the print preview dialog that holds its tool bar and the
// preview; it offers no menu for hiding the tool bar.
class CCmnPrintPreviewMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit CCmnPrintPreviewMainWindow(QWidget* parent = nullptr)
        : QMainWindow(parent)
    {
        // A main window is always made a window of its own; inside the dialog it
        // must be a plain child, or the dialog shows nothing but its background.
        setWindowFlags(Qt::Widget);
    }
    QMenu* createPopupMenu() override { return nullptr; }
};

// Shows what a print job will look like; the user zooms, pages through it,
// changes orientation and page setup, and prints it or closes it. Whoever owns the
// job paints its pages on paintRequested; a text document set with
// SetTextDocument is painted by the dialog itself. The feature flags choose the
// optional groups of commands.
class CCmnPrintPreviewDialogEx : public CCmnDialog
{
    Q_OBJECT
public:
    enum EFeature
    {
        Navigation = 0x1,
        Orientation = 0x2,
        PageSetup = 0x4,
        ViewModes = 0x8,
        ScenePrintDialog = 0x10, // print through the small print dialog
    };

    // The printer is the caller's and must outlive the dialog.
    CCmnPrintPreviewDialogEx(int featureFlags, QPrinter* printer, QWidget* parent = nullptr,
                             Qt::WindowFlags flags = Qt::WindowFlags());
    ~CCmnPrintPreviewDialogEx() override;

    void SetDocName(const QString& name);
    // Not owned; painted on every request.
    void SetTextDocument(QTextDocument* document);
    // A warning about the pages shown (text too small to read, say), above the
    // pages; an empty text hides it.
    void SetWarning(const QString& text);
    CCmnLabel* WarningLabel() const { return m_warning; }

    void setVisible(bool fVisible) override;
    void done(int result) override;

    CCmnPrintPreviewWidgetEx* PreviewWidget() const { return m_preview; }
    CCmnComboBox* ZoomBox() const { return m_zoomBox; }
    CCmnLineEdit* PageNumberEdit() const { return m_pageNumber; }
    CCmnLabel* PageCountLabel() const { return m_pageCount; }
    CCmnToolBar* ToolBar() const { return m_toolBar; }
    // The action of the given text, or null.
    QAction* Action(const QString& text) const;

signals:
    void paintRequested(QPrinter* printer);

public slots:
    void Slot_triggered_FitGroup(QAction* action);
    void Slot_clicked_ZoomIn();
    void Slot_clicked_ZoomOut();
    void Slot_triggered_NavGroup(QAction* action);
    void Slot_triggered_ModeGroup(QAction* action);
    void Slot_editingFinished_PageNum();
    void Slot_triggered_PrinterPrint();
    void Slot_triggered_PrinterPageSetup();
    void Slot_previewChanged_PreviewWidget();
    void Slot_editingFinished_ZoomFactor();
    void Slot_triggered_OrientationPortrait(bool fChecked);
    void Slot_triggered_OrientationLandscape(bool fChecked);
    void Slot_paintRequested_printPreviewTextDocument(QPrinter* printer);

private:
    QAction* MakeAction(QActionGroup* group, const QString& text, const char* icon);
    void SetFitting(bool fOn);
    bool IsFitting() const;
    void UpdateNavigation();
    void UpdatePageCount();
    void UpdateZoomText();
    // Prints the pages into the file; why it could not, empty when it was written.
    QString PrintToFile(const QString& fileName);

    int m_nFeatures;
    CCmnPrintPreviewWidgetEx* m_preview = nullptr;
    QPrinter* m_printer;
    bool m_fInitialised = false;
    CCmnTypedViewNumber m_typed;
    CCmnLineEdit* m_pageNumber = nullptr;
    CCmnLabel* m_pageCount = nullptr;
    CCmnComboBox* m_zoomBox = nullptr;
    CCmnToolBar* m_toolBar = nullptr;
    QWidget* m_warningBar = nullptr;
    CCmnLabel* m_warning = nullptr;

    QActionGroup* m_navGroup = nullptr;
    QAction* m_nextPage = nullptr;
    QAction* m_prevPage = nullptr;
    QAction* m_firstPage = nullptr;
    QAction* m_lastPage = nullptr;
    QActionGroup* m_fitGroup = nullptr;
    QAction* m_fitWidth = nullptr;
    QAction* m_fitPage = nullptr;
    QActionGroup* m_zoomGroup = nullptr;
    QAction* m_zoomIn = nullptr;
    QAction* m_zoomOut = nullptr;
    QActionGroup* m_orientationGroup = nullptr;
    QAction* m_portrait = nullptr;
    QAction* m_landscape = nullptr;
    QActionGroup* m_modeGroup = nullptr;
    QAction* m_single = nullptr;
    QAction* m_facing = nullptr;
    QAction* m_overview = nullptr;
    QActionGroup* m_printerGroup = nullptr;
    QAction* m_print = nullptr;
    QAction* m_pageSetup = nullptr;
    QAction* m_close = nullptr;
    QToolButton* m_zoomInButton = nullptr;
    QToolButton* m_zoomOutButton = nullptr;
    QTextDocument* m_textDocument = nullptr;
};
