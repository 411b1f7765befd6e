#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

// One item of an item list with the name it is shown by.
template <typename T>
struct TCmnNamedItem
{
    T item;
    QString name;
};

// The "Custom %1" name of the custom item at the position (counting from 0).
inline QString CmnCustomItemName(int index)
{
    return QCoreApplication::translate("CmnItemList", "Custom %1").arg(index + 1);
}

// The items a colour or picture button offers. The lists in use are program-wide
// objects shared by every button built on them: an item set on any button that
// is not in a list that collects custom items is added to its custom items, so
// that every popup of that list offers it from then on.
template <typename T>
class TCmnItemList
{
public:
    // The position of the first named (custom) item equal to the item, or -1.
    int NamedIndexOf(const T& item) const
    {
        for (int i = 0; i < namedItems.size(); ++i)
        {
            if (namedItems.at(i).item == item)
                return i;
        }
        return -1;
    }
    int CustomIndexOf(const T& item) const { return customItems.indexOf(item); }
    bool Contains(const T& item) const { return NamedIndexOf(item) >= 0 || CustomIndexOf(item) >= 0; }

    // The name of the first named item equal to the item, else "Custom %1" of its
    // position among the custom items, else the empty text.
    QString ItemName(const T& item) const
    {
        const int named = NamedIndexOf(item);
        if (named >= 0)
            return namedItems.at(named).name;
        const int custom = CustomIndexOf(item);
        return custom >= 0 ? CmnCustomItemName(custom) : QString();
    }

    void Append(const T& item, const QString& name) { namedItems.append(TCmnNamedItem<T>{item, name}); }

    QList<TCmnNamedItem<T>> namedItems;
    QList<T> customItems;
    // No custom items are collected and the popup has no "More" cell.
    bool fixed = false;
    // Popup columns; below 1 means automatic.
    int columns = -1;
    T defaultItem = T();
};
