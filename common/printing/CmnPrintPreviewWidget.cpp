/*
 * Builds a print preview from pages recorded on a preview printer. GeneratePreview emits
 * paintRequested onto a fresh CCmnPreviewPrinter, makes one page item per recorded picture, places
 * the items in a grid that depends on the view mode, and refits the view. It runs on first show,
 * on UpdatePreview and after an orientation change; Layout and Fit only mean something once it has
 * run. m_fFitting and m_nZoomMode are shared state: fit commands turn fitting on, manual zooms
 * turn it off, and resizes or regenerations refit only while it is on. Scrolling makes the most
 * visible page current and reports it through previewChanged.
 */
#include "common/printing/CmnPrintPreviewWidget.h"

#include <QGraphicsView>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPicture>
#include <QPrinter>
#include <QRadialGradient>
#include <QScrollBar>
#include <QStyleOptionGraphicsItem>
#include <QVBoxLayout>

#include <cmath>

#include "common/printing/CmnGraphicsScene.h"
#include "common/printing/CmnGraphicsView.h"
#include "common/printing/CmnPreviewPrinter.h"
#include "common/text/CmnApplicationDescriptor.h"

// ---- One page -------------------------------------------------------------------------

CCmnPrintPreviewWidgetPageItem::CCmnPrintPreviewWidgetPageItem(int pageNumber, const QPicture* picture,
                                                               const QSize& paperSize, const QRect& pageRect)
    : m_nPageNumber(pageNumber)
    , m_picture(picture)
    , m_paperSize(paperSize)
    , m_pageRect(pageRect)
{
    // The border leaves room for the shadow. For paper 1000 by 1400 the border is 56, while the
    // shadow drawn in paint is only 1000 / 100 = 10 wide.
    const int border = qMax(paperSize.width(), paperSize.height()) / 25;
    m_boundingRect = QRectF(-border, -border, paperSize.width() + 2 * border, paperSize.height() + 2 * border);
    // The page is painted into a cached pixmap at device resolution, so scrolling reuses it
    // instead of replaying the picture.
    setCacheMode(DeviceCoordinateCache);
}

void CCmnPrintPreviewWidgetPageItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    const QRectF paper(0, 0, m_paperSize.width(), m_paperSize.height());
    const double shadow = m_paperSize.width() / 100.0;
    // With no style option, the whole bounding rect counts as exposed.
    const QRectF exposed = option ? option->exposedRect : m_boundingRect;
    painter->setClipRect(exposed);

    const QColor dark(0, 0, 0, 255);
    const QColor clear(0, 0, 0, 0);
    // The right shadow strip starts one shadow width below the top corner and runs one shadow
    // width past the bottom. With a shadow of 10, it is a 10-wide band.
    const QRectF right(paper.topRight() + QPointF(0, shadow), paper.bottomRight() + QPointF(shadow, 0));
    QLinearGradient rightGradient(right.topLeft(), right.topRight());
    rightGradient.setColorAt(0.0, dark);
    rightGradient.setColorAt(1.0, clear);
    painter->fillRect(right, rightGradient);
    const QRectF bottom(paper.bottomLeft() + QPointF(shadow, 0), paper.bottomRight() + QPointF(0, shadow));
    QLinearGradient bottomGradient(bottom.topLeft(), bottom.bottomLeft());
    bottomGradient.setColorAt(0.0, dark);
    bottomGradient.setColorAt(1.0, clear);
    painter->fillRect(bottom, bottomGradient);
    const QRectF corner(paper.bottomRight(), paper.bottomRight() + QPointF(shadow, shadow));
    // A radial gradient centred on the paper's corner fills the small square, so the corner fades
    // outward and meets both strips.
    QRadialGradient cornerGradient(paper.bottomRight(), shadow);
    cornerGradient.setColorAt(0.0, dark);
    cornerGradient.setColorAt(1.0, clear);
    painter->fillRect(corner, cornerGradient);

    // From here on, drawing is clipped to the paper, so page content cannot spill into the shadow.
    painter->setClipRect(paper & exposed);
    painter->fillRect(paper, Qt::white);
    // Without a picture the page stays blank white, with no margin wash.
    if (!m_picture)
        return;
    // The picture is drawn at the printable area's offset inside the paper.
    painter->drawPicture(m_pageRect.topLeft(), *m_picture);

    // The margins are washed out: whatever was drawn there may not print.
    QPainterPath margins;
    margins.addRect(paper);
    margins.addRect(m_pageRect);
    // With odd-even filling, the area inside both rects is not filled. Only the band between the
    // paper edge and the printable area gets the translucent white.
    margins.setFillRule(Qt::OddEvenFill);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(255, 255, 255, 180));
    painter->drawPath(margins);
}

// ---- The widget -------------------------------------------------------------------------

CCmnPrintPreviewWidgetEx::CCmnPrintPreviewWidgetEx(QPrinter* printer, QWidget* parent, Qt::WindowFlags flags)
    : CCmnWidget(parent)
    , m_view(new CCmnPrintPreviewGraphicsView(this))
    , m_scene(new CCmnGraphicsScene(m_view))
    , m_printer(printer)
{
    setWindowFlags(windowFlags() | flags);
    m_view->setFrameShape(QFrame::NoFrame);
    // Items get no mouse events; dragging only pans the view.
    m_view->setInteractive(false);
    m_view->setDragMode(QGraphicsView::ScrollHandDrag);
    m_view->setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    // Scrolling keeps the current page in step with what is shown.
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &CCmnPrintPreviewWidgetEx::Slot_valueChanged_ScrollBar);
    // A resize refits the view while fitting is on.
    connect(m_view, &CCmnPrintPreviewGraphicsView::resized, this,
            &CCmnPrintPreviewWidgetEx::Slot_resized_GraphicsView);
    m_scene->setBackgroundBrush(Qt::gray);
    m_view->setScene(m_scene);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}

CCmnPrintPreviewWidgetEx::~CCmnPrintPreviewWidgetEx()
{
    // The items point at the recorded pages: they go first.
    qDeleteAll(m_pageItems);
    m_pageItems.clear();
}

void CCmnPrintPreviewWidgetEx::setVisible(bool fVisible)
{
    // Pages are generated only on the first show; later shows keep them.
    if (fVisible && !m_fInitialised)
    {
        m_fInitialised = true;
        GeneratePreview();
        m_view->updateGeometry();
    }
    CCmnWidget::setVisible(fVisible);
}

double CCmnPrintPreviewWidgetEx::LogicalResolutionRatio() const
{
    const int own = logicalDpiY();
    const int printer = m_printer ? m_printer->logicalDpiY() : 0;
    // With a printer at 600 dpi and a screen at 96, the ratio is 6.25. A missing printer or a zero
    // resolution gives 1.0.
    return own > 0 && printer > 0 ? double(printer) / own : 1.0;
}

void CCmnPrintPreviewWidgetEx::UpdatePreview()
{
    // Marking the widget initialised stops its first show from generating the pages a second time.
    m_fInitialised = true;
    GeneratePreview();
}

void CCmnPrintPreviewWidgetEx::GeneratePreview()
{
    // Without a printer, the previous pages stay as they are.
    if (!m_printer)
        return;
    // The recorded pages belong to the preview printer: the items that show them
    // go before it.
    qDeleteAll(m_pageItems);
    m_pageItems.clear();
    m_pages.clear();
    m_previewPrinter = std::make_unique<CCmnPreviewPrinter>(m_printer);
    // Pages is read right after this emit, so the owner must finish painting every page inside the
    // slot.
    emit paintRequested(m_previewPrinter.get());
    m_pages = m_previewPrinter->Pages();

    PopulateScene();
    Layout();
    if (m_nCurrentPage < 1 || m_nCurrentPage > PageCount())
        m_nCurrentPage = PageCount() < 1 ? 1 : qBound(1, m_nCurrentPage, PageCount());
    // Passing false keeps the current page and only rescales, and only while fitting.
    if (m_fFitting)
        Fit(false);
    emit previewChanged();
}

void CCmnPrintPreviewWidgetEx::PopulateScene()
{
    const QRect paper = m_printer->paperRect(QPrinter::DevicePixel).toRect();
    const QRect page = m_printer->pageRect(QPrinter::DevicePixel).toRect();
    // The page within the paper.
    const QRect pageOnPaper = page.translated(-paper.topLeft());
    for (int i = 0; i < m_pages.size(); ++i)
    {
        auto* item = new CCmnPrintPreviewWidgetPageItem(i + 1, m_pages.at(i), paper.size(), pageOnPaper);
        m_scene->addItem(item);
        m_pageItems.append(item);
    }
}

void CCmnPrintPreviewWidgetEx::Layout()
{
    const int count = PageCount();
    // With no pages the scene is emptied; this also keeps first() below from running on an empty
    // list.
    if (count == 0)
    {
        m_scene->setSceneRect(QRectF());
        return;
    }
    int columns = 1;
    int places = count;
    if (m_nViewMode == FacingPages)
    {
        columns = 2;
        // Facing pages leave the top-left cell empty, so page 1 stands alone on the right and
        // later pairs are even-left and odd-right.
        places = count + 1;
    }
    else if (m_nViewMode == AllPages)
    {
        const double root = std::sqrt(double(count));
        columns = m_printer->pageLayout().orientation() == QPageLayout::Portrait ? int(std::ceil(root))
                                                                                  : int(std::floor(root));
        // For the overview, 10 portrait pages give ceil(3.16) = 4 columns. 10 landscape pages give
        // floor(3.16) = 3, which is raised to 4, because the column count is always made even.
        columns += columns % 2;
    }
    columns = qMax(columns, 1);
    // The row count is rounded up; 5 facing pages need 6 places, which gives 3 rows.
    const int rows = (places + columns - 1) / columns;
    // Every item shares one paper size, so the first item's bounds serve as the cell size.
    const QRectF cell = m_pageItems.first()->boundingRect();

    int next = 0;
    for (int row = 0; row < rows && next < count; ++row)
    {
        for (int column = 0; column < columns && next < count; ++column)
        {
            if (m_nViewMode == FacingPages && row == 0 && column == 0)
                continue;
            m_pageItems.at(next++)->setPos(column * cell.width(), row * cell.height());
        }
    }
    m_scene->setSceneRect(m_scene->itemsBoundingRect());
}

// Each page item in the viewport is mapped to view pixels and clipped to it. The largest visible
// area wins, and ties go to the lower page number. If no page is in view, the current page is
// returned.
int CCmnPrintPreviewWidgetEx::PageWithLargestVisibleArea() const
{
    const QRect viewport = m_view->viewport()->rect();
    double largest = -1.0;
    int page = m_nCurrentPage;
    for (QGraphicsItem* item : m_view->items(viewport))
    {
        auto* pageItem = dynamic_cast<CCmnPrintPreviewWidgetPageItem*>(item);
        if (!pageItem)
            continue;
        const QRect shown = m_view->mapFromScene(pageItem->sceneBoundingRect()).boundingRect() & viewport;
        const double area = double(shown.width()) * shown.height();
        if (area > largest || (area == largest && pageItem->PageNumber() < page))
        {
            largest = area;
            page = pageItem->PageNumber();
        }
    }
    return page;
}

void CCmnPrintPreviewWidgetEx::Fit(bool fDoFitting)
{
    // Nothing happens when there is no valid current page, which includes the case of having no
    // pages.
    if (m_nCurrentPage < 1 || m_nCurrentPage > PageCount())
        return;
    if (!fDoFitting && !m_fFitting)
        return;

    // On an explicit fit in FitInView, the current page is kept if it is wholly visible.
    // Otherwise, and always in FitToWidth, the most visible page becomes current.
    if (fDoFitting && m_fFitting)
    {
        bool fCurrentShown = false;
        if (m_nZoomMode == FitInView)
        {
            const QRect viewport = m_view->viewport()->rect();
            for (QGraphicsItem* item : m_view->items(viewport, Qt::ContainsItemBoundingRect))
            {
                auto* pageItem = dynamic_cast<CCmnPrintPreviewWidgetPageItem*>(item);
                if (pageItem && pageItem->PageNumber() == m_nCurrentPage)
                    fCurrentShown = true;
            }
        }
        if (!fCurrentShown)
            m_nCurrentPage = PageWithLargestVisibleArea();
    }

    QRectF target = m_pageItems.at(m_nCurrentPage - 1)->sceneBoundingRect();
    if (m_nViewMode == FacingPages)
    {
        // Odd pages sit in the right column, so the target widens to the left; even pages widen to
        // the right, so the pair is fitted.
        if (m_nCurrentPage % 2)
            target.setLeft(target.left() - target.width());
        else
            target.setRight(target.right() + target.width());
    }
    else if (m_nViewMode == AllPages)
    {
        target = m_scene->itemsBoundingRect();
    }

    if (m_nZoomMode == FitToWidth)
    {
        // A viewport 800 wide and a target 1000 wide give a scale of 0.8.
        const double scale = m_view->viewport()->width() / target.width();
        m_view->setTransform(QTransform::fromScale(scale, scale));
        if (fDoFitting && m_fFitting)
        {
            QRectF viewRect = m_view->mapToScene(m_view->viewport()->rect()).boundingRect();
            // On an explicit fit, the view scrolls so the target's top is at the top of the view.
            viewRect.moveTop(target.top());
            m_view->ensureVisible(viewRect, 50, 50);
        }
    }
    else
    {
        m_view->fitInView(target, Qt::KeepAspectRatio);
        if (m_nZoomMode == FitInView)
        {
            // One scroll step or page step then moves by one scaled page height.
            const int step = qRound(m_view->transform().mapRect(target).height());
            m_view->verticalScrollBar()->setSingleStep(step);
            m_view->verticalScrollBar()->setPageStep(step);
        }
    }
    // The zoom factor is the view scale times printer dpi over screen dpi. A scale of 0.16 with
    // 600 and 96 dpi gives 1.0, which means actual size.
    m_zoomFactor = m_view->transform().m11() * (m_printer->logicalDpiY() / double(qMax(1, logicalDpiY())));
    emit previewChanged();
}

void CCmnPrintPreviewWidgetEx::SetZoomMode(int mode)
{
    m_nZoomMode = mode;
    m_fFitting = true;
    // An explicit fit may change the current page.
    Fit(true);
}

void CCmnPrintPreviewWidgetEx::ZoomIn(double factor)
{
    m_fFitting = false;
    m_nZoomMode = CustomZoom;
    m_zoomFactor *= factor;
    // The factor and the view scale change by the same ratio, so they stay in step.
    m_view->scale(factor, factor);
}

void CCmnPrintPreviewWidgetEx::ZoomOut(double factor)
{
    m_fFitting = false;
    m_nZoomMode = CustomZoom;
    m_zoomFactor /= factor;
    m_view->scale(1.0 / factor, 1.0 / factor);
}

void CCmnPrintPreviewWidgetEx::SetZoomFactor(double factor)
{
    m_fFitting = false;
    m_nZoomMode = CustomZoom;
    m_zoomFactor = factor;
    m_view->resetTransform();
    // The transform is rebuilt from scratch. A factor of 1.0 with a ratio of 6.25 gives a view
    // scale of 0.16.
    const double scale = factor / LogicalResolutionRatio();
    m_view->scale(scale, scale);
}

void CCmnPrintPreviewWidgetEx::SetCurrentPage(int page)
{
    if (page < 1 || page > PageCount() || page == m_nCurrentPage)
        return;
    const int previous = m_nCurrentPage;
    m_nCurrentPage = page;
    // If the old page was invalid, the new one is only recorded and the view does not scroll.
    if (previous < 1 || previous > PageCount())
        return;
    CCmnPrintPreviewWidgetPageItem* item = m_pageItems.at(page - 1);
    if (m_nZoomMode == FitInView)
    {
        m_view->centerOn(item);
    }
    else
    {
        // The page's top-left corner is mapped to view coordinates and scrolled to 10 pixels
        // inside the view's corner.
        const QPointF corner = m_view->transform().map(item->pos() + item->boundingRect().topLeft());
        m_view->horizontalScrollBar()->setValue(int(corner.x()) - 10);
        m_view->verticalScrollBar()->setValue(int(corner.y()) - 10);
    }
}

void CCmnPrintPreviewWidgetEx::SetViewMode(int mode)
{
    m_nViewMode = mode;
    Layout();
    if (mode == AllPages)
    {
        if (PageCount() > 0)
            m_view->fitInView(m_scene->itemsBoundingRect(), Qt::KeepAspectRatio);
        // After the overview is fitted once, fitting is turned off so resizes leave it alone, and
        // the zoom factor is derived from the resulting scale.
        m_fFitting = false;
        m_nZoomMode = CustomZoom;
        m_zoomFactor = m_view->transform().m11() * LogicalResolutionRatio();
        emit previewChanged();
    }
    else
    {
        m_fFitting = true;
        Fit(false);
    }
}

void CCmnPrintPreviewWidgetEx::SetOrientation(int orientation)
{
    // Any value other than 1 means portrait.
    m_printer->setPageOrientation(orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
    GeneratePreview();
}

void CCmnPrintPreviewWidgetEx::print()
{
    // A job named "Report" gets the application name, " - ", then "Report"; an empty name leaves
    // the printer's doc name unchanged.
    if (!m_docName.isEmpty())
        m_printer->setDocName(CmnAppDescriptor()->ApplicationName() + QStringLiteral(" - ") + m_docName);
    // The owner paints straight onto the caller's printer, not onto a recording printer.
    emit paintRequested(m_printer);
}

void CCmnPrintPreviewWidgetEx::Slot_resized_GraphicsView()
{
    Fit(false);
}

void CCmnPrintPreviewWidgetEx::Slot_valueChanged_ScrollBar()
{
    // The overview and an empty preview have no current page to track.
    if (m_nViewMode == AllPages || PageCount() == 0)
        return;
    const int page = PageWithLargestVisibleArea();
    if (page != m_nCurrentPage)
    {
        m_nCurrentPage = page;
        emit previewChanged();
    }
}
