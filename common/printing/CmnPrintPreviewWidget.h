#pragma once

#include <QGraphicsItem>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>

#include "common/widgets/CmnWidget.h"

class CCmnGraphicsScene;
class CCmnPreviewPrinter;
class CCmnPrintPreviewGraphicsView;
class QPicture;
class QPrinter;

// One page of a print preview on the scene: the paper with a shadow, the
// recorded page drawn at the printable area and the margins washed out.
class CCmnPrintPreviewWidgetPageItem : public QGraphicsItem
{
public:
    // The picture is not owned and may be null.
    CCmnPrintPreviewWidgetPageItem(int pageNumber, const QPicture* picture, const QSize& paperSize,
                                   const QRect& pageRect);

    QRectF boundingRect() const override { return m_boundingRect; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    int PageNumber() const { return m_nPageNumber; }

private:
    int m_nPageNumber;
    const QPicture* m_picture;
    QSize m_paperSize;
    QRect m_pageRect;
    QRectF m_boundingRect;
};

// Shows the pages of a print job. It never paints page content itself: it asks
// the job's owner to paint all pages onto a preview printer (paintRequested),
// which records them, and lays the recorded pages out singly, as facing pairs or
// as an overview, fitted or zoomed.
class CCmnPrintPreviewWidgetEx : public CCmnWidget
{
    Q_OBJECT
public:
    enum EViewMode
    {
        SinglePage = 0,
        FacingPages = 1,
        AllPages = 2,
    };
    enum EZoomMode
    {
        CustomZoom = 0,
        FitToWidth = 1,
        FitInView = 2,
    };

    // The printer stays the caller's and must outlive the widget.
    explicit CCmnPrintPreviewWidgetEx(QPrinter* printer, QWidget* parent = nullptr,
                                      Qt::WindowFlags flags = Qt::WindowFlags());
    ~CCmnPrintPreviewWidgetEx() override;

    void setVisible(bool fVisible) override;

    void SetDocName(const QString& name) { m_docName = name; }
    const QString& DocName() const { return m_docName; }
    void SetZoomMode(int mode);
    int ZoomMode() const { return m_nZoomMode; }
    void SetFitting(bool fFitting) { m_fFitting = fFitting; }
    bool IsFitting() const { return m_fFitting; }
    void Fit(bool fDoFitting = false);
    void ZoomIn(double factor = 1.1);
    void ZoomOut(double factor = 1.1);
    void SetZoomFactor(double factor);
    double ZoomFactor() const { return m_zoomFactor; }
    void SetCurrentPage(int page);
    int CurrentPage() const { return m_nCurrentPage; }
    int PageCount() const { return int(m_pageItems.size()); }
    void SetViewMode(int mode);
    int ViewMode() const { return m_nViewMode; }
    // Sets the printer's orientation (0 portrait, 1 landscape) and asks for the
    // pages again.
    void SetOrientation(int orientation);
    // Asks the owner for all pages again (a widget inside a window that is shown
    // does not see its own first show).
    void UpdatePreview();
    bool IsInitialised() const { return m_fInitialised; }

    QPrinter* Printer() const { return m_printer; }
    CCmnPrintPreviewGraphicsView* View() const { return m_view; }
    CCmnGraphicsScene* Scene() const { return m_scene; }
    const QList<CCmnPrintPreviewWidgetPageItem*>& PageItems() const { return m_pageItems; }

signals:
    void paintRequested(QPrinter* printer);
    void previewChanged();

public slots:
    // Prints for real: the owner paints onto the job's printer.
    void print();
    void Slot_resized_GraphicsView();
    void Slot_valueChanged_ScrollBar();

private:
    void GeneratePreview();
    void PopulateScene();
    void Layout();
    int PageWithLargestVisibleArea() const;
    double LogicalResolutionRatio() const;

    CCmnPrintPreviewGraphicsView* m_view;
    CCmnGraphicsScene* m_scene;
    int m_nCurrentPage = 1;
    QList<const QPicture*> m_pages;
    QList<CCmnPrintPreviewWidgetPageItem*> m_pageItems;
    int m_nViewMode = SinglePage;
    int m_nZoomMode = FitInView;
    double m_zoomFactor = 1.0;
    QPrinter* m_printer;
    bool m_fInitialised = false;
    bool m_fFitting = true;
    QString m_docName;
    // Records the pages and owns the recorded pictures.
    std::unique_ptr<CCmnPreviewPrinter> m_previewPrinter;
};
