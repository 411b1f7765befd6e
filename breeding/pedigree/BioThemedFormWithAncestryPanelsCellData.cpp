/*
 * Keeps the ancestor cells' text for each number of generations shown n (1..6) and each generation
 * g below n, one shared-pointer entry per slot, filled with the built-in texts on construction and
 * on Reset. Entry creates a missing slot on demand, and copies and comparisons go entry by entry.
 * Save writes only present entries, and Load starts from Reset, so an entry that was absent when
 * saved comes back with its built-in text.
 */
#include "breeding/pedigree/BioThemedFormWithAncestryPanelsCellData.h"

#include <QtGlobal>

#include "breeding/register/BioTerminology.h"
#include "common/forms/boxprops/CmnFormBoxPropStream.h"

namespace
{
constexpr qint8 kTag = 107;
constexpr qint8 kEndMarker = 127;
constexpr int kN = CBioThemedFormWithAncestryPanelsCellData::MaxGenerations;

using DataPtr = QSharedPointer<CCmnThemedFormBoxGenericData>;
}

CBioThemedFormWithAncestryPanelsCellData::CBioThemedFormWithAncestryPanelsCellData()
{
    SetDefaultTexts();
}

// The copy starts from null entries, not from built-in texts, because only the default constructor
// calls SetDefaultTexts; operator= then sets every slot.
CBioThemedFormWithAncestryPanelsCellData::CBioThemedFormWithAncestryPanelsCellData(
    const CBioThemedFormWithAncestryPanelsCellData& other)
{
    *this = other;
}

CBioThemedFormWithAncestryPanelsCellData& CBioThemedFormWithAncestryPanelsCellData::operator=(
    const CBioThemedFormWithAncestryPanelsCellData& other)
{
    if (this == &other)
        return *this;
    // All 36 slots are copied, including the unused ones with g >= n. Each present entry gets its
    // own object, so editing one record never changes the other.
    for (int n = 0; n < kN; ++n)
    {
        for (int g = 0; g < kN; ++g)
        {
            const DataPtr& entry = other.entries[n][g];
            entries[n][g] = entry ? DataPtr::create(*entry) : DataPtr();
        }
    }
    return *this;
}

CCmnThemedFormBoxGenericData& CBioThemedFormWithAncestryPanelsCellData::Entry(int n, int g)
{
    // Both indexes are clamped, g against the clamped n: Entry(8, 9) reaches entries[5][5] and
    // Entry(0, -1) reaches entries[0][0].
    n = qBound(1, n, kN);
    DataPtr& entry = entries[n - 1][qBound(0, g, n - 1)];
    if (!entry)
        entry = DataPtr::create();
    return *entry;
}

QString CBioThemedFormWithAncestryPanelsCellData::DefaultText(int g)
{
    // The animal's name by its generic field name, then its fields at 70 % size.
    return QStringLiteral("[#%1]").arg(BioTermText(BioTerm_Name, BioTermFlag_Generic))
           + (g < 3 ? QStringLiteral("\n") : QStringLiteral(" "))
           + (g == 0 ? QStringLiteral("[@ * L 70]") : QStringLiteral("[@ * , 70]"));
}

void CBioThemedFormWithAncestryPanelsCellData::SetDefaultTexts()
{
    // Replaces the 21 used entries with fresh ones, dropping any edited text or picture; the slots
    // with g >= n are left as they are.
    for (int n = 1; n <= kN; ++n)
    {
        for (int g = 0; g < n; ++g)
        {
            CCmnThemedFormBoxGenericData data;
            data.text.text = DefaultText(g);
            entries[n - 1][g] = DataPtr::create(data);
        }
    }
}

void CBioThemedFormWithAncestryPanelsCellData::Reset()
{
    for (auto& row : entries)
    {
        for (DataPtr& entry : row)
            entry.reset();
    }
    SetDefaultTexts();
}

void CBioThemedFormWithAncestryPanelsCellData::Save(QDataStream& stream) const
{
    stream << kTag << qint8(0);
    for (int n = 1; n <= kN; ++n)
    {
        for (int g = 0; g < n; ++g)
        {
            // Absent entries and slots with g >= n are not written, and since 127 is never a valid
            // n it can close the list.
            if (entries[n - 1][g])
                stream << qint8(n) << qint8(g) << *entries[n - 1][g];
        }
    }
    stream << kEndMarker;
}

bool CBioThemedFormWithAncestryPanelsCellData::Load(QDataStream& stream)
{
    if (!CmnLoadRecordHeader(stream, kTag))
        return false;
    // Because reading starts from the built-in texts, every entry missing from the stream comes
    // back with its default text rather than absent.
    Reset();
    while (stream.status() == QDataStream::Ok)
    {
        qint8 n = 0;
        stream >> n;
        if (stream.status() != QDataStream::Ok || n == kEndMarker)
            break;
        qint8 g = 0;
        stream >> g;
        auto entry = DataPtr::create();
        stream >> *entry;
        // The entry is read before n and g are checked, so the stream stays in step. An entry with
        // n outside 1..6 or g not below n is dropped, and a failed read leaves the slot as it was.
        if (stream.status() == QDataStream::Ok && n >= 1 && n <= kN && g >= 0 && g < n)
            entries[n - 1][g] = entry;
    }
    return stream.status() == QDataStream::Ok;
}

QByteArray CBioThemedFormWithAncestryPanelsCellData::ToByteArray() const
{
    return CmnRecordToByteArray(*this);
}

bool CBioThemedFormWithAncestryPanelsCellData::FromByteArray(const QByteArray& bytes)
{
    return CmnRecordFromByteArray(*this, bytes);
}

bool CBioThemedFormWithAncestryPanelsCellData::operator==(const CBioThemedFormWithAncestryPanelsCellData& other) const
{
    for (int n = 1; n <= kN; ++n)
    {
        for (int g = 0; g < n; ++g)
        {
            const DataPtr& mine = entries[n - 1][g];
            const DataPtr& theirs = other.entries[n - 1][g];
            if (!mine || !theirs)
            {
                if (mine || theirs)
                    return false;
            }
            else if (*mine != *theirs)
            {
                return false;
            }
        }
    }
    return true;
}

QDataStream& operator<<(QDataStream& stream, const CBioThemedFormWithAncestryPanelsCellData& data)
{
    return CmnWriteRecord(stream, data);
}

QDataStream& operator>>(QDataStream& stream, CBioThemedFormWithAncestryPanelsCellData& data)
{
    return CmnReadRecord(stream, data);
}
