// The one member of the combo item list that needs widgets.
#include "common/widgets/CmnComboItemList.h"

#include <QComboBox>

void CCmnComboItemList::Fill(QComboBox* combo) const
{
    ApplyChanges();
    if (!combo)
        return;
    for (const CCmnComboItemListEntry& entry : m_entries)
        combo->addItem(entry.text);
}
