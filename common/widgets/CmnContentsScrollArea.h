#pragma once

#include <QScrollArea>

class QLayout;

// A frameless scroll area, resizing its contents, that asks for the whole of them: a
// window is laid out as if there were no scroll area, and only a window smaller than
// that, on a small screen or with large text, brings the scroll bars. Contents that
// ask for another size later (a row added, a text widened) are asked again. Where the
// area is smaller than its contents ask for, they first shrink as far as their least
// size allows (a table to its least rows), the lines of their wrapped texts counted at
// the width they have; only then do the scroll bars come.
class CCmnContentsScrollArea : public QScrollArea
{
public:
    explicit CCmnContentsScrollArea(QWidget* parent = nullptr);
    // An area holding the layout, its margins removed, on a contents widget of its
    // own. Neither the area nor its contents draw a background: they show the page
    // they stand on, which a tab widget draws lighter than a window.
    static CCmnContentsScrollArea* ForLayout(QLayout* contents, QWidget* parent = nullptr);

    // Only the height scrolls: the area is as wide as its contents with room for the
    // vertical scroll bar, and never narrower than their least width with it.
    void SetScrollsVerticallyOnly();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The area's size around contents of that size.
    QSize Around(const QSize& contents) const;
    // Gives the contents the viewport's size, or their least size where the viewport is
    // smaller; the toolkit's own sizing keeps contents with wrapped texts at the height
    // they ask for, not at their least, and brings scroll bars where they could shrink.
    void FitContents();

    bool m_fVerticalOnly = false;
};
