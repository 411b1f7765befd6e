#pragma once

#include <QLabel>
#include <QPixmap>

#include "common/widgets/CmnSlotBlockingMixin.h"

// QLabel with the kit's slot-blocking counter, a disabled look for any widget and,
// when asked, a pixmap that is scaled to fit the label keeping its aspect ratio.
// Its access letter takes the focus to the control it names and never presses it:
// where that is an option of a group, to the option chosen, else to the group's
// first. An option's or a tick box's own letter is still what chooses it.
class CCmnLabel : public QLabel, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnLabel(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    explicit CCmnLabel(const QString& text, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // Enabled: no style sheet; disabled: the label text in the palette's disabled
    // window-text colour.
    static void SetEnabledLook(QWidget* widget, bool fEnabled);

    // With scaling on, the pixmap is kept and drawn fitted and centred on paint.
    void SetScaledPixmap(bool fScaled) { m_fScaledPixmap = fScaled; }
    bool IsScaledPixmap() const { return m_fScaledPixmap; }
    void SetPixmap(const QPixmap& pixmap);
    // The pixmap as last drawn (for the owner's inspection).
    const QPixmap& ScaledPixmap() const { return m_scaledPixmap; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_fScaledPixmap = false;
    QPixmap m_sourcePixmap;
    QPixmap m_scaledPixmap;
};
