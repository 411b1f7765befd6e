/*
 * Lays out and runs the automatic-or-custom composite control. CreateContents puts the automatic
 * check box or radio pair and the subclass's custom widgets into one grid and records which
 * widgets count as custom. Clicks on the choice buttons reach SetAutomatic, which, once SetReady
 * has been called, saves the custom widgets, flips the flag, reloads through the virtual
 * DataExchange and refreshes the greyed-out state. The base DataExchange only mirrors the flag
 * into the buttons on load; subclasses move the values.
 */
#include "common/widgets/CmnAutoOrManualCtrl.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>

#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnGridLayoutEx.h"
#include "common/widgets/CmnGroupBox.h"
#include "common/widgets/CmnRadioButton.h"
#include "common/widgets/CmnTabOrDialogOrPanelOrPageMixin.h"

namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("CmnAutoOrManualCtrl", text);
}
}

CCmnAutoOrManualCtrl::CCmnAutoOrManualCtrl(QObject* host)
    : CCmnCtrl(host)
{
}

void CCmnAutoOrManualCtrl::SetWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& key)
{
    CCmnCtrl::SetWhatsThis(page, key);
    if (!page)
        return;
    // The custom radio gets the same key, so both buttons of a pair show one help text.
    const QString automaticKey = key + QStringLiteral("Automatic");
    if (m_automaticButton)
        page->SetWhatsThis(m_automaticButton, automaticKey);
    if (m_customRadio)
        page->SetWhatsThis(m_customRadio, automaticKey);
}

bool CCmnAutoOrManualCtrl::DataExchange(CCmnDataExchange& context)
{
    if (context.IsLoad() && IsChoiceLive())
    {
        // Blocked slots keep these setChecked calls from reaching SetAutomatic.
        CCmnSlotBlocker blocker(this);
        if (m_customRadio)
        {
            // Each radio is checked explicitly, since an exclusive group does not let the checked
            // button be unchecked by setChecked(false).
            if (m_fAutomatic)
                m_automaticButton->setChecked(true);
            else
                m_customRadio->setChecked(true);
        }
        else if (m_automaticButton)
            m_automaticButton->setChecked(m_fAutomatic);
        UpdateEnabledState();
    }
    return true;
}

void CCmnAutoOrManualCtrl::SetReady()
{
    m_fReady = true;
}

void CCmnAutoOrManualCtrl::UpdateEnabledState()
{
    // Without a live choice (neither flag 1 nor 2) nothing is forced off and each widget asks
    // IsCustomWidgetEnabled.
    const bool fAllOff = IsChoiceLive() && m_fAutomatic;
    for (QWidget* widget : m_customWidgets)
        widget->setEnabled(!fAllOff && IsCustomWidgetEnabled(widget));
}

bool CCmnAutoOrManualCtrl::IsCustomWidgetEnabled(QWidget*)
{
    return true;
}

CCmnAutoOrManualContents CCmnAutoOrManualCtrl::CreateContents(const QString& name, int flags,
                                                              const QList<CCmnLayoutItem>& automaticRowItems,
                                                              const QList<CCmnGridLayoutItem>& customItems)
{
    CCmnSlotBlocker blocker(this);
    m_nFlags = flags;
    // span is the largest column + columnSpan - 1 among the custom items, at least 1: an item at
    // column 1 spanning 2 gives 2. The choice rows use it as their column span.
    int span = 1;
    for (const CCmnGridLayoutItem& item : customItems)
        span = qMax(span, item.column + item.columnSpan - 1);

    // With the group-box flag the captions drop the name, which becomes the box title instead.
    const bool fShort = (flags & Flag_GroupBox) != 0;
    auto* grid = new CCmnGridLayoutEx;
    int firstCustomRow = 1;
    if (flags & Flag_Radio)
    {
        auto* automatic = new CCmnRadioButton(fShort ? Tr("Automatic") : Tr("Automatic %1").arg(name));
        auto* custom = new CCmnRadioButton(fShort ? Tr("Custom:") : Tr("Custom %1:").arg(name));
        m_automaticButton = automatic;
        m_customRadio = custom;
        m_buttonGroup = new QButtonGroup(this);
        m_buttonGroup->setExclusive(true);
        m_buttonGroup->addButton(automatic);
        m_buttonGroup->addButton(custom);
        // Starts checked to match m_fAutomatic's initial true.
        automatic->setChecked(true);
        grid->AddWidget(automatic, 0, 0, 1, span);
        grid->AddWidget(custom, 1, 0, 1, span);
        connect(automatic, &QAbstractButton::clicked, this, &CCmnAutoOrManualCtrl::Slot_Automatic_Clicked);
        // Both radios use one slot, which reads only the automatic button.
        connect(custom, &QAbstractButton::clicked, this, &CCmnAutoOrManualCtrl::Slot_Automatic_Clicked);
        // Custom items start below the two radio rows, or below the optional row of extra items at
        // row 2.
        firstCustomRow = 2;
        if (!automaticRowItems.isEmpty())
        {
            grid->AddLayout(CmnMakeBoxLayoutFromItems(CmnBox_Horizontal | CmnBox_Stretch | CmnBox_NoMargins,
                                                      automaticRowItems),
                            2, 0, 1, span);
            firstCustomRow = 3;
        }
    }
    else
    {
        auto* check = new CCmnCheckBox(fShort ? Tr("Automatic") : Tr("Automatic %1").arg(name));
        m_automaticButton = check;
        connect(check, &QAbstractButton::clicked, this, &CCmnAutoOrManualCtrl::Slot_Automatic_Clicked);
        // The check box shares row 0 with the extra items, so custom items start at row 1.
        QList<CCmnLayoutItem> row;
        row.append(check);
        row.append(automaticRowItems);
        grid->AddLayout(CmnMakeBoxLayoutFromItems(CmnBox_Horizontal | CmnBox_Stretch | CmnBox_NoMargins, row), 0, 0,
                        1, span);
    }

    for (const CCmnGridLayoutItem& item : customItems)
    {
        // Item rows are relative: an item's row 0 lands on firstCustomRow.
        const int row = firstCustomRow + item.row;
        if (item.widget)
            grid->AddWidget(item.widget, row, item.column, item.rowSpan, item.columnSpan,
                            Qt::Alignment(item.alignment));
        else
            grid->AddLayout(item.layout, row, item.column, item.rowSpan, item.columnSpan,
                            Qt::Alignment(item.alignment));
    }
    // An empty stretching row after the last occupied one keeps the rows packed at the top.
    grid->setRowStretch(grid->LastOccupiedRow() + 1, 1);

    m_customWidgets.clear();
    // Every widget CmnLayoutWidgets yields for the grid, apart from the choice buttons, counts as
    // custom, the extra automatic-row items included, and is greyed by UpdateEnabledState.
    for (QWidget* widget : CmnLayoutWidgets(grid))
    {
        if (widget != m_automaticButton && widget != m_customRadio)
            m_customWidgets.append(widget);
    }
    SetGridLayout(grid);

    CCmnAutoOrManualContents result;
    // Only one of box and layout is set.
    if (flags & Flag_GroupBox)
        result.box = CmnWrapInGroupBox(CCmnLayoutItem(grid), name);
    else
        result.layout = grid;
    return result;
}

void CCmnAutoOrManualCtrl::SetAutomatic(bool fAutomatic)
{
    // Nothing happens without a live choice or when the flag already has this value, so a repeated
    // call causes no reload.
    if (!IsChoiceLive() || fAutomatic == m_fAutomatic)
        return;
    // The previous value is restored at the end, so a nested call does not clear the flag for its
    // caller.
    const bool fWasSwitching = m_fSwitching;
    m_fSwitching = true;
    if (m_fReady && !m_fAutomatic)
    {
        // The custom value is put aside as the widgets hold it: the user is leaving
        // it, and nothing is stored yet that a refusal would have to keep out.
        CCmnDataExchange save(true);
        save.noChecks = true;
        DataExchange(save);
    }
    // The flag changes between the save and the load, so the save reads the custom value from the
    // widgets and the load fills them from the new source.
    m_fAutomatic = fAutomatic;
    // Before SetReady only the flag changes; the host's first load shows it.
    if (m_fReady)
    {
        CCmnDataExchange load(false);
        DataExchange(load);
        UpdateEnabledState();
    }
    m_fSwitching = fWasSwitching;
}

void CCmnAutoOrManualCtrl::Slot_Automatic_Clicked(bool)
{
    // Called for either radio; the automatic button's state decides.
    if (SlotsBlocked() || !IsChoiceLive() || !m_automaticButton)
        return;
    SetAutomatic(m_automaticButton->isChecked());
}

void CCmnAutoOrManualCtrl::Slot_GroupBox_Clicked(bool)
{
    if (SlotsBlocked() || !IsChoiceLive() || !m_groupBox)
        return;
    SetAutomatic(!m_groupBox->isChecked());
}
