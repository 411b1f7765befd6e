#include "common/fieldconfig/CmnRegRecordEditTabDialog.h"

#include <QLayout>
#include <QMessageBox>
#include <QStyle>

#include "common/fieldconfig/CmnRegRecordEditableFieldsTab.h"
#include "common/register/CmnReg.h"
#include "common/widgets/CmnDialogButtonBox.h"
#include "common/widgets/CmnMessageBox.h"
#include "common/widgets/CmnPushButton.h"
#include "common/widgets/CmnScreen.h"
#include "common/widgets/CmnTabWidget.h"

CCmnRegRecordEditTabDialog::CCmnRegRecordEditTabDialog(const CCmnWindowPlacement& placement, CCmnReg* reg,
                                                       QWidget* parent)
    : CCmnTabDialog(parent, CmnDefaultDialogFlags)
    , m_reg(reg)
{
    SetWindowPlacement(placement);
}

QList<CCmnRegRecordEditTabDialog::CTabFields>
CCmnRegRecordEditTabDialog::LayoutTabs(const CCmnReg* reg, const QString& firstTabName, const QStringList& aliasNames)
{
    QList<CTabFields> tabs;
    tabs.append(CTabFields{firstTabName, {}, {}});
    if (!reg)
        return tabs;

    QSet<QString> aliases;
    for (const QString& alias : aliasNames)
        aliases.insert(alias.toLower());
    // The position of a tab name in the list, compared ignoring case; -1 when new.
    auto tabIndex = [&tabs](const QString& name) {
        for (int i = 0; i < tabs.size(); ++i)
            if (tabs.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    };

    // Entries before the first tab name, and entries of an alias tab, belong to the
    // first tab; an entry without a tab name stays on the tab of the entry before.
    const QList<CCmnRegDetailsLayoutItem>& layout = reg->FieldsSettings().EffectiveDetailsLayout();
    int current = 0;
    for (const CCmnRegDetailsLayoutItem& entry : layout)
    {
        if (!entry.strTabName.isEmpty())
        {
            if (aliases.contains(entry.strTabName.toLower()))
                current = 0;
            else
            {
                current = tabIndex(entry.strTabName);
                if (current < 0)
                {
                    tabs.append(CTabFields{entry.strTabName, {}, {}});
                    current = tabs.size() - 1;
                }
            }
        }
        tabs[current].fieldIds.append(entry.nFieldId);
        if (entry.bNewColumn)
            tabs[current].columnBreaks.insert(entry.nFieldId);
    }
    return tabs;
}

void CCmnRegRecordEditTabDialog::AddFieldTabs(const QString& firstTabName, const QStringList& aliasNames,
                                              CCmnRegRecord* record)
{
    m_record = record;
    for (const CTabFields& tab : LayoutTabs(m_reg, firstTabName, aliasNames))
    {
        CCmnTab* page = CreateFieldsTab(tab.name, tab.fieldIds, tab.columnBreaks, TabWidget());
        if (!page)
            continue;
        AddTab(page, tab.name);
        // Tab names are the user's; an ampersand in one is a character, not the mark
        // of a shortcut letter.
        QString shown = tab.name;
        TabWidget()->setTabText(TabWidget()->indexOf(page), shown.replace(QLatin1Char('&'), QLatin1String("&&")));
        TabAdded(page, tab.name);
    }
}

CCmnTab* CCmnRegRecordEditTabDialog::CreateFieldsTab(const QString&, const QList<int>& fieldIds,
                                                     const QSet<int>& columnBreaks, QWidget* parent)
{
    return new CCmnRegRecordEditableFieldsTab(m_reg, fieldIds, columnBreaks, &m_nRecNo, m_record, parent);
}

void CCmnRegRecordEditTabDialog::TabAdded(CCmnTab*, const QString&)
{
}

QSize CCmnRegRecordEditTabDialog::OpeningSize(const QSize& room)
{
    // A smaller size was left on a smaller screen, where the window was as large as
    // that screen allowed: here it would scroll a page the screen has room for.
    const QSize wanted = WantedSize(room);
    return IsLayoutSized() ? wanted : size().expandedTo(wanted);
}

void CCmnRegRecordEditTabDialog::CreateExtraButtons(QVBoxLayout*)
{
    AddButtons();
}

void CCmnRegRecordEditTabDialog::AddButtons()
{
    if (m_moreInfoText.isEmpty() || !ButtonBox())
        return;
    const QString text = m_moreInfoButtonText.isEmpty() ? tr("More Information") : m_moreInfoButtonText;
    auto* button = new CCmnPushButton(text);
    ButtonBox()->addButton(button, QDialogButtonBox::ResetRole);
    connect(button, &QPushButton::clicked, this, &CCmnRegRecordEditTabDialog::Slot_clicked_ForMoreInfo);
}

void CCmnRegRecordEditTabDialog::Slot_clicked_ForMoreInfo()
{
    CCmnMessageBoxParams params;
    params.flags = 1; // application-modal
    CmnMessageBoxOk(QMessageBox::Information, this, QString(), m_moreInfoText, &params);
}
