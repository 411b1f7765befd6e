#pragma once

#include <QLayout>
#include <QStyle>
#include <QList>

// A row of items that wraps: each item at the width it asks for, left to right, and
// on the next line where the line is full. As narrow as its widest item, and as high
// as its lines at the width it is given, so that a row of buttons never makes a
// window wider than its screen.
class CCmnFlowLayout : public QLayout
{
public:
    CCmnFlowLayout() = default;
    ~CCmnFlowLayout() override;
    CCmnFlowLayout(const CCmnFlowLayout&) = delete;
    CCmnFlowLayout& operator=(const CCmnFlowLayout&) = delete;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // The gap between items on a line (PM_LayoutHorizontalSpacing) or between lines
    // (PM_LayoutVerticalSpacing): the layout's spacing, else the style's.
    int Gap(QStyle::PixelMetric metric) const;
    // Lays the shown items out in the rectangle (only measures without fPlace);
    // returns the height they take.
    int Arrange(const QRect& rect, bool fPlace) const;

    QList<QLayoutItem*> m_items;
};
