#pragma once

#include <QColor>

#include "common/forms/boxprops/CmnFormBoxPropColorChoice.h"
#include "common/widgets/CmnAutoOrManualCtrl.h"

class CCmnColorButton;

// The editor of a box's text colour: one colour button over the named colours.
// "Default" in its popup means the inherited colour (see CCmnFormBoxPropColorChoice).
class CCmnFormBoxPropTextcolorCtrl : public CCmnAutoOrManualCtrl
{
    Q_OBJECT
public:
    explicit CCmnFormBoxPropTextcolorCtrl(QObject* host);

    CCmnAutoOrManualContents CreateContents(const QString& label, int flags, QColor* value,
                                            const QColor& automaticValue);
    void SetWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& keyPrefix) override;
    bool DataExchange(CCmnDataExchange& context) override;

    CCmnColorButton* ColorButton() const { return m_choice.Button(); }
    QColor* Value() const { return m_choice.Binding().Value(); }
    const QColor& AutomaticValue() const { return m_choice.Binding().AutomaticValue(); }

private:
    CCmnFormBoxPropColorChoice m_choice;
};
