#include "common/widgets/CmnLabel.h"

#include <QApplication>
#include <QPainter>

CCmnLabel::CCmnLabel(QWidget* parent, Qt::WindowFlags flags)
    : QLabel(parent, flags)
{
}

CCmnLabel::CCmnLabel(const QString& text, QWidget* parent, Qt::WindowFlags flags)
    : QLabel(text, parent, flags)
{
}

void CCmnLabel::SetEnabledLook(QWidget* widget, bool fEnabled)
{
    if (!widget)
        return;
    if (fEnabled)
    {
        widget->setStyleSheet(QString());
        return;
    }
    const QColor colour = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
    widget->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(colour.name()));
}

void CCmnLabel::SetPixmap(const QPixmap& pixmap)
{
    if (!m_fScaledPixmap)
    {
        setPixmap(pixmap);
        return;
    }
    m_sourcePixmap = pixmap;
    m_scaledPixmap = pixmap;
    update();
}

void CCmnLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!m_fScaledPixmap || m_sourcePixmap.isNull())
        return;

    const QRect contents = contentsRect();
    const int cw = contents.width();
    const int ch = contents.height();
    const int pw = m_scaledPixmap.width();
    const int ph = m_scaledPixmap.height();
    if (cw <= 0 || ch <= 0 || pw <= 0 || ph <= 0)
        return;

    // Rescale only when the current size no longer fits: the limiting side decides.
    enum { None, ToWidth, ToHeight } scale = None;
    if (pw > cw && ph > ch)
        scale = double(pw) / cw > double(ph) / ch ? ToWidth : ToHeight;
    else if (pw > cw)
        scale = ToWidth;
    else if (ph > ch)
        scale = ToHeight;
    else if (pw < cw && ph < ch)
    {
        const double growWidth = double(cw) / pw;
        const double growHeight = double(ch) / ph;
        if (growHeight > growWidth)
            scale = ToWidth;
        else if (growHeight < growWidth)
            scale = ToHeight;
    }
    if (scale == ToWidth)
        m_scaledPixmap = m_sourcePixmap.scaledToWidth(cw, Qt::FastTransformation);
    else if (scale == ToHeight)
        m_scaledPixmap = m_sourcePixmap.scaledToHeight(ch, Qt::FastTransformation);

    QPainter painter(this);
    painter.drawPixmap((cw - m_scaledPixmap.width()) / 2, (ch - m_scaledPixmap.height()) / 2, m_scaledPixmap);
}
