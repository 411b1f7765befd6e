#include "common/printing/CmnPrintMarginsDialog.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QVBoxLayout>

#include "common/text/CmnSystemSettings.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnDoubleSpinBox.h"
#include "common/widgets/CmnDx.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnWidgetHelpers.h"

namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("CmnPrintMarginsDialog", text);
}

// The length boxes edit a length in the user's measurement unit. The kit's own
// length box is not available to this library yet; these two functions do what it
// does and are the only place to change when it is.
QDoubleSpinBox* MakeLengthBox(QWidget* parent)
{
    return new CCmnDoubleSpinBox(parent);
}

bool ExchangeLength(CCmnDataExchange& context, QDoubleSpinBox* box, CCmnMetricLength& length)
{
    if (context.IsLoad())
    {
        const CCmnSystemSettings* settings = CCmnSystemSettings::Get();
        const auto unit = ECmnMeasurementUnit(settings ? settings->MeasurementUnit() : 0);
        if (box->suffix().isEmpty())
            CmnSetUpLengthSpinBox(box, unit, -1, -1.0, -1.0, -1.0);
        length.SetUnit(unit);
    }
    return CmnDxDoubleSpinBox(context, length.value, box);
}
}

CCmnPrintMarginsDialog::CCmnPrintMarginsDialog(const CCmnPrintMargins& margins, QWidget* parent)
    : CCmnDialogEx(parent, CmnDefaultDialogFlags)
    , m_margins(margins)
{
    CreateContents();
}

CCmnPrintMarginsDialog::CCmnPrintMarginsDialog(QWidget* parent)
    : CCmnDialogEx(parent, CmnDefaultDialogFlags)
{
    CreateContents();
}

void CCmnPrintMarginsDialog::CreateContents()
{
    setWindowTitle(Tr("Margins"));
    SetHelpPageName(QStringLiteral("CCmnPrintMarginsDialog.html"));

    m_useDefault = new CCmnCheckBox(Tr("Use printer default margins"), this);
    m_fullPage = new CCmnCheckBox(Tr("Full page"), this);
    SetWhatsThis(m_useDefault, QStringLiteral("UsePrinterDefaults"));
    SetWhatsThis(m_fullPage, QStringLiteral("UseFullPage"));

    auto* grid = new QGridLayout;
    grid->addWidget(m_useDefault, 0, 0, 1, 2);
    grid->addWidget(m_fullPage, 1, 0, 1, 2);
    const char* captions[4] = {QT_TRANSLATE_NOOP("CmnPrintMarginsDialog", "Left:"),
                               QT_TRANSLATE_NOOP("CmnPrintMarginsDialog", "Right:"),
                               QT_TRANSLATE_NOOP("CmnPrintMarginsDialog", "Top:"),
                               QT_TRANSLATE_NOOP("CmnPrintMarginsDialog", "Bottom:")};
    for (int i = 0; i < 4; ++i)
    {
        m_labels[i] = new CCmnLabel(Tr(captions[i]), this);
        m_lengths[i] = MakeLengthBox(this);
        m_labels[i]->setBuddy(m_lengths[i]);
        SetWhatsThis(m_lengths[i], QStringLiteral("LeftRightTopBottom"));
        grid->addWidget(m_labels[i], i + 2, 0);
        grid->addWidget(m_lengths[i], i + 2, 1);
    }
    MainLayout()->addLayout(grid);
    SetInitialFocusWidget(m_useDefault);

    connect(m_useDefault, &QCheckBox::stateChanged, this, &CCmnPrintMarginsDialog::Slot_stateChanged_CheckBox_UseDefault);
    connect(m_fullPage, &QCheckBox::stateChanged, this, &CCmnPrintMarginsDialog::Slot_stateChanged_CheckBox_UseFullPage);
    UpdateEnabling();
}

void CCmnPrintMarginsDialog::UpdateEnabling()
{
    const bool fFullPage = m_fullPage->isChecked();
    m_useDefault->setEnabled(!fFullPage);
    const bool fLengths = !fFullPage && !m_useDefault->isChecked();
    for (int i = 0; i < 4; ++i)
    {
        m_labels[i]->setEnabled(fLengths);
        m_lengths[i]->setEnabled(fLengths);
    }
}

void CCmnPrintMarginsDialog::Slot_stateChanged_CheckBox_UseDefault(int)
{
    UpdateEnabling();
}

void CCmnPrintMarginsDialog::Slot_stateChanged_CheckBox_UseFullPage(int)
{
    UpdateEnabling();
}

bool CCmnPrintMarginsDialog::DataExchange(CCmnDataExchange& context)
{
    if (!CmnDxButton(context, m_margins.usePrinterDefaults, m_useDefault)
        || !CmnDxButton(context, m_margins.fullPage, m_fullPage))
        return false;
    // The boxes are shown left, right, top, bottom; the lengths go left, top,
    // right, bottom.
    if (!ExchangeLength(context, m_lengths[0], m_margins.left) || !ExchangeLength(context, m_lengths[2], m_margins.top)
        || !ExchangeLength(context, m_lengths[1], m_margins.right)
        || !ExchangeLength(context, m_lengths[3], m_margins.bottom))
        return false;
    return CCmnDialogEx::DataExchange(context);
}
