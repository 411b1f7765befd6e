/*
 * Builds and drives the editor of a box's font face and style. CreateContents binds the value and
 * wraps a font control limited to face and style. DataExchange moves the font text between the
 * bound value and that control, then lets the base exchange. A load records the bound text and
 * what the control then reports; a save writes the loaded text back unchanged if the control still
 * reports that same text.
 */
#include "common/forms/boxprops/CmnFormBoxPropTextfaceCtrl.h"

#include "common/widgets/CmnFontCtrl.h"

CCmnFormBoxPropTextfaceCtrl::CCmnFormBoxPropTextfaceCtrl(QObject* host)
    : CCmnAutoOrManualCtrl(host)
{
}

CCmnAutoOrManualContents CCmnFormBoxPropTextfaceCtrl::CreateContents(const QString& label, int flags, QString* value,
                                                                     const QString& automaticValue)
{
    m_binding.Bind(value, automaticValue);
    m_fontCtrl = new CCmnFontCtrl(Host(),
                                  CCmnFontCtrl::Flag_Face | CCmnFontCtrl::Flag_Style | CCmnFontCtrl::Flag_NoStretch
                                      | CCmnFontCtrl::Flag_NoMargins,
                                  tr("font"));
    return CCmnAutoOrManualCtrl::CreateContents(label, flags, {}, {CmnFormBoxPropGridItem(m_fontCtrl->Layout(), 0, 0)});
}

void CCmnFormBoxPropTextfaceCtrl::SetWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& keyPrefix)
{
    CCmnAutoOrManualCtrl::SetWhatsThis(page, keyPrefix);
    if (m_fontCtrl)
        m_fontCtrl->SetWhatsThis(page, keyPrefix + QStringLiteral("TextFace"));
}

bool CCmnFormBoxPropTextfaceCtrl::DataExchange(CCmnDataExchange& context)
{
    // There is nothing to exchange until CreateContents has made the font control.
    if (!m_fontCtrl)
        return false;
    QString& source = m_binding.Source(context, *this);
    if (context.IsLoad())
    {
        // The control gets a copy, so loading it cannot change the bound value itself.
        QString fontText = source;
        m_fontCtrl->DataExchange(context, fontText);
        m_loadedText = source;
        // This records what the control gives back right after the load, so a later save can tell
        // whether the user changed anything.
        m_fontCtrl->GetFontText(&m_shownAfterLoad);
    }
    else
    {
        QString fontText;
        m_fontCtrl->DataExchange(context, fontText);
        // If the control still gives the text it showed after the load, the loaded text is kept,
        // even where the control showed a different face.
        source = fontText == m_shownAfterLoad ? m_loadedText : fontText;
    }
    return CCmnAutoOrManualCtrl::DataExchange(context);
}
