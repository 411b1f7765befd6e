#pragma once

#include <QStyledItemDelegate>

// The item-data role under which a model hands out a cell's styling: a variant
// map with the optional keys "TEXTCOLOR" (QColor), "HATCHSTYLE" (int brush
// style), "HATCHCOLOR" (QColor) and "DECORATION" (QPixmap).
constexpr int CmnCellStyleRole = 356;

// The kit's item delegate for table and list views: numbers formatted by its own
// rules, a hatched background, a text colour and a decoration picture per cell
// from the role-356 map, over-long text elided by itself and, for a
// CCmnTableModel, whether each painted cell's text fitted recorded in the model.
class CCmnStyledItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    enum EFlags
    {
        Flag_AlignToReference = 0x01, // align the text against the width of the reference text
        Flag_Percent = 0x02,          // numbers as percentages
        Flag_Grouped = 0x04,          // integers with thousands separators
        Flag_Fraction = 0x08,         // numbers as mixed fractions
    };

    explicit CCmnStyledItemDelegate(QObject* parent = nullptr);

    QString displayText(const QVariant& value, const QLocale& locale) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The text paint starts from, before any eliding.
    virtual QString ItemText(const QStyleOptionViewItem& option, const QModelIndex& index) const;

    int m_nFlags = 0;
    QString m_referenceText;
    int m_nPercentDecimals = 2;
    int m_nDecimals = 3;

protected:
    // Draws the first line of the text (elided when it does not fit) and the
    // decoration after it; true when the text fitted.
    bool DrawItemText(QPainter* painter, const QStyleOptionViewItem& option, const QRect& textRect,
                      const QPixmap& decoration) const;
};
