/*
 * Builds the animal picker on the generic record select dialog: a sex filter combo under the list,
 * a group of key-field editors laid out from the register's select layout, and a photo group. The
 * list's model is created on the first load with the preset m_sexFilter. When the user picks
 * another filter, the model switches to the register's index for it and the previously chosen
 * record is selected again. Whenever a record becomes current, its photo is loaded into the photo
 * widget before the base shows its key fields; m_nUpdating keeps the filter slot from acting while
 * code is setting the combo.
 */
#include "breeding/register/BioRegRecordSelectDialog.h"

#include <QItemSelectionModel>
#include <QVBoxLayout>

#include "breeding/register/BioEnumComboBoxes.h"
#include "breeding/register/BioRegRecord.h"
#include "breeding/register/BioRegRecordSelectDialogModel.h"
#include "common/register/CmnReg.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnHelp.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnFieldGridLayout.h"
#include "common/widgets/CmnGridLayoutEx.h"
#include "common/widgets/CmnGroupBox.h"
#include "common/widgets/CmnLayout.h"
#include "common/widgets/CmnListView.h"
#include "common/widgets/CmnPixmapWidget.h"
#include "common/widgets/CmnWindowPlacement.h"

namespace
{
CCmnWindowPlacement SelectDialogPlacement(const QPoint& position, const QWidget* parent)
{
    CCmnWindowPlacement placement;
    placement.SetPosition(ECmnWindowAnchorCentre, position);
    placement.RememberSize(QStringLiteral("cmnregrecordselectdialog"));
    // A larger share of a smaller screen: of the one the window opens on.
    const QRect area = CCmnWindowPlacement::OpeningArea(position, parent);
    // The default size fraction is 0.5 for an opening area 1280 or fewer pixels wide and 0.3
    // otherwise; a 1920-wide screen thus gets 0.3.
    placement.SetDefaultSizeFraction(area.width() <= 1280 ? 0.5 : 0.3);
    return placement;
}
}

CBioRegRecordSelectDialog::CBioRegRecordSelectDialog(const QPoint& position, CCmnReg* reg, QWidget* parent)
    : CCmnRegRecordSelectDialog(SelectDialogPlacement(position, parent), reg, parent)
    , m_reg(reg)
{
    SetHelpPageName(QStringLiteral("CBioRegRecordSelectDialog.html"));

    m_sexFilterCombo = BioMakeSexFilterComboBox(nullptr, 1, QString(), this);
    SetWhatsThis(m_sexFilterCombo, QStringLiteral("SexSelect"));
    connect(m_sexFilterCombo, QOverload<int>::of(&QComboBox::activated), this,
            &CBioRegRecordSelectDialog::Slot_activated_SexSelect);
    ListLayout()->addWidget(m_sexFilterCombo);

    QList<int> fieldIds;
    QSet<int> columnBreaks;
    if (reg)
    {
        // Each entry of the effective select layout adds its field id in order, and an entry
        // flagged bNewColumn starts a new column of the key-field grid. With no register both
        // lists stay empty and the group holds no editors.
        for (const CCmnRegSelectLayoutItem& entry : reg->FieldsSettings().EffectiveSelectLayout())
        {
            fieldIds.append(entry.nFieldId);
            if (entry.bNewColumn)
                columnBreaks.insert(entry.nFieldId);
        }
    }
    QList<CCmnRegFieldEditCtrls*> keyCtrls;
    CreateFieldEditors(HelpKeysAll, reg, fieldIds, columnBreaks, keyCtrls, this);
    m_sideWidget1 = CmnWrapInGroupBox(CmnMakeFieldGridLayout(this, {}, keyCtrls), tr("Key Fields"), this);

    m_photoWidget = new CCmnPixmapWidget(QSize(30, 10), this);
    m_sideWidget2 = CmnWrapInGroupBox(m_photoWidget, tr("Photo"), this);

    // The hint tells where the fields and the layout of this window are set; while
    // the program has no command for that, there is nothing to tell and no button.
    const CCmnApplicationDescriptor* app = CmnAppDescriptor();
    const QString menu = CmnDocumentSettingsMenuName();
    if (!menu.isEmpty())
    {
        m_moreInfoButtonText = tr("How To Customize This Window");
        m_moreInfoText =
            tr("<p>To add extra fields, choose <b>%1</b> from the <b>%3</b> menu, select the <b>%2</b> tab and then "
               "click the <b>Add</b> button. Be sure to check the 'Show as a Key Field' option for any field you would "
               "like to see displayed in this window.</p>")
                .arg(app->DocumentSettingsName(true).toHtmlEscaped(), tr("User Fields"), menu.toHtmlEscaped())
            + tr("<p>You can also customize the layout of the 'Key Fields' as shown in this window - by choosing the "
                 "order and columns in which they are shown. This is set up using the <b>%1</b> tab in the %2 "
                 "window.</p><p>For further information <a href='%3'>click here</a>.</p>")
                  .arg(tr("Select Window Layout"), app->DocumentSettingsName(false).toHtmlEscaped(),
                       CmnHelpPageUrl(this, QStringLiteral("customization_selectrecordwindow.html")));
    }

    CreateLayout();
}

CBioRegRecordSelectDialogModel* CBioRegRecordSelectDialog::SexModel() const
{
    return static_cast<CBioRegRecordSelectDialogModel*>(Model());
}

bool CBioRegRecordSelectDialog::DataExchange(CCmnDataExchange& context)
{
    if (context.IsLoad())
    {
        // Held above zero while the combo is set from m_sexFilter, so Slot_activated_SexSelect
        // returns at once during the load.
        ++m_nUpdating;
        // The model is made only on the first load, with the filter the caller may have preset;
        // later loads keep the existing model and its filter.
        if (!Model())
            SetModel(new CBioRegRecordSelectDialogModel(m_reg, m_sexFilter));
        const bool fOk = BioDxSexFilterComboBox(context, m_sexFilter, m_sexFilterCombo);
        --m_nUpdating;
        if (!fOk)
            return false;
    }
    return CCmnRegRecordSelectDialog::DataExchange(context);
}

void CBioRegRecordSelectDialog::Slot_activated_SexSelect(int)
{
    // Nothing happens while an update is under way or before the first load has created the model.
    if (m_nUpdating > 0 || !SexModel())
        return;
    ++m_nUpdating;
    const EBioSexFilter filter = BioSexFilterComboBoxValue(m_sexFilterCombo);
    if (filter != SexModel()->SexFilter())
    {
        // The animal chosen stays chosen when the new list holds it.
        const QModelIndex current =
            ListView()->selectionModel() ? ListView()->selectionModel()->currentIndex() : QModelIndex();
        // 0 stands for no current row; the record number is read before the filter changes,
        // because the rows are renumbered once the index is swapped.
        const int recNo = current.isValid() ? RecNoAtRow(current.row()) : 0;
        SexModel()->SetSexFilter(filter);
        // m_sexFilter follows the model, so a later load sets the combo to the filter now shown.
        m_sexFilter = filter;
        SelectRecNo(recNo);
    }
    --m_nUpdating;
}

void CBioRegRecordSelectDialog::CurrentRowChanged(int row)
{
    CCmnRegRecordSelectDialog::CurrentRowChanged(row);
    // Re-reads the model's filter after each row change, so m_sexFilter matches the list being
    // shown.
    if (SexModel())
        m_sexFilter = SexModel()->SexFilter();
}

void CBioRegRecordSelectDialog::ShowKeyFields(int recNo)
{
    // Only a record of the animal type has a photo; with no register, no record at that number or
    // a record of another type, the photo widget is cleared.
    if (auto* animal = dynamic_cast<CBioRegRecord*>(m_reg ? m_reg->GetRecord(recNo) : nullptr))
    {
        // The photo is loaded when its animal becomes current, and a failed load shows its error
        // text in place of a picture.
        animal->Photo().Load();
        m_photoWidget->m_pixmap = animal->Photo().pixmap;
        m_photoWidget->m_errorText = animal->Photo().errorText;
    }
    else
    {
        m_photoWidget->m_pixmap = QPixmap();
        m_photoWidget->m_errorText.clear();
    }
    // Repaints the widget, since its pixmap and error text are fields set directly.
    m_photoWidget->update();
    CCmnRegRecordSelectDialog::ShowKeyFields(recNo);
}
