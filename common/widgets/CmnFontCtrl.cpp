/*
 * Edits a font given as text through up to three drop-downs, for face, size and style, each made
 * only when its flag is set. SetFontText parses the text, fills the face, then fills the sizes and
 * styles that face offers; GetFontText builds a description from them again. All filling runs
 * under a slot blocker, so only a user's change reaches SignalFontChanged. A face change refills
 * the other two boxes and reports once.
 */
#include "common/widgets/CmnFontCtrl.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QTimer>

#include "common/text/CmnTypedNumber.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnComboBoxHelpers.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnFontComboBox.h"
#include "common/widgets/CmnFontDescription.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnLayout.h"
#include "common/widgets/CmnTabOrDialogOrPanelOrPageMixin.h"

namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("CmnFontCtrl", text);
}
}

CCmnFontCtrl::CCmnFontCtrl(QObject* host, int flags, const QString& subject)
    : CCmnCtrl(host)
    , m_nFlags(flags)
{
    // A combo whose flag is not set is never made, and every later method checks for it before
    // use.
    if (flags & Flag_Face)
    {
        m_faceCombo = new CCmnFontComboBox;
        if (!subject.isEmpty())
            m_faceCombo->setToolTip(Tr("The %1 face").arg(subject));
        connect(m_faceCombo, &QFontComboBox::currentFontChanged, this, &CCmnFontCtrl::Slot_currentFontChanged);
    }
    if (flags & Flag_Size)
    {
        m_sizeCombo = new CCmnComboBox;
        // The unit label is made only together with the size box and is laid out right after it.
        m_sizeUnitLabel = new CCmnLabel(Tr(" pt "));
        if (!subject.isEmpty())
            m_sizeCombo->setToolTip(Tr("The %1 size (pts)").arg(subject));
        connect(m_sizeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &CCmnFontCtrl::Slot_currentIndexChanged_Size);
    }
    if (flags & Flag_Style)
    {
        m_styleCombo = new CCmnComboBox;
        if (!subject.isEmpty())
            m_styleCombo->setToolTip(Tr("The %1 style").arg(subject));
        connect(m_styleCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &CCmnFontCtrl::Slot_currentIndexChanged_Style);
    }

    int boxFlags = CmnBox_Horizontal;
    if (!(flags & Flag_NoStretch))
        boxFlags |= CmnBox_Stretch;
    if (flags & Flag_NoMargins)
        boxFlags |= CmnBox_NoMargins;
    QBoxLayout* layout = nullptr;
    if (flags & Flag_TwoRows)
    {
        QBoxLayout* sizeRow = CmnMakeBoxLayout(boxFlags, m_sizeCombo, m_sizeUnitLabel, m_styleCombo);
        // The style names are the long ones: the style takes what the line has beyond
        // the size, rather than the " pt " between them.
        if (m_styleCombo)
            sizeRow->setStretchFactor(m_styleCombo, 1);
        // The face gets a line of its own, above the line holding size and style.
        layout = CmnMakeBoxLayout(CmnBox_Vertical | CmnBox_NoMargins, CmnMakeBoxLayout(boxFlags, m_faceCombo), sizeRow);
    }
    else
        layout = CmnMakeBoxLayout(boxFlags, m_faceCombo, m_sizeCombo, m_sizeUnitLabel, m_styleCombo);
    SetLayout(layout);
}

void CCmnFontCtrl::SetWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& key)
{
    if (!page)
        return;
    if (m_faceCombo)
        page->SetWhatsThis(m_faceCombo, key);
    if (m_sizeCombo)
        page->SetWhatsThis(m_sizeCombo, key);
    if (m_styleCombo)
        page->SetWhatsThis(m_styleCombo, key);
}

bool CCmnFontCtrl::DataExchange(CCmnDataExchange& context, QString& fontText)
{
    // The direction comes from the context; the exchange itself never reports a failure.
    if (context.IsSave())
        GetFontText(&fontText);
    else
        SetFontText(fontText);
    return true;
}

void CCmnFontCtrl::GetFontText(QString* fontText) const
{
    if (!fontText)
        return;
    CCmnFontDescription description;
    description.face = m_faceCombo ? m_faceCombo->currentFont().family() : QString();
    int size = 0;
    // A size that is not a whole number, or is out of range, is saved as 0.
    description.size = TypedSize(&size) ? size : 0;
    description.style = m_styleCombo ? StyleOf(m_styleCombo) : QString();
    *fontText = description.ToText();
}

void CCmnFontCtrl::FillStyles(const QFont& font, const QString& style, bool fUnset)
{
    CmnFillFontStyles(m_styleCombo, font, style);
    // A font text without a style leaves it to the face and to the text's own bold
    // and italic marks; the first item keeps it so, unless the user picks a style.
    m_styleCombo->insertItem(0, Tr("Default"), QString());
    // The "Default" item carries an empty style. It is chosen when the font text named no style,
    // or when the face offers no styles of its own.
    if (fUnset || m_styleCombo->count() == 1)
        m_styleCombo->setCurrentIndex(0);
}

QString CCmnFontCtrl::StyleOf(const QComboBox* combo)
{
    const QVariant data = combo->currentData();
    // Items without data give their shown text.
    return data.isValid() ? data.toString() : combo->currentText();
}

void CCmnFontCtrl::SetFontText(const QString& fontText)
{
    // The style is read from the raw text before CmnFontFromText fills in effective values, so a
    // text with no style still selects "Default".
    const bool fUnsetStyle = CCmnFontDescription(fontText).style.isEmpty();
    CCmnFontDescription effective;
    QFont font = CmnFontFromText(fontText, &effective);
    // A face that is not installed shows as the font the toolkit draws instead.
    font.setFamily(QFontInfo(font).family());
    // The blocker keeps the fills below from reaching the slots, so setting a text emits no
    // SignalFontChanged.
    CCmnSlotBlocker blocker(this);
    if (m_faceCombo)
        m_faceCombo->setCurrentFont(font);
    // Sizes and styles follow the face the combo really shows, which may differ from the font
    // asked for.
    const QFont shown = m_faceCombo ? m_faceCombo->currentFont() : font;
    if (m_sizeCombo)
        FillSizes(shown, effective.size);
    if (m_styleCombo)
        FillStyles(shown, effective.style, fUnsetStyle);
}

bool CCmnFontCtrl::TypedSize(int* size) const
{
    if (!m_sizeCombo)
        return false;
    // The text is read as a whole number in the box's own locale. *size is left unchanged when the
    // reading fails or falls outside SmallestSize to LargestSize.
    const CCmnTypedNumber typed = CCmnTypedNumber::ReadWhole(m_sizeCombo->currentText(), m_sizeCombo->locale());
    if (!typed.Within(SmallestSize, LargestSize))
        return false;
    *size = int(typed.Whole());
    return true;
}

void CCmnFontCtrl::FillSizes(const QFont& font, int size)
{
    // Without a face box there is no face to ask, so the standard sizes are offered.
    if (m_faceCombo)
        CmnFillFontSizes(m_sizeCombo, font, size);
    else
        CmnFillSizeCombo(m_sizeCombo, QFontDatabase::standardSizes(), true, size);
    // A combo has a line edit only when it is editable. FillSizes runs on every refill, and
    // UniqueConnection keeps the Return slot from being connected more than once.
    if (QLineEdit* edit = m_sizeCombo->lineEdit())
        connect(edit, &QLineEdit::returnPressed, this, &CCmnFontCtrl::Slot_returnPressed_Size, Qt::UniqueConnection);
}

void CCmnFontCtrl::Slot_currentFontChanged(const QFont& font)
{
    if (SlotsBlocked())
        return;
    {
        CCmnSlotBlocker blocker(this);
        if (m_styleCombo)
        {
            // The chosen style carries over to the new face; an empty one, meaning the Default
            // item, stays Default.
            const QString style = StyleOf(m_styleCombo);
            FillStyles(font, style, style.isEmpty());
        }
        int size = 0;
        // A valid typed size is kept; otherwise 0 is passed on.
        if (m_sizeCombo)
            FillSizes(font, TypedSize(&size) ? size : 0);
    }
    // The refills' index changes are swallowed by the blocker, which ends at the closing brace, so
    // one face change gives exactly one SignalFontChanged.
    emit SignalFontChanged();
}

void CCmnFontCtrl::Slot_currentIndexChanged_Size(int)
{
    // A size change is reported only when the user makes it, not during a refill.
    if (!SlotsBlocked())
        emit SignalFontChanged();
}

void CCmnFontCtrl::Slot_returnPressed_Size()
{
    // The box hands one Return to its line edit twice: it is reported once.
    if (SlotsBlocked() || m_fReturnReported)
        return;
    // The flag is cleared on the next turn of the event loop, after the second delivery of the
    // same Return has been ignored.
    m_fReturnReported = true;
    QTimer::singleShot(0, this, [this] { m_fReturnReported = false; });
    emit SignalSizeEntered();
}

void CCmnFontCtrl::Slot_currentIndexChanged_Style(int)
{
    // A style change is reported only when the user makes it, not during a refill.
    if (!SlotsBlocked())
        emit SignalFontChanged();
}
