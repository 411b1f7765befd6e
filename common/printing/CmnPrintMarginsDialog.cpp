/*
 * Builds the margins dialog: two check boxes above four labelled length fields in a grid, and
 * moves values between m_margins and the widgets in DataExchange. Full page disables the
 * default-margins box and the lengths; printer defaults disables only the lengths, and each change
 * of either box recomputes this. When the lengths are in use, DataExchange also checks them
 * against the page room across and down.
 */
#include "common/printing/CmnPrintMarginsDialog.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QVBoxLayout>

#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnDx.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnMetricWidget.h"

namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("CmnPrintMarginsDialog", text);
}
}

// m_margins is a copy; the caller's margins change only when it reads Margins() back.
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
    // QT_TRANSLATE_NOOP only marks the captions for translation; Tr below translates them in the
    // same context.
    const char* captions[4] = {QT_TRANSLATE_NOOP("CmnPrintMarginsDialog", "Left:"),
                               QT_TRANSLATE_NOOP("CmnPrintMarginsDialog", "Right:"),
                               QT_TRANSLATE_NOOP("CmnPrintMarginsDialog", "Top:"),
                               QT_TRANSLATE_NOOP("CmnPrintMarginsDialog", "Bottom:")};
    // Rows 0 and 1 hold the check boxes, so field i sits on row i + 2: Left on row 2 through
    // Bottom on row 5.
    for (int i = 0; i < 4; ++i)
    {
        m_labels[i] = new CCmnLabel(Tr(captions[i]), this);
        m_lengths[i] = new CCmnMetricWidget(this);
        // The label's shortcut moves focus to its field.
        m_labels[i]->setBuddy(m_lengths[i]);
        SetWhatsThis(m_lengths[i], QStringLiteral("LeftRightTopBottom"));
        grid->addWidget(m_labels[i], i + 2, 0);
        grid->addWidget(m_lengths[i], i + 2, 1);
    }
    MainLayout()->addLayout(grid);
    SetInitialFocusWidget(m_useDefault);

    connect(m_useDefault, &QCheckBox::stateChanged, this, &CCmnPrintMarginsDialog::Slot_stateChanged_CheckBox_UseDefault);
    connect(m_fullPage, &QCheckBox::stateChanged, this, &CCmnPrintMarginsDialog::Slot_stateChanged_CheckBox_UseFullPage);
    // Sets the enabled state to match the boxes before any state change has been signalled.
    UpdateEnabling();
}

// Full page on: every length and the default box are off. Full page off with defaults on: only the
// lengths are off. Both off: everything is on.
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
    // The first exchange that fails stops the rest.
    if (!CmnDxButton(context, m_margins.usePrinterDefaults, m_useDefault)
        || !CmnDxButton(context, m_margins.fullPage, m_fullPage))
        return false;
    // The boxes are shown left, right, top, bottom; the lengths go left, top,
    // right, bottom.
    if (!m_lengths[0]->DataExchange(context, m_margins.left) || !m_lengths[2]->DataExchange(context, m_margins.top)
        || !m_lengths[1]->DataExchange(context, m_margins.right)
        || !m_lengths[3]->DataExchange(context, m_margins.bottom))
        return false;
    // Margins in use must leave some of the paper to print on (the printer would
    // otherwise take margins of its own without a word).
    if (!m_margins.fullPage && !m_margins.usePrinterDefaults)
    {
        // Left and right are measured against the width and top and bottom against the height; the
        // fields are passed along so that a failure can point at them.
        const QSizeF paper = CmnPageRoom(this);
        if (!CmnDxLengthsLeaveRoom(context, m_margins.left, m_lengths[0], m_margins.right, m_lengths[1], paper.width(),
                                   Tr("The left and right margins leave no room on the page, which is %1 wide"))
            || !CmnDxLengthsLeaveRoom(context, m_margins.top, m_lengths[2], m_margins.bottom, m_lengths[3],
                                      paper.height(),
                                      Tr("The top and bottom margins leave no room on the page, which is %1 high")))
            return false;
    }
    // The base class's exchange runs only after all of these have succeeded.
    return CCmnDialogEx::DataExchange(context);
}
