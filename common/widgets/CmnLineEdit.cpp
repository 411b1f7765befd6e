#include "common/widgets/CmnLineEdit.h"

#include <QApplication>

#include "common/text/CmnWidgetFunctions.h"

CCmnLineEdit::CCmnLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

CCmnLineEdit::CCmnLineEdit(const QString& text, QWidget* parent)
    : QLineEdit(text, parent)
{
}

CCmnLineEdit::~CCmnLineEdit()
{
    if (m_keyEventEater)
        m_keyEventEater->m_fActive = false;
}

void CCmnLineEdit::SetKeyEventEater(CCmnKeyEventEater* eater)
{
    m_keyEventEater = eater;
    if (eater)
        eater->m_fActive = true;
}

void CCmnLineEdit::SetMinimumWidthInChars(int n)
{
    m_nMinimumWidthInChars = n;
    setMinimumWidth(WidthInChars(n));
}

void CCmnLineEdit::SetMaximumWidthInChars(int n)
{
    m_nMaximumWidthInChars = n;
    setMaximumWidth(WidthInChars(n));
}

int CCmnLineEdit::WidthInChars(int n) const
{
    return CmnWidthOfChars(fontMetrics(), n);
}

void CCmnLineEdit::SetEnabledLook(QWidget* widget, bool fEnabled)
{
    if (!widget)
        return;
    if (fEnabled)
    {
        widget->setStyleSheet(QString());
        return;
    }
    const QColor colour = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
    widget->setStyleSheet(QStringLiteral("QLineEdit { color: %1; }").arg(colour.name()));
}

void CCmnLineEdit::focusInEvent(QFocusEvent* event)
{
    if (m_fRestore)
        m_rememberedText = text();
    QLineEdit::focusInEvent(event);
}

void CCmnLineEdit::focusOutEvent(QFocusEvent* event)
{
    if (m_fRestore && isModified() && !hasAcceptableInput())
        setText(m_rememberedText);
    QLineEdit::focusOutEvent(event);
}
