#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QSharedPointer>

#include "common/forms/themes/CmnThemedFormBoxGenericLayout.h"

// The look of the ancestor cells of an ancestry panel at three levels: one layout set
// for every cell, one per number of generations shown (n = 1..6), and one per
// generation g (0 = parents .. n - 1) of a number of generations shown. The last two
// levels are optional: an absent layout is not the same as one with every property
// unset.
//
// Stream form: tag 106, version 0, the default layout (tag 36), a qint32 mask with
// bit n set when the layout for n generations is present, those layouts in order of
// n, then per present generation layout qint8 n, qint8 g and the layout, and qint8 127.
class CBioThemedFormWithAncestryPanelsCellLayout
{
public:
    static constexpr int MaxGenerations = 6;

    CBioThemedFormWithAncestryPanelsCellLayout() = default;
    // Deep: present layouts are copied, absent ones stay absent.
    CBioThemedFormWithAncestryPanelsCellLayout(const CBioThemedFormWithAncestryPanelsCellLayout& other);
    CBioThemedFormWithAncestryPanelsCellLayout& operator=(const CBioThemedFormWithAncestryPanelsCellLayout& other);

    // The layout for n generations shown, created with every property unset when
    // absent. n outside 1..6 is taken as the nearest valid number.
    CCmnThemedFormBoxGenericLayout& GensLayout(int n);
    // The layout of generation g of n generations shown, created like GensLayout.
    CCmnThemedFormBoxGenericLayout& GenOfGensLayout(int n, int g);

    void Save(QDataStream& stream) const;
    // False on a wrong tag or version or a stream failure; the record keeps what was
    // read so far.
    bool Load(QDataStream& stream);
    QByteArray ToByteArray() const;
    bool FromByteArray(const QByteArray& bytes);

    bool operator==(const CBioThemedFormWithAncestryPanelsCellLayout& other) const;
    bool operator!=(const CBioThemedFormWithAncestryPanelsCellLayout& other) const { return !(*this == other); }

    CCmnThemedFormBoxGenericLayout defaultLayout;
    // [n - 1]; null when absent.
    QSharedPointer<CCmnThemedFormBoxGenericLayout> gensLayouts[MaxGenerations];
    // [n - 1][g], only g < n used; null when absent.
    QSharedPointer<CCmnThemedFormBoxGenericLayout> genLayouts[MaxGenerations][MaxGenerations];
};

QDataStream& operator<<(QDataStream& stream, const CBioThemedFormWithAncestryPanelsCellLayout& layout);
// Marks the stream ReadCorruptData when the record cannot be read.
QDataStream& operator>>(QDataStream& stream, CBioThemedFormWithAncestryPanelsCellLayout& layout);
