#include "common/widgets/CmnLabel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QKeySequence>
#include <QPainter>
#include <QShortcutEvent>

namespace
{
// The options a button is chosen among: those of its exclusive group, or the
// auto-exclusive buttons beside it; none for a button that is no such option.
QList<QAbstractButton*> ExclusiveOptions(QAbstractButton* button)
{
    if (!button->isCheckable())
        return {};
    if (QButtonGroup* group = button->group())
        return group->exclusive() ? group->buttons() : QList<QAbstractButton*>();
    if (!button->autoExclusive() || !button->parentWidget())
        return {};
    QList<QAbstractButton*> options;
    for (QAbstractButton* sibling :
         button->parentWidget()->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (sibling->autoExclusive() && !sibling->group() && sibling->isCheckable())
            options << sibling;
    return options;
}

bool TakesFocus(const QWidget* widget)
{
    return widget->isVisible() && widget->isEnabled() && widget->focusPolicy() != Qt::NoFocus;
}

// Where a label's letter puts the focus for the control it names: the control itself,
// or for an option of an exclusive group the option chosen, else the first that can
// take the focus.
QWidget* LetterFocusTarget(QWidget* buddy)
{
    auto* button = qobject_cast<QAbstractButton*>(buddy);
    if (!button)
        return buddy;
    const QList<QAbstractButton*> options = ExclusiveOptions(button);
    for (QAbstractButton* option : options)
        if (option->isChecked() && TakesFocus(option))
            return option;
    for (QAbstractButton* option : options)
        if (TakesFocus(option))
            return option;
    return buddy;
}
}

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

bool CCmnLabel::event(QEvent* event)
{
    // The toolkit clicks a button that a label names when the label's letter is
    // pressed: a field's first option would be chosen in place of the stored one, a
    // colour button would open its list. The letter is the user's way to reach the
    // control, not to change it.
    if (event->type() == QEvent::Shortcut && qobject_cast<QAbstractButton*>(buddy()) &&
        static_cast<QShortcutEvent*>(event)->key() == QKeySequence::mnemonic(text()))
    {
        QWidget* target = LetterFocusTarget(buddy());
        if (target->focusPolicy() != Qt::NoFocus)
            target->setFocus(Qt::ShortcutFocusReason);
        // Shows where the focus went, as the toolkit does for any other control.
        window()->setAttribute(Qt::WA_KeyboardFocusChange);
        return true;
    }
    return QLabel::event(event);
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
