#pragma once

#include <QScrollArea>

// A frameless scroll area, resizing its contents, that asks for the whole of them: a
// window is laid out as if there were no scroll area, and only a window smaller than
// that, on a small screen or with large text, brings the scroll bars.
class CCmnContentsScrollArea : public QScrollArea
{
public:
    explicit CCmnContentsScrollArea(QWidget* parent = nullptr);

    QSize sizeHint() const override;
};
