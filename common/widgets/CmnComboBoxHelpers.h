#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

#include "common/widgets/CmnLineEdit.h"

class CCmnComboBox;
class QBoxLayout;
class QComboBox;
class QFont;
class QObject;
class QWidget;

// The read-only edit line of a combo box that may show a text none of its items
// has; a mouse press opens the box's popup.
class CCmnComboBoxReadOnlyLineEdit : public CCmnLineEdit
{
    Q_OBJECT
public:
    explicit CCmnComboBoxReadOnlyLineEdit(QComboBox* combo);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QComboBox* m_combo;
};

// The box of an enumeration: for each value whose text is not empty, an item
// showing the prefix and the text, with the value as its data; the popup shows at
// most 20 items at once.
CCmnComboBox* CmnMakeEnumComboBox(const QList<int>& values, const QString& prefix, QWidget* parent,
                                  const std::function<QString(int)>& text);
// The values given, else all from 0 to count - 1, in that order.
template <typename E>
QList<int> CmnEnumComboValues(const QList<E>* values, int count)
{
    QList<int> all;
    if (values)
    {
        for (const E value : *values)
            all.append(int(value));
    }
    else
    {
        for (int i = 0; i < count; ++i)
            all.append(i);
    }
    return all;
}
// The current item's value held between 0 and highest, so that a stray item data
// never becomes a value the enumeration does not have; 0 without a box or a
// current item.
int CmnEnumComboBoxValue(QComboBox* combo, int highest);
// Makes the item at the index current; an index the box does not have changes nothing.
void CmnSetEnumComboBoxIndex(QComboBox* combo, int index);

// Makes the box editable with a CCmnComboBoxReadOnlyLineEdit.
void CmnSetComboBoxReadOnlyEdit(QComboBox* combo);
// Removes the items one by one from the last to the first.
void CmnClearComboBox(QComboBox* combo);
void CmnAddComboItems(QComboBox* combo, const QStringList& texts);

// The styles of the font's family, lightest first and upright before slanted; the preferred
// style is selected when listed (exact text), else the text the box showed
// before, else the first.
void CmnFillFontStyleCombo(QComboBox* combo, const QFont& font, const QString& preferredStyle);
// The standard sizes, editable, for a smoothly scalable family and style, else
// the family's smooth sizes, not editable; selected as CmnSetComboSizeItems does.
void CmnFillFontSizeCombo(QComboBox* combo, const QFont& font, int preferredSize);
// The sizes as decimal texts, with the box's signals blocked; selects the
// preferred size when above 0 and listed (an editable box shows an unlisted one as
// its text, with no item chosen), else the text the box showed before, else the
// item a third of the way down. An editable box neither completes nor adds what is
// typed into it.
void CmnSetComboSizeItems(QComboBox* combo, const QList<int>& sizes, bool fEditable, int preferredSize);
// The same operations under the names the font control uses.
inline void CmnFillFontStyles(QComboBox* combo, const QFont& font, const QString& style)
{
    CmnFillFontStyleCombo(combo, font, style);
}
inline void CmnFillFontSizes(QComboBox* combo, const QFont& font, int size)
{
    CmnFillFontSizeCombo(combo, font, size);
}
inline void CmnFillSizeCombo(QComboBox* combo, const QList<int>& sizes, bool fEditable, int size)
{
    CmnSetComboSizeItems(combo, sizes, fEditable, size);
}

// A disabled "--" item.
void CmnAddComboSeparator(QComboBox* combo);
// With a QStandardItemModel: the item can be neither selected nor chosen and is
// drawn in the disabled text colour. Any other model is left alone.
void CmnDisableComboItem(QComboBox* combo, int index);

// A combo array: a row of combo boxes that together edit the bits of one unsigned
// value, each box deciding the bits of its mask.
struct CCmnComboArrayItem
{
    QString text;
    unsigned value = 0;
};

struct CCmnComboArraySpec
{
    QList<CCmnComboArrayItem> items;
    unsigned mask = 0;
};

// One new box per spec (no parent, adjusting to its contents), added to the
// layout when one is given.
void CmnCreateComboArray(QVector<CCmnComboBox*>& boxes, const QList<CCmnComboArraySpec>& specs, QBoxLayout* layout);
// Box i gets the items of spec i with their values as item data; item 0 current.
void CmnFillComboArray(const QVector<CCmnComboBox*>& boxes, const QList<CCmnComboArraySpec>& specs);
void CmnClearComboArray(const QVector<CCmnComboBox*>& boxes);
void CmnEnableComboArray(const QVector<CCmnComboBox*>& boxes, bool fEnabled);
// Connects every box's activated(int) to the receiver's slot (a SLOT() signature).
void CmnConnectComboArray(const QVector<CCmnComboBox*>& boxes, QObject* receiver, const char* member);
// The OR of the current items' values.
unsigned CmnComboArrayValue(const QVector<CCmnComboBox*>& boxes);
// In box i, the first item whose value equals value & mask i; item 0 when none.
void CmnSetComboArrayValue(const QVector<CCmnComboBox*>& boxes, const QList<CCmnComboArraySpec>& specs,
                           unsigned value);
