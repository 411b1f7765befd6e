#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

#include "common/widgets/CmnFrame.h"

// Shows one picture scaled to fit its area (up or down, keeping its aspect ratio)
// with an optional caption under it, or, without a picture, an error text in red
// and a placeholder text, centred. Its owner sets the public members and calls
// update(). A click emits clicked().
class CCmnPixmapWidget : public CCmnFrame
{
    Q_OBJECT
public:
    // The size hint in average character widths and font heights.
    explicit CCmnPixmapWidget(const QSize& sizeInCharacters, QWidget* parent = nullptr,
                              Qt::WindowFlags flags = Qt::WindowFlags());

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    int m_nWidthInChars;
    int m_nHeightInLines;
    QString m_errorText;
    QString m_placeholderText;
    QPixmap m_pixmap;
    QString m_caption;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
};

// Where a picture of the size goes in an area of width w and height a: the
// largest rectangle of the picture's aspect ratio, centred.
QRectF CmnFitPictureRect(const QSize& picture, qreal left, qreal top, qreal w, qreal a);
