#pragma once

#include <QColor>

#include "common/forms/boxprops/CmnFormBoxPropColorChoice.h"
#include "common/widgets/CmnAutoOrManualCtrl.h"

class CCmnLabel;
class CCmnColorButton;

// The editor of a box's fill colour: a colour button over the pale colours (with
// "Transparent", so that the usual unfilled box reads as such rather than as a
// custom colour) and a tip that the colour shows only with a fill style.
// "Default" in its popup means the inherited colour (see CCmnFormBoxPropColorChoice).
class CCmnFormBoxPropFillcolorCtrl : public CCmnAutoOrManualCtrl
{
    Q_OBJECT
public:
    explicit CCmnFormBoxPropFillcolorCtrl(QObject* host);

    CCmnAutoOrManualContents CreateContents(const QString& label, int flags, QColor* value,
                                            const QColor& automaticValue);
    void SetWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& keyPrefix) override;
    bool DataExchange(CCmnDataExchange& context) override;

    CCmnColorButton* ColorButton() const { return m_choice.Button(); }
    CCmnLabel* TipLabel() const { return m_tipLabel; }
    QColor* Value() const { return m_choice.Binding().Value(); }
    const QColor& AutomaticValue() const { return m_choice.Binding().AutomaticValue(); }

private:
    CCmnFormBoxPropColorChoice m_choice;
    CCmnLabel* m_tipLabel = nullptr;
};
