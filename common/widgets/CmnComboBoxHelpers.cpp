/*
 * Free helpers around QComboBox: enumeration boxes, font style and size lists, disabled items, and
 * combo arrays whose boxes OR their item data into one unsigned value. An array is made by
 * CmnCreateComboArray and filled by CmnFillComboArray with the same spec list, then read with
 * CmnComboArrayValue and set with CmnSetComboArrayValue. Boxes and specs are paired by index. The
 * read-only line edit keeps its combo box and opens the box's popup on a press.
 */
#include "common/widgets/CmnComboBoxHelpers.h"

#include <algorithm>

#include <QApplication>
#include <QBoxLayout>
#include <QFontDatabase>
#include <QIcon>
#include <QStandardItemModel>

#include "common/widgets/CmnComboBox.h"

CCmnComboBoxReadOnlyLineEdit::CCmnComboBoxReadOnlyLineEdit(QComboBox* combo)
    : CCmnLineEdit(combo)
    , m_combo(combo)
{
}

// The press is not passed to the base class, so it neither places a cursor nor selects text.
void CCmnComboBoxReadOnlyLineEdit::mousePressEvent(QMouseEvent*)
{
    if (m_combo)
        m_combo->showPopup();
}

CCmnComboBox* CmnMakeEnumComboBox(const QList<int>& values, const QString& prefix, QWidget* parent,
                                  const std::function<QString(int)>& text)
{
    auto* combo = new CCmnComboBox(parent);
    for (const int value : values)
    {
        const QString valueText = text(value);
        // Values with empty text are skipped, so an item's index and its value can differ; read
        // the value from the item data.
        if (!valueText.isEmpty())
            combo->insertItem(combo->count(), QIcon(), prefix + valueText, value);
    }
    // With 5 items the popup shows 5 rows; with 30 it shows 20 and scrolls.
    combo->setMaxVisibleItems(qMin(combo->count(), 20));
    return combo;
}

int CmnEnumComboBoxValue(QComboBox* combo, int highest)
{
    if (!combo || combo->currentIndex() < 0)
        return 0;
    // Stored data 9 with highest 6 gives 6; negative data gives 0.
    return qBound(0, combo->currentData(Qt::UserRole).toInt(), highest);
}

void CmnSetEnumComboBoxIndex(QComboBox* combo, int index)
{
    if (combo && index >= 0 && index < combo->count())
        combo->setCurrentIndex(index);
}

void CmnSetComboBoxReadOnlyEdit(QComboBox* combo)
{
    if (!combo)
        return;
    combo->setEditable(true);
    auto* edit = new CCmnComboBoxReadOnlyLineEdit(combo);
    combo->setLineEdit(edit);
    edit->setReadOnly(true);
}

void CmnClearComboBox(QComboBox* combo)
{
    if (!combo)
        return;
    for (int i = combo->count() - 1; i >= 0; --i)
        combo->removeItem(i);
}

void CmnAddComboItems(QComboBox* combo, const QStringList& texts)
{
    if (!combo)
        return;
    for (const QString& text : texts)
        combo->addItem(text);
}

void CmnFillFontStyleCombo(QComboBox* combo, const QFont& font, const QString& preferredStyle)
{
    if (!combo)
        return;
    // Saved before clearing, because clearing changes the current text.
    const QString before = combo->currentText();
    CmnClearComboBox(combo);
    QFontDatabase database;
    const QString family = font.family();
    // Lightest first and each weight upright before slanted: Regular, Italic, Bold,
    // Bold Italic, as font lists usually read; the database's order mixes them.
    QStringList styles = database.styles(family);
    // stable_sort keeps the database's order for styles of equal weight and slant. The comparator
    // is true only for a lower weight, or for upright before italic at equal weight.
    std::stable_sort(styles.begin(), styles.end(), [&](const QString& a, const QString& b) {
        const int weightA = database.weight(family, a);
        const int weightB = database.weight(family, b);
        if (weightA != weightB)
            return weightA < weightB;
        return !database.italic(family, a) && database.italic(family, b);
    });
    combo->addItems(styles);
    // An empty preferred style skips the search.
    int index = preferredStyle.isEmpty() ? -1 : combo->findText(preferredStyle, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        index = combo->findText(before, Qt::MatchExactly | Qt::MatchCaseSensitive);
    combo->setCurrentIndex(index < 0 ? 0 : index);
}

void CmnFillFontSizeCombo(QComboBox* combo, const QFont& font, int preferredSize)
{
    if (!combo)
        return;
    QFontDatabase database;
    const QString family = font.family();
    const QString style = database.styleString(font);
    // A smoothly scalable style can be drawn at any size, so the standard list is offered with
    // typing allowed; otherwise only the sizes the family has.
    if (database.isSmoothlyScalable(family, style))
        CmnSetComboSizeItems(combo, QFontDatabase::standardSizes(), true, preferredSize);
    else
        CmnSetComboSizeItems(combo, database.smoothSizes(family, style), false, preferredSize);
}

void CmnSetComboSizeItems(QComboBox* combo, const QList<int>& sizes, bool fEditable, int preferredSize)
{
    if (!combo)
        return;
    const QString before = combo->currentText();
    // Listeners do not see the box pass through empty and intermediate items during the rebuild.
    // The earlier blocking state is restored rather than cleared, so a caller's own blocking
    // survives. The final setCurrentIndex comes after the restore and so does signal.
    const bool fWasBlocked = combo->blockSignals(true);
    CmnClearComboBox(combo);
    for (int size : sizes)
        combo->addItem(QString::number(size));
    combo->setEditable(fEditable);
    combo->blockSignals(fWasBlocked);
    if (fEditable)
    {
        // A typed size is the user's: neither completed to a listed one on the way
        // nor added to the list by Return.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);
    }
    int index = -1;
    if (preferredSize > 0)
        index = combo->findText(QString::number(preferredSize), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0 && preferredSize > 0 && fEditable)
    {
        // A size that is not listed (23) is shown as it is, with no item chosen, so
        // that choosing any listed size changes it.
        combo->setCurrentIndex(-1);
        combo->setEditText(QString::number(preferredSize));
        return;
    }
    if (index < 0)
        index = combo->findText(before, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // 12 items with no match selects index 4; an empty list gives 0.
    if (index < 0)
        index = qMax(0, combo->count() / 3);
    combo->setCurrentIndex(index);
}

void CmnAddComboSeparator(QComboBox* combo)
{
    if (!combo)
        return;
    combo->addItem(QStringLiteral("--"));
    // The item just added is the last one.
    CmnDisableComboItem(combo, combo->count() - 1);
}

void CmnDisableComboItem(QComboBox* combo, int index)
{
    auto* model = combo ? qobject_cast<QStandardItemModel*>(combo->model()) : nullptr;
    if (!model)
        return;
    QStandardItem* item = model->item(index, 0);
    if (!item)
        return;
    // Clearing both flags keeps the item from being highlighted or chosen by mouse or keys.
    item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
    // The colour is read from the palette now, and a later palette change does not update it.
    item->setData(combo->palette().color(QPalette::Disabled, QPalette::Text), Qt::ForegroundRole);
}

void CmnCreateComboArray(QVector<CCmnComboBox*>& boxes, const QList<CCmnComboArraySpec>& specs, QBoxLayout* layout)
{
    // Boxes are appended, not replaced, so a second call adds another row; only the number of
    // specs is used here.
    for (int i = 0; i < specs.size(); ++i)
    {
        // Made without a parent: a layout's widget takes them on when they are added, otherwise
        // the caller must give them a parent or delete them.
        auto* box = new CCmnComboBox;
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        boxes.append(box);
        if (layout)
            layout->addWidget(box, 0);
    }
}

void CmnFillComboArray(const QVector<CCmnComboBox*>& boxes, const QList<CCmnComboArraySpec>& specs)
{
    // Only as many boxes as both lists cover are filled.
    for (int i = 0; i < boxes.size() && i < specs.size(); ++i)
    {
        CCmnComboBox* box = boxes.at(i);
        CmnClearComboBox(box);
        for (const CCmnComboArrayItem& item : specs.at(i).items)
            box->addItem(item.text, QVariant::fromValue(item.value));
        box->setCurrentIndex(0);
    }
}

void CmnClearComboArray(const QVector<CCmnComboBox*>& boxes)
{
    for (CCmnComboBox* box : boxes)
        CmnClearComboBox(box);
}

void CmnEnableComboArray(const QVector<CCmnComboBox*>& boxes, bool fEnabled)
{
    for (CCmnComboBox* box : boxes)
        box->setEnabled(fEnabled);
}

void CmnConnectComboArray(const QVector<CCmnComboBox*>& boxes, QObject* receiver, const char* member)
{
    // A string-based connection is checked at run time; a wrong member signature connects nothing
    // and only warns.
    for (CCmnComboBox* box : boxes)
        QObject::connect(box, SIGNAL(activated(int)), receiver, member);
}

unsigned CmnComboArrayValue(const QVector<CCmnComboBox*>& boxes)
{
    unsigned value = 0;
    // Values 0x1 and 0x4 give 0x5; boxes with overlapping masks merge their bits.
    for (CCmnComboBox* box : boxes)
        value |= box->currentData(Qt::UserRole).toUInt();
    return value;
}

void CmnSetComboArrayValue(const QVector<CCmnComboBox*>& boxes, const QList<CCmnComboArraySpec>& specs,
                           unsigned value)
{
    for (int i = 0; i < boxes.size() && i < specs.size(); ++i)
    {
        const CCmnComboArraySpec& spec = specs.at(i);
        int index = 0;
        for (int j = 0; j < spec.items.size(); ++j)
        {
            // With mask 0x6 and value 0x5, items are compared with 0x4, so item values must lie
            // within the box's mask to ever match.
            if (spec.items.at(j).value == (value & spec.mask))
            {
                // The first equal item wins when values repeat.
                index = j;
                break;
            }
        }
        boxes.at(i)->setCurrentIndex(index);
    }
}
