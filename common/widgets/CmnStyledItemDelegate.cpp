/*
 * Paints view cells and formats their numbers: displayText picks a format from the flags, paint
 * draws the item panel, an optional hatch, the text and the focus frame, and DrawItemText places
 * and elides the text. The per-cell styling comes from the CmnCellStyleRole map; absent keys fall
 * back to the palette and pen. The two anonymous helpers lay text out as a single paragraph and
 * read its first line's width, which DrawItemText compares with the room the cell gives. Each
 * painted cell's fit result goes back into a CCmnTableModel.
 */
#include "common/widgets/CmnStyledItemDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QTextLayout>
#include <QVariantMap>

#include "common/text/CmnNumberText.h"
#include "common/text/CmnString.h"
#include "common/widgets/CmnTableModel.h"

namespace
{
// U+2028; DrawItemText elides text that contains it one piece at a time, so the separators survive
// the eliding.
const QChar LineSeparator(0x2028);

// Lays the text out as one paragraph; with a width every line is that wide,
// without one a line ends only at a line separator.
void LayOut(QTextLayout& layout, const QTextOption& option, qreal width)
{
    layout.setTextOption(option);
    layout.beginLayout();
    for (;;)
    {
        // createLine returns an invalid line once all the text has been placed, which ends the
        // loop.
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // DrawItemText passes -1 when it wants the unbounded width of the text rather than a
        // wrapped one.
        if (width >= 0)
            line.setLineWidth(width);
    }
    layout.endLayout();
}

qreal FirstLineWidth(const QTextLayout& layout)
{
    // An empty layout measures 0, so empty text never counts as too wide.
    return layout.lineCount() > 0 ? layout.lineAt(0).naturalTextWidth() : 0;
}
}

CCmnStyledItemDelegate::CCmnStyledItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QString CCmnStyledItemDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    if (m_nFlags & Flag_Percent)
        return CmnFractionToPercentString(value.toDouble(), m_nPercentDecimals);
    if (m_nFlags & Flag_Fraction)
        return CmnDoubleToMixedFraction(true, true, value.toDouble(), 5e-9);
    // Only double and float values use m_nDecimals; under Flag_Grouped any other value is read as
    // a 64-bit integer.
    const int type = value.userType();
    if (type == QMetaType::Double || type == QMetaType::Float)
        return CmnDoubleToString(value.toDouble(), m_nDecimals);
    if (m_nFlags & Flag_Grouped)
        return CmnInt64ToStringGrouped(value.toLongLong());
    return QStyledItemDelegate::displayText(value, locale);
}

QString CCmnStyledItemDelegate::ItemText(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Copies the option because it is const; initStyleOption fills in the model's text, font and
    // alignment.
    QStyleOptionViewItem copy(option);
    initStyleOption(&copy, index);
    return copy.text;
}

void CCmnStyledItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    // A cell without the role gives an empty map, so every lookup below falls back to its default.
    const QVariantMap map = index.data(CmnCellStyleRole).toMap();
    QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();

    // Saving here means the clip and the pen changes made below are undone by the restore at the
    // end.
    painter->save();
    painter->setClipRect(opt.rect);
    // The panel (background and selection) goes first, so the hatch and the text are drawn over
    // it.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, opt.widget);

    const QVariant decorationValue = map.value(QStringLiteral("DECORATION"));
    const QPixmap decoration =
        decorationValue.userType() == QMetaType::QPixmap ? decorationValue.value<QPixmap>() : QPixmap();

    if (map.contains(QStringLiteral("HATCHSTYLE")))
    {
        const QVariant hatchColour = map.value(QStringLiteral("HATCHCOLOR"));
        // Without a HATCHCOLOR the hatch uses the painter's current pen colour.
        const QColor colour =
            hatchColour.userType() == QMetaType::QColor ? hatchColour.value<QColor>() : painter->pen().color();
        // The HATCHSTYLE integer is cast straight to Qt::BrushStyle.
        painter->fillRect(opt.rect, QBrush(colour, Qt::BrushStyle(map.value(QStringLiteral("HATCHSTYLE")).toInt())));
    }

    const bool fEnabled = opt.state & QStyle::State_Enabled;
    if (!opt.text.isEmpty())
    {
        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
        // A disabled cell uses the Disabled group; an enabled one uses Active or Inactive
        // depending on its window's state. A selected cell uses HighlightedText. TEXTCOLOR
        // overrides both choices.
        QPalette::ColorGroup group = QPalette::Disabled;
        if (fEnabled)
            group = (opt.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
        const QPalette::ColorRole role =
            (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
        QColor textColour = opt.palette.color(group, role);
        const QVariant customColour = map.value(QStringLiteral("TEXTCOLOR"));
        if (customColour.userType() == QMetaType::QColor)
            textColour = customColour.value<QColor>();
        painter->setPen(textColour);
        const bool fFits = DrawItemText(painter, opt, textRect, decoration);
        // const_cast because index.model() is const; other models get no fit record.
        if (auto* model = qobject_cast<CCmnTableModel*>(const_cast<QAbstractItemModel*>(index.model())))
            model->SetTextFits(index.row(), index.column(), fFits);
    }

    if (opt.state & QStyle::State_HasFocus)
    {
        QStyleOptionFocusRect focus;
        // Copies only the QStyleOption base of the item option into the focus option.
        focus.QStyleOption::operator=(opt);
        focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &opt, opt.widget);
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        const QPalette::ColorGroup group = fEnabled ? QPalette::Normal : QPalette::Disabled;
        // The background is the highlight when the cell is selected and the window colour
        // otherwise, matching what lies under the frame.
        focus.backgroundColor = opt.palette.color(
            group, (opt.state & QStyle::State_Selected) ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, opt.widget);
    }
    painter->restore();
}

bool CCmnStyledItemDelegate::DrawItemText(QPainter* painter, const QStyleOptionViewItem& option,
                                          const QRect& textRect, const QPixmap& decoration) const
{
    // The margin comes from the application style, not the view's own style, and trims both sides
    // of the text rectangle.
    const int margin = QApplication::style()->pixelMetric(QStyle::PM_FocusFrameHMargin);
    const QRect r = textRect.adjusted(margin, 0, -margin, 0);

    QTextOption textOption;
    textOption.setWrapMode((option.features & QStyleOptionViewItem::WrapText) ? QTextOption::WordWrap
                                                                              : QTextOption::ManualWrap);
    textOption.setTextDirection(option.direction);
    textOption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));

    int reference = 0;
    // The reference text is laid out at the cell's width, and its first-line width becomes the
    // least width of the text box, so texts narrower than the reference line up on its right edge.
    if (m_nFlags & Flag_AlignToReference)
    {
        QTextLayout layout(m_referenceText, option.font);
        LayOut(layout, textOption, r.width());
        reference = int(FirstLineWidth(layout));
    }

    QTextLayout natural(option.text, option.font);
    // Unbounded layout, so width is the text's full first-line width and can be compared with the
    // room.
    LayOut(natural, textOption, -1);
    const qreal width = FirstLineWidth(natural);

    QTextLayout elidedLayout;
    QTextLayout* used = &natural;
    bool fFits = true;
    // Either the text or the reference being wider than the room elides the text and drops the
    // reference, so the shortened text is placed by alignment alone.
    if (qMax<qreal>(reference, width) > r.width())
    {
        const QFontMetrics metrics(option.font);
        QString elided;
        // Each piece is elided to the full width on its own.
        if (!option.text.contains(LineSeparator))
            elided = metrics.elidedText(option.text, option.textElideMode, r.width());
        else
        {
            QStringList pieces = option.text.split(LineSeparator);
            for (QString& piece : pieces)
                piece = metrics.elidedText(piece, option.textElideMode, r.width());
            elided = pieces.join(LineSeparator);
        }
        elidedLayout.setText(elided);
        elidedLayout.setFont(option.font);
        LayOut(elidedLayout, textOption, -1);
        used = &elidedLayout;
        fFits = false;
        reference = 0;
    }
    // Nothing is drawn for a layout without lines.
    if (used->lineCount() == 0)
        return fFits;

    // Only the first line is drawn; text after a line separator or a wrap never shows.
    const QTextLine line = used->lineAt(0);
    const int u = int(line.naturalTextWidth());
    const int boxWidth = qMax(u, reference);
    const QRect box = QStyle::alignedRect(option.direction, option.displayAlignment,
                                          QSize(boxWidth, int(line.height())), r);
    // The text sits at the right edge of its box. For example, with a reference of 40 px, a text
    // of 25 px and a left-aligned box starting at 10, x = 10 + 15 = 25.
    const int x = box.left() + (boxWidth - u);
    const int y = box.top();
    // Subtracting the line's own position makes (x, y) the line's top-left, since draw adds that
    // position back.
    line.draw(painter, QPointF(x, y) - QPointF(line.x(), line.y()));
    if (decoration.width() > 0)
        painter->drawPixmap(x + u + 2, y, decoration);
    return fFits;
}
