// Splits (tag 33), split maps (tag 38) and the automatic-parameter list.
#include "support/VorlinTest.h"

#include "common/forms/themes/CmnFormBoxPropSplit.h"
#include "common/forms/themes/CmnFormBoxPropSplitMap.h"
#include "common/forms/themes/CmnThemedFormAutoParams.h"
#include "common/text/CmnStream.h"

namespace
{
// Builds a split that keeps every default except its fractions.
CCmnFormBoxPropSplit WithFractions(const QVector<double>& fractions)
{
    CCmnFormBoxPropSplit split;
    split.fractions = fractions;
    return split;
}

// Every field here differs from the defaults checked in defaults(), so round trips and equality
// checks notice any field that is lost or ignored. The -1.0 fraction is an automatic share.
CCmnFormBoxPropSplit Custom()
{
    CCmnFormBoxPropSplit split;
    split.gap = CCmnMetricLength(2.5, ECmnMeasurementUnit::Millimeters);
    split.fSideBySide = true;
    split.minimumFraction = 0.05;
    split.fractions = {0.25, -1.0, 0.5};
    split.fMovableDividers = true;
    split.fEqualParts = false;
    split.dividerColor = QColor("#B7B9FF");
    split.fLiveDividers = true;
    return split;
}

// The bytes of the default split after its tag, version and reserved byte.
const char* const kDefaultBody = "00"                   // stacked
                                 "29000000000000000000" // gap 0 inch
                                 "3f847ae147ae147b"     // minimum fraction 0.01
                                 "00000000"             // no fractions
                                 "00" "01"              // fixed dividers, equal parts
                                 "01ffff00000000ffff0000" // blue
                                 "00";                  // dividers not live

// IsEqual compares only the class and the number. The list comparison in autoParams still tells a
// and c apart from a and b with the same numbers, so names are weighed by the list.
class CNamedNumber : public CCmnThemedFormAutoParam
{
public:
    CNamedNumber(const QString& name, int number) : CCmnThemedFormAutoParam(name), number(number) {}
    CCmnThemedFormAutoParam* Clone() const override { return new CNamedNumber(*this); }
    bool IsEqual(const CCmnThemedFormAutoParam& other) const override
    {
        const auto* pOther = dynamic_cast<const CNamedNumber*>(&other);
        return pOther && pOther->number == number;
    }
    int number;
};
}

Q_DECLARE_METATYPE(QVector<double>)

class CCmnFormBoxPropSplitTest : public QObject
{
    Q_OBJECT
private slots:
    void normalize_data();
    void normalize();
    void setFraction();
    void defaults();
    void fixture();
    void roundTrip();
    void versionNotCheckedReservedByteIs();
    void damagedSplits();
    void hostileFractionCount();
    void equality();
    void mapGetCreatesDefaultSplits();
    void mapSetAndGet();
    void mapFixtureAndSortedKeys();
    void mapRoundTrip();
    void mapDamaged();
    void autoParams();
};

void CCmnFormBoxPropSplitTest::normalize_data()
{
    // A fraction of -1 marks an automatic share. The minimum share of a default split is 0.01.
    QTest::addColumn<QVector<double>>("fractions");
    QTest::addColumn<int>("parts");
    QTest::addColumn<QVector<double>>("expected");
    const double third = 1.0 / 3.0;
    // The set 0.5 leaves 0.5, which the two automatic parts share equally at 0.25 each.
    QTest::newRow("one set, two automatic") << QVector<double>{0.5, -1, -1} << 3 << QVector<double>{0.5, 0.25, 0.25};
    // Set shares summing to 0.6 are kept as they are. Only a sum above one is scaled.
    QTest::newRow("all set, below one") << QVector<double>{0.3, 0.3} << 2 << QVector<double>{0.3, 0.3};
    // The shares sum to 1.6, so each is scaled by 1/1.6: 0.8 becomes 0.5.
    QTest::newRow("all set, above one") << QVector<double>{0.8, 0.8} << 2 << QVector<double>{0.5, 0.5};
    // The set share leaves only 0.005, below the minimum, so the automatic part is raised to 0.01
    // and the total ends at 1.005.
    QTest::newRow("automatic gets the minimum") << QVector<double>{0.995, -1} << 2 << QVector<double>{0.995, 0.01};
    // A set share of 0.005 is below the 0.01 minimum, and the result is three equal thirds.
    QTest::newRow("set share too small") << QVector<double>{0.005, -1, -1} << 3
                                         << QVector<double>{third, third, third};
    QTest::newRow("all automatic") << QVector<double>{-1, -1, -1, -1} << 4 << QVector<double>{0.25, 0.25, 0.25, 0.25};
    // Surplus fractions are cut to the number of parts.
    QTest::newRow("fewer parts") << QVector<double>{0.2, 0.3, 0.5} << 2 << QVector<double>{0.2, 0.3};
    // A missing part is added as automatic. The two automatic parts share the remaining 0.8 at 0.4
    // each.
    QTest::newRow("more parts") << QVector<double>{0.2} << 3 << QVector<double>{0.2, 0.4, 0.4};
    QTest::newRow("empty") << QVector<double>{} << 2 << QVector<double>{0.5, 0.5};
    // Zero parts leaves the fractions untouched, the automatic -1 included.
    QTest::newRow("zero parts") << QVector<double>{0.7, -1} << 0 << QVector<double>{0.7, -1};
}

void CCmnFormBoxPropSplitTest::normalize()
{
    QFETCH(QVector<double>, fractions);
    QFETCH(int, parts);
    QFETCH(QVector<double>, expected);
    CCmnFormBoxPropSplit split = WithFractions(fractions);
    split.Normalize(parts);
    QCOMPARE(split.fractions.size(), expected.size());
    // The tolerance absorbs rounding, as with the thirds.
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(qAbs(split.fractions.at(i) - expected.at(i)) < 1e-12,
                 qPrintable(QString("%1: %2").arg(i).arg(split.fractions.at(i))));
}

void CCmnFormBoxPropSplitTest::setFraction()
{
    CCmnFormBoxPropSplit split;
    // Setting index 2 on an empty list pads indexes 0 and 1 with automatic shares.
    split.SetFraction(2, 0.4);
    QCOMPARE(split.fractions, QVector<double>({-1, -1, 0.4}));
    split.SetFraction(0, 0.1);
    QCOMPARE(split.fractions, QVector<double>({0.1, -1, 0.4}));
}

void CCmnFormBoxPropSplitTest::defaults()
{
    const CCmnFormBoxPropSplit& split = CCmnFormBoxPropSplit::Defaults();
    QCOMPARE(split.gap, CCmnMetricLength());
    QVERIFY(!split.fSideBySide);
    QCOMPARE(split.minimumFraction, 0.01);
    QVERIFY(split.fractions.isEmpty());
    QVERIFY(!split.fMovableDividers);
    QVERIFY(split.fEqualParts);
    QCOMPARE(split.dividerColor, QColor(Qt::blue));
    QVERIFY(!split.fLiveDividers);
    QVERIFY(CCmnFormBoxPropSplit() == split);
}

void CCmnFormBoxPropSplitTest::fixture()
{
    // The header is tag 0x21 (33), version 0 and a reserved 0 byte.
    QCOMPARE(CCmnFormBoxPropSplit().ToByteArray().toHex(), QByteArray("210000") + kDefaultBody);
    CCmnFormBoxPropSplit split;
    split.fractions = {0.5, -1};
    // This is the default body with the fraction count 2 followed by the two fractions as 8-byte
    // doubles.
    QCOMPARE(split.ToByteArray().toHex(),
             QByteArray("210000" "00" "29000000000000000000" "3f847ae147ae147b"
                        "00000002" "3fe0000000000000" "bff0000000000000"
                        "0001" "01ffff00000000ffff0000" "00"));
}

void CCmnFormBoxPropSplitTest::roundTrip()
{
    const CCmnFormBoxPropSplit split = Custom();
    CCmnFormBoxPropSplit read;
    QVERIFY(read.FromByteArray(split.ToByteArray()));
    QVERIFY(read == split);

    // The trailing qint8 shows that reading a split consumes exactly its own bytes and leaves the
    // stream at the next value.
    QByteArray bytes;
    {
        auto stream = CmnMakeByteArrayStream(&bytes, QIODevice::WriteOnly);
        stream << split << qint8(3);
    }
    auto stream = CmnMakeByteArrayStream(bytes);
    qint8 after = 0;
    stream >> read >> after;
    QCOMPARE(stream.status(), QDataStream::Ok);
    QVERIFY(read == split);
    QCOMPARE(after, qint8(3));
}

void CCmnFormBoxPropSplitTest::versionNotCheckedReservedByteIs()
{
    QByteArray bytes = Custom().ToByteArray();
    // Byte 1 is the version. A different version still loads to the same split.
    bytes[1] = 5;
    CCmnFormBoxPropSplit read;
    QVERIFY(read.FromByteArray(bytes));
    QVERIFY(read == Custom());

    bytes = Custom().ToByteArray();
    // Byte 2 is the reserved byte, and any nonzero value is refused.
    bytes[2] = 1;
    read = Custom();
    auto stream = CmnMakeByteArrayStream(bytes);
    // Load fails but leaves the stream status Ok. It resets the split to the defaults even though
    // it held Custom().
    QVERIFY(!read.Load(stream));
    QCOMPARE(stream.status(), QDataStream::Ok);
    QVERIFY(read == CCmnFormBoxPropSplit::Defaults());
    auto marked = CmnMakeByteArrayStream(bytes);
    // The stream operator, unlike Load, marks the stream corrupt on the same failure.
    marked >> read;
    QCOMPARE(marked.status(), QDataStream::ReadCorruptData);
}

void CCmnFormBoxPropSplitTest::damagedSplits()
{
    QByteArray bytes = Custom().ToByteArray();
    // The tag 34 is not a split's tag. Unlike a bad reserved byte, a wrong tag makes Load itself
    // mark the stream corrupt.
    bytes[0] = 34;
    CCmnFormBoxPropSplit read;
    auto stream = CmnMakeByteArrayStream(bytes);
    QVERIFY(!read.Load(stream));
    QCOMPARE(stream.status(), QDataStream::ReadCorruptData);

    // A gap in another form than the length's.
    bytes = Custom().ToByteArray();
    // Byte 3 is the side-by-side flag, so byte 4 opens the gap.
    bytes[4] = 42;
    QVERIFY(!read.FromByteArray(bytes));

    // A minimum share or a share that is not a number: it would never equal itself.
    for (const char* damaged : {"210000" "00" "29000000000000000000" "7ff8000000000000" "00000000" "0001"
                                "01ffff00000000ffff0000" "00",
                                "210000" "00" "29000000000000000000" "3f847ae147ae147b" "00000001"
                                "fff8000000000000" "0001" "01ffff00000000ffff0000" "00"})
    {
        // The first row damages the minimum share, the second the single fraction.
        auto noNumber = CmnMakeByteArrayStream(QByteArray::fromHex(damaged));
        QVERIFY(!read.Load(noNumber));
        QCOMPARE(noNumber.status(), QDataStream::ReadCorruptData);
    }

    bytes = Custom().ToByteArray();
    // Every strict prefix, the empty one included, must be refused.
    for (int size = 0; size < bytes.size(); ++size)
        QVERIFY2(!read.FromByteArray(bytes.left(size)), qPrintable(QString::number(size)));
}

void CCmnFormBoxPropSplitTest::hostileFractionCount()
{
    // Four thousand million fractions announced, three supplied: refused without
    // reserving room for the announced count.
    const QByteArray bytes = QByteArray::fromHex(QByteArray("210000" "00" "29000000000000000000" "3f847ae147ae147b"
                                                            "ffffffff" "3fe0000000000000" "3fe0000000000000"
                                                            "3fe0000000000000"));
    CCmnFormBoxPropSplit read;
    QVERIFY(!read.FromByteArray(bytes));
}

void CCmnFormBoxPropSplitTest::equality()
{
    CCmnFormBoxPropSplit a = WithFractions({0.5, 0.5});
    CCmnFormBoxPropSplit b = WithFractions({0.5, 0.5, -1});
    // A trailing automatic share is not ignored by the comparison.
    QVERIFY(a != b);
    b.fractions.removeLast();
    QVERIFY(a == b);
    b.gap.unit = ECmnMeasurementUnit::Centimeters; // a zero gap in another unit
    QVERIFY(a != b);
    // Resetting b to a shows that the live-divider flag alone decides the last comparison.
    b = a;
    b.fLiveDividers = true;
    QVERIFY(a != b);
}

void CCmnFormBoxPropSplitTest::mapGetCreatesDefaultSplits()
{
    // The split map takes its side-by-side flag from the map.
    CCmnFormBoxPropSplitMap map;
    map.fSideBySide = true;
    // Get with true files the split under "L-" plus the part list. A missing key is created with
    // one equal share per part: three parts give thirds.
    CCmnFormBoxPropSplit& split = map.Get("H;M;F", true);
    QCOMPARE(map.splits.keys(), QStringList({"L-H;M;F"}));
    QCOMPARE(split.fractions.size(), 3);
    for (double fraction : qAsConst(split.fractions))
        QVERIFY(qAbs(fraction - 1.0 / 3.0) < 1e-12);
    QVERIFY(split.fSideBySide);
    // A created split differs from the split defaults: movable dividers, unequal parts, its own
    // divider colour, and the map's side-by-side flag.
    QVERIFY(split.fMovableDividers);
    QVERIFY(!split.fEqualParts);
    QCOMPARE(split.dividerColor, QColor("#B7B9FF"));
    QCOMPARE(split.minimumFraction, 0.01);
    // Get returns a reference into the map, so the change is seen by the next Get, which adds no
    // second entry.
    split.fractions[0] = 0.9;
    QCOMPARE(map.Get("H;M;F", true).fractions.at(0), 0.9);
    QCOMPARE(map.splits.size(), 1);

    // Orientation false uses the "P-" prefix. A single part gets the whole share, 1.0.
    const CCmnFormBoxPropSplit portrait = map.Get("M", false);
    QVERIFY(map.splits.contains("P-M"));
    QCOMPARE(portrait.fractions, QVector<double>({1.0}));
}

void CCmnFormBoxPropSplitTest::mapSetAndGet()
{
    CCmnFormBoxPropSplitMap map;
    // Set stores under the portrait key only.
    map.Set("M;F", false, Custom());
    QVERIFY(map.Get("M;F", false) == Custom());
    // The landscape key is separate, so this Get creates a fresh split with two halves, and the
    // map now holds two keys.
    const CCmnFormBoxPropSplit landscape = map.Get("M;F", true);
    QVERIFY(landscape != Custom());
    QCOMPARE(landscape.fractions, QVector<double>({0.5, 0.5}));
    QCOMPARE(QStringList(map.splits.keys()).size(), 2);
    // Set replaces an existing entry rather than keeping the first.
    map.Set("M;F", false, CCmnFormBoxPropSplit());
    QVERIFY(map.Get("M;F", false) == CCmnFormBoxPropSplit());
}

void CCmnFormBoxPropSplitTest::mapFixtureAndSortedKeys()
{
    // An empty map is tag 0x26 (38), version 0, the side-by-side flag and a zero count.
    QCOMPARE(CCmnFormBoxPropSplitMap().ToByteArray().toHex(), QByteArray("2600" "00" "00000000"));

    CCmnFormBoxPropSplitMap map;
    map.fSideBySide = true;
    map.splits.insert("P-M", CCmnFormBoxPropSplit());
    // The key is written as a QString: a byte length of 6, then three UTF-16 code units, followed
    // by the whole split.
    QCOMPARE(map.ToByteArray().toHex(),
             QByteArray("2600" "01" "00000001" "00000006" "0050002d004d" "210000") + kDefaultBody);

    // Many keys: written in key order whatever the hash holds.
    CCmnFormBoxPropSplitMap a;
    CCmnFormBoxPropSplitMap b;
    QStringList keys;
    for (int i = 0; i < 40; ++i)
        keys.append(QString("K%1").arg(i));
    for (const QString& key : qAsConst(keys))
        a.Get(key, true);
    for (auto it = keys.crbegin(); it != keys.crend(); ++it)
        b.Get(*it, true);
    QCOMPARE(a.ToByteArray(), b.ToByteArray());
    // The header fields are read one by one, then each key and split in turn, to see the order in
    // which the keys were written.
    auto stream = CmnMakeByteArrayStream(a.ToByteArray());
    qint8 tag = 0;
    qint8 version = 0;
    qint8 flag = 0;
    quint32 count = 0;
    stream >> tag >> version >> flag >> count;
    QStringList written;
    for (quint32 i = 0; i < count; ++i)
    {
        QString key;
        CCmnFormBoxPropSplit split;
        stream >> key >> split;
        written.append(key);
    }
    QStringList sorted = written;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(written, sorted);
    QCOMPARE(written.size(), 40);
}

void CCmnFormBoxPropSplitTest::mapRoundTrip()
{
    CCmnFormBoxPropSplitMap map;
    map.fSideBySide = true;
    map.Get("H;M", false);
    map.Set("M", true, Custom());
    CCmnFormBoxPropSplitMap read;
    QVERIFY(read.FromByteArray(map.ToByteArray()));
    // Map equality covers the side-by-side flag as well as the splits.
    QVERIFY(read == map);
    read.fSideBySide = false;
    QVERIFY(read != map);

    // A key written twice: the later split wins.
    QByteArray twice;
    {
        auto stream = CmnMakeByteArrayStream(&twice, QIODevice::WriteOnly);
        stream << qint8(38) << qint8(0) << qint8(0) << quint32(2) << QString("P-M") << CCmnFormBoxPropSplit()
               << QString("P-M") << Custom();
    }
    QVERIFY(read.FromByteArray(twice));
    QCOMPARE(read.splits.size(), 1);
    QVERIFY(read.splits.value("P-M") == Custom());
}

void CCmnFormBoxPropSplitTest::mapDamaged()
{
    CCmnFormBoxPropSplitMap map;
    map.Get("A", true);
    map.Get("B;C", false);
    const QByteArray bytes = map.ToByteArray();

    // A wrong tag (0x27) or a nonzero version (0x2601) is refused with the stream status left Ok.
    // Unlike a split, the map checks its version.
    for (const QByteArray& header : {QByteArray::fromHex("2700"), QByteArray::fromHex("2601")})
    {
        CCmnFormBoxPropSplitMap read = map;
        auto stream = CmnMakeByteArrayStream(header + bytes.mid(2));
        QVERIFY(!read.Load(stream));
        QCOMPARE(stream.status(), QDataStream::Ok);
    }
    for (int size = 0; size < bytes.size(); ++size)
    {
        // Each read starts from a full copy. A failed read still ends with no splits, so a failure
        // clears the map.
        CCmnFormBoxPropSplitMap read = map;
        QVERIFY2(!read.FromByteArray(bytes.left(size)), qPrintable(QString::number(size)));
        QVERIFY(read.splits.isEmpty());
    }
    // A damaged split inside: the whole map fails, marked corrupt, and holds nothing.
    QByteArray damaged = bytes;
    damaged[damaged.indexOf(char(33), 8) + 2] = 1; // the first split's reserved byte
    CCmnFormBoxPropSplitMap read;
    auto stream = CmnMakeByteArrayStream(damaged);
    QVERIFY(!read.Load(stream));
    QCOMPARE(stream.status(), QDataStream::ReadCorruptData);
    QVERIFY(read.splits.isEmpty());
    // A count far beyond the data.
    QVERIFY(!read.FromByteArray(QByteArray::fromHex("260000ffffffff")));
}

void CCmnFormBoxPropSplitTest::autoParams()
{
    // Find looks up by name and gives null for an absent name.
    CCmnThemedFormAutoParams params;
    params.Append(new CNamedNumber("a", 1));
    params.Append(new CNamedNumber("b", 2));
    QCOMPARE(params.Count(), 2);
    QCOMPARE(static_cast<const CNamedNumber*>(params.Find("b"))->number, 2);
    QVERIFY(!params.Find("c"));

    // The copy holds clones: its first parameter equals the original's but is a different object.
    CCmnThemedFormAutoParams copy(params);
    QVERIFY(copy == params);
    QVERIFY(copy.At(0) != params.At(0));

    // Equality ignores order: the same parameters appended in reverse compare equal.
    CCmnThemedFormAutoParams reordered;
    reordered.Append(new CNamedNumber("b", 2));
    reordered.Append(new CNamedNumber("a", 1));
    QVERIFY(reordered == params);

    CCmnThemedFormAutoParams other;
    other.Append(new CNamedNumber("a", 1));
    other.Append(new CNamedNumber("c", 2));
    QVERIFY(other != params);
    other = params;
    QVERIFY(other == params);
    // After Clear the list equals a newly constructed one.
    other.Clear();
    QCOMPARE(other.Count(), 0);
    QVERIFY(other == CCmnThemedFormAutoParams());
}

VORLIN_TEST_MAIN(CCmnFormBoxPropSplitTest)
#include "CmnFormBoxPropSplitTest.moc"
