/*
 * Draws a framed sample of text in a highlight's style. The hatch fills the area inside the frame,
 * the text takes the highlight's font and colour, and the decoration picture sits beside the text
 * with a 5-pixel gap when it loads, the pair centred together. SetText and SetHighlight store a
 * new value and repaint only when it differs. The size hint follows the widget's own font and the
 * text, so changes to either also ask the layout to measure again.
 */
#include "common/forms/boxprops/CmnHighlightSampleWidget.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QTextOption>

#include "common/widgets/CmnPixmapButton.h"

namespace
{
// The hatch styles a highlight can choose (Qt's solid to diagonal-cross brushes);
// a stored number outside them draws no hatch.
bool IsHatchStyle(int style)
{
    // Qt::SolidPattern to Qt::DiagCrossPattern is one unbroken run of BrushStyle values, so a
    // range test is enough; NoBrush and the gradient and texture styles fall outside it.
    return style >= Qt::SolidPattern && style <= Qt::DiagCrossPattern;
}

// Half of the space left over, never negative.
int HalfOf(double space)
{
    // int() truncates toward zero, so a leftover of -3 gives -1 and is clamped to 0: content wider
    // than the area starts at its left edge instead of to the left of it.
    const int half = int(space / 2);
    return half < 0 ? 0 : half;
}
}

CCmnHighlightSampleWidget::CCmnHighlightSampleWidget(bool fDecorationFirst, QWidget* parent, Qt::WindowFlags flags)
    : CCmnFrame(parent, flags)
    , m_fDecorationFirst(fDecorationFirst)
    , m_text(tr("Sample"))
{
    setFrameStyle(QFrame::StyledPanel);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

CCmnHighlightSampleWidget::CCmnHighlightSampleWidget(bool fDecorationFirst, const QString& text, QWidget* parent,
                                                     Qt::WindowFlags flags)
    : CCmnFrame(parent, flags)
    , m_fDecorationFirst(fDecorationFirst)
    , m_text(text)
{
    setFrameStyle(QFrame::StyledPanel);
}

void CCmnHighlightSampleWidget::SetText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    // The size hint is measured from the text, so the layout has to ask for it again.
    updateGeometry();
    update();
}

void CCmnHighlightSampleWidget::SetHighlight(const CCmnHighlight& highlight)
{
    if (highlight == m_highlight)
        return;
    m_highlight = highlight;
    // No updateGeometry here: the size hint ignores the highlight.
    update();
}

QSize CCmnHighlightSampleWidget::sizeHint() const
{
    const int iconSide = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    const QFontMetrics metrics = fontMetrics();
    const int textWidth = metrics.horizontalAdvance(m_text);
    // Example: a 16-pixel icon and 60-pixel text give a width of 16 + 90 + 14 = 120, and a height
    // of the larger of the text height + 4 and 20.
    return QSize(iconSide + (textWidth * 3) / 2 + 14, qMax(metrics.height() + 4, iconSide + 4));
}

QSize CCmnHighlightSampleWidget::minimumSizeHint() const
{
    return sizeHint();
}

void CCmnHighlightSampleWidget::paintEvent(QPaintEvent* event)
{
    CCmnFrame::paintEvent(event);
    QPainter painter(this);
    const QRect area = contentsRect();

    // The hatch is painted after the frame and only inside contentsRect, so the frame border stays
    // visible; an invalid hatch colour falls back to the painter's starting pen colour.
    if (IsHatchStyle(m_highlight.hatchStyle))
    {
        const QColor colour = m_highlight.hatchColor.isValid() ? m_highlight.hatchColor : painter.pen().color();
        painter.fillRect(area, QBrush(colour, Qt::BrushStyle(m_highlight.hatchStyle)));
    }

    // The font is set before boundingRect so that the text is measured in the highlighted font,
    // for example wider when bold.
    painter.setFont(m_highlight.ApplyToFont(font()));
    if (m_highlight.textColor.isValid())
        painter.setPen(m_highlight.textColor);

    const QPixmap decoration =
        m_highlight.decoration.isEmpty() ? QPixmap() : CmnLoadPickerPicture(m_highlight.decoration);
    const QRectF bounds = painter.boundingRect(QRectF(area), m_text, QTextOption());
    const double textWidth = bounds.width();
    const double textHeight = bounds.height();

    int x = 0;
    if (!decoration.isNull())
    {
        // Example: area 200 wide, text 60, picture 16: HalfOf(200 - 60 - 16 - 5) = 59. With the
        // picture first it starts at 59 and the text at 59 + 21 = 80; with the picture after, the
        // text starts at 59 and the picture at 59 + 60 + 5 = 124.
        const int x0 = area.left() + HalfOf(area.width() - textWidth - decoration.width() - 5);
        if (m_fDecorationFirst)
        {
            painter.drawPixmap(x0, area.top() + HalfOf(area.height() - decoration.height()), decoration);
            x = x0 + decoration.width() + 5;
        }
        else
            x = x0;
    }
    else
        x = area.left() + HalfOf(area.width() - textWidth);

    const int y = area.top() + HalfOf(area.height() - textHeight);
    painter.drawText(QRect(x, y, int(textWidth), int(textHeight)), Qt::AlignCenter, m_text);

    if (!decoration.isNull() && !m_fDecorationFirst)
        painter.drawPixmap(x + int(textWidth) + 5, area.top() + HalfOf(area.height() - decoration.height()),
                           decoration);
}

void CCmnHighlightSampleWidget::changeEvent(QEvent* event)
{
    CCmnFrame::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ApplicationFontChange)
    {
        updateGeometry();
        update();
    }
}
