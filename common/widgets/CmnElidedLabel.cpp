#include "common/widgets/CmnElidedLabel.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>

CCmnElidedLabel::CCmnElidedLabel(QWidget* parent)
    : CCmnElidedLabel(QString(), parent)
{
}

CCmnElidedLabel::CCmnElidedLabel(const QString& text, QWidget* parent)
    : QFrame(parent, Qt::WindowFlags())
    , m_text(text)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void CCmnElidedLabel::SetText(const QString& text)
{
    m_text = text;
    updateGeometry();
    update();
}

QSize CCmnElidedLabel::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const int frame = 2 * frameWidth();
    // Only the width up to 40 characters counts: a longer text is not measured whole.
    const QString start = m_text.left(4 * 40 + 1);
    const int textWidth = metrics.horizontalAdvance(QString(start).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    const int width = qBound(12 * metrics.averageCharWidth(), textWidth, 40 * metrics.averageCharWidth());
    return QSize(width + frame, metrics.lineSpacing() + frame);
}

QSize CCmnElidedLabel::minimumSizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const int frame = 2 * frameWidth();
    return QSize(10 * metrics.averageCharWidth() + frame, metrics.lineSpacing() + frame);
}

void CCmnElidedLabel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);

    QPainter painter(this);
    const QFontMetrics metrics = painter.fontMetrics();
    const int lineSpacing = metrics.lineSpacing();
    bool fElided = false;

    // Line breaks of the text end lines of the layout too. A text longer than the frame
    // can hold (glyphs are rarely narrower than a quarter of the average) is laid out
    // only as far as it can show, and still ends in the ellipsis.
    const int lines = height() / std::max(1, lineSpacing) + 1;
    const int perLine = width() / std::max(1, metrics.averageCharWidth() / 4) + 1;
    QString text = m_text.left(lines * perLine + 1);
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, painter.font());
    layout.beginLayout();
    int y = 0;
    for (;;)
    {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width());
        if (height() >= y + 2 * lineSpacing)
        {
            line.draw(&painter, QPoint(0, y));
            y += lineSpacing;
            continue;
        }
        // The last line that fits takes the rest of the text, elided.
        QString rest = text.mid(line.textStart());
        rest.replace(QChar::LineSeparator, QLatin1Char(' '));
        const QString elided = metrics.elidedText(rest, Qt::ElideRight, width());
        painter.drawText(QPoint(0, y + metrics.ascent()), elided);
        fElided = layout.createLine().isValid();
        break;
    }
    layout.endLayout();

    if (fElided != m_fElided)
    {
        m_fElided = fElided;
        emit elisionChanged(fElided);
    }
}
