#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QSharedPointer>

#include "common/forms/themes/CmnThemedFormBoxGenericData.h"

// The text (and picture) of the ancestor cells per generation g (0 = parents .. n - 1)
// of a number n of generations shown (1..6). A new record holds all 21 entries with
// the built-in texts: the name, then the fields, one per line for the parents, on one
// line for the grandparents and great-grandparents, and beside the name further back.
//
// Stream form: tag 107, version 0, per present entry qint8 n, qint8 g and the entry
// (tag 35), then qint8 127. Reading starts from the built-in texts.
class CBioThemedFormWithAncestryPanelsCellData
{
public:
    static constexpr int MaxGenerations = 6;

    CBioThemedFormWithAncestryPanelsCellData();
    // Deep: present entries are copied, absent ones stay absent.
    CBioThemedFormWithAncestryPanelsCellData(const CBioThemedFormWithAncestryPanelsCellData& other);
    CBioThemedFormWithAncestryPanelsCellData& operator=(const CBioThemedFormWithAncestryPanelsCellData& other);

    // The entry of generation g of n generations shown, created empty when absent.
    // n and g outside their ranges are taken as the nearest valid ones.
    CCmnThemedFormBoxGenericData& Entry(int n, int g);
    // Gives every entry its built-in text (no picture, not HTML).
    void SetDefaultTexts();
    // Drops every entry, then sets the built-in texts.
    void Reset();
    // The built-in text of generation g.
    static QString DefaultText(int g);

    void Save(QDataStream& stream) const;
    // False on a wrong tag or version or a stream failure; the record keeps what was
    // read so far.
    bool Load(QDataStream& stream);
    QByteArray ToByteArray() const;
    bool FromByteArray(const QByteArray& bytes);

    bool operator==(const CBioThemedFormWithAncestryPanelsCellData& other) const;
    bool operator!=(const CBioThemedFormWithAncestryPanelsCellData& other) const { return !(*this == other); }

    // [n - 1][g], only g < n used; null when absent.
    QSharedPointer<CCmnThemedFormBoxGenericData> entries[MaxGenerations][MaxGenerations];
};

QDataStream& operator<<(QDataStream& stream, const CBioThemedFormWithAncestryPanelsCellData& data);
// Marks the stream ReadCorruptData when the record cannot be read.
QDataStream& operator>>(QDataStream& stream, CBioThemedFormWithAncestryPanelsCellData& data);
