/*
 * Builds the sorted list of system fields, which offers only Edit. CreateDialog picks the
 * configuration dialog's mode from the kind of element and passes pointers into that element's own
 * conf and contexts. The catalogue and the record words given to the constructor are passed
 * through to every dialog.
 */
#include "common/fieldconfig/CmnRegFieldsSettingsSystemFieldsCtrl.h"

#include <QCoreApplication>

#include "common/fieldconfig/CmnRegFieldConfDialog.h"

namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("CmnRegFieldsSettingsSystemFieldsCtrl", text);
}
}

CCmnRegFieldsSettingsSystemFieldsCtrl::CCmnRegFieldsSettingsSystemFieldsCtrl(
    QObject* host, const CCmnRegFieldContextCatalogue* catalogue, const QString& recordWord,
    const QString& recordsWord)
    : TCmnNamedItemsSortedListCtrl<CCmnRegFieldsSettingsSystemFieldsCtrlElt>(host, Tr("Field"), Tr("Fields"),
                                                                            Tr("Name"), Flag_Edit)
    , m_catalogue(catalogue)
    , m_recordWord(recordWord)
    , m_recordsWord(recordsWord)
{
}

CCmnGetStringDialog* CCmnRegFieldsSettingsSystemFieldsCtrl::CreateDialog(CCmnRegFieldsSettingsSystemFieldsCtrlElt* value,
                                                                       QWidget* parent)
{
    // A relation field opens in Inbuilt mode on relationField; any other field opens in FixedType
    // mode on detailField. Both modes include SystemField.
    if (value->fIsRelation)
        return new CCmnRegFieldConfDialog(CCmnRegFieldConfDialog::Mode_SystemField | CCmnRegFieldConfDialog::Mode_Inbuilt,
                                          &value->relationField.conf, &value->relationField.contexts, m_catalogue,
                                          m_recordWord, m_recordsWord, parent);
    return new CCmnRegFieldConfDialog(CCmnRegFieldConfDialog::Mode_SystemField | CCmnRegFieldConfDialog::Mode_FixedType,
                                      &value->detailField.conf, &value->detailField.contexts, m_catalogue,
                                      m_recordWord, m_recordsWord, parent);
}
