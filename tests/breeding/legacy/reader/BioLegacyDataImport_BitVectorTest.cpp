// The bit vector of the older files' indexes: every operation against a plain vector of
// bools on random vectors whose lengths sit around word boundaries, the raw word
// routines against plain arrays, and the cases whose answer is easy to get wrong. The
// BOOL array of the animal register's state likewise against plain bools.
#include "support/VorlinTest.h"

#include <QRandomGenerator>

#include <functional>

#include "../BioLegacyTestDevices.h"
#include "../BioLegacyTestWriter.h"
#include "breeding/legacy/reader/BioLegacyDataImport_BitVector.h"

using BitVector = CBioLegacyDataImport_BitVector;
using Bools = QVector<bool>;

namespace
{
// A vector and the bools it must hold.
struct Pair
{
    // Checks the bit vector and the BOOL array against plain vectors of bools. Each named entry of
    // Operations runs as random trials on vectors built by Fill, changing the vector and its bools
    // alike or checking the vector's answers; Mismatch then compares every bit, the word count,
    // the last-word mask, the spare bits and the set-bit count of all three pairs. Fixed cases
    // cover the raw word routines against arrays, runs and fields at word boundaries, large
    // splices, the room Resize keeps and spare bits set by a load. The BOOL array follows scripts
    // of resizes and range writes, checked after each step.
    BitVector v;
    Bools m;
};

// Runs of set and clear bits of random lengths, so that runs end inside words, at their
// ends and after whole words of ones.
void Fill(Pair& p, quint32 n, QRandomGenerator& rng)
{
    // Allocate(n, true) leaves all n bits clear (edges checks this), matching the all-false model.
    p.v.Allocate(n, true);
    p.m = Bools(int(n), false);
    const int style = rng.bounded(4); // 0 random bits, 1 short runs, 2 long runs, 3 mostly set
    quint32 i = 0;
    while (i < n)
    {
        // Runs are 1 bit long in style 0, 1 to 8 bits in style 1 and 1 to 70 bits otherwise, so a
        // run can cover two whole words; in style 3 a run is set with chance 7 in 8.
        const quint32 length = style == 0 ? 1 : style == 1 ? 1 + rng.bounded(8) : 1 + rng.bounded(70);
        const bool value = style == 3 ? rng.bounded(8) != 0 : rng.bounded(2) != 0;
        // The inner loop also stops at n, so the last run is cut to fit.
        for (quint32 k = 0; k < length && i < n; ++k, ++i)
        {
            p.v.SetBit(i, value);
            p.m[int(i)] = value;
        }
    }
}

// Whether the vector holds exactly the bools, with its spare bits clear and its word
// count, mask and count of set bits to match.
QString Mismatch(const BitVector& v, const Bools& m)
{
    if (v.BitCount() != quint32(m.size()))
        return QStringLiteral("bit count %1, expected %2").arg(v.BitCount()).arg(m.size());
    const quint32 n = v.BitCount();
    if (v.WordCount() != (n + 31) / 32)
        return QStringLiteral("word count %1").arg(v.WordCount());
    // Only the low n % 32 bits of the last word are bits: 33 bits give mask 1 and 64 bits the full
    // word; with n = 0 there are no words, so the spare-bit check below is skipped.
    const quint32 mask = n % 32 ? (1u << (n % 32)) - 1 : 0xFFFFFFFFu;
    if (v.LastWordMask() != mask)
        return QStringLiteral("last-word mask %1").arg(v.LastWordMask(), 0, 16);
    if (v.WordCount() && (v.Word(v.WordCount() - 1) & ~mask))
        return QStringLiteral("spare bits set: %1").arg(v.Word(v.WordCount() - 1), 0, 16);
    quint32 set = 0;
    for (quint32 i = 0; i < n; ++i)
    {
        if (v.TestBit(i) != m[int(i)])
            return QStringLiteral("bit %1 is %2").arg(i).arg(v.TestBit(i));
        set += m[int(i)];
    }
    if (v.PopCount() != set)
        return QStringLiteral("PopCount %1, expected %2").arg(v.PopCount()).arg(set);
    return QString();
}

// The words of a vector of bools, bits at and above its size clear.
QVector<quint32> WordsOf(const Bools& m)
{
    // Rounded up to whole words, with the spare bits left clear as the vector must keep them.
    QVector<quint32> words((m.size() + 31) / 32, 0);
    for (int i = 0; i < m.size(); ++i)
        if (m[i])
            words[i / 32] |= 1u << (i % 32);
    return words;
}

// Reads the first n bits of the words back into bools; the words must cover n bits.
Bools BitsOf(const QVector<quint32>& words, int n)
{
    Bools m(n);
    for (int i = 0; i < n; ++i)
        m[i] = (words[i / 32] >> (i % 32)) & 1u;
    return m;
}

// The first set bit at or above from and the end of its run, as the plain vector has them.
bool NextRun(const Bools& m, int from, int& first, int& last)
{
    for (first = from; first < m.size() && !m[first]; ++first)
    {
    }
    if (first >= m.size())
        return false;
    for (last = first; last + 1 < m.size() && m[last + 1]; ++last)
    {
    }
    return true;
}

// From the nearest set bit at or below from (clamped to the last bit), the run is extended down to
// its start, so it always reports the whole run.
bool PrevRun(const Bools& m, int from, int& first, int& last)
{
    for (last = qMin(from, m.size() - 1); last >= 0 && !m[last]; --last)
    {
    }
    if (last < 0)
        return false;
    for (first = last; first > 0 && m[first - 1]; --first)
    {
    }
    return true;
}

// One random trial of one operation: a and b hold vectors of the same length (c one of
// another length); the operation runs on the vector and on its bools alike and checks
// what it answers. Afterwards every pair is compared whole.
struct Trial
{
    // Shared by every trial of a row, so a row's trials follow from its seed; n is the length of a
    // and b.
    QRandomGenerator& rng;
    Pair& a;
    Pair& b;
    Pair& c;
    quint32 n;
    // A number from 0 to top inclusive.
    quint32 Upto(quint32 top) { return rng.bounded(top + 1u); }
};

using Operation = std::function<void(Trial&)>;

// Picks an inclusive range inside the n bits: with n = 10 and first 4, last is 4 plus 0 to 5, so 4
// to 9. Callers skip n = 0, where n - 1 would wrap.
void Range(Trial& t, quint32& first, quint32& last)
{
    first = t.Upto(t.n - 1);
    last = first + t.Upto(t.n - 1 - first);
}

const QMap<QString, Operation>& Operations()
{
    // Keyed by name, so QMap's sorted keys set the order of the data rows; each entry changes a's
    // vector and bools alike or checks an answer, and operations() then compares all three pairs.
    static const QMap<QString, Operation> operations = {
        {"Assign",
         [](Trial& t) {
             t.a.v.Assign(t.c.v);
             t.a.m = t.c.m;
             t.c.v.Assign(t.c.v); // onto itself: unchanged
         }},
        {"CopyWordsFrom",
         [](Trial& t) {
             t.a.v.CopyWordsFrom(t.b.v);
             t.a.m = t.b.m;
         }},
        {"ClearAll",
         [](Trial& t) {
             t.a.v.ClearAll();
             t.a.m.fill(false);
         }},
        {"SetAll",
         [](Trial& t) {
             t.a.v.SetAll();
             t.a.m.fill(true);
         }},
        {"FlipAll",
         [](Trial& t) {
             t.a.v.FlipAll();
             for (bool& bit : t.a.m)
                 bit = !bit;
         }},
        {"ClearRange",
         [](Trial& t) {
             // With no bits there is no range to pick.
             if (!t.n)
                 return;
             quint32 first, last;
             Range(t, first, last);
             t.a.v.ClearRange(first, last);
             for (quint32 i = first; i <= last; ++i)
                 t.a.m[int(i)] = false;
         }},
        {"SetRange",
         [](Trial& t) {
             if (!t.n)
                 return;
             quint32 first, last;
             Range(t, first, last);
             t.a.v.SetRange(first, last);
             for (quint32 i = first; i <= last; ++i)
                 t.a.m[int(i)] = true;
         }},
        {"FlipRange",
         [](Trial& t) {
             if (!t.n)
                 return;
             quint32 first, last;
             Range(t, first, last);
             t.a.v.FlipRange(first, last);
             for (quint32 i = first; i <= last; ++i)
                 t.a.m[int(i)] = !t.a.m[int(i)];
         }},
        {"NextSetRun",
         [](Trial& t) {
             // From every position, and from past the end.
             for (quint32 from = 0; from <= t.n + 1; ++from)
             {
                 // Outputs are preset and only compared when a run is found.
                 quint32 first = 7, last = 7;
                 int expectedFirst, expectedLast;
                 const bool found = t.a.v.NextSetRun(from, first, last);
                 QCOMPARE(found, NextRun(t.a.m, int(from), expectedFirst, expectedLast));
                 if (found)
                 {
                     QCOMPARE(int(first), expectedFirst);
                     QCOMPARE(int(last), expectedLast);
                 }
             }
         }},
        {"PrevSetRun",
         [](Trial& t) {
             // PrevSetRun is only asked from positions inside the vector.
             for (quint32 from = 0; from < t.n; ++from)
             {
                 quint32 first = 7, last = 7;
                 int expectedFirst, expectedLast;
                 const bool found = t.a.v.PrevSetRun(from, first, last);
                 QCOMPARE(found, PrevRun(t.a.m, int(from), expectedFirst, expectedLast));
                 if (found)
                 {
                     QCOMPARE(int(first), expectedFirst);
                     QCOMPARE(int(last), expectedLast);
                 }
             }
         }},
        {"FirstSet and LastSet",
         [](Trial& t) {
             const int first = t.a.m.indexOf(true);
             const int last = t.a.m.lastIndexOf(true);
             QCOMPARE(t.a.v.FirstSet(), first < 0 ? BitVector::NoBit : quint32(first));
             QCOMPARE(t.a.v.LastSet(), last < 0 ? BitVector::NoBit : quint32(last));
         }},
        {"CopyBits",
         [](Trial& t) {
             // From the other vector or from this one, overlapping either way.
             const bool self = t.rng.bounded(2);
             const Pair& source = self ? t.a : t.b;
             // Start and count keep both ranges inside the n bits; the source bits are copied out
             // before the model is written, so a copy within a that overlaps is modelled from the
             // old bits.
             const quint32 at = t.Upto(t.n);
             const quint32 sourceAt = t.Upto(t.n);
             const quint32 count = t.Upto(qMin(t.n - at, t.n - sourceAt));
             const Bools bits = source.m.mid(int(sourceAt), int(count));
             t.a.v.CopyBits(at, count, source.v, sourceAt);
             for (quint32 i = 0; i < count; ++i)
                 t.a.m[int(at + i)] = bits[int(i)];
         }},
        {"DeleteBits",
         [](Trial& t) {
             // Position and count may reach n + 1, past the end; the length stays n, bits above
             // the deleted ones move down, clear bits fill the top, and the sum is taken in 64
             // bits so it cannot wrap.
             const quint32 at = t.Upto(t.n + 1);
             const quint32 count = t.Upto(t.n + 1);
             t.a.v.DeleteBits(at, count);
             const Bools old = t.a.m;
             for (quint32 i = at; i < t.n; ++i)
                 t.a.m[int(i)] = quint64(i) + count < t.n ? old[int(i + count)] : false;
         }},
        {"InsertBits",
         [](Trial& t) {
             // The length stays n: count clear bits open at at, the bits above move up and the top
             // ones are lost; a position past the end changes nothing.
             const quint32 at = t.Upto(t.n + 1);
             const quint32 count = t.Upto(t.n + 1);
             t.a.v.InsertBits(at, count);
             const Bools old = t.a.m;
             for (quint32 i = at; i < t.n; ++i)
                 t.a.m[int(i)] = i - at < count ? false : old[int(i - count)];
         }},
        {"ReplaceBits",
         [](Trial& t) {
             // Grows, shrinks or keeps the size; the source is another vector of any
             // size, or this one.
             const bool self = t.rng.bounded(2);
             const Pair& source = self ? t.a : t.c;
             const quint32 sourceSize = quint32(source.m.size());
             const quint32 at = t.Upto(t.n);
             const quint32 count = t.Upto(t.n - at);
             const quint32 sourceAt = t.Upto(sourceSize);
             const quint32 newCount = t.Upto(sourceSize - sourceAt);
             // The result is a's bits before at, newCount source bits, then a's bits after the
             // replaced ones, so the length becomes n - count + newCount; it is built before the
             // call because the source may be a itself.
             const Bools expected =
                 t.a.m.mid(0, int(at)) + source.m.mid(int(sourceAt), int(newCount)) + t.a.m.mid(int(at + count));
             t.a.v.ReplaceBits(at, count, source.v, sourceAt, newCount);
             t.a.m = expected;
         }},
        {"RotateUp1",
         [](Trial& t) {
             // The top bit wraps round to bit 0 and is also returned; an empty vector returns
             // false and stays as it is.
             const bool top = t.n && t.a.m.last();
             QCOMPARE(t.a.v.RotateUp1(), top);
             if (t.n)
                 t.a.m = Bools{top} + t.a.m.mid(0, int(t.n) - 1);
         }},
        {"RotateDown1",
         [](Trial& t) {
             const bool bottom = t.n && t.a.m.first();
             QCOMPARE(t.a.v.RotateDown1(), bottom);
             if (t.n)
                 t.a.m = t.a.m.mid(1) + Bools{bottom};
         }},
        {"ShiftUp1",
         [](Trial& t) {
             // The carry enters at bit 0 and the bit pushed out of the top is returned.
             const bool carry = t.rng.bounded(2);
             const bool top = t.n && t.a.m.last();
             QCOMPARE(t.a.v.ShiftUp1(carry), top);
             if (t.n)
                 t.a.m = Bools{carry} + t.a.m.mid(0, int(t.n) - 1);
         }},
        {"ShiftDown1",
         [](Trial& t) {
             // The mirror of ShiftUp1: the carry enters at the top and the old bit 0 is returned.
             const bool carry = t.rng.bounded(2);
             const bool bottom = t.n && t.a.m.first();
             QCOMPARE(t.a.v.ShiftDown1(carry), bottom);
             if (t.n)
                 t.a.m = t.a.m.mid(1) + Bools{carry};
         }},
        {"ShiftUp",
         [](Trial& t) {
             // Three times in four any count up to n + 2, past the length; otherwise a whole
             // number of words, up to one word past the vector's.
             const quint32 count = t.rng.bounded(4) ? t.Upto(t.n + 2) : 32 * t.Upto(t.n / 32 + 1);
             t.a.v.ShiftUp(count);
             const Bools old = t.a.m;
             // A shift by n or more leaves every bit clear.
             for (quint32 i = 0; i < t.n; ++i)
                 t.a.m[int(i)] = i >= count && old[int(i - count)];
         }},
        {"ShiftDown",
         [](Trial& t) {
             const quint32 count = t.rng.bounded(4) ? t.Upto(t.n + 2) : 32 * t.Upto(t.n / 32 + 1);
             t.a.v.ShiftDown(count);
             const Bools old = t.a.m;
             for (quint32 i = 0; i < t.n; ++i)
                 t.a.m[int(i)] = quint64(i) + count < t.n && old[int(i + count)];
         }},
        {"InsertWords",
         [](Trial& t) {
             // Modelled on words: by words open at word at and the rest move up within the same
             // word count, e.g. 4 words, at 1, by 2, zero false give w0 w1 w2 w1; with zero the
             // opened words become 0 instead of keeping their old values.
             QVector<quint32> words = WordsOf(t.a.m);
             const quint32 count = quint32(words.size());
             const quint32 at = t.Upto(count);
             const quint32 by = t.Upto(count + 1);
             const bool zero = t.rng.bounded(2);
             t.a.v.InsertWords(at, by, zero);
             const QVector<quint32> old = words;
             for (quint32 w = at; w < count; ++w)
                 words[int(w)] = w - at >= by ? old[int(w - by)] : zero ? 0 : old[int(w)];
             t.a.m = BitsOf(words, int(t.n));
         }},
        {"DeleteWords",
         [](Trial& t) {
             // Words from at + by move down to at; the words left at the top become 0 with zero
             // and otherwise keep their old values; only the first n bits are read back.
             QVector<quint32> words = WordsOf(t.a.m);
             const quint32 count = quint32(words.size());
             const quint32 at = t.Upto(count);
             const quint32 by = t.Upto(count + 1);
             const bool zero = t.rng.bounded(2);
             t.a.v.DeleteWords(at, by, zero);
             const QVector<quint32> old = words;
             for (quint32 w = at; w < count; ++w)
                 words[int(w)] = quint64(w) + by < count ? old[int(w + by)] : zero ? 0 : old[int(w)];
             t.a.m = BitsOf(words, int(t.n));
         }},
        {"IsEmpty and IsFull",
         [](Trial& t) {
             QCOMPARE(t.a.v.IsEmpty(), !t.a.m.contains(true));
             QCOMPARE(t.a.v.IsFull(), !t.a.m.contains(false));
             t.b.v.ClearAll();
             t.b.m.fill(false);
             QVERIFY(t.b.v.IsEmpty());
             // A vector of no bits counts as both empty and full.
             QCOMPARE(t.b.v.IsFull(), t.n == 0);
             t.b.v.SetAll();
             t.b.m.fill(true);
             QVERIFY(t.b.v.IsFull());
             QCOMPARE(t.b.v.IsEmpty(), t.n == 0);
         }},
        {"Equals",
         [](Trial& t) {
             // Half the time b is a copy of a, then perhaps one bit apart.
             if (t.rng.bounded(2))
             {
                 t.b.v.Assign(t.a.v);
                 t.b.m = t.a.m;
                 if (t.n && t.rng.bounded(2))
                 {
                     const quint32 i = t.Upto(t.n - 1);
                     t.b.v.FlipRange(i, i);
                     t.b.m[int(i)] = !t.b.m[int(i)];
                 }
             }
             // c has its own length, so Equals must compare lengths too; the model's vector
             // comparison includes the size.
             QCOMPARE(t.a.v.Equals(t.b.v), t.a.m == t.b.m);
             QCOMPARE(t.a.v.Equals(t.c.v), t.a.m == t.c.m);
         }},
        {"IsSubsetOf",
         [](Trial& t) {
             // Half the time b takes a's bits as well.
             if (t.rng.bounded(2))
             {
                 // Or into b itself makes a a subset of b.
                 t.b.v.Or(t.b.v, t.a.v);
                 for (int i = 0; i < t.b.m.size(); ++i)
                     t.b.m[i] = t.b.m[i] || t.a.m[i];
             }
             bool subset = true;
             for (int i = 0; i < t.a.m.size(); ++i)
                 subset = subset && (!t.a.m[i] || t.b.m[i]);
             QCOMPARE(t.a.v.IsSubsetOf(t.b.v), subset);
             // Every vector is a subset of itself.
             QVERIFY(t.a.v.IsSubsetOf(t.a.v));
         }},
        {"Or, And, AndNot, Xor and Not",
         [](Trial& t) {
             // Into a third vector, and into one of the operands.
             const int which = t.rng.bounded(5);
             const bool inPlace = t.rng.bounded(2);
             // Allocated with n bits so that it can receive any of the five results.
             BitVector result;
             result.Allocate(t.n, true);
             BitVector& target = inPlace ? t.a.v : result;
             const Bools a = t.a.m;
             const Bools& b = t.b.m;
             Bools expected(int(t.n));
             for (int i = 0; i < int(t.n); ++i)
                 expected[i] = which == 0   ? a[i] || b[i]
                               : which == 1 ? a[i] && b[i]
                               : which == 2 ? a[i] && !b[i]
                               : which == 3 ? a[i] != b[i]
                                            : !a[i];
             switch (which)
             {
             case 0: target.Or(t.a.v, t.b.v); break;
             case 1: target.And(t.a.v, t.b.v); break;
             case 2: target.AndNot(t.a.v, t.b.v); break;
             case 3: target.Xor(t.a.v, t.b.v); break;
             default: target.Not(t.a.v); break;
             }
             // Besides each bit, Mismatch checks that the spare bits of the last word stayed
             // clear, which a complement like Not must keep.
             const QString mismatch = Mismatch(target, expected);
             QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("operation %1: %2").arg(which).arg(mismatch)));
             // Only an in-place result changes a; a separate result is dropped after the check.
             if (inPlace)
                 t.a.m = expected;
         }},
        {"GetBits and SetBits",
         [](Trial& t) {
             // A width from 0 to 32 and at most n, placed so the whole field lies inside the
             // vector.
             const quint32 width = t.Upto(qMin<quint32>(32, t.n));
             const quint32 position = t.Upto(t.n - width);
             quint32 expected = 0;
             for (quint32 k = 0; k < width; ++k)
                 expected |= quint32(t.a.m[int(position + k)]) << k;
             QCOMPARE(t.a.v.GetBits(position, width), expected);
             // Bits of value above the width are not stored.
             const quint32 value = t.rng.generate();
             // The value's bits above the width must not be stored; the model takes only its low
             // width bits.
             t.a.v.SetBits(position, width, value);
             for (quint32 k = 0; k < width; ++k)
                 t.a.m[int(position + k)] = (value >> k) & 1u;
         }},
    };
    return operations;
}
} // namespace

class CBioLegacyDataImport_BitVectorTest : public QObject
{
    Q_OBJECT
private slots:
    void operations_data();
    void operations();
    void wordRoutines();
    void edges();
    void resizeKeepsTheRoomItHas();
    void loadedSpareBitsAreNotBits();
    void boolArrayAgainstBools_data();
    void boolArrayAgainstBools();
    void boolArrayLoadedSpareBitsAreNotBits();
};

void CBioLegacyDataImport_BitVectorTest::operations_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<quint32>("length");
    const auto& operations = Operations();
    for (auto it = operations.cbegin(); it != operations.cend(); ++it)
        for (quint32 length : {0u, 1u, 31u, 32u, 33u, 63u, 64u, 65u, 1000u})
            QTest::addRow("%s, %u bits", qPrintable(it.key()), length) << it.key() << length;
}

void CBioLegacyDataImport_BitVectorTest::operations()
{
    QFETCH(QString, operation);
    QFETCH(quint32, length);
    // Seeded from the row, so every run of a row sees the same trials.
    QRandomGenerator rng(qHash(operation) ^ length);
    const Operation& run = Operations().value(operation);
    // The 1000-bit row runs 25 trials instead of 150.
    const int trials = length > 100 ? 25 : 150;
    for (int trial = 0; trial < trials; ++trial)
    {
        Pair a, b, c;
        Fill(a, length, rng);
        Fill(b, length, rng);
        Fill(c, quint32(rng.bounded(70)), rng);
        Trial t{rng, a, b, c, length};
        run(t);
        // A failing QCOMPARE inside the lambda only returns from the lambda, so the failure is
        // caught here to stop the loop and name the trial.
        if (QTest::currentTestFailed())
        {
            qWarning("trial %d", trial);
            return;
        }
        // All three pairs are compared, also those the operation only read or was meant to leave
        // alone.
        for (const Pair* pair : {&a, &b, &c})
        {
            const QString mismatch = Mismatch(pair->v, pair->m);
            QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("trial %1: %2").arg(trial).arg(mismatch)));
        }
    }
}

void CBioLegacyDataImport_BitVectorTest::wordRoutines()
{
    // Every count, distance and overlap of a small array against a plain copy.
    for (quint32 count = 0; count <= 6; ++count)
        for (quint32 by = 0; by <= 7; ++by)
            for (bool zero : {false, true})
            {
                QVector<quint32> words(static_cast<int>(count), 0u);
                // Distinct word values, so a misplaced word shows.
                for (quint32 i = 0; i < count; ++i)
                    words[int(i)] = 0x100 + i;
                QVector<quint32> up = words, down = words;
                QVector<quint32> expectedUp = words, expectedDown = words;
                for (quint32 i = 0; i < count; ++i)
                {
                    // Up, word i takes word i - by; the lowest by words become 0 with zero and
                    // otherwise keep their values, and a by of the count or more moves no word in.
                    if (i >= by)
                        expectedUp[int(i)] = words[int(i - by)];
                    else if (zero)
                        expectedUp[int(i)] = 0;
                    if (quint64(i) + by < count)
                        expectedDown[int(i)] = words[int(i + by)];
                    else if (zero)
                        expectedDown[int(i)] = 0;
                }
                BitVector::ShiftWordsUp(up.data(), count, by, zero);
                BitVector::ShiftWordsDown(down.data(), count, by, zero);
                QVERIFY2(up == expectedUp, qPrintable(QStringLiteral("up %1 by %2").arg(count).arg(by)));
                QVERIFY2(down == expectedDown, qPrintable(QStringLiteral("down %1 by %2").arg(count).arg(by)));
            }

    // Every overlap of destination and source within six words, in both directions; count keeps
    // both ranges inside, e.g. destination 1 and source 3 move 3 words.
    for (int destination = 0; destination < 6; ++destination)
        for (int source = 0; source < 6; ++source)
        {
            const int count = 6 - qMax(destination, source);
            QVector<quint32> words{1, 2, 3, 4, 5, 6};
            QVector<quint32> expected = words;
            for (int i = 0; i < count; ++i)
                expected[destination + i] = words[source + i];
            BitVector::MoveWords(words.data() + destination, words.data() + source, quint32(count));
            QCOMPARE(words, expected);
        }

    QVector<quint32> words{1, 2, 3, 4};
    BitVector::ZeroWords(words.data() + 1, 2);
    QCOMPARE(words, (QVector<quint32>{1, 0, 0, 4}));
    // A zero count with a null pointer must not touch memory.
    BitVector::ZeroWords(nullptr, 0);
}

void CBioLegacyDataImport_BitVectorTest::edges()
{
    BitVector bits;
    // Allocate leaves all 40 bits clear, so no search finds a bit.
    bits.Allocate(40, true);
    QCOMPARE(bits.FirstSet(), BitVector::NoBit);
    QCOMPARE(bits.LastSet(), BitVector::NoBit);
    // NoBit is the all-ones 32-bit value.
    QCOMPARE(bits.FirstSet(), 0xFFFFFFFFu);
    quint32 first = 0, last = 0;
    QVERIFY(!bits.NextSetRun(0, first, last));
    QVERIFY(!bits.PrevSetRun(39, first, last));

    bits.SetRange(3, 9);
    // From inside the run, NextSetRun starts at from (5), while PrevSetRun from 30 reports the
    // whole run 3 to 9.
    QVERIFY(bits.NextSetRun(5, first, last));
    QCOMPARE(first, 5u);
    QCOMPARE(last, 9u);
    QVERIFY(!bits.NextSetRun(10, first, last));
    QVERIFY(bits.PrevSetRun(30, first, last));
    QCOMPARE(first, 3u);
    QCOMPARE(last, 9u);

    // A field across the word boundary: bit 30 as bit 0, bit 33 as bit 3.
    bits.ClearAll();
    bits.SetBit(30, true);
    bits.SetBit(33, true);
    QCOMPARE(bits.GetBits(30, 4), 9u);
    // A zero width reads nothing.
    QCOMPARE(bits.GetBits(30, 0), 0u);
    // All 32 bits from 0 give word 0, whose only set bit is 30.
    QCOMPARE(bits.GetBits(0, 32), 1u << 30);

    // A run of all 64 bits of a vector of whole words ends at its last bit.
    BitVector full;
    full.Allocate(64, true);
    full.SetAll();
    QVERIFY(full.NextSetRun(0, first, last));
    QCOMPARE(first, 0u);
    QCOMPARE(last, 63u);
    QVERIFY(full.PrevSetRun(63, first, last));
    QCOMPARE(first, 0u);
    QCOMPARE(last, 63u);

    // A splice that grows the vector past its room, and one that empties it.
    BitVector grown;
    grown.Allocate(8, true);
    BitVector wide;
    wide.Allocate(200 * 32, true);
    wide.SetAll();
    // Bits 4 and 5 of the 8 give way to 6400 set bits: 8 - 2 + 6400 = 6406 bits, set from 4 to
    // 6403, the other old bits clear.
    grown.ReplaceBits(4, 2, wide, 0, 200 * 32);
    QCOMPARE(grown.BitCount(), 6u + 200 * 32);
    QCOMPARE(grown.PopCount(), 200u * 32);
    QCOMPARE(grown.FirstSet(), 4u);
    QCOMPARE(grown.LastSet(), 4u + 200 * 32 - 1);
    // Replacing every bit with none leaves no bits and no words.
    grown.ReplaceBits(0, grown.BitCount(), wide, 0, 0);
    QCOMPARE(grown.BitCount(), 0u);
    QCOMPARE(grown.WordCount(), 0u);
}

void CBioLegacyDataImport_BitVectorTest::resizeKeepsTheRoomItHas()
{
    // Bits that were set above a lower count come back clear when the count grows again
    // inside the room the vector has.
    BitVector bits;
    // 50 bits take 2 words, so the room is 2 words plus the growth step.
    bits.Allocate(50, true);
    bits.SetAll();
    const quint32 room = bits.Capacity();
    QCOMPARE(room, 2u + BitVector::GrowthStep);
    // Shrinking to 10 and growing back within the room must clear bits 10 to 49 again.
    bits.Resize(10);
    bits.Resize(50);
    QCOMPARE(bits.Capacity(), room);
    QCOMPARE(bits.PopCount(), 10u);
    QCOMPARE(bits.LastSet(), 9u);

    // Past the room the words move to a block with room again.
    bits.Resize((room + 1) * 32);
    QCOMPARE(bits.Capacity(), room + 1 + BitVector::GrowthStep);
    QCOMPARE(bits.PopCount(), 10u);
    // Resizing to 0 gives up the room as well.
    bits.Resize(0);
    QCOMPARE(bits.WordCount(), 0u);
    QCOMPARE(bits.Capacity(), 0u);

    // An empty vector is allocated with the room of the growth step like any other, so
    // that growing it later moves nothing.
    BitVector empty;
    empty.Allocate(0, true);
    QCOMPARE(empty.WordCount(), 0u);
    QCOMPARE(empty.Capacity(), quint32(BitVector::GrowthStep));
    QVERIFY(empty.IsEmpty());
    // 40 bits need 2 words, which the test expects to fit inside the growth step's room.
    empty.Resize(40);
    QCOMPARE(empty.Capacity(), quint32(BitVector::GrowthStep));
    QCOMPARE(empty.PopCount(), 0u);
}

void CBioLegacyDataImport_BitVectorTest::loadedSpareBitsAreNotBits()
{
    // A load keeps the bits above the count as the file has them; no search, test or
    // count may take them for bits of the vector.
    CBioLegacyTestWriter w;
    // Word 1 has every bit set but bit 0, so bit 32, the only real bit there, is clear and the
    // other 31 are spare.
    w.BitVector({0x0u, 0xFFFFFFFEu}, 33); // only spare bits set
    CBioLegacyTestReader reader(w.bytes);
    BitVector bits;
    QVERIFY(bits.Load(*reader));
    // The spare bits are kept as loaded.
    QCOMPARE(bits.Word(1), 0xFFFFFFFEu);
    QVERIFY(bits.IsEmpty());
    QCOMPARE(bits.PopCount(), 0u);
    QCOMPARE(bits.FirstSet(), BitVector::NoBit);
    QCOMPARE(bits.LastSet(), BitVector::NoBit);
    quint32 first, last;
    QVERIFY(!bits.NextSetRun(0, first, last));
    QVERIFY(!bits.PrevSetRun(32, first, last));
    // Bits 31 and 32, across the word boundary, are both clear.
    QCOMPARE(bits.GetBits(31, 2), 0u);
    BitVector clear;
    clear.Allocate(33, true);
    // Equal to a clear 33-bit vector although its second word differs.
    QVERIFY(bits.Equals(clear));
    QVERIFY(bits.IsSubsetOf(clear));

    // Setting the one real bit of word 1 makes it the only run; bits 0 to 31 are clear, so the
    // vector is not full.
    bits.SetBit(32, true);
    QVERIFY(bits.NextSetRun(0, first, last));
    QCOMPARE(first, 32u);
    QCOMPARE(last, 32u);
    QVERIFY(!bits.IsFull());
    // Shifting down does not bring them in either.
    bits.ShiftDown(1);
    QCOMPARE(bits.PopCount(), 1u);
    // Bit 32 moved down to 31 and no spare bit was carried into word 1.
    QCOMPARE(bits.Word(1), 0u);
}

namespace
{
// Whether the BOOL array holds exactly the bools, with its kept count of set bits right.
QString BoolArrayMismatch(const CBioLegacyDataImport_BOOLArray& array, const Bools& m)
{
    if (array.BitCount() != quint32(m.size()))
        return QStringLiteral("bit count %1, expected %2").arg(array.BitCount()).arg(m.size());
    quint32 set = 0;
    for (int i = 0; i < m.size(); ++i)
    {
        if (array.TestBit(quint32(i)) != m[i])
            return QStringLiteral("bit %1 is %2").arg(i).arg(array.TestBit(quint32(i)));
        set += m[i] ? 1 : 0;
    }
    // SetCount is the count the array keeps and CountSet counts afresh; both must equal the
    // model's.
    if (array.SetCount() != set || array.CountSet() != set)
        return QStringLiteral("set-bit count %1 (counted %2), expected %3")
            .arg(array.SetCount())
            .arg(array.CountSet())
            .arg(set);
    return QString();
}
} // namespace

// A script of steps: "r<n>" resizes, "s<first>,<length>" sets and "c<first>,<length>"
// clears a range; "random" runs many random steps.
void CBioLegacyDataImport_BitVectorTest::boolArrayAgainstBools_data()
{
    QTest::addColumn<QString>("script");
    // After the shrink to 1, bits 1 to 8 of the same byte must come back clear when growing to 9.
    QTest::newRow("grow after a shrink within a byte") << "r9 s0,9 r1 r9";
    QTest::newRow("grow after a shrink that kept whole bytes") << "r16 s0,16 r4 r16";
    QTest::newRow("grow past the bytes kept") << "r24 s0,24 r2 r40";
    QTest::newRow("shrink on a byte boundary") << "r32 s0,32 r8 r32";
    QTest::newRow("grow in steps") << "r20 s0,20 r3 r11 r20";
    QTest::newRow("shrink to nothing") << "r16 s0,16 r0 r16";
    QTest::newRow("ranges at the ends and across bytes") << "r40 s3,10 s13,27 c0,40 s7,1 s8,8 c9,2";
    QTest::newRow("random") << "random";
}

void CBioLegacyDataImport_BitVectorTest::boolArrayAgainstBools()
{
    QFETCH(QString, script);
    CBioLegacyDataImport_BOOLArray array;
    Bools m;
    // Array and bools resize together, so the array must clear any bits it had beyond the old
    // size.
    const auto resize = [&](quint32 n) {
        array.Resize(n);
        m.resize(int(n)); // the bools past the old size come in false
    };
    // Takes a first bit and a length, not a last bit; a length of 0 changes nothing.
    const auto setRange = [&](quint32 first, quint32 length, bool value) {
        array.SetRange(first, length, value);
        for (quint32 i = first; i < first + length; ++i)
            m[int(i)] = value;
    };
    if (script == QLatin1String("random"))
    {
        // Fixed seed; a step resizes to 0 to 79 bits one time in four, or always while empty, and
        // otherwise writes a random range that fits, possibly empty.
        QRandomGenerator rng(1103);
        for (int step = 0; step < 3000; ++step)
        {
            if (m.isEmpty() || rng.bounded(4) == 0)
            {
                resize(rng.bounded(80u));
            }
            else
            {
                const quint32 first = rng.bounded(quint32(m.size()));
                setRange(first, rng.bounded(quint32(m.size()) - first + 1), rng.bounded(2) != 0);
            }
            const QString mismatch = BoolArrayMismatch(array, m);
            QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("step %1: %2").arg(step).arg(mismatch)));
        }
        return;
    }
    for (const QString& step : script.split(QLatin1Char(' ')))
    {
        // A step is a letter and one or two numbers, as in r9 or s0,9; any letter other than r and
        // s clears.
        const QStringList numbers = step.mid(1).split(QLatin1Char(','));
        if (step.startsWith(QLatin1Char('r')))
            resize(numbers[0].toUInt());
        else
            setRange(numbers[0].toUInt(), numbers[1].toUInt(), step.startsWith(QLatin1Char('s')));
        const QString mismatch = BoolArrayMismatch(array, m);
        QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("after %1: %2").arg(step, mismatch)));
    }
}

void CBioLegacyDataImport_BitVectorTest::boolArrayLoadedSpareBitsAreNotBits()
{
    // Twelve bits loaded from two bytes of ones: the four spare bits the file set, and
    // the bits of the byte after them, are new bits when the array grows.
    CBioLegacyTestWriter w;
    w.BOOLArray(QByteArray("\xFF\xFF", 2), 12, 12);
    CBioLegacyTestReader reader(w.bytes);
    CBioLegacyDataImport_BOOLArray array;
    QVERIFY(array.Load(*reader));
    // Growing to 24 must bring bits 12 to 23 in clear, after the 12 loaded set bits.
    array.Resize(24);
    Bools m(24, false);
    for (int i = 0; i < 12; ++i)
        m[i] = true;
    const QString mismatch = BoolArrayMismatch(array, m);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

VORLIN_TEST_MAIN(CBioLegacyDataImport_BitVectorTest)
#include "BioLegacyDataImport_BitVectorTest.moc"
