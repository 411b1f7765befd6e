/*
 * Builds the automatic-or-custom panel around a subclass's custom layout and keeps a bound flag in
 * step with the choice. CreateContents adds the explanation, the choice control picked by the
 * flags and a group box holding the custom layout to the host's box layout. DataExchange copies
 * between the bound flag and the choice, while SetCustom and the toggled slot enable or grey the
 * custom widgets. m_fCustom holds the last shown state, so the slot reacts only to real changes
 * and only then calls OnCustomChanged.
 */
#include "common/widgets/CmnAutomaticOrCustomPanel.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCoreApplication>

#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnGroupBox.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnLayout.h"
#include "common/widgets/CmnRadioButton.h"

namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("CmnAutomaticOrCustomPanel", text);
}
}

CCmnAutomaticOrCustomPanel::CCmnAutomaticOrCustomPanel(int flags, bool* boundAutomatic, QBoxLayout* boxLayout,
                                                       QObject* parent)
    : CCmnPanel(boxLayout, parent)
    , m_automaticCaption(Tr("Automatic"))
    , m_customCaption((flags & Flag_Radio) ? Tr("Custom") : Tr("Customize"))
    , m_nFlags(flags)
    , m_pfAutomatic(boundAutomatic)
{
}

void CCmnAutomaticOrCustomPanel::CreateContents(QLayout* customLayout)
{
    m_customLayout = customLayout;
    QBoxLayout* box = HostLayout();

    if (!m_explanationText.isEmpty())
    {
        auto* label = new CCmnLabel;
        label->setWordWrap(true);
        // The "<p>" test ignores case, so text starting "<P>" is left as it is.
        const bool fTagged = m_explanationText.left(3).toLower() == QLatin1String("<p>");
        label->setText(fTagged ? m_explanationText
                               : QStringLiteral("<p>") + m_explanationText + QStringLiteral("</p>"));
        // Without a host layout the widgets are created but added nowhere.
        if (box)
            box->addWidget(label, 0);
    }

    if (m_nFlags & Flag_GroupBox)
    {
        m_groupBox = new CCmnGroupBox;
        m_groupBox->setTitle(m_customCaption);
        m_groupBox->setCheckable(true);
        // Starts unchecked, which shows the automatic choice.
        m_groupBox->setChecked(false);
        SetWhatsThis(m_groupBox, QStringLiteral("Custom"));
        connect(m_groupBox, &QGroupBox::toggled, this, &CCmnAutomaticOrCustomPanel::Slot_toggled_CustomOrAutomatic);
    }
    else if (m_nFlags & Flag_Radio)
    {
        m_buttonGroup = new QButtonGroup(this);
        m_buttonGroup->setExclusive(true);
        m_automaticRadio = new CCmnRadioButton(m_automaticCaption);
        m_customRadio = new CCmnRadioButton(m_customCaption);
        // The automatic radio starts checked; only its toggled signal is connected, and it fires
        // whenever the choice between the pair changes.
        m_automaticRadio->setChecked(true);
        m_buttonGroup->addButton(m_automaticRadio);
        m_buttonGroup->addButton(m_customRadio);
        SetWhatsThis(m_automaticRadio, QStringLiteral("Custom"));
        SetWhatsThis(m_customRadio, QStringLiteral("Custom"));
        QBoxLayout* row = CmnMakeBoxLayout(CmnBox_Horizontal | CmnBox_Stretch, m_automaticRadio, m_customRadio);
        if (box)
            box->addLayout(row, 0);
        connect(m_automaticRadio, &QAbstractButton::toggled, this,
                &CCmnAutomaticOrCustomPanel::Slot_toggled_CustomOrAutomatic);
    }
    else
    {
        m_checkBox = new CCmnCheckBox(m_customCaption);
        SetWhatsThis(m_checkBox, QStringLiteral("Custom"));
        if (box)
            box->addWidget(m_checkBox, 0);
        connect(m_checkBox, &QAbstractButton::toggled, this,
                &CCmnAutomaticOrCustomPanel::Slot_toggled_CustomOrAutomatic);
    }

    // Without the group-box flag a plain, uncheckable group box frames the custom layout; with it,
    // the checkable choice box itself holds the layout.
    if (!m_groupBox)
        m_groupBox = new CCmnGroupBox;
    if (customLayout)
        m_groupBox->setLayout(customLayout);
    // Stretch 1 gives the custom box the spare height; the rows above it have stretch 0.
    if (box)
        box->addWidget(m_groupBox, 1);
}

bool CCmnAutomaticOrCustomPanel::IsCustom() const
{
    if (m_customRadio)
        return m_customRadio->isChecked();
    if (m_checkBox)
        return m_checkBox->isChecked();
    // With no radio or check box and an uncheckable or missing group box, as before
    // CreateContents, this is false.
    return m_groupBox && m_groupBox->isCheckable() && m_groupBox->isChecked();
}

void CCmnAutomaticOrCustomPanel::SetCustom(bool fCustom)
{
    if (m_customRadio)
    {
        if (fCustom)
            m_customRadio->setChecked(true);
        else
            m_automaticRadio->setChecked(true);
    }
    else if (m_checkBox)
        m_checkBox->setChecked(fCustom);
    else if (m_groupBox && m_groupBox->isCheckable())
        m_groupBox->setChecked(fCustom);
    // Enabling here does not wait for the toggled slot, which is blocked during a load.
    EnableCustomControls(fCustom);
}

bool CCmnAutomaticOrCustomPanel::DataExchange(CCmnDataExchange& context)
{
    if (context.IsSave())
    {
        if (m_pfAutomatic)
            *m_pfAutomatic = !IsCustom();
    }
    else
    {
        // Blocked slots keep the load from counting as a user change; m_fCustom is set first so
        // the later comparison in the slot sees the loaded state.
        CCmnSlotBlocker blocker(this);
        // Without a bound flag the panel shows automatic.
        m_fCustom = m_pfAutomatic ? !*m_pfAutomatic : false;
        SetCustom(m_fCustom);
    }
    // The base exchange runs after the flag has moved.
    return CCmnPanel::DataExchange(context);
}

void CCmnAutomaticOrCustomPanel::EnableCustomControls(bool fEnable)
{
    for (QWidget* widget : CmnLayoutWidgets(m_customLayout))
        widget->setEnabled(fEnable);
}

void CCmnAutomaticOrCustomPanel::OnCustomChanged(bool)
{
}

void CCmnAutomaticOrCustomPanel::Slot_toggled_CustomOrAutomatic(bool)
{
    if (SlotsBlocked())
        return;
    const bool fCustom = IsCustom();
    // Toggles that leave the shown state as it is are ignored, so OnCustomChanged runs once per
    // real change.
    if (fCustom == m_fCustom)
        return;
    m_fCustom = fCustom;
    EnableCustomControls(m_fCustom);
    OnCustomChanged(m_fCustom);
}
