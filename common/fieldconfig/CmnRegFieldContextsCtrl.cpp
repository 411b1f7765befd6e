/*
 * Builds the "Default Field Usage" box as a grid of check boxes, one for each context in the
 * catalogue, and moves a field's context bits between those boxes and a CCmnRegFieldContexts. The
 * constructor takes groups in the order of their sort key. Each group gets a label in column 0 on
 * its first row, and its contexts are placed at rows and columns relative to that group.
 * m_checkBoxes pairs each box with its context's position in the catalogue. SetWhatsThis and
 * DataExchange use that position to find the help key and the id.
 */
#include "common/fieldconfig/CmnRegFieldContextsCtrl.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QVBoxLayout>

#include <algorithm>

#include "common/register/CmnRegFieldContexts.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnDx.h"
#include "common/widgets/CmnGroupBox.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnTabOrDialogOrPanelOrPageMixin.h"

namespace
{
// Translations are looked up under a fixed context name rather than the class's own tr.
QString Tr(const char* text)
{
    return QCoreApplication::translate("CmnRegFieldContextsCtrl", text);
}
}

CCmnRegFieldContextsCtrl::CCmnRegFieldContextsCtrl(QObject* host, const CCmnRegFieldContextCatalogue* catalogue)
    : CCmnCtrl(host)
    , m_catalogue(catalogue)
{
    auto* grid = new QGridLayout;
    if (m_catalogue)
    {
        const QList<CCmnRegFieldContextGroup>& groups = m_catalogue->Groups();
        const QList<CCmnRegFieldContext>& contexts = m_catalogue->Contexts();
        // The groups by their sort key; groups with equal keys keep the catalogue's order.
        QList<QPair<int, int>> order;
        for (int g = 0; g < groups.size(); ++g)
            order.append(qMakePair(groups.at(g).nOrder, g));
        // Example: groups with nOrder 2, 1, 2 at positions 0, 1, 2 give the order 1, 0, 2.
        std::stable_sort(order.begin(), order.end(),
                         [](const QPair<int, int>& a, const QPair<int, int>& b) { return a.first < b.first; });

        int row = 0;
        for (const QPair<int, int>& entry : qAsConst(order))
        {
            const int group = entry.second;
            // A group with no contexts gets no label but still moves the next group down one row.
            int lastRow = row;
            bool fFirst = true;
            for (int c = 0; c < contexts.size(); ++c)
            {
                const CCmnRegFieldContext& context = contexts.at(c);
                if (context.nGroup != group)
                    continue;
                if (fFirst)
                {
                    grid->addWidget(new CCmnLabel(groups.at(group).strName + QLatin1Char(':')), row, 0);
                    fFirst = false;
                }
                // A damaged or careless catalogue must not stack boxes at negative rows.
                const int boxRow = row + qMax(0, context.nRow);
                auto* box = new CCmnCheckBox(context.strLabel);
                // Column 0 holds the group labels, so context columns are shifted right by one,
                // and the span is at least one column.
                grid->addWidget(box, boxRow, qMax(0, context.nColumn) + 1, 1, qMax(1, context.nColumnSpan),
                                Qt::AlignLeft);
                m_checkBoxes.append(qMakePair(c, box));
                lastRow = qMax(lastRow, boxRow);
            }
            // The next group starts below this group's lowest box. Example: boxes on rows 3 to 5
            // put the next group at row 6.
            row = lastRow + 1;
        }
    }

    m_groupBox = new CCmnGroupBox(Tr("Default Field Usage"));
    m_groupBox->setLayout(grid);
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_groupBox);
    SetLayout(layout);
}

void CCmnRegFieldContextsCtrl::SetWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& key)
{
    if (!page || !m_catalogue)
        return;
    for (const QPair<int, CCmnCheckBox*>& entry : qAsConst(m_checkBoxes))
        page->SetWhatsThis(entry.second, key + m_catalogue->Contexts().at(entry.first).strHelpKey);
}

bool CCmnRegFieldContextsCtrl::DataExchange(CCmnDataExchange& context, CCmnRegFieldContexts& contexts)
{
    if (!m_catalogue)
        return true;
    for (const QPair<int, CCmnCheckBox*>& entry : qAsConst(m_checkBoxes))
    {
        const int id = m_catalogue->Contexts().at(entry.first).nId;
        // Only ids that have a box are read or written; other bits in contexts keep their values.
        if (context.IsLoad())
            entry.second->setChecked(contexts.Has(id));
        else
            contexts.Set(id, entry.second->isChecked());
    }
    return true;
}
