#include "common/widgets/CmnMenu.h"

#include "common/widgets/CmnMnemonics.h"
#include "common/widgets/CmnWindowPlacement.h"

namespace
{
// One popup at a time is open; a command chosen in it reads its position.
CCmnMenu* s_currentPopup = nullptr;
}

CCmnMenu::CCmnMenu(QWidget* parent)
    : QMenu(parent)
{
    // Before the chosen command runs, which may read or show a shared entry's text.
    connect(this, &QMenu::aboutToHide, this, &CCmnMenu::GiveBackSharedTexts);
}

CCmnMenu::CCmnMenu(const QString& title, QWidget* parent)
    : QMenu(title, parent)
{
    connect(this, &QMenu::aboutToHide, this, &CCmnMenu::GiveBackSharedTexts);
}

CCmnMenu::~CCmnMenu()
{
    GiveBackSharedTexts();
    if (s_currentPopup == this)
        s_currentPopup = nullptr;
}

CCmnMenu* CCmnMenu::CurrentPopup()
{
    return s_currentPopup;
}

QPoint CCmnMenu::CurrentPopupPosition()
{
    return s_currentPopup ? s_currentPopup->m_position : QPoint(-1, -1);
}

QAction* CCmnMenu::AddMirroredAction(const QString& text, QAction* source)
{
    QAction* copy = addAction(text);
    if (source)
    {
        if (source->isCheckable())
        {
            copy->setCheckable(true);
            copy->setChecked(source->isChecked());
        }
        copy->setEnabled(source->isEnabled());
    }
    m_mirrored.append(qMakePair(source, copy));
    return copy;
}

void CCmnMenu::GiveLetters()
{
    // Entries shared with the menu bar or a button may carry letters chosen beside the
    // other entries there, which could clash here: the letters are chosen afresh among
    // this menu's own entries.
    QList<QAction*> entries;
    QStringList texts;
    for (QAction* action : actions())
    {
        if (action->isSeparator() || !action->isVisible() || action->text().isEmpty())
            continue;
        entries.append(action);
        texts.append(CmnWithoutMnemonicMark(action->text()));
    }
    const QStringList lettered = CmnAssignMnemonics(texts);
    for (int i = 0; i < entries.size(); ++i)
    {
        QAction* action = entries.at(i);
        if (action->parent() != this)
            m_sharedTexts.append(qMakePair(QPointer<QAction>(action), action->text()));
        action->setText(lettered.at(i));
    }
}

void CCmnMenu::GiveBackSharedTexts()
{
    const auto shared = m_sharedTexts;
    m_sharedTexts.clear();
    for (const auto& entry : shared)
    {
        if (entry.first)
            entry.first->setText(entry.second);
    }
}

QAction* CCmnMenu::ExecMirrored()
{
    GiveLetters();
    QAction* chosen = nullptr;
    if (CmnIsPointGiven(m_position))
    {
        s_currentPopup = this;
        chosen = exec(m_position);
    }
    else
    {
        chosen = exec();
    }
    GiveBackSharedTexts();
    if (chosen)
    {
        if (QAction* source = SourceAction(chosen))
            source->activate(QAction::Trigger);
    }
    return chosen;
}

QAction* CCmnMenu::SourceAction(QAction* copy) const
{
    for (const auto& pair : m_mirrored)
    {
        if (pair.second == copy)
            return pair.first;
    }
    return nullptr;
}

bool CCmnMenu::IsMirroredAction(QAction* copy) const
{
    return SourceAction(copy) != nullptr;
}

bool CCmnMenu::TriggerSource(QAction* copy)
{
    QAction* source = SourceAction(copy);
    if (!source)
        return false;
    source->activate(QAction::Trigger);
    return true;
}
