#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

class QDataStream;

// The places where a field is used by default (the boxes of the printed forms):
// context id n (0 to 127) is bit n % 64 of the first word when n < 64, else of the
// second. Both words 0: used nowhere by default.
//
// Stored as record tag 40, version 1: qint8 40, qint8 1, quint64, quint64; version 0
// holds only the first word.
class CCmnRegFieldContexts
{
public:
    CCmnRegFieldContexts() = default;
    CCmnRegFieldContexts(quint64 first, quint64 second)
        : nFirstMask(first)
        , nSecondMask(second)
    {
    }

    // Whether the bit of context id is set (ids outside 0..127 have none).
    bool Has(int contextId) const;
    void Set(int contextId, bool on);
    // The test of the field lists: a context below 1 means every field; otherwise
    // bit (context % 64) of the first word (context < 64) or of the second.
    bool UsedIn(int context) const;

    void Save(QDataStream& stream) const;
    // False for a tag other than 40 or a version other than 0 or 1; the set then
    // keeps what it had.
    bool Load(QDataStream& stream);

    bool operator==(const CCmnRegFieldContexts& other) const
    {
        return nFirstMask == other.nFirstMask && nSecondMask == other.nSecondMask;
    }
    bool operator!=(const CCmnRegFieldContexts& other) const { return !(*this == other); }

    quint64 nFirstMask = 0;
    quint64 nSecondMask = 0;
};

QDataStream& operator<<(QDataStream& stream, const CCmnRegFieldContexts& contexts);
// Marks the stream ReadCorruptData when the record is refused.
QDataStream& operator>>(QDataStream& stream, CCmnRegFieldContexts& contexts);

// A group of contexts in the "Default Field Usage" box of the field configuration
// dialog.
struct CCmnRegFieldContextGroup
{
    int nOrder = 0; // the dialog sorts the groups by it
    QString strName;
};

// One context of that box: a check box at (the group's first row + row, column + 1).
struct CCmnRegFieldContext
{
    int nId = 0;
    int nGroup = 0; // index into the groups
    int nRow = 0;
    int nColumn = 0;
    int nColumnSpan = 1;
    QString strLabel;
    QString strHelpKey; // what's-this key, after the dialog's prefix
};

// The contexts a register offers; the layer above fills it (the animal register
// with the boxes of its pedigree form).
class CCmnRegFieldContextCatalogue
{
public:
    // Appends the group and returns its index.
    int AddGroup(const CCmnRegFieldContextGroup& group);
    void AddContext(const CCmnRegFieldContext& context);

    const QList<CCmnRegFieldContextGroup>& Groups() const { return m_groups; }
    const QList<CCmnRegFieldContext>& Contexts() const { return m_contexts; }

private:
    QList<CCmnRegFieldContextGroup> m_groups;
    QList<CCmnRegFieldContext> m_contexts;
};
