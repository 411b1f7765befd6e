/*
 * Implements the application style. It changes only header sections drawn by the kit's header
 * view. It swaps their size when the text is vertical, and it draws their labels itself: bold for
 * sections in the On state, aligned left or right by the header's flag, and rotated for vertical
 * text. Every other control, size and widget goes to the base style.
 */
#include "common/widgets/CmnProxyStyleEx.h"

#include <QPainter>
#include <QStyleOptionHeader>

#include "common/widgets/CmnHeaderView.h"

CCmnProxyStyleEx::CCmnProxyStyleEx(QStyle* style)
    : QProxyStyle(style)
{
}

QSize CCmnProxyStyleEx::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                         const QWidget* widget) const
{
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_HeaderSection)
    {
        const auto* header = qobject_cast<const CCmnHeaderView*>(widget);
        if (header && header->m_fVerticalText)
            result.transpose();
    }
    return result;
}

void CCmnProxyStyleEx::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    const auto* header = qobject_cast<const CCmnHeaderView*>(widget);
    const auto* headerOption = qstyleoption_cast<const QStyleOptionHeader*>(option);
    // Any other element, another widget, a non-header option or a null painter falls back to the
    // base style.
    if (element != CE_HeaderLabel || !header || !headerOption || !painter)
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }

    // The font and transform changes below are undone by the matching restore.
    painter->save();
    if (headerOption->state & State_On)
    {
        QFont font = painter->font();
        // Weight 75 makes sections in the On state bold.
        font.setWeight(75);
        painter->setFont(font);
    }
    const int alignment = header->m_fRightAlignedText ? Qt::AlignRight : Qt::AlignLeft;
    const QRect r = headerOption->rect;
    const QString& text = headerOption->text;
    if (header->m_fVerticalText)
    {
        // After moving the origin to the section's corner and turning 90° clockwise, the text runs
        // down the section. The rectangle is as long as the section is tall and as deep as it is
        // wide. For example, with text height h = 14 and width w = 20, y0 = (14 − 20) / 2 − 14 =
        // −17.
        painter->translate(r.x(), r.y());
        painter->rotate(90);
        const int h = painter->boundingRect(r, 0, text).height();
        const int w = r.width();
        const int y0 = (h - w) / 2 - h;
        painter->drawText(QRect(QPoint(0, y0), QPoint(r.height() - 1, y0 + w - 1)), alignment, text);
    }
    else
    {
        painter->drawText(r, alignment, text);
    }
    painter->restore();
}
