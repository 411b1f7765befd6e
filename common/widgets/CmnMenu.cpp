#include "common/widgets/CmnMenu.h"

#include "common/widgets/CmnWindowPlacement.h"

namespace
{
// One popup at a time is open; a command chosen in it reads its position.
CCmnMenu* s_currentPopup = nullptr;
}

CCmnMenu::CCmnMenu(QWidget* parent)
    : QMenu(parent)
{
}

CCmnMenu::CCmnMenu(const QString& title, QWidget* parent)
    : QMenu(title, parent)
{
}

CCmnMenu::~CCmnMenu()
{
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

QAction* CCmnMenu::ExecMirrored()
{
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
