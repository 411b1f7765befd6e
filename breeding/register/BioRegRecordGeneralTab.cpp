/*
 * Builds and fills the first tab of the animal record dialog, which edits the Name and the sex of
 * the working record ahead of the layout's configured fields. CreateContents makes the two inbuilt
 * editors and puts them, with the editors of the given field ids, into one field grid.
 * DataExchange then moves the Name and the sex between those editors and the record before the
 * base class exchanges the configured fields.
 */
#include "breeding/register/BioRegRecordGeneralTab.h"

#include <QBoxLayout>

#include "breeding/register/BioEnumComboBoxes.h"
#include "breeding/register/BioRegRecord.h"
#include "breeding/register/BioTerminology.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnDx.h"
#include "common/widgets/CmnFieldGridLayout.h"
#include "common/widgets/CmnGridLayoutEx.h"
#include "common/widgets/CmnLineEdit.h"

CBioRegRecordGeneralTab::CBioRegRecordGeneralTab(CCmnReg* reg, const QList<int>& fieldIds,
                                                 const QSet<int>& columnBreaks, const int* recNo,
                                                 CBioRegRecord* record, QWidget* parent)
    : CCmnRegRecordEditableFieldsTab(reg, fieldIds, columnBreaks, recNo, record, parent)
    , m_animal(record)
{
    SetHelpPageName(QStringLiteral("CBioRegRecordGeneralTab.html"));
}

void CBioRegRecordGeneralTab::CreateContents()
{
    m_nameEdit = new CCmnLineEdit(this);
    m_nameCtrls.lineEdit = m_nameEdit;
    m_nameCtrls.labelText = BioTermText(BioTerm_Name, 0);
    m_nameCtrls.fHasLabel = true;
    // The help key uses the generic word, so it stays the same whichever terminology set is in
    // force.
    m_nameCtrls.whatsThisKey = BioTermText(BioTerm_Name, BioTermFlag_Generic);
    SetInitialFocusWidget(m_nameEdit);

    m_sexCombo = BioMakeSexComboBox(nullptr, 0x08, QString(), this);
    m_sexCtrls.comboBox = m_sexCombo;
    m_sexCtrls.labelText = BioTermText(BioTerm_Sex, 0);
    m_sexCtrls.fHasLabel = true;
    m_sexCtrls.whatsThisKey = BioTermText(BioTerm_Sex, BioTermFlag_Generic);

    CreateFieldEditors(HelpKeysAll, m_reg, m_fieldIds, m_columnBreaks, m_editCtrls, this);
    // The sex row leads the column items and the configured field editors follow it, so the sex
    // sits on the first row of the columns while the Name spans the top.
    QList<CCmnRegFieldEditCtrls*> columnItems{&m_sexCtrls};
    columnItems += m_editCtrls;
    AddFieldGrid(CmnMakeFieldGridLayout(this, {&m_nameCtrls}, columnItems));
    FinishContents();
}

bool CBioRegRecordGeneralTab::DataExchange(CCmnDataExchange& context)
{
    QString name = m_animal->Name();
    // Select-all is added only on the tab's first load, so the Name is highlighted when the dialog
    // opens but not on later loads.
    const int nameFlags = CmnDx_Required | CmnDx_Trim | (IsFirstLoad(context) ? CmnDx_SelectAll : 0);
    if (!CmnDxLineEdit(context, name, m_nameEdit, nameFlags, BioTermText(BioTerm_Name, 0)))
        return false;
    if (context.IsSave())
        m_animal->SetName(name);

    EBioSex sex = EBioSex(m_animal->Sex());
    if (!BioDxSexComboBox(context, sex, m_sexCombo))
        return false;
    if (context.IsLoad())
        m_sexCombo->setEnabled(m_fSexEditable);
    else
    {
        m_animal->SetSex(sex);
        // A sex not set is still stored; the question is skipped when the context asks for no
        // checks, and a refusal stops the save here.
        if (sex == BioSex_NotSet && !context.NoChecks())
        {
            const QString animal = BioTermText(BioTerm_Animal, BioTermFlag_Lower);
            const QString text =
                tr("You have not set the sex of this %1. It is strongly recommended that you should set the sex if "
                   "you know it, e.g. so that this %1 will appear correctly in %2/%3 selection lists.")
                    .arg(animal, BioTermText(BioTerm_Sire, BioTermFlag_Lower),
                         BioTermText(BioTerm_Dam, BioTermFlag_Lower));
            // The message is escaped because it carries the set's words, which in a custom set are
            // the user's own text.
            if (!CCmnDataExchange::AskContinue(context, text.toHtmlEscaped(), QString(), QString(), QString(),
                                               m_sexCombo))
                return false;
        }
    }
    // The configured fields are exchanged only after the Name and the sex succeed; a false from
    // either returns before the base runs.
    return CCmnRegRecordEditableFieldsTab::DataExchange(context);
}
