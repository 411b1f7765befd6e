/*
 * Builds the record dialog of one animal on the generic editable-tab dialog. The base calls
 * CreateFieldsTab for each tab of the record-details layout and TabAdded after each one is added.
 * This class answers with the General tab for the first name and plain editable-field tabs for the
 * rest, and inserts its own Photo tab right after the General tab. Every tab is given the
 * addresses of m_nRecNo and m_workingRecord, so all of them edit the same working record and see
 * the same record number.
 */
#include "breeding/register/BioRegRecordTabDialog.h"

#include "breeding/register/BioRegRecordGeneralTab.h"
#include "breeding/register/BioRegRecordPicTab.h"
#include "common/widgets/CmnTabWidget.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnHelp.h"
#include "common/widgets/CmnWindowPlacement.h"

namespace
{
CCmnWindowPlacement RecordDialogPlacement(const QPoint& position)
{
    CCmnWindowPlacement placement;
    placement.SetPosition(ECmnWindowAnchorCentre, position);
    // The size the user leaves the dialog at is remembered under this key, apart from the select
    // dialog's size.
    placement.RememberSize(QStringLiteral("bioregrecorddialog"));
    return placement;
}
}

CBioRegRecordTabDialog::CBioRegRecordTabDialog(const QPoint& position, bool fSexEditable, CCmnReg* reg,
                                               QWidget* parent)
    : CCmnRegRecordEditTabDialog(RecordDialogPlacement(position), reg, parent)
    , m_workingRecord(reg)
    , m_reg(reg)
    , m_fSexEditable(fSexEditable)
{
    // A layout tab called Photo would clash with the photo tab: its fields go on the
    // first tab.
    AddFieldTabs(GeneralTabName(), {QStringLiteral("Photo")}, &m_workingRecord);

    // The hint tells where the fields and the layout of this window are set; while
    // the program has no command for that, there is nothing to tell and no button.
    const CCmnApplicationDescriptor* app = CmnAppDescriptor();
    const QString menu = CmnDocumentSettingsMenuName();
    if (!menu.isEmpty())
    {
        m_moreInfoButtonText = tr("How To Customize This Window");
        m_moreInfoText =
            tr("<p>To add extra fields, choose <b>%1</b> from the <b>%3</b> menu, select the <b>%2</b> tab and then "
               "click the <b>Add</b> button.</p>")
                .arg(app->DocumentSettingsName(true).toHtmlEscaped(), tr("User Fields"), menu.toHtmlEscaped())
            + tr("<p>You can also customize the layout of this window e.g. positioning and size of fields, column breaks "
                 "and multiple tabs etc. This is set up using the <b>%1</b> tab in the %2 window.</p><p>For further "
                 "information <a href='%3'>click here</a>.</p>")
                  .arg(tr("Details Window Layout"), app->DocumentSettingsName(false).toHtmlEscaped(),
                       CmnHelpPageUrl(this, QStringLiteral("customization_recorddetailswindow.html")));
    }
}

QString CBioRegRecordTabDialog::GeneralTabName()
{
    return QStringLiteral("General");
}

CCmnTab* CBioRegRecordTabDialog::CreateFieldsTab(const QString& tabName, const QList<int>& fieldIds,
                                                 const QSet<int>& columnBreaks, QWidget* parent)
{
    // Only the tab named General gets the Name and sex editors; any other layout tab holds just
    // its configured fields.
    if (tabName == GeneralTabName())
    {
        auto* tab = new CBioRegRecordGeneralTab(m_reg, fieldIds, columnBreaks, &m_nRecNo, &m_workingRecord, parent);
        // The tab reads this flag on every load to enable or disable its sex combo.
        tab->m_fSexEditable = m_fSexEditable;
        return tab;
    }
    auto* tab = new CCmnRegRecordEditableFieldsTab(m_reg, fieldIds, columnBreaks, &m_nRecNo, &m_workingRecord, parent);
    // Extra tabs share the General tab's help page.
    tab->SetHelpPageName(QStringLiteral("CBioRegRecordGeneralTab.html"));
    return tab;
}

void CBioRegRecordTabDialog::TabAdded(CCmnTab*, const QString& tabName)
{
    // Acts only for the General tab and only while no Photo tab exists, so the Photo tab is added
    // once and follows the General tab.
    if (tabName != GeneralTabName() || m_photoTab)
        return;
    m_photoTab = new CBioRegRecordPicTab(m_reg, &m_nRecNo, &m_workingRecord, TabWidget());
    AddTab(m_photoTab, tr("Photo"));
}
