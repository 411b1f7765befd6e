#pragma once

#include <QList>
#include <QPair>

#include "common/widgets/CmnCtrl.h"

class CCmnCheckBox;
class CCmnDataExchange;
class CCmnGroupBox;
class CCmnRegFieldContextCatalogue;
class CCmnRegFieldContexts;

// The "Default Field Usage" box of the field configuration dialog: one check box
// per context the register offers (the boxes of its printed forms), grouped and
// placed as the register's catalogue describes, moving the bits of a field's
// contexts to and from the boxes. Bits of contexts the catalogue does not offer
// are never shown or changed.
class CCmnRegFieldContextsCtrl : public CCmnCtrl
{
    Q_OBJECT
public:
    // The catalogue is not owned and must outlive the control; null offers nothing.
    CCmnRegFieldContextsCtrl(QObject* host, const CCmnRegFieldContextCatalogue* catalogue);

    // Each box gets the key followed by its context's help key.
    void SetWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& key) override;

    // Loads or stores every box; never refuses.
    bool DataExchange(CCmnDataExchange& context, CCmnRegFieldContexts& contexts);

    CCmnGroupBox* GroupBox() const { return m_groupBox; }
    // (position in the catalogue's contexts, its box), in the order they were built.
    const QList<QPair<int, CCmnCheckBox*>>& CheckBoxes() const { return m_checkBoxes; }

private:
    const CCmnRegFieldContextCatalogue* m_catalogue;
    CCmnGroupBox* m_groupBox = nullptr;
    QList<QPair<int, CCmnCheckBox*>> m_checkBoxes;
};
