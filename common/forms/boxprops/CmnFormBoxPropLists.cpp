/*
 * Supplies the combo boxes for the enum-valued box properties: corner roundness, horizontal and
 * vertical text alignment, photo mode and photo alignment. Each list has a function that maps a
 * value to its translated name. It also has a maker that builds the combo over a fixed count of
 * values, a getter given the list's highest value, an index setter, and an exchange function. The
 * anonymous helpers hold what the lists share: the translation context, the text for values out of
 * range, combo construction, and item-data exchange.
 */
#include "common/forms/boxprops/CmnFormBoxPropLists.h"

#include <QCoreApplication>

#include "common/text/CmnString.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnComboBoxHelpers.h"
#include "common/widgets/CmnDx.h"

namespace
{
QString Tr(const char* text)
{
    // Translates in the same context that QT_TRANSLATE_NOOP marks the texts with below, so the
    // marked strings are looked up where they were extracted.
    return QCoreApplication::translate("CmnFormBoxPropLists", text);
}

QString Unknown()
{
    // Returned for any value outside a list, so a bad stored value shows as this marker instead of
    // indexing past the texts.
    return QStringLiteral("??");
}

// The text of a value of a list of the given texts.
QString ListText(int value, std::initializer_list<const char*> texts)
{
    // With four texts, 4 and -1 both give the marker, while 3 gives the fourth text.
    if (value < 0 || value >= int(texts.size()))
        return Unknown();
    // The texts are only marked for extraction where they are listed; the translation happens
    // here, on each call.
    return Tr(*(texts.begin() + value));
}

CCmnComboBox* MakeCombo(const QList<int>* values, int count, const QString& prefix, QWidget* parent,
                        QString (*text)(int))
{
    // Each maker passes its list's size as count, which is one more than the highest value its
    // getter is given: roundness passes 4 here and 3 to the getter.
    return CmnMakeEnumComboBox(CmnEnumComboValues(values, count), prefix, parent, text);
}

bool DxCombo(CCmnDataExchange& context, int& value, QComboBox* combo, const QString& label)
{
    // Every list exchanges in CmnDx_ItemData mode, so a value is matched against each item's data
    // and not against its row.
    return CmnDxComboBox(context, value, combo, CmnDx_ItemData, label);
}
} // namespace

// ---- Corner roundness ------------------------------------------------------------------

QString CmnBorderRoundnessText(int value)
{
    // The position of each text is the stored roundness, which matches the cases 0 to 3 in
    // CornerRadius.
    return ListText(value, {QT_TRANSLATE_NOOP("CmnFormBoxPropLists", "Square Corners"),
                            QT_TRANSLATE_NOOP("CmnFormBoxPropLists", "Rounded Corners (Small)"),
                            QT_TRANSLATE_NOOP("CmnFormBoxPropLists", "Rounded Corners (Medium)"),
                            QT_TRANSLATE_NOOP("CmnFormBoxPropLists", "Rounded Corners (Large)")});
}

CCmnComboBox* CmnMakeBorderRoundnessComboBox(const QList<int>* values, const QString& prefix, QWidget* parent)
{
    // Four entries, for values 0 to 3.
    return MakeCombo(values, 4, prefix, parent, &CmnBorderRoundnessText);
}

int CmnBorderRoundnessComboBoxValue(QComboBox* combo)
{
    // 3 is the highest roundness, the last of the four entries.
    return CmnEnumComboBoxValue(combo, 3);
}

void CmnSetBorderRoundnessComboBoxIndex(QComboBox* combo, int index)
{
    CmnSetEnumComboBoxIndex(combo, index);
}

bool CmnDxBorderRoundnessComboBox(CCmnDataExchange& context, int& value, QComboBox* combo, const QString& label)
{
    return DxCombo(context, value, combo, label);
}

// ---- Horizontal text alignment -----------------------------------------------------------

QString CmnTextAlignHorzText(int value)
{
    // "Centered" in every locale: this label does not follow the user's spelling.
    return ListText(value, {QT_TRANSLATE_NOOP("CmnFormBoxPropLists", "Centered"),
                            QT_TRANSLATE_NOOP("CmnFormBoxPropLists", "Left")});
}

CCmnComboBox* CmnMakeTextAlignHorzComboBox(const QList<int>* values, const QString& prefix, QWidget* parent)
{
    // Two entries: value 0 is centred and value 1 is left.
    return MakeCombo(values, 2, prefix, parent, &CmnTextAlignHorzText);
}

int CmnTextAlignHorzComboBoxValue(QComboBox* combo)
{
    // 1 is the highest value of the two-entry list.
    return CmnEnumComboBoxValue(combo, 1);
}

void CmnSetTextAlignHorzComboBoxIndex(QComboBox* combo, int index)
{
    CmnSetEnumComboBoxIndex(combo, index);
}

bool CmnDxTextAlignHorzComboBox(CCmnDataExchange& context, int& value, QComboBox* combo, const QString& label)
{
    return DxCombo(context, value, combo, label);
}

// ---- Vertical text alignment ---------------------------------------------------------------

QString CmnTextAlignVertText(int value)
{
    // Middle comes first as value 0, ahead of top at 1 and bottom at 2.
    return ListText(value, {QT_TRANSLATE_NOOP("CmnFormBoxPropLists", "Middle"),
                            QT_TRANSLATE_NOOP("CmnFormBoxPropLists", "Top"),
                            QT_TRANSLATE_NOOP("CmnFormBoxPropLists", "Bottom")});
}

CCmnComboBox* CmnMakeTextAlignVertComboBox(const QList<int>* values, const QString& prefix, QWidget* parent)
{
    // Three entries, so the getter below is given 2.
    return MakeCombo(values, 3, prefix, parent, &CmnTextAlignVertText);
}

int CmnTextAlignVertComboBoxValue(QComboBox* combo)
{
    return CmnEnumComboBoxValue(combo, 2);
}

void CmnSetTextAlignVertComboBoxIndex(QComboBox* combo, int index)
{
    CmnSetEnumComboBoxIndex(combo, index);
}

bool CmnDxTextAlignVertComboBox(CCmnDataExchange& context, int& value, QComboBox* combo, const QString& label)
{
    return DxCombo(context, value, combo, label);
}

// ---- Photo mode ------------------------------------------------------------------------------

QString CmnPicposModeText(int value)
{
    // The order is the stored value: 0 is no photo and 3 is a bleed photo.
    return ListText(value, {QT_TRANSLATE_NOOP("CmnFormBoxPropLists", "No Photo"),
                            QT_TRANSLATE_NOOP("CmnFormBoxPropLists", "Normal Photo"),
                            QT_TRANSLATE_NOOP("CmnFormBoxPropLists", "Stretch Photo"),
                            QT_TRANSLATE_NOOP("CmnFormBoxPropLists", "Bleed Photo")});
}

CCmnComboBox* CmnMakePicposModeComboBox(const QList<int>* values, const QString& prefix, QWidget* parent)
{
    // Four entries, for values 0 to 3.
    return MakeCombo(values, 4, prefix, parent, &CmnPicposModeText);
}

int CmnPicposModeComboBoxValue(QComboBox* combo)
{
    return CmnEnumComboBoxValue(combo, 3);
}

void CmnSetPicposModeComboBoxIndex(QComboBox* combo, int index)
{
    CmnSetEnumComboBoxIndex(combo, index);
}

bool CmnDxPicposModeComboBox(CCmnDataExchange& context, int& value, QComboBox* combo, const QString& label)
{
    return DxCombo(context, value, combo, label);
}

// ---- Photo alignment ---------------------------------------------------------------------------

QString CmnPicposAlignText(int value)
{
    // Value 0 is built at run time from CmnCenterWord, so it never reaches the list below. The
    // unused first entry only holds the other texts at values 1 to 4, for example 2 gives "Photo
    // To Right".
    if (value == 0)
        return Tr("%1 Photo").arg(CmnCenterWord());
    return ListText(value, {"", QT_TRANSLATE_NOOP("CmnFormBoxPropLists", "Photo To Left"),
                            QT_TRANSLATE_NOOP("CmnFormBoxPropLists", "Photo To Right"),
                            QT_TRANSLATE_NOOP("CmnFormBoxPropLists", "Photo At Top"),
                            QT_TRANSLATE_NOOP("CmnFormBoxPropLists", "Photo At Bottom")});
}

CCmnComboBox* CmnMakePicposAlignComboBox(const QList<int>* values, const QString& prefix, QWidget* parent)
{
    // Five entries, for values 0 to 4, with 4 the highest value the getter is given.
    return MakeCombo(values, 5, prefix, parent, &CmnPicposAlignText);
}

int CmnPicposAlignComboBoxValue(QComboBox* combo)
{
    // 4, the value of "Photo At Bottom", is the highest of the five.
    return CmnEnumComboBoxValue(combo, 4);
}

void CmnSetPicposAlignComboBoxIndex(QComboBox* combo, int index)
{
    CmnSetEnumComboBoxIndex(combo, index);
}

bool CmnDxPicposAlignComboBox(CCmnDataExchange& context, int& value, QComboBox* combo, const QString& label)
{
    return DxCombo(context, value, combo, label);
}
