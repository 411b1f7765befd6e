/*
 * Builds the column-choice panel and hosts it either as the last page of a wizard or in a dialog
 * of its own. The panel lists each offered field as a checkable row in the order of m_offeredIds,
 * so row i stands for m_offeredIds[i]. DataExchange copies the caller's choice into the ticks and
 * the date combo on load, and on save writes the ticked ids and the picked format back into it.
 * The page holds a copy of the choice so the wizard can put it back.
 */
#include "common/exchange/CmnRegExportColsPanel.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QHBoxLayout>

#include "common/dates/CmnDate.h"
#include "common/dates/CmnDateControls.h"
#include "common/register/CmnReg.h"
#include "common/text/CmnAppStartup.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnGridLayoutEx.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnListWidget.h"
#include "common/widgets/CmnPushButton.h"

namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("CmnRegExportColsPanel", text);
}
}

CCmnRegExportColsPanel::CCmnRegExportColsPanel(const CCmnReg& reg, const QString& context,
                                               CCmnRegExportCols* choice, QBoxLayout* hostLayout, QObject* parent)
    : CCmnPanel(hostLayout, parent)
    , m_choice(choice)
{
    SetHelpPageName(context);
    auto* grid = new CCmnGridLayoutEx;
    grid->AddWidget(new CCmnLabel(Tr("Select the columns to be included:")), 0, 0, 1, 2);

    m_list = new CCmnListWidget;
    SetWhatsThis(m_list, QStringLiteral("ExportCols"));
    // Kept so that DataExchange can turn row numbers back into field ids; rows are added in this
    // order and nothing here reorders them.
    m_offeredIds = CCmnRegExportCols::OfferedFieldIds(reg);
    for (int id : qAsConst(m_offeredIds))
    {
        auto* item = new QListWidgetItem(reg.FieldName(id, false), m_list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Every row starts unticked; the ticks come from the choice when the panel first loads.
        item->setCheckState(Qt::Unchecked);
    }
    grid->AddWidget(m_list, 1, 0, 1, 2);

    auto* buttons = new QHBoxLayout;
    auto* setAll = new CCmnPushButton(Tr("Set All"));
    SetWhatsThis(setAll, QStringLiteral("SetAll"));
    auto* clearAll = new CCmnPushButton(Tr("Clear All"));
    SetWhatsThis(clearAll, QStringLiteral("ClearAll"));
    buttons->addWidget(setAll);
    buttons->addWidget(clearAll);
    buttons->addStretch(1);
    grid->AddLayout(buttons, 2, 0, 1, 2);
    connect(setAll, &QPushButton::clicked, this, &CCmnRegExportColsPanel::Slot_clicked_SetAll);
    connect(clearAll, &QPushButton::clicked, this, &CCmnRegExportColsPanel::Slot_clicked_ClearAll);

    m_dateFormatLabel = new CCmnLabel(Tr("Date format:"));
    m_dateFormat = CmnMakeDateFormatComboBox(CCmnDate::OutputFormats(), true, false, CCmnDate::Today(), nullptr);
    m_dateFormatLabel->setBuddy(m_dateFormat);
    SetWhatsThis(m_dateFormat, QStringLiteral("DateFormat"));
    grid->AddWidget(m_dateFormatLabel, 3, 0);
    grid->AddWidget(m_dateFormat, 3, 1);
    grid->setColumnStretch(1, 1);

    // Without a host layout the grid is built but not placed anywhere.
    if (hostLayout)
        hostLayout->addLayout(grid);
    SetInitialFocusWidget(m_list);
}

bool CCmnRegExportColsPanel::DataExchange(CCmnDataExchange& context)
{
    if (context.IsLoad())
    {
        for (int i = 0; i < m_list->count(); ++i)
        {
            // A row is ticked when its id is in the choice; chosen ids that have no row here are
            // not carried into the next save.
            const bool fChosen = m_choice->fieldIds.contains(m_offeredIds.at(i));
            m_list->item(i)->setCheckState(fChosen ? Qt::Checked : Qt::Unchecked);
        }
        // An empty format stands for the date-entry pattern, so that entry is selected; when no
        // item has that data, findData gives -1 and nothing is selected.
        const QString format = m_choice->dateFormat.isEmpty() ? CmnDefaultDateEntryPattern() : m_choice->dateFormat;
        m_dateFormat->setCurrentIndex(m_dateFormat->findData(format));
    }
    else
    {
        QList<int> ids;
        for (int i = 0; i < m_list->count(); ++i)
        {
            if (m_list->item(i)->checkState() == Qt::Checked)
                ids.append(m_offeredIds.at(i));
        }
        // Without a column every animal would be an empty line (or an empty table
        // row), which nobody asks for: the user is told, and nothing is written.
        if (ids.isEmpty() && !m_offeredIds.isEmpty() && !context.NoChecks())
            return CCmnDataExchange::Fail(context, Tr("Select at least one column to be included."), QString(),
                                          QString(), QString(), m_list);
        // The ids are stored in list order, which is the offered order, not the order of the
        // previous choice.
        m_choice->fieldIds = ids;
        // With no item selected the format is stored empty, which later reads as the date-entry
        // pattern.
        m_choice->dateFormat = m_dateFormat->currentIndex() >= 0 ? m_dateFormat->currentData().toString() : QString();
    }
    return CCmnPanel::DataExchange(context);
}

void CCmnRegExportColsPanel::CheckAll(bool fCheck)
{
    // Only the ticks change here; the choice follows when the panel saves.
    for (int i = 0; i < m_list->count(); ++i)
        m_list->item(i)->setCheckState(fCheck ? Qt::Checked : Qt::Unchecked);
}

void CCmnRegExportColsPanel::Slot_clicked_SetAll(bool)
{
    CheckAll(true);
}

void CCmnRegExportColsPanel::Slot_clicked_ClearAll(bool)
{
    CheckAll(false);
}

// m_snapshot starts as a copy of the choice as it was when the page was made, so
// RestoreInitialValues has a value even if SaveInitialValues has not run.
CCmnRegExportColsPage::CCmnRegExportColsPage(const CCmnReg& reg, CCmnRegExportCols* choice, QWidget* parent)
    : CCmnWizardPanelPage(parent)
    , m_choice(choice)
    , m_snapshot(*choice)
{
    setTitle(Tr("Columns"));
    SetHelpPageName(QStringLiteral("CCmnRegExportColsPage.html"));
    // The panel edits the same choice the page snapshots, and takes the page's help name as its
    // context.
    m_panel = new CCmnRegExportColsPanel(reg, HelpPageName(), choice, MainLayout());
    SetPanel(m_panel);
    FinishContents();
}

CCmnRegExportColsDialog::CCmnRegExportColsDialog(const CCmnReg& reg, const QString& helpPage,
                                                 CCmnRegExportCols* choice, QWidget* parent)
    : CCmnPanelDialog(parent)
{
    SetHelpPageName(helpPage);
    m_panel = new CCmnRegExportColsPanel(reg, helpPage, choice, MainLayout());
    SetPanel(m_panel);
    FinishContents();
}
