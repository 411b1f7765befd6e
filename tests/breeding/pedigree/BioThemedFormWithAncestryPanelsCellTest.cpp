// The ancestor cells' theme records: layouts at three levels (tag 106) and texts per
// generation (tag 107), with their elements.
#include "support/VorlinTest.h"

#include <memory>

#include "breeding/pedigree/BioThemedFormWithAncestryPanelsCellDataElt.h"
#include "breeding/pedigree/BioThemedFormWithAncestryPanelsCellLayoutElt.h"
#include "breeding/register/BioTerminologySettings.h"
#include "common/text/CmnStream.h"

namespace
{
using CellLayout = CBioThemedFormWithAncestryPanelsCellLayout;
using CellData = CBioThemedFormWithAncestryPanelsCellData;

// Hex of the default layout exactly as a new CellLayout writes it (newLayoutFixture checks this).
// It is spliced into the hand-built streams below wherever a layout body is needed.
const char* const kUnsetLayout = "240000000fff";

// Builds a generic layout that differs from a default one only by a red text colour with its unset
// flag cleared, so it compares unequal to a fresh layout and survives a round trip visibly.
CCmnThemedFormBoxGenericLayout RedText()
{
    CCmnThemedFormBoxGenericLayout layout;
    layout.fUnsetTextcolor = false;
    layout.textcolor.color = Qt::red;
    return layout;
}

// Returns the (n, g) pair of each entry of a serialized CellData in stream order. It reads past
// the tag and version bytes, then reads n and stops at 127, the end marker; otherwise it reads g
// and the entry body. The loop also ends once the stream status leaves Ok, so a short stream gives
// only the pairs read so far.
QList<QPair<int, int>> EntryOrder(const QByteArray& bytes)
{
    QList<QPair<int, int>> order;
    auto stream = CmnMakeByteArrayStream(bytes);
    qint8 tag = 0;
    qint8 version = 0;
    stream >> tag >> version;
    while (stream.status() == QDataStream::Ok)
    {
        qint8 n = 0;
        stream >> n;
        if (n == 127)
            break;
        qint8 g = 0;
        CCmnThemedFormBoxGenericData entry;
        stream >> g >> entry;
        order.append(qMakePair(int(n), int(g)));
    }
    return order;
}
}

// Checks serialization, equality, defaults and copying of the cell layout and cell data records,
// and of the theme elements that wrap them.
class CBioThemedFormWithAncestryPanelsCellTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanupTestCase();
    void newLayoutFixture();
    void layoutRoundTrip();
    void layoutAbsentIsNotUnset();
    void layoutMaskBitsBeyondSixAreDropped();
    void layoutEntriesOutOfRangeSkipped();
    void newDataWritesAllEntriesInOrder();
    void defaultTexts();
    void dataReadStartsFromDefaults();
    void dataEntriesOutOfRangeSkipped();
    void copiesAreDeep();
    void damagedInput();
    void elements();
};

// Destroys the global terminology settings after the last test, so that no global object outlives
// the run.
void CBioThemedFormWithAncestryPanelsCellTest::cleanupTestCase()
{
    CBioTerminologySettings::DestroyGlobal();
}

void CBioThemedFormWithAncestryPanelsCellTest::newLayoutFixture()
{
    // A fresh layout writes the header bytes, its default layout, a zero mask and then at once the
    // end marker. No level or generation layout exists until an accessor asks for it.
    QCOMPARE(CellLayout().ToByteArray().toHex(), QByteArray("6a00") + kUnsetLayout + "00000000" + "7f");
}

void CBioThemedFormWithAncestryPanelsCellTest::layoutRoundTrip()
{
    CellLayout layout;
    layout.defaultLayout = RedText();
    // The accessors create the layout on first use; clearing one flag makes level 3 differ from an
    // unset layout.
    layout.GensLayout(3).fUnsetBoxgap = false;
    layout.GenOfGensLayout(6, 5) = RedText();
    layout.GenOfGensLayout(2, 0);
    const QByteArray bytes = layout.ToByteArray();
    // Mask with bit 3 only; the generation layouts in order of n, then g.
    QCOMPARE(bytes.mid(2 + RedText().ToByteArray().size(), 4).toHex(), QByteArray("00000008"));

    CellLayout read;
    // The target already holds layouts that the bytes lack, to show that loading replaces its
    // contents rather than merging into them.
    read.GensLayout(1);
    read.GenOfGensLayout(4, 1);
    QVERIFY(read.FromByteArray(bytes));
    QVERIFY(read == layout);
    // GensLayout(1) and GenOfGensLayout(4, 1) of the target are gone after the load, so the
    // accessors map a 1-based n to index n - 1.
    QVERIFY(!read.gensLayouts[0]);
    QVERIFY(!read.genLayouts[3][1]);
    QVERIFY(read.genLayouts[1][0]);
    // Writing the read object gives the same bytes, so the order of entries is stable across a
    // round trip.
    QCOMPARE(read.ToByteArray(), bytes);
}

// An absent layout and a present default layout count as different, so equality looks at presence
// as well as content.
void CBioThemedFormWithAncestryPanelsCellTest::layoutAbsentIsNotUnset()
{
    CellLayout a;
    CellLayout b;
    QVERIFY(a == b);
    b.GenOfGensLayout(3, 2);
    QVERIFY(a != b);
    a.GenOfGensLayout(3, 2);
    QVERIFY(a == b);
    b.GensLayout(5);
    QVERIFY(a != b);
}

void CBioThemedFormWithAncestryPanelsCellTest::layoutMaskBitsBeyondSixAreDropped()
{
    // Bit 9 set: one more layout is read and dropped, then the entries follow.
    const QByteArray bytes = QByteArray::fromHex(QByteArray("6a00") + kUnsetLayout + "00000200"
                                                 + "240000000f7f" "32001200" "0001ffffffff000000000000"
                                                 + "0100" + kUnsetLayout + "7f");
    CellLayout read;
    QVERIFY(read.FromByteArray(bytes));
    // Only levels the mask can address are kept; the extra layout read for bit 9 leaves every
    // level layout absent.
    for (const auto& layout : read.gensLayouts)
        QVERIFY(!layout);
    // The entry that follows the dropped layout is still read into genLayouts[0][0], which shows
    // the reader stayed aligned.
    QVERIFY(read.genLayouts[0][0]);
}

void CBioThemedFormWithAncestryPanelsCellTest::layoutEntriesOutOfRangeSkipped()
{
    // Four generation entries follow a zero mask, and only one of them addresses a slot in the
    // table. The other three are read past and dropped without failing the load.
    const QByteArray bytes = QByteArray::fromHex(QByteArray("6a00") + kUnsetLayout + "00000000" + "0700"
                                                 + kUnsetLayout + "0303" + kUnsetLayout + "00ff" + kUnsetLayout
                                                 + "0302" + kUnsetLayout + "7f");
    CellLayout read;
    QVERIFY(read.FromByteArray(bytes));
    int present = 0;
    for (const auto& row : read.genLayouts)
    {
        for (const auto& layout : row)
            present += layout ? 1 : 0;
    }
    QCOMPARE(present, 1);
    QVERIFY(read.genLayouts[2][2]);
}

void CBioThemedFormWithAncestryPanelsCellTest::newDataWritesAllEntriesInOrder()
{
    // 21 = 1+2+3+4+5+6: generation n has g from 0 to n - 1, and the entries are written by n, then
    // g.
    const QList<QPair<int, int>> order = EntryOrder(CellData().ToByteArray());
    QCOMPARE(order.size(), 21);
    QCOMPARE(order.first(), qMakePair(1, 0));
    QCOMPARE(order.at(1), qMakePair(2, 0));
    QCOMPARE(order.at(2), qMakePair(2, 1));
    QCOMPARE(order.at(3), qMakePair(3, 0));
    QCOMPARE(order.last(), qMakePair(6, 5));
    QVERIFY(CellData().ToByteArray().endsWith('\x7f'));
    // The leading bytes are checked as well as the trailing end marker, so the header is fixed and
    // nothing follows the last entry.
    QVERIFY(CellData().ToByteArray().startsWith(QByteArray::fromHex("6b000100")));
}

void CBioThemedFormWithAncestryPanelsCellTest::defaultTexts()
{
    CellData data;
    // Defaults vary by position: (1, 0) and (6, 2) keep the line break, while (6, 5) and (4, 3)
    // use a space.
    QCOMPARE(data.Entry(1, 0).text.text, QString("[#Name]\n[@ * L 70]"));
    QCOMPARE(data.Entry(6, 2).text.text, QString("[#Name]\n[@ * , 70]"));
    QCOMPARE(data.Entry(6, 5).text.text, QString("[#Name] [@ * , 70]"));
    QCOMPARE(data.Entry(4, 3).text.text, QString("[#Name] [@ * , 70]"));
    QVERIFY(!data.Entry(3, 0).text.fHtml);
    QVERIFY(data.Entry(3, 0).picture == CCmnFormBoxPropPicture());

    data.Entry(2, 1).text.text = "mine";
    data.Entry(2, 1).picture.picture.fileName = "p.jpg";
    // SetDefaultTexts restores the text of an edited entry and also clears its picture.
    data.SetDefaultTexts();
    QCOMPARE(data.Entry(2, 1).text.text, CellData::DefaultText(1));
    QVERIFY(data.Entry(2, 1).picture == CCmnFormBoxPropPicture());
    data.entries[0][0].reset();
    // Reset rebuilds even the entry that was removed just before, bringing the object back to a
    // fresh one.
    data.Reset();
    QVERIFY(data == CellData());
}

void CBioThemedFormWithAncestryPanelsCellTest::dataReadStartsFromDefaults()
{
    CCmnThemedFormBoxGenericData own;
    own.text.text = "Own";
    own.text.fHtml = true;
    QByteArray bytes;
    {
        auto stream = CmnMakeByteArrayStream(&bytes, QIODevice::WriteOnly);
        // A hand-built stream holding the data tag, version 0, a single entry at (4, 3) and the
        // end marker.
        stream << qint8(107) << qint8(0) << qint8(4) << qint8(3) << own << qint8(127);
    }
    CellData read;
    // The edit made before reading is lost: every entry the stream lacks is refilled from the
    // defaults.
    read.Entry(1, 0).text.text = "changed before reading";
    QVERIFY(read.FromByteArray(bytes));
    QVERIFY(read.Entry(4, 3) == own);
    CellData expected;
    expected.Entry(4, 3) = own;
    QVERIFY(read == expected);
    QCOMPARE(read.Entry(1, 0).text.text, CellData::DefaultText(0));

    CellData roundTrip;
    QVERIFY(roundTrip.FromByteArray(read.ToByteArray()));
    QVERIFY(roundTrip == read);
}

void CBioThemedFormWithAncestryPanelsCellTest::dataEntriesOutOfRangeSkipped()
{
    CCmnThemedFormBoxGenericData own;
    own.text.text = "Own";
    QByteArray bytes;
    {
        auto stream = CmnMakeByteArrayStream(&bytes, QIODevice::WriteOnly);
        // The entries at (7, 0), (3, 3) and (-1, 0) address no slot; all three are consumed and
        // dropped, leaving pure defaults, and the load still succeeds.
        stream << qint8(107) << qint8(0) << qint8(7) << qint8(0) << own << qint8(3) << qint8(3) << own
               << qint8(-1) << qint8(0) << own << qint8(127);
    }
    CellData read;
    QVERIFY(read.FromByteArray(bytes));
    QVERIFY(read == CellData());
}

// Copy construction and assignment duplicate the owned layouts and entries, so editing a copy
// leaves the source alone. An absent entry stays absent in a copy.
void CBioThemedFormWithAncestryPanelsCellTest::copiesAreDeep()
{
    CellLayout layout;
    layout.GensLayout(2) = RedText();
    CellLayout layoutCopy(layout);
    layoutCopy.GensLayout(2).textcolor.color = Qt::blue;
    QCOMPARE(layout.GensLayout(2).textcolor.color, QColor(Qt::red));

    CellData data;
    CellData dataCopy;
    dataCopy = data;
    dataCopy.Entry(5, 4).text.text = "x";
    QVERIFY(data.Entry(5, 4).text.text != "x");
    dataCopy.entries[5][5].reset();
    CellData again(dataCopy);
    QVERIFY(!again.entries[5][5]);
    QVERIFY(again == dataCopy);
}

void CBioThemedFormWithAncestryPanelsCellTest::damagedInput()
{
    CellLayout layout;
    layout.GenOfGensLayout(5, 4) = RedText();
    const QByteArray layoutBytes = layout.ToByteArray();
    const QByteArray dataBytes = CellData().ToByteArray();
    // Every proper prefix of the layout bytes, the empty one included, must fail to load.
    for (int size = 0; size < layoutBytes.size(); ++size)
    {
        CellLayout read;
        QVERIFY(!read.FromByteArray(layoutBytes.left(size)));
    }
    // The data bytes are checked at every seventh prefix length, starting at 0.
    for (int size = 0; size < dataBytes.size(); size += 7)
    {
        CellData read;
        QVERIFY(!read.FromByteArray(dataBytes.left(size)));
    }
    // Each header replaces the first two bytes with ones a layout never writes, so Load refuses
    // them and operator>> marks the stream ReadCorruptData.
    for (const char* header : {"6b00", "6a01"})
    {
        CellLayout read;
        auto stream = CmnMakeByteArrayStream(QByteArray::fromHex(header) + layoutBytes.mid(2));
        QVERIFY(!read.Load(stream));
        auto marked = CmnMakeByteArrayStream(QByteArray::fromHex(header) + layoutBytes.mid(2));
        marked >> read;
        QCOMPARE(marked.status(), QDataStream::ReadCorruptData);
    }
    CellData read;
    // A CellData refuses bytes that carry the layout header, even with only the end marker behind
    // it.
    QVERIFY(!read.FromByteArray(QByteArray::fromHex("6a007f")));
    // A mask with every bit set and no layouts behind it.
    QVERIFY(!layout.FromByteArray(QByteArray::fromHex(QByteArray("6a00") + kUnsetLayout + "ffffffff")));
    // Every byte replaced: the readers always end.
    for (int i = 0; i < layoutBytes.size(); ++i)
    {
        QByteArray damaged = layoutBytes;
        // 0x7f is the end marker value, so any byte may turn into an early end; the result is not
        // checked, only that the call returns.
        damaged[i] = '\x7f';
        CellLayout target;
        target.FromByteArray(damaged);
    }
}

// Theme elements wrap the records. Clone keeps the name and content, Save writes exactly the
// content's bytes, and a data element never equals a layout element.
void CBioThemedFormWithAncestryPanelsCellTest::elements()
{
    CBioThemedFormWithAncestryPanelsCellLayoutElt layoutElt("PEDIGREE-ANCESTORSPANEL0-CELLLAYOUT");
    layoutElt.content.GensLayout(4) = RedText();
    const std::unique_ptr<CCmnThemeElt> clone(layoutElt.Clone());
    QVERIFY(clone->IsEqual(layoutElt));
    QCOMPARE(clone->Name(), layoutElt.Name());

    QByteArray bytes;
    {
        auto stream = CmnMakeByteArrayStream(&bytes, QIODevice::WriteOnly);
        layoutElt.Save(stream);
    }
    QCOMPARE(bytes, layoutElt.content.ToByteArray());
    // The name given here differs, yet IsEqual holds after Load, so the name is neither saved nor
    // compared.
    CBioThemedFormWithAncestryPanelsCellLayoutElt read("X");
    auto stream = CmnMakeByteArrayStream(bytes);
    QVERIFY(read.Load(stream));
    QVERIFY(read.IsEqual(layoutElt));

    CBioThemedFormWithAncestryPanelsCellDataElt dataElt("PEDIGREE-ANCESTORSPANEL0-CELLDATA");
    QVERIFY(!dataElt.IsEqual(layoutElt));
    QVERIFY(dataElt.content == CellData());
}

VORLIN_TEST_MAIN(CBioThemedFormWithAncestryPanelsCellTest)
#include "BioThemedFormWithAncestryPanelsCellTest.moc"
