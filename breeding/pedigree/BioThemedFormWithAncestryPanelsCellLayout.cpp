/*
 * Keeps the ancestor cells' layouts at three levels: a default layout held by value, an optional
 * shared-pointer layout for each number of generations n, and an optional one for each generation
 * g of each n. GensLayout and GenOfGensLayout create a missing layout on demand, so merely asking
 * for one makes it present. Copying, comparison and the stream all keep absent apart from present.
 * Load leaves absent whatever the stream does not hold.
 */
#include "breeding/pedigree/BioThemedFormWithAncestryPanelsCellLayout.h"

#include <QtGlobal>

#include "common/forms/boxprops/CmnFormBoxPropStream.h"

namespace
{
constexpr qint8 kTag = 106;
constexpr qint8 kEndMarker = 127;
constexpr int kN = CBioThemedFormWithAncestryPanelsCellLayout::MaxGenerations;

using LayoutPtr = QSharedPointer<CCmnThemedFormBoxGenericLayout>;

// A present layout gets its own object, and an absent one stays null.
LayoutPtr Copy(const LayoutPtr& layout)
{
    return layout ? LayoutPtr::create(*layout) : LayoutPtr();
}

// True when both are absent, or both are present and equal; one present and one absent differ even
// if the present one has every property unset.
bool SamePresenceAndValue(const LayoutPtr& a, const LayoutPtr& b)
{
    if (!a || !b)
        return !a && !b;
    return *a == *b;
}
}

CBioThemedFormWithAncestryPanelsCellLayout::CBioThemedFormWithAncestryPanelsCellLayout(
    const CBioThemedFormWithAncestryPanelsCellLayout& other)
{
    *this = other;
}

CBioThemedFormWithAncestryPanelsCellLayout& CBioThemedFormWithAncestryPanelsCellLayout::operator=(
    const CBioThemedFormWithAncestryPanelsCellLayout& other)
{
    if (this == &other)
        return *this;
    defaultLayout = other.defaultLayout;
    for (int n = 0; n < kN; ++n)
    {
        gensLayouts[n] = Copy(other.gensLayouts[n]);
        for (int g = 0; g < kN; ++g)
            genLayouts[n][g] = Copy(other.genLayouts[n][g]);
    }
    return *this;
}

CCmnThemedFormBoxGenericLayout& CBioThemedFormWithAncestryPanelsCellLayout::GensLayout(int n)
{
    // n is clamped, so GensLayout(0) uses slot 0 and GensLayout(9) uses slot 5.
    LayoutPtr& layout = gensLayouts[qBound(1, n, kN) - 1];
    if (!layout)
        layout = LayoutPtr::create();
    return *layout;
}

CCmnThemedFormBoxGenericLayout& CBioThemedFormWithAncestryPanelsCellLayout::GenOfGensLayout(int n, int g)
{
    n = qBound(1, n, kN);
    LayoutPtr& layout = genLayouts[n - 1][qBound(0, g, n - 1)];
    if (!layout)
        layout = LayoutPtr::create();
    return *layout;
}

void CBioThemedFormWithAncestryPanelsCellLayout::Save(QDataStream& stream) const
{
    stream << kTag << qint8(0) << defaultLayout;
    // Bit n marks n generations and bit 0 stays clear: with layouts for 2 and 4 present, the mask
    // is 4 | 16 = 20, and those two layouts follow in that order.
    qint32 mask = 0;
    for (int n = 1; n <= kN; ++n)
    {
        if (gensLayouts[n - 1])
            mask |= 1 << n;
    }
    stream << mask;
    for (int n = 1; n <= kN; ++n)
    {
        if (gensLayouts[n - 1])
            stream << *gensLayouts[n - 1];
    }
    for (int n = 1; n <= kN; ++n)
    {
        for (int g = 0; g < n; ++g)
        {
            if (genLayouts[n - 1][g])
                stream << qint8(n) << qint8(g) << *genLayouts[n - 1][g];
        }
    }
    stream << kEndMarker;
}

bool CBioThemedFormWithAncestryPanelsCellLayout::Load(QDataStream& stream)
{
    if (!CmnLoadRecordHeader(stream, kTag))
        return false;
    stream >> defaultLayout;
    qint32 mask = 0;
    stream >> mask;
    // Every bit from 1 to 31 is tried, so a layout for any set bit is read and the stream stays in
    // step. Slots 1..6 are cleared as they are reached, and a stream failure ends the loop with
    // the higher slots still holding their earlier layouts.
    for (int bit = 1; bit < 32 && stream.status() == QDataStream::Ok; ++bit)
    {
        if (bit <= kN)
            gensLayouts[bit - 1].reset();
        if (!(mask & (qint32(1) << bit)))
            continue;
        auto layout = LayoutPtr::create();
        stream >> *layout;
        if (bit <= kN && stream.status() == QDataStream::Ok)
            gensLayouts[bit - 1] = layout; // the bits above are read and dropped
    }

    // No default is filled in here: generation layouts missing from the stream stay absent.
    for (auto& row : genLayouts)
    {
        for (LayoutPtr& layout : row)
            layout.reset();
    }
    while (stream.status() == QDataStream::Ok)
    {
        qint8 n = 0;
        stream >> n;
        if (stream.status() != QDataStream::Ok || n == kEndMarker)
            break;
        qint8 g = 0;
        stream >> g;
        auto layout = LayoutPtr::create();
        stream >> *layout;
        // A layout with n or g out of range is read and then dropped, and after a failed read the
        // slot stays empty because every slot was cleared above.
        if (stream.status() == QDataStream::Ok && n >= 1 && n <= kN && g >= 0 && g < n)
            genLayouts[n - 1][g] = layout;
    }
    return stream.status() == QDataStream::Ok;
}

QByteArray CBioThemedFormWithAncestryPanelsCellLayout::ToByteArray() const
{
    return CmnRecordToByteArray(*this);
}

bool CBioThemedFormWithAncestryPanelsCellLayout::FromByteArray(const QByteArray& bytes)
{
    return CmnRecordFromByteArray(*this, bytes);
}

bool CBioThemedFormWithAncestryPanelsCellLayout::operator==(const CBioThemedFormWithAncestryPanelsCellLayout& other) const
{
    // The default layout is compared by value first; generation slots with g >= n are never
    // compared.
    if (defaultLayout != other.defaultLayout)
        return false;
    for (int n = 1; n <= kN; ++n)
    {
        if (!SamePresenceAndValue(gensLayouts[n - 1], other.gensLayouts[n - 1]))
            return false;
        for (int g = 0; g < n; ++g)
        {
            if (!SamePresenceAndValue(genLayouts[n - 1][g], other.genLayouts[n - 1][g]))
                return false;
        }
    }
    return true;
}

QDataStream& operator<<(QDataStream& stream, const CBioThemedFormWithAncestryPanelsCellLayout& layout)
{
    return CmnWriteRecord(stream, layout);
}

QDataStream& operator>>(QDataStream& stream, CBioThemedFormWithAncestryPanelsCellLayout& layout)
{
    return CmnReadRecord(stream, layout);
}
