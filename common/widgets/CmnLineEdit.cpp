/*
 * Implements the kit's line edit: widths in character counts, a style-sheet disabled look, putting
 * back an invalid edit on focus loss, and arming a key event eater. focusInEvent and focusOutEvent
 * work as a pair, the first recording the text and the second restoring it.
 * CmnTakeBackInlineCompletion stands apart and works on any QLineEdit.
 */
#include "common/widgets/CmnLineEdit.h"

#include <QApplication>
#include <QCompleter>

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
    // The QPointer reads null once the eater is destroyed, so only a live eater is disarmed.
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
    // The pixel width comes from the font in use now; a later font change does not recompute it.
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
    // The colour comes from the application palette, and the selector matches only QLineEdit
    // objects, the widget itself or ones inside it.
    const QColor colour = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
    widget->setStyleSheet(QStringLiteral("QLineEdit { color: %1; }").arg(colour.name()));
}

void CCmnLineEdit::focusInEvent(QFocusEvent* event)
{
    // Taken on every focus-in, so a restore goes back to the text at the latest focus gain.
    if (m_fRestore)
        m_rememberedText = text();
    QLineEdit::focusInEvent(event);
}

void CCmnLineEdit::focusOutEvent(QFocusEvent* event)
{
    // Text set by code clears the modified flag, so only a user's change can be put back.
    if (m_fRestore && isModified() && !hasAcceptableInput())
        setText(m_rememberedText);
    QLineEdit::focusOutEvent(event);
}

bool CmnTakeBackInlineCompletion(QLineEdit* edit)
{
    const QCompleter* completer = edit ? edit->completer() : nullptr;
    if (!completer || completer->completionMode() != QCompleter::InlineCompletion || edit->isReadOnly()
        || !edit->hasSelectedText())
        return false;
    // The completer leaves the cursor after the typed text and selects from there to
    // the end, where it wrote the rest of its completion; the typed text is its prefix.
    const QString text = edit->text();
    const int typed = edit->selectionStart();
    // Example: typed "Red", completion "Red and White": the selection starts at 3 where the cursor
    // is, its 10 characters reach the end at 13, and the text before it equals the prefix, so
    // del() leaves "Red".
    if (edit->cursorPosition() != typed || typed + edit->selectedText().size() != text.size()
        || text.left(typed) != completer->completionPrefix()
        || text.mid(typed) != completer->currentCompletion().mid(typed))
        return false;
    edit->del();
    return true;
}
