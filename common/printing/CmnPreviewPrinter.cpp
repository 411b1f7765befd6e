/*
 * Builds the preview printer by putting a recording engine in place of its own: each painter call
 * goes through CCmnPageRecorder to a QPainter on a QPicture, with a fresh picture per page.
 * Metrics and properties are answered by the real printer's print engine, so a job lays itself out
 * exactly as for that printer. begin() drops earlier pages and opens the first one; newPage()
 * closes the current picture and opens the next; end() closes the last, and abort() also drops the
 * pages. The recorder owns the pictures, so the pointers from Pages() stay valid until the next
 * begin, abort or destruction.
 */
#include "common/printing/CmnPreviewPrinter.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPicture>
#include <QPrintEngine>
#include <QPrinterInfo>

#include <vector>

// Records the painting of a print job: every call of the painter goes to the
// paint engine of a QPicture, one picture per page; everything the printer is
// asked about goes to the real printer's engine.
class CCmnPageRecorder : public QPaintEngine, public QPrintEngine
{
public:
    // A feature left out of this set is one the painter has to handle itself before it calls the
    // engine.
    explicit CCmnPageRecorder(QPrinter* printer)
        : QPaintEngine(PaintEngineFeatures(AllFeatures & ~ObjectBoundingModeGradients))
        , m_printer(printer)
    {
    }
    // Destroying the open page's painter finishes that page's recording before the pictures go.
    ~CCmnPageRecorder() override { EndPage(); }

    // Borrowed pointers in page order; they are invalidated when begin() or abort() clears
    // m_pages.
    QList<const QPicture*> Pages() const
    {
        QList<const QPicture*> pages;
        for (const std::unique_ptr<QPicture>& page : m_pages)
            pages.append(page.get());
        return pages;
    }

    // QPaintEngine
    bool begin(QPaintDevice*) override
    {
        // A second painting on the same printer starts over: the old pages go and page one opens.
        // The device passed in is ignored, because the pictures are the real targets.
        EndPage();
        m_pages.clear();
        StartPage();
        m_state = QPrinter::Active;
        return true;
    }
    // The pages stay after end(); only the painter on the last page is closed.
    bool end() override
    {
        EndPage();
        m_state = QPrinter::Idle;
        return true;
    }
    // Between end() and the next begin(), m_engine is null and each drawing call is dropped.
    void updateState(const QPaintEngineState& state) override
    {
        if (m_engine)
            m_engine->updateState(state);
    }
    void drawPath(const QPainterPath& path) override
    {
        if (m_engine)
            m_engine->drawPath(path);
    }
    void drawPolygon(const QPointF* points, int pointCount, PolygonDrawMode mode) override
    {
        if (m_engine)
            m_engine->drawPolygon(points, pointCount, mode);
    }
    void drawTextItem(const QPointF& p, const QTextItem& textItem) override
    {
        if (m_engine)
            m_engine->drawTextItem(p, textItem);
    }
    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override
    {
        if (m_engine)
            m_engine->drawPixmap(r, pm, sr);
    }
    void drawTiledPixmap(const QRectF& r, const QPixmap& pm, const QPointF& p) override
    {
        if (m_engine)
            m_engine->drawTiledPixmap(r, pm, p);
    }
    // As the toolkit's own preview does: the painter treats the recording as a
    // picture.
    Type type() const override { return Picture; }

    // QPrintEngine
    bool newPage() override
    {
        // Refused before begin() and after end() or abort(), when there is no page to close.
        if (m_state != QPrinter::Active)
            return false;
        EndPage();
        StartPage();
        // The next drawing hands the painter's whole state to the new page.
        setDirty(DirtyFlags(AllDirty & ~DirtyCompositionMode));
        return true;
    }
    // Unlike end(), the recorded pages are thrown away and the state tells the job it was aborted.
    bool abort() override
    {
        EndPage();
        m_pages.clear();
        m_state = QPrinter::Aborted;
        return true;
    }
    // This engine replaced the preview printer's own, so settings land on the real printer's
    // engine instead.
    void setProperty(PrintEnginePropertyKey key, const QVariant& value) override
    {
        if (QPrintEngine* engine = m_printer->printEngine())
            engine->setProperty(key, value);
    }
    QVariant property(PrintEnginePropertyKey key) const override
    {
        QPrintEngine* engine = m_printer->printEngine();
        return engine ? engine->property(key) : QVariant();
    }
    // The real printer's resolution and page size, so coordinates on the pictures are that
    // printer's device pixels; 0 when it has no engine.
    int metric(QPaintDevice::PaintDeviceMetric metric) const override
    {
        QPrintEngine* engine = m_printer->printEngine();
        return engine ? engine->metric(metric) : 0;
    }
    QPrinter::PrinterState printerState() const override { return m_state; }

private:
    // The page's painter draws on the newest picture; its engine is the target of every forwarded
    // call.
    void StartPage()
    {
        m_pages.push_back(std::make_unique<QPicture>());
        m_painter = std::make_unique<QPainter>(m_pages.back().get());
        m_engine = m_painter->paintEngine();
    }
    // Destroying the painter ends the painting, which completes the picture; this does nothing
    // when no page is open.
    void EndPage()
    {
        m_engine = nullptr;
        m_painter.reset();
    }

    QPrinter* m_printer;
    std::vector<std::unique_ptr<QPicture>> m_pages;
    std::unique_ptr<QPainter> m_painter;
    QPaintEngine* m_engine = nullptr;
    QPrinter::PrinterState m_state = QPrinter::Idle;
};

// The base printer starts from an empty printer description at high resolution; its engines are
// replaced at once.
CCmnPreviewPrinter::CCmnPreviewPrinter(QPrinter* printer)
    : CCmnPrinter(QPrinterInfo(), QPrinter::HighResolution)
    , m_printer(printer)
    , m_recorder(std::make_unique<CCmnPageRecorder>(printer))
{
    // The printer's own engine goes; the recorder stays ours.
    setEngines(m_recorder.get(), m_recorder.get());
}

CCmnPreviewPrinter::~CCmnPreviewPrinter() = default;

QList<const QPicture*> CCmnPreviewPrinter::Pages() const
{
    return m_recorder->Pages();
}

// Identified by type, so a QPrinter pointer of any origin can be tested.
bool CmnIsPreviewPrinter(const QPrinter* printer)
{
    return dynamic_cast<const CCmnPreviewPrinter*>(printer) != nullptr;
}
