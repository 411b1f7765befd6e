#pragma once

#include <QString>

#include "common/register/CmnRegSystemField.h"
#include "common/widgets/CmnNamedItemsListCtrl.h"

class CCmnRegFieldContextCatalogue;

// One entry of the system-fields list: a relation or a detail system field.
struct CCmnRegFieldsSettingsSystemFieldsCtrlElt
{
    bool fIsRelation = false;
    CCmnRegRelationSystemField relationField; // meaningful when fIsRelation
    CCmnRegDetailSystemField detailField;     // meaningful otherwise

    bool operator==(const CCmnRegFieldsSettingsSystemFieldsCtrlElt& other) const
    {
        return fIsRelation == other.fIsRelation && relationField == other.relationField
            && detailField == other.detailField;
    }
    bool operator!=(const CCmnRegFieldsSettingsSystemFieldsCtrlElt& other) const { return !(*this == other); }
};

using CCmnRegFieldsSettingsSystemFieldsList = TCmnNamedItemsSortedList<CCmnRegFieldsSettingsSystemFieldsCtrlElt>;

// The list of the configurable system fields on the "System Fields" tab, under the
// names the register gives them. Only Edit (or a double click) is offered: it opens
// the field configuration dialog with the name fixed, for a relation field without
// a type or edit settings, for a detail field with its type fixed.
class CCmnRegFieldsSettingsSystemFieldsCtrl : public TCmnNamedItemsSortedListCtrl<CCmnRegFieldsSettingsSystemFieldsCtrlElt>
{
public:
    // The catalogue is not owned and must outlive the control.
    CCmnRegFieldsSettingsSystemFieldsCtrl(QObject* host, const CCmnRegFieldContextCatalogue* catalogue,
                                          const QString& recordWord, const QString& recordsWord);

    CCmnGetStringDialog* CreateDialog(CCmnRegFieldsSettingsSystemFieldsCtrlElt* value, QWidget* parent) override;

private:
    const CCmnRegFieldContextCatalogue* m_catalogue;
    QString m_recordWord;
    QString m_recordsWord;
};
