/*
 * Builds the System preferences page and moves its values between a caller-owned settings object
 * and the controls. CreateContents lays the rows out through AddRows, which creates the label,
 * combo and button widgets, so it must run before DataExchange touches them. DataExchange
 * exchanges the date pattern and unit, writes them back only when saving and then defers to the
 * base tab. The reset button clears the remembered message-box answers on the same settings object
 * and tells the user.
 */
#include "common/shell/CmnSystemSettingsTab.h"

#include <QBoxLayout>
#include <QGridLayout>

#include "common/dates/CmnDate.h"
#include "common/dates/CmnDateControls.h"
#include "common/text/CmnSystemSettings.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnDx.h"
#include "common/widgets/CmnEnumComboBoxes.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnMessageBox.h"
#include "common/widgets/CmnMetricLength.h"
#include "common/widgets/CmnPushButton.h"

CCmnSystemSettingsTab::CCmnSystemSettingsTab(CCmnSystemSettings* settings, QWidget* parent)
    : CCmnTab(parent, Qt::Vertical)
    , m_settings(settings)
{
    SetHelpPageName(QStringLiteral("CCmnSystemSettingsTab.html"));
}

// Each labelled row puts the label in column 0 and its control in column 1, with the label as the
// control's buddy so that its mnemonic focuses the control; the reset button has no label and sits
// alone in column 1.
void CCmnSystemSettingsTab::AddRows(QGridLayout* grid, int& row)
{
    m_dateFormatLabel = new CCmnLabel(tr("Date format:"));
    m_dateFormatCombo = CmnMakeDateFormatComboBox(CCmnDate::InputFormats(), true, false, CCmnDate::Today(), this);
    m_dateFormatLabel->setBuddy(m_dateFormatCombo);
    SetWhatsThis(m_dateFormatCombo, QStringLiteral("DateFormat"));
    grid->addWidget(m_dateFormatLabel, row, 0);
    grid->addWidget(m_dateFormatCombo, row, 1);
    ++row;

    m_unitLabel = new CCmnLabel(tr("Measurement units:"));
    m_unitCombo = CmnMakeMeasurementUnitComboBox(nullptr, false, QString(), this);
    m_unitLabel->setBuddy(m_unitCombo);
    SetWhatsThis(m_unitCombo, QStringLiteral("MeasurementUnit"));
    grid->addWidget(m_unitLabel, row, 0);
    grid->addWidget(m_unitCombo, row, 1);
    ++row;

    m_resetButton = new CCmnPushButton(tr("Reset \"Don't Ask Again\" Prompts"));
    SetWhatsThis(m_resetButton, QStringLiteral("ResetMessagePrompts"));
    connect(m_resetButton, &QPushButton::clicked, this, &CCmnSystemSettingsTab::Slot_clicked_ResetMessagePrompts);
    grid->addWidget(m_resetButton, row, 1);
    ++row;
}

void CCmnSystemSettingsTab::CreateContents()
{
    auto* grid = new QGridLayout;
    int row = 0;
    AddRows(grid, row);
    MainLayout()->addLayout(grid);
    // The stretch after the grid keeps the rows at the top when the page is taller than they are.
    MainLayout()->addStretch(1);
    FinishContents();
}

bool CCmnSystemSettingsTab::DataExchange(CCmnDataExchange& context)
{
    // The same local carries the value both ways: on load it brings the stored pattern to the box,
    // on save it receives the box's choice, which is written only inside the IsSave branch.
    QString pattern = m_settings->DateEntryPattern();
    // Any failed exchange returns false at once, so the later controls and the base class are
    // skipped.
    if (!CmnDxComboBoxText(context, pattern, m_dateFormatCombo, CmnDx_ItemData))
        return false;
    // The setting is held as an int; it is cast to the enum for the exchange and back to int when
    // stored.
    ECmnMeasurementUnit unit = ECmnMeasurementUnit(m_settings->MeasurementUnit());
    if (!CmnDxMeasurementUnitComboBox(context, unit, m_unitCombo))
        return false;
    if (context.IsSave())
    {
        // A stored pattern the list does not offer (settings edited by hand) shows no
        // item; it is kept rather than replaced by an empty pattern.
        if (m_dateFormatCombo->currentIndex() >= 0)
            m_settings->SetDateEntryPattern(pattern);
        m_settings->SetMeasurementUnit(int(unit));
    }
    return CCmnTab::DataExchange(context);
}

void CCmnSystemSettingsTab::Slot_clicked_ResetMessagePrompts(bool)
{
    // Does nothing while slots are blocked; the checked flag is not used.
    if (SlotsBlocked())
        return;
    // Only the dialog's copy forgets them: Cancel keeps the remembered answers.
    m_settings->DontAskAgainResults().clear();
    CmnMessageBoxOk(QMessageBox::Information, this, QString(),
                    tr("The \"Don't Ask Again\" preferences will now be reset to their defaults."));
}
