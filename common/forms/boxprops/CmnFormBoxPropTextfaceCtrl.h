#pragma once

#include <QString>

#include "common/forms/boxprops/CmnFormBoxPropCtrlBinding.h"
#include "common/widgets/CmnAutoOrManualCtrl.h"

class CCmnFontCtrl;

// The editor of the face and style of a box's font, kept as a font text.
class CCmnFormBoxPropTextfaceCtrl : public CCmnAutoOrManualCtrl
{
    Q_OBJECT
public:
    explicit CCmnFormBoxPropTextfaceCtrl(QObject* host);

    CCmnAutoOrManualContents CreateContents(const QString& label, int flags, QString* value,
                                            const QString& automaticValue);
    void SetWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& keyPrefix) override;
    bool DataExchange(CCmnDataExchange& context) override;

    CCmnFontCtrl* FontCtrl() const { return m_fontCtrl; }
    QString* Value() const { return m_binding.Value(); }
    const QString& AutomaticValue() const { return m_binding.AutomaticValue(); }

private:
    TCmnFormBoxPropCtrlBinding<QString> m_binding;
    CCmnFontCtrl* m_fontCtrl = nullptr;
    // The font text of the last load and what the choosers then gave back: a
    // value the user did not change is saved as it was loaded, so that a face
    // this computer lacks (shown as the nearest one) is not replaced by it.
    QString m_loadedText;
    QString m_shownAfterLoad;
};
