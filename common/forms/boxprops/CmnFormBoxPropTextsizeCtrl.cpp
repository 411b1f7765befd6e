/*
 * Edits the font-size property as an automatic-or-custom control. CreateContents binds the panel's
 * value string and its automatic value, then builds a font control that shows the size. On a save,
 * DataExchange first checks the typed size, and then either loads the bound font text into the
 * font control or writes the control's text back. On a load it keeps both the text it loaded and
 * the text the control then shows, so that saving with nothing changed writes back the loaded text
 * in its own form.
 */
#include "common/forms/boxprops/CmnFormBoxPropTextsizeCtrl.h"

#include <QComboBox>
#include <QLineEdit>

#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnFontCtrl.h"
#include "common/widgets/CmnFontDescription.h"

CCmnFormBoxPropTextsizeCtrl::CCmnFormBoxPropTextsizeCtrl(QObject* host)
    : CCmnAutoOrManualCtrl(host)
{
}

CCmnAutoOrManualContents CCmnFormBoxPropTextsizeCtrl::CreateContents(const QString& label, int flags, QString* value,
                                                                     const QString& automaticValue)
{
    m_binding.Bind(value, automaticValue);
    m_fontCtrl = new CCmnFontCtrl(
        Host(), CCmnFontCtrl::Flag_Size | CCmnFontCtrl::Flag_NoStretch | CCmnFontCtrl::Flag_NoMargins, tr("font"));
    return CCmnAutoOrManualCtrl::CreateContents(label, flags, {}, {CmnFormBoxPropGridItem(m_fontCtrl->Layout(), 0, 0)});
}

void CCmnFormBoxPropTextsizeCtrl::SetWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& keyPrefix)
{
    CCmnAutoOrManualCtrl::SetWhatsThis(page, keyPrefix);
    // m_fontCtrl stays null until CreateContents runs, so help for the size box is only set once
    // the contents exist.
    if (m_fontCtrl)
        m_fontCtrl->SetWhatsThis(page, keyPrefix + QStringLiteral("TextSize"));
}

bool CCmnFormBoxPropTextsizeCtrl::DataExchange(CCmnDataExchange& context)
{
    // Without CreateContents there is no font control to exchange with, and the exchange fails.
    if (!m_fontCtrl)
        return false;
    QComboBox* sizeCombo = m_fontCtrl->SizeCombo();
    // What the user typed is checked when the page saves; the automatic size
    // shown greyed is not theirs, and a switch to automatic only keeps the text.
    if (context.IsSave() && !(IsChoiceLive() && IsAutomatic()) && !IsSwitching() && !context.NoChecks())
    {
        int size = 0;
        // TypedSize fails when the typed text is not a whole size from 1 to LargestSize; the
        // message states that same range.
        if (!m_fontCtrl->TypedSize(&size))
        {
            const QString message =
                tr("The font size must be a whole number of points from 1 to %1.").arg(CCmnFontCtrl::LargestSize);
            // An editable combo has a line edit, and failing on it points the refusal at the typed
            // text; a combo without one is failed as a whole.
            if (QLineEdit* edit = sizeCombo->lineEdit())
                return CCmnDataExchange::FailLineEdit(context, message, QString(), QString(), QString(), edit);
            return CCmnDataExchange::Fail(context, message, QString(), QString(), QString(), sizeCombo);
        }
    }
    QString& source = m_binding.Source(context, *this);
    if (context.IsLoad())
    {
        // The control exchanges a copy, so the bound value is not rewritten by the load itself.
        QString fontText = source;
        m_fontCtrl->DataExchange(context, fontText);
        // The choosers select a listed size only; a size typed earlier (23 pt)
        // is shown as it is rather than as the size shown before.
        const int size = CCmnFontDescription(source).size;
        // Only a positive size is put back, and only when the combo is editable and shows another
        // number: a font text holding 23 shows "23" even when the list lacks it.
        if (size > 0 && sizeCombo->isEditable() && sizeCombo->currentText() != QString::number(size))
            sizeCombo->setEditText(QString::number(size));
        // The loaded text and the text shown after the load form the pair the save branch
        // compares.
        m_loadedText = source;
        m_fontCtrl->GetFontText(&m_shownAfterLoad);
    }
    else
    {
        QString fontText;
        m_fontCtrl->DataExchange(context, fontText);
        // When the control's text still equals what it showed after the load, the user changed
        // nothing, and the loaded text is stored as it came rather than in the control's rewritten
        // form.
        source = fontText == m_shownAfterLoad ? m_loadedText : fontText;
    }
    // The base exchange runs after the value has been moved, and its result becomes this method's
    // result.
    return CCmnAutoOrManualCtrl::DataExchange(context);
}
