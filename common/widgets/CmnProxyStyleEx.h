#pragma once

#include <QProxyStyle>

// The application style. It sizes and labels the sections of the kit's header
// view (vertical or right-aligned text) and leaves everything else to the base
// style.
class CCmnProxyStyleEx : public QProxyStyle
{
    Q_OBJECT
public:
    explicit CCmnProxyStyleEx(QStyle* style = nullptr);

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};
