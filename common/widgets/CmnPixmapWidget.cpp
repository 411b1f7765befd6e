/*
 * Implements a picture view that scales one picture to fit, with an optional caption below it.
 * When there is no picture, it instead stacks an error line and a placeholder line, centred. Its
 * size hint follows the font, and it re-lays out on font changes. CmnFitPictureRect computes the
 * aspect-preserving, centred rectangle the picture is drawn into.
 */
#include "common/widgets/CmnPixmapWidget.h"

#include <QEvent>
#include <QPainter>
#include <QTextOption>

CCmnPixmapWidget::CCmnPixmapWidget(const QSize& sizeInCharacters, QWidget* parent, Qt::WindowFlags flags)
    : CCmnFrame(parent, flags)
    , m_nWidthInChars(sizeInCharacters.width())
    , m_nHeightInLines(sizeInCharacters.height())
{
    setFrameStyle(0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize CCmnPixmapWidget::sizeHint() const
{
    const QFontMetrics metrics(font());
    // For example, 20 × 5 characters with an average width of 7 and a line height of 15 gives a
    // 140 × 75 hint.
    return QSize(metrics.averageCharWidth() * m_nWidthInChars, metrics.height() * m_nHeightInLines);
}

QSize CCmnPixmapWidget::minimumSizeHint() const
{
    // The minimum equals the hint, so layouts never squeeze the widget below its character size.
    return sizeHint();
}

void CCmnPixmapWidget::mousePressEvent(QMouseEvent*)
{
    emit clicked();
}

void CCmnPixmapWidget::changeEvent(QEvent* event)
{
    CCmnFrame::changeEvent(event);
    // Both hints depend on the font, so a font change needs new geometry as well as a repaint.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ApplicationFontChange)
    {
        updateGeometry();
        update();
    }
}

QRectF CmnFitPictureRect(const QSize& picture, qreal left, qreal top, qreal w, qreal a)
{
    const qreal pw = picture.width();
    const qreal ph = picture.height();
    qreal width = w;
    qreal height = a;
    // A wider area than the picture limits the width by the height; otherwise the height is
    // limited by the width. For example, a 200 × 100 picture in a 100 × 100 area gives width 100
    // and height 100 × 100 / 200 = 50, placed 25 down.
    if (w / a > pw / ph)
        width = a * pw / ph;
    else
        height = w * ph / pw;
    return QRectF(left + (w - width) * 0.5, top + (a - height) * 0.5, width, height);
}

void CCmnPixmapWidget::paintEvent(QPaintEvent* event)
{
    CCmnFrame::paintEvent(event);
    QPainter painter(this);
    const QRect r = contentsRect();
    const int w = r.width();
    const int h = r.height();
    if (w <= 0 || h <= 0)
        return;

    // A null or empty pixmap switches to the text mode; with neither text set, nothing is drawn.
    if (m_pixmap.width() < 1 || m_pixmap.height() < 1)
    {
        struct CLine
        {
            QString text;
            bool fError;
        };
        QList<CLine> lines;
        if (!m_errorText.isEmpty())
            lines.append({m_errorText, true});
        if (!m_placeholderText.isEmpty())
            lines.append({m_placeholderText, false});
        if (lines.isEmpty())
            return;
        const QTextOption option;
        // The gap between the lines is the height of one line of "x" in the current font.
        const qreal gap = painter.boundingRect(QRectF(r), QStringLiteral("x"), option).height();
        QList<QRectF> sizes;
        qreal total = gap * (lines.size() - 1);
        for (const CLine& line : lines)
        {
            sizes.append(painter.boundingRect(QRectF(r), line.text, option));
            total += sizes.last().height();
        }
        const QPen original = painter.pen();
        // The top offset is truncated to whole pixels so that the stacked lines start on pixel
        // rows.
        qreal d = int((h - total) * 0.5);
        for (int i = 0; i < lines.size(); ++i)
        {
            const qreal lw = sizes.at(i).width();
            const qreal lh = sizes.at(i).height();
            // The error line is drawn in red; the placeholder uses the painter's original pen,
            // which is restored afterwards.
            painter.setPen(lines.at(i).fError ? QPen(Qt::red) : original);
            painter.drawText(QRect(int(r.left() + (w - lw) * 0.5), int(r.top() + d), int(lw), int(lh)),
                             Qt::AlignCenter, lines.at(i).text);
            d += lh + gap;
        }
        painter.setPen(original);
        return;
    }

    qreal cw = 0;
    qreal ch = 0;
    if (!m_caption.isEmpty())
    {
        const QRectF bounds = painter.boundingRect(QRectF(r), m_caption, QTextOption());
        cw = bounds.width();
        ch = bounds.height();
    }
    // The caption's height is taken from the bottom of the contents area, and the picture is
    // fitted into the rest.
    const qreal area = h - ch;
    // A caption taller than the widget leaves no room for the picture.
    if (area > 0)
        painter.drawPixmap(CmnFitPictureRect(m_pixmap.size(), r.left(), r.top(), w, area), m_pixmap,
                           QRectF(m_pixmap.rect()));
    if (cw > 0 && ch > 0)
        painter.drawText(QRect(int(r.left() + (w - cw) * 0.5), int(r.top() + area), int(cw), int(ch)),
                         Qt::AlignCenter, m_caption);
}
