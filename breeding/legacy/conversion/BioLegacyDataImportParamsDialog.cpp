/*
 * Shows the import options: one check box per candidate, gathered by group number into columns of
 * a scrolling area. Ticked, disabled boxes for the inbuilt fields sit above them, with the
 * strip-escapes option and, for Kestrova only, the long-title option below. Each candidate box
 * remembers its list and index, and DataExchange uses these to move the Selected flag between the
 * parameters and the boxes.
 */
#include "breeding/legacy/conversion/BioLegacyDataImportParamsDialog.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>

#include <algorithm>

#include "breeding/legacy/reader/BioLegacyEditionFlags.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnDx.h"
#include "common/widgets/CmnGroupBox.h"
#include "common/widgets/CmnLayout.h"
#include "common/widgets/CmnContentsScrollArea.h"

CBioLegacyDataImportParamsDialog::CBioLegacyDataImportParamsDialog(const CBioLegacyDataImportParams& params,
                                                                   QWidget* parent)
    : CCmnDialogEx(parent, CmnDefaultDialogFlags)
    , m_params(params)
{
    const bool kestrova = BioLegacyEditionFlag(QStringLiteral("APP_KV"));
    SetHelpPageName(QStringLiteral("CBioLegacyDataImportParamsDialog.html"));

    // The references come second: the names of people sit best beside the texts.
    static const int listOrder[] = {CBioLegacyDataImportParams::TextList, CBioLegacyDataImportParams::RefList,
                                    CBioLegacyDataImportParams::BoolList, CBioLegacyDataImportParams::IntList,
                                    CBioLegacyDataImportParams::CurrencyList, CBioLegacyDataImportParams::DateList};
    // Collects group numbers in first-seen order; they are sorted below so the groups are laid out
    // in ascending group number.
    QList<int> groups;
    for (int list : listOrder)
    {
        const BioLegacyTargetFieldList& candidates = m_params.Candidates(list);
        for (int i = 0; i < candidates.size(); ++i)
        {
            const CBioLegacyDataImportTargetField& candidate = candidates.at(i);
            // The box keeps its list and index so DataExchange can find its candidate again.
            CCandidateBox entry;
            entry.list = list;
            entry.index = i;
            entry.checkBox = new CCmnCheckBox(candidate.m_spec.strName, this);
            entry.group = candidate.m_group;
            entry.order = candidate.m_order;
            m_candidateBoxes.append(entry);
            if (!groups.contains(candidate.m_group))
                groups.append(candidate.m_group);
        }
    }
    std::sort(groups.begin(), groups.end());

    auto* grid = new QGridLayout;
    int row = 0;
    int column = 0;
    // The inbuilt fields are always taken: shown ticked and greyed so that the user
    // sees they need not be chosen.
    QStringList fixed{tr("Title"), tr("Name")};
    if (kestrova)
        fixed.append(tr("Name Suffix"));
    fixed.append({tr("Sex"), tr("Date of Birth")});
    if (kestrova)
        fixed.append(tr("Date of Death"));
    for (const QString& name : qAsConst(fixed))
    {
        auto* box = new CCmnCheckBox(name, this);
        box->setChecked(true);
        box->setEnabled(false);
        grid->addWidget(box, row++, column);
    }
    for (int group : qAsConst(groups))
    {
        QList<CCandidateBox> members;
        for (const CCandidateBox& entry : qAsConst(m_candidateBoxes))
            if (entry.group == group)
                members.append(entry);
        // The stable sort by order keeps candidates of equal order in the dialog's list order:
        // texts, then references, then the rest.
        std::stable_sort(members.begin(), members.end(),
                         [](const CCandidateBox& a, const CCandidateBox& b) { return a.order < b.order; });
        // A group is never split: one that does not fit starts a new column.
        if (row > 0)
        {
            // The first group of a column never moves, even if it overflows the column. A later
            // group of 7 with 5 rows left starts row 0 of the next column; a group that fits gets
            // a blank label between it and the group above.
            if (kColumnRows - row < members.size())
            {
                ++column;
                row = 0;
            }
            else
            {
                grid->addWidget(new QLabel(this), row++, column);
            }
        }
        for (const CCandidateBox& entry : qAsConst(members))
            grid->addWidget(entry.checkBox, row++, column);
    }
    // A file offers up to a hundred fields; on a small screen the columns scroll so
    // that the options and the buttons stay in reach, and where the screen has room
    // they show whole.
    auto* columns = new QWidget;
    columns->setLayout(grid);
    m_fieldsArea = new CCmnContentsScrollArea(this);
    m_fieldsArea->setWidget(columns);
    CCmnGroupBox* fields = CmnWrapInGroupBox(m_fieldsArea, tr("Select Fields To Import"), this);

    if (kestrova)
        m_useLongTitle = new CCmnCheckBox(tr("Use long titles"), this);
    m_stripEscapes = new CCmnCheckBox(tr("Strip formatting escapes"), this);
    QBoxLayout* options = CmnMakeBoxLayout(CmnBox_Horizontal);
    if (m_useLongTitle)
        options->addWidget(m_useLongTitle, 0);
    options->addWidget(m_stripEscapes, 1);

    MainLayout()->addLayout(CmnMakeBoxLayout(CmnBox_Vertical, fields, options));
    setWindowTitle(tr("%1 Import Options").arg(kestrova ? QStringLiteral("Kestrova") : QStringLiteral("Lothmere")));
}

CBioLegacyDataImportParamsDialog::~CBioLegacyDataImportParamsDialog() = default;

bool CBioLegacyDataImportParamsDialog::DataExchange(CCmnDataExchange& context)
{
    if (m_useLongTitle)
        CmnDxButton(context, m_params.m_useLongTitle, m_useLongTitle);
    CmnDxButton(context, m_params.m_stripEscapes, m_stripEscapes);
    for (const CCandidateBox& entry : qAsConst(m_candidateBoxes))
    {
        BioLegacyTargetFieldList& candidates = m_params.Candidates(entry.list);
        // The index check skips a box whose candidate is no longer in its list.
        if (entry.index < candidates.size())
            CmnDxButtonFlag(context, candidates[entry.index].m_flags, entry.checkBox,
                            int(CBioLegacyDataImportTargetField::Selected));
    }
    return CCmnDialogEx::DataExchange(context);
}
