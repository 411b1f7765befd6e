/*
 * Builds and runs the terminology page: a set selector above edit boxes for each term form the
 * program uses, split into rows with a singular and a plural box and rows with a single box.
 * DataExchange fills the boxes from the settings on load, and on save copies the edited words back
 * only for the custom set; a built-in set is saved as its id and rebuilt later. The selector's
 * slot refills the boxes with the chosen set's words and enables them only for Custom. The term
 * lists and the edit lists are filled in step by CreateContents, which must run before
 * DataExchange, the slot or TermEdit use them.
 */
#include "breeding/register/BioTerminologySettingsTab.h"

#include <QBoxLayout>
#include <QGridLayout>

#include "breeding/register/BioEnumComboBoxes.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnDx.h"
#include "common/widgets/CmnGroupBox.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnLayout.h"
#include "common/widgets/CmnLineEdit.h"
#include "common/widgets/CmnMessageBox.h"
#include "common/widgets/CmnSlotBlockingMixin.h"

namespace
{
// The order in which the terms are listed: the names first, then the animal and its
// family, the parents, the dates.
const int DisplayOrder[] = {14, 15, 16, 0, 1, 2, 3, 4, 5, 6, 17, 9, 10, 7, 8, 11, 12, 13};

const int SingularWidthInChars = 15;
const int PluralWidthInChars = 10;

// Minimum and maximum are set to the same value, so the box keeps a fixed width in characters
// whatever space the layout offers.
CCmnLineEdit* MakeTermEdit(int widthInChars)
{
    auto* edit = new CCmnLineEdit;
    edit->SetMinimumWidthInChars(widthInChars);
    edit->SetMaximumWidthInChars(widthInChars);
    return edit;
}

CCmnLabel* TermLabel(int term)
{
    // The label shows the term's default text in quotes, not the current word, so the row still
    // names the term after its word is edited.
    return new CCmnLabel(QStringLiteral("'%1'").arg(BioDefaultTermText(term, false, true)));
}

// The grid above a stretch, in a group box without a title.
CCmnGroupBox* WrapGrid(QGridLayout* grid)
{
    auto* column = new QVBoxLayout;
    column->addLayout(grid);
    column->addStretch(1);
    return CmnWrapInGroupBox(column, QString());
}
}

CBioTerminologySettingsTab::CBioTerminologySettingsTab(QWidget* parent, CBioTerminologySettings* settings)
    : CCmnTab(parent, Qt::Vertical)
    , m_settings(settings)
{
    // Until the first load replaces it, the snapshot is a freshly initialised Other set.
    m_snapshot.Init();
    SetHelpPageName(QStringLiteral("CBioTerminologySettingsTab.html"));
}

void CBioTerminologySettingsTab::CreateContents()
{
    m_selectorLabel = new CCmnLabel(tr("Select:"));
    m_selector = BioMakeTerminologyComboBox(nullptr, QString(), this);
    m_selectorLabel->setBuddy(m_selector);
    SetWhatsThis(m_selector, QStringLiteral("Select"));
    connect(m_selector, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CBioTerminologySettingsTab::Slot_currentIndexChanged_Select);
    MainLayout()->addLayout(CmnMakeBoxLayout(CmnBox_Horizontal | CmnBox_Stretch, m_selectorLabel, m_selector));

    // Terms are taken in DisplayOrder. A term whose singular is unused is left off the page
    // entirely, even if its plural is flagged.
    for (int term : DisplayOrder)
    {
        if (!BioTermFlag(term, false))
            continue;
        // The lists are filled only here, so a flag changed later does not change the page.
        if (BioTermFlag(term, true))
            m_twoFormTerms.append(term);
        else
            m_oneFormTerms.append(term);
    }

    // A group is made only when it has rows. A missing group leaves its pointer null, which
    // EnableTermBoxes and the group accessors must allow for.
    QList<CCmnLayoutItem> groups;
    if (!m_twoFormTerms.isEmpty())
    {
        auto* grid = new QGridLayout;
        grid->addWidget(new CCmnLabel(tr("<b>Term</b>")), 0, 0);
        grid->addWidget(new CCmnLabel(tr("<b>Singular:</b>")), 0, 1);
        grid->addWidget(new CCmnLabel(tr("<b>Plural:</b>")), 0, 2);
        int row = 1;
        for (int term : qAsConst(m_twoFormTerms))
        {
            CCmnLineEdit* singular = MakeTermEdit(SingularWidthInChars);
            CCmnLineEdit* plural = MakeTermEdit(PluralWidthInChars);
            grid->addWidget(TermLabel(term), row, 0);
            grid->addWidget(singular, row, 1);
            grid->addWidget(plural, row, 2);
            // m_twoFormEdits grows in step with m_twoFormTerms, so index i names the same term in
            // both lists. DataExchange and the slot rely on this.
            m_twoFormEdits.append(qMakePair(singular, plural));
            ++row;
        }
        m_twoFormGroup = WrapGrid(grid);
        groups.append(m_twoFormGroup);
    }
    if (!m_oneFormTerms.isEmpty())
    {
        auto* grid = new QGridLayout;
        grid->addWidget(new CCmnLabel(tr("<b>Term</b>")), 0, 0);
        grid->addWidget(new CCmnLabel(tr("<b>Use:</b>")), 0, 1);
        int row = 1;
        for (int term : qAsConst(m_oneFormTerms))
        {
            CCmnLineEdit* edit = MakeTermEdit(SingularWidthInChars);
            grid->addWidget(TermLabel(term), row, 0);
            grid->addWidget(edit, row, 1);
            m_oneFormEdits.append(edit);
            ++row;
        }
        m_oneFormGroup = WrapGrid(grid);
        groups.append(m_oneFormGroup);
    }
    MainLayout()->addLayout(CmnMakeBoxLayoutFromItems(CmnBox_Horizontal | CmnBox_Stretch, groups));
    MainLayout()->addStretch(1);
    FinishContents();
}

CCmnLineEdit* CBioTerminologySettingsTab::TermEdit(int term, bool fPlural) const
{
    // The two-form list is searched first. A one-form term has only a singular box, so asking for
    // its plural gives null.
    const int twoForm = m_twoFormTerms.indexOf(term);
    if (twoForm >= 0 && twoForm < m_twoFormEdits.size())
        return fPlural ? m_twoFormEdits.at(twoForm).second : m_twoFormEdits.at(twoForm).first;
    const int oneForm = m_oneFormTerms.indexOf(term);
    if (!fPlural && oneForm >= 0 && oneForm < m_oneFormEdits.size())
        return m_oneFormEdits.at(oneForm);
    return nullptr;
}

void CBioTerminologySettingsTab::EnableTermBoxes(bool fEnable)
{
    if (m_twoFormGroup)
        m_twoFormGroup->setEnabled(fEnable);
    if (m_oneFormGroup)
        m_oneFormGroup->setEnabled(fEnable);
}

bool CBioTerminologySettingsTab::DataExchange(CCmnDataExchange& context)
{
    // Blocks this tab's slots while the selector and boxes are set, so
    // Slot_currentIndexChanged_Select does not react to the load.
    CCmnSlotBlocker blocker(this);
    const bool fLoad = context.IsLoad();
    if (fLoad)
    {
        // The words are rebuilt before the snapshot is taken and the boxes are filled; otherwise a
        // built-in set that has not been read yet would show empty words.
        if (m_settings->NeedsReload() && m_settings->Set() != BioTerminology_Custom)
            BioSpeciesTerms(*m_settings, m_settings->Set());
        // The snapshot is taken after the rebuild, so the comparison on save starts from what the
        // user saw.
        m_snapshot = *m_settings;
    }

    // If the selector exchange fails, the whole exchange stops before any word is touched.
    if (!BioDxTerminologyComboBox(context, *m_settings, m_selector))
        return false;
    const bool fCustom = m_settings->Set() == BioTerminology_Custom;
    // Saving a built-in set stores nothing from the boxes. The flag makes the words rebuild from
    // the set on the next read.
    if (!fLoad && !fCustom)
        m_settings->SetNeedsReload(true);
    if (fLoad)
        EnableTermBoxes(BioTerminologyComboBoxValue(m_selector) == BioTerminology_Custom);

    // Load always fills every box, so for a built-in set the disabled boxes show that set's words.
    // Save copies the boxes back only for Custom.
    if (fLoad || fCustom)
    {
        // An empty custom word would leave labels and menus without a name.
        const int flags = fLoad ? CmnDx_Trim : (CmnDx_Trim | CmnDx_Required);
        // On load the word comes from the settings into the box. On save it starts empty and is
        // filled from the box, then stored with fOnlyIfUsed false so every shown form is kept.
        const auto exchangeWord = [&](int term, bool fPlural, CCmnLineEdit* edit) {
            QString word = fLoad ? m_settings->Term(term, fPlural) : QString();
            if (!CmnDxLineEdit(context, word, edit, flags))
                return false;
            if (!fLoad)
                m_settings->SetTerm(term, fPlural, word);
            return true;
        };
        for (int i = 0; i < m_twoFormTerms.size(); ++i)
        {
            // The singular is exchanged before the plural. The first box that fails, for example a
            // required word left empty, ends the exchange with false.
            if (!exchangeWord(m_twoFormTerms.at(i), false, m_twoFormEdits.at(i).first)
                || !exchangeWord(m_twoFormTerms.at(i), true, m_twoFormEdits.at(i).second))
                return false;
        }
        for (int i = 0; i < m_oneFormTerms.size(); ++i)
        {
            if (!exchangeWord(m_oneFormTerms.at(i), false, m_oneFormEdits.at(i)))
                return false;
        }
    }

    // Runs only on save. For a built-in set IsSame compares the set id alone, so choosing the same
    // set again raises no warning.
    if (!fLoad && !m_settings->IsSame(m_snapshot))
    {
        const QString name = CmnAppDescriptor()->ApplicationName();
        CmnMessageBoxOk(QMessageBox::Warning, this, name,
                        tr("Please restart %1 for terminology changes to properly take effect.").arg(name));
    }
    // The base exchange runs last, only after every word exchange has succeeded.
    return CCmnTabOrDialogOrPanelOrPageMixin::DataExchange(context);
}

void CBioTerminologySettingsTab::Slot_currentIndexChanged_Select(int)
{
    // Ignored while DataExchange holds its slot blocker.
    if (SlotsBlocked())
        return;
    const int set = BioTerminologyComboBoxValue(m_selector);
    if (set != BioTerminology_Custom)
    {
        // The boxes show the words of the chosen set; a custom set then starts from them.
        CBioTerminologySettings words;
        words.Init();
        BioSpeciesTerms(words, set);
        for (int i = 0; i < m_twoFormTerms.size(); ++i)
        {
            m_twoFormEdits.at(i).first->setText(words.Term(m_twoFormTerms.at(i), false));
            m_twoFormEdits.at(i).second->setText(words.Term(m_twoFormTerms.at(i), true));
        }
        for (int i = 0; i < m_oneFormTerms.size(); ++i)
            m_oneFormEdits.at(i)->setText(words.Term(m_oneFormTerms.at(i), false));
    }
    // The boxes are editable only for Custom. Choosing Custom keeps whatever the boxes show, for
    // example the Dogs words when switching from Dogs.
    EnableTermBoxes(set == BioTerminology_Custom);
}
