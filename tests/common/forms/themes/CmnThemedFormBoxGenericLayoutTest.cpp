// Layout sets (tag 36) and box data (tag 35): byte fixtures, round trips, damaged input.
#include "support/VorlinTest.h"

#include "common/forms/boxprops/CmnFormBoxPropStream.h"
#include "common/forms/themes/CmnThemedFormBoxGenericData.h"
#include "common/forms/themes/CmnThemedFormBoxGenericLayout.h"

namespace
{
// Hex tail shared by the red-text fixture and by highFlagBitsAreIgnored, so that both spell the
// same red colour.
const char* const kRed = "01ffffffff000000000000";

CCmnThemedFormBoxGenericLayout RedText()
{
    CCmnThemedFormBoxGenericLayout layout;
    layout.fUnsetTextcolor = false;
    layout.textcolor.color = Qt::red;
    return layout;
}

// Every property set, none at its default.
CCmnThemedFormBoxGenericLayout Everything()
{
    CCmnThemedFormBoxGenericLayout layout;
    layout.fUnsetPadding = false;
    layout.padding = CCmnFormBoxPropPadding::Preset_StdAllRound();
    layout.fUnsetBordercolor = false;
    layout.bordercolor.color = Qt::darkBlue;
    layout.fUnsetBorderstyle = false;
    layout.borderstyle.thickness = CCmnMetricLength(0.5, ECmnMeasurementUnit::Millimeters);
    layout.borderstyle.roundness = 2;
    layout.borderstyle.style = 3;
    layout.fUnsetFillcolor = false;
    layout.fillcolor.color = QColor(250, 240, 200);
    layout.fUnsetFillstyle = false;
    layout.fillstyle.style = 1;
    layout.fillstyle.opacity = 60;
    layout.fUnsetTextface = false;
    layout.textface.fontText = "Georgia;;Italic";
    layout.fUnsetTextsize = false;
    layout.textsize.fontText = ";14;";
    layout.fUnsetTextcolor = false;
    layout.textcolor.color = Qt::red;
    layout.fUnsetTextalign = false;
    layout.textalign.vertical = 1;
    layout.textalign.horizontal = 1;
    layout.fUnsetTextscale = false;
    layout.textscale.scale = 0.2;
    layout.fUnsetPicpos = false;
    layout.picpos.mode = 1;
    layout.picpos.alignment = 3;
    layout.picpos.scaling = 40;
    layout.picpos.gap = CCmnMetricLength(0.25, ECmnMeasurementUnit::Centimeters);
    layout.fUnsetBoxgap = false;
    layout.boxgap = CCmnMetricLength(0.05);
    return layout;
}

// Both parts are non-empty, so cutting the bytes short can land inside the picture part or inside
// the text part.
CCmnThemedFormBoxGenericData SomeData()
{
    CCmnThemedFormBoxGenericData data;
    data.picture.picture.fileName = ":/ornaments/left.png";
    data.picture.picture.rotation = 1;
    data.text.text = "Pedigree Of\n{S 120}[#Name]{/S}";
    return data;
}
}

// Lets QTest data columns hold layouts by value.
Q_DECLARE_METATYPE(CCmnThemedFormBoxGenericLayout)

class CCmnThemedFormBoxGenericLayoutTest : public QObject
{
    Q_OBJECT
private slots:
    void layoutFixtures_data();
    void layoutFixtures();
    void layoutRoundTrip_data();
    void layoutRoundTrip();
    void highFlagBitsAreIgnored();
    void equalityLooksAtUnsetValues();
    void layoutRefusesWrongHeader_data();
    void layoutRefusesWrongHeader();
    void damagedPropertyFailsTheSet();
    void truncatedInputFails();
    void dataFixture();
    void dataRoundTrip();
    void dataDamaged();
};

void CCmnThemedFormBoxGenericLayoutTest::layoutFixtures_data()
{
    QTest::addColumn<CCmnThemedFormBoxGenericLayout>("layout");
    QTest::addColumn<QByteArray>("expected");
    // The same bytes that the theme tests use as an all-unset layout element.
    QTest::newRow("all unset") << CCmnThemedFormBoxGenericLayout() << QByteArray::fromHex("240000000fff");
    QTest::newRow("red text") << RedText()
                              << QByteArray::fromHex(QByteArray("240000000f7f" "3200120000") + kRed);
    // A property that is set to its default value is written in the short form.
    CCmnThemedFormBoxGenericLayout defaultsSet;
    defaultsSet.fUnsetPadding = false;
    defaultsSet.fUnsetBoxgap = false;
    QTest::newRow("set to defaults") << defaultsSet << QByteArray::fromHex("2400000007fe" "2c001500" "1f00");
}

void CCmnThemedFormBoxGenericLayoutTest::layoutFixtures()
{
    QFETCH(CCmnThemedFormBoxGenericLayout, layout);
    QFETCH(QByteArray, expected);
    QCOMPARE(layout.ToByteArray().toHex(), expected.toHex());
    // Starting from Everything makes the read overwrite every property. Equality with the
    // default-built rows then holds only if the reader also resets the values of unset properties.
    CCmnThemedFormBoxGenericLayout read = Everything();
    QVERIFY(read.FromByteArray(expected));
    QVERIFY(read == layout);
}

void CCmnThemedFormBoxGenericLayoutTest::layoutRoundTrip_data()
{
    QTest::addColumn<CCmnThemedFormBoxGenericLayout>("layout");
    QTest::newRow("everything") << Everything();
    // Each property set alone, so that every bit position is read back at its place.
    for (int bit = 0; bit < CCmnThemedFormBoxGenericLayout::PropertyCount; ++bit)
    {
        const CCmnThemedFormBoxGenericLayout all = Everything();
        CCmnThemedFormBoxGenericLayout one;
        bool* unset[] = {&one.fUnsetPadding,   &one.fUnsetBordercolor, &one.fUnsetBorderstyle,
                         &one.fUnsetFillcolor, &one.fUnsetFillstyle,   &one.fUnsetTextface,
                         &one.fUnsetTextsize,  &one.fUnsetTextcolor,   &one.fUnsetTextalign,
                         &one.fUnsetTextscale, &one.fUnsetPicpos,      &one.fUnsetBoxgap};
        *unset[bit] = false;
        // Values of the properties that stay unset are copied as well. They are not written, and
        // layoutRoundTrip allows for that.
        one.padding = all.padding;
        one.bordercolor = all.bordercolor;
        one.borderstyle = all.borderstyle;
        one.fillcolor = all.fillcolor;
        one.fillstyle = all.fillstyle;
        one.textface = all.textface;
        one.textsize = all.textsize;
        one.textcolor = all.textcolor;
        one.textalign = all.textalign;
        one.textscale = all.textscale;
        one.picpos = all.picpos;
        one.boxgap = all.boxgap;
        QTest::addRow("bit %d", bit) << one;
    }
}

void CCmnThemedFormBoxGenericLayoutTest::layoutRoundTrip()
{
    QFETCH(CCmnThemedFormBoxGenericLayout, layout);
    CCmnThemedFormBoxGenericLayout read;
    QVERIFY(read.FromByteArray(layout.ToByteArray()));
    // The flags must match exactly, even though the values of unset properties may differ.
    QCOMPARE(read.UnsetFlags(), layout.UnsetFlags());
    // Values of unset properties are not stored: compare after a second trip instead.
    CCmnThemedFormBoxGenericLayout again;
    QVERIFY(again.FromByteArray(read.ToByteArray()));
    QVERIFY(again == read);
    // The bytes written from the read layout equal the original's, so nothing written is lost or
    // reordered.
    QCOMPARE(read.ToByteArray(), layout.ToByteArray());
}

void CCmnThemedFormBoxGenericLayoutTest::highFlagBitsAreIgnored()
{
    CCmnThemedFormBoxGenericLayout layout = RedText();
    // Extra set bits above the twelve property bits do not fail the read. An all-ones flag word
    // reads as all unset and replaces the red text that was in the layout.
    QVERIFY(layout.FromByteArray(QByteArray::fromHex("2400ffffffff")));
    QVERIFY(layout == CCmnThemedFormBoxGenericLayout());
    // The red-text flags, with high bits also set. The text colour record still follows and is
    // read.
    QVERIFY(layout.FromByteArray(QByteArray::fromHex(QByteArray("24007fffff7f" "3200120000") + kRed)));
    QVERIFY(layout == RedText());
    // Bits 0 to 11 clear: all twelve properties must follow.
    QVERIFY(!layout.FromByteArray(QByteArray::fromHex("2400fffff000")));
}

void CCmnThemedFormBoxGenericLayoutTest::equalityLooksAtUnsetValues()
{
    CCmnThemedFormBoxGenericLayout a;
    CCmnThemedFormBoxGenericLayout b;
    QVERIFY(a == b);
    b.textcolor.color = Qt::red; // unset, but remembered for the dialogs
    // a and b differ even though both leave the text colour unset.
    QVERIFY(a != b);
    a.textcolor.color = Qt::red;
    a.fUnsetTextcolor = false;
    // The colours now match, but a set flag against an unset one still makes the layouts differ.
    QVERIFY(a != b);
}

void CCmnThemedFormBoxGenericLayoutTest::layoutRefusesWrongHeader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("tag") << QByteArray::fromHex("230000000fff");
    QTest::newRow("version") << QByteArray::fromHex("240100000fff");
}

void CCmnThemedFormBoxGenericLayoutTest::layoutRefusesWrongHeader()
{
    QFETCH(QByteArray, bytes);
    CCmnThemedFormBoxGenericLayout layout = Everything();
    auto stream = CmnMakeByteArrayStream(bytes);
    // Load refuses and leaves the stream Ok, yet it resets the layout to its defaults instead of
    // leaving Everything in place.
    QVERIFY(!layout.Load(stream));
    QCOMPARE(stream.status(), QDataStream::Ok);
    QVERIFY(layout == CCmnThemedFormBoxGenericLayout());

    auto marked = CmnMakeByteArrayStream(bytes);
    // operator>> marks the stream corrupt on the same header.
    marked >> layout;
    QCOMPARE(marked.status(), QDataStream::ReadCorruptData);
}

void CCmnThemedFormBoxGenericLayoutTest::damagedPropertyFailsTheSet()
{
    // Text colour flagged as set, followed by a fill colour record.
    CCmnThemedFormBoxGenericLayout layout;
    auto stream = CmnMakeByteArrayStream(QByteArray::fromHex("240000000f7f" "2e000d00"));
    QVERIFY(!layout.Load(stream));
    // Unlike a wrong set header, damage inside a property makes Load itself mark the stream
    // corrupt.
    QCOMPARE(stream.status(), QDataStream::ReadCorruptData);

    // A colour record written by a later version.
    QVERIFY(!layout.FromByteArray(QByteArray::fromHex("240000000f7f" "32001101")));
    // A box gap of an unknown version.
    QVERIFY(!layout.FromByteArray(QByteArray::fromHex("2400000007ff" "1f01")));
}

void CCmnThemedFormBoxGenericLayoutTest::truncatedInputFails()
{
    // Everything sets all properties, so every kind of property record is there to be cut short.
    const QByteArray bytes = Everything().ToByteArray();
    for (int size = 0; size < bytes.size(); ++size)
    {
        CCmnThemedFormBoxGenericLayout layout;
        QVERIFY2(!layout.FromByteArray(bytes.left(size)), qPrintable(QString::number(size)));
    }
    // Each byte replaced: whatever the reader decides, it ends.
    for (int i = 0; i < bytes.size(); ++i)
    {
        // The replacement bytes cover zero, the highest and lowest signed char values, and all
        // bits set.
        for (const char value : {'\x00', '\x7f', '\x80', '\xff'})
        {
            QByteArray damaged = bytes;
            damaged[i] = value;
            CCmnThemedFormBoxGenericLayout layout;
            // The result is ignored; what is checked is that the read returns.
            layout.FromByteArray(damaged);
        }
    }
}

void CCmnThemedFormBoxGenericLayoutTest::dataFixture()
{
    // Tag 35, the picture part (tag 52 around the picture's tag 10), the text part (tag 51).
    QCOMPARE(CCmnThemedFormBoxGenericData().ToByteArray().toHex(),
             QByteArray("2300" "3400" "0a0100000000" "3300" "ffffffff" "00"));
    // QDataStream writes a null QString with length 0xffffffff, so the empty text above differs
    // from "T", which is written with length 2. The picture part is unchanged.
    CCmnThemedFormBoxGenericData data;
    data.text.text = "T";
    data.text.fHtml = true;
    QCOMPARE(data.ToByteArray().toHex(), QByteArray("2300" "3400" "0a0100000000" "3300" "00000002" "0054" "01"));
}

void CCmnThemedFormBoxGenericLayoutTest::dataRoundTrip()
{
    const CCmnThemedFormBoxGenericData data = SomeData();
    CCmnThemedFormBoxGenericData read;
    QVERIFY(read.FromByteArray(data.ToByteArray()));
    QVERIFY(read == data);
    // fHtml takes part in equality, not only the text.
    read.text.fHtml = true;
    QVERIFY(read != data);
}

void CCmnThemedFormBoxGenericLayoutTest::dataDamaged()
{
    const QByteArray bytes = SomeData().ToByteArray();
    // Every strict prefix fails, whether the cut falls in the header, the picture part or the text
    // part.
    for (int size = 0; size < bytes.size(); ++size)
    {
        CCmnThemedFormBoxGenericData data;
        QVERIFY(!data.FromByteArray(bytes.left(size)));
    }
    CCmnThemedFormBoxGenericData data = SomeData();
    auto stream = CmnMakeByteArrayStream(QByteArray::fromHex("2301"));
    // As with layouts, a wrong header makes Load refuse with the stream still Ok and reset the
    // data to its defaults.
    QVERIFY(!data.Load(stream));
    QCOMPARE(stream.status(), QDataStream::Ok);
    QVERIFY(data == CCmnThemedFormBoxGenericData());
    // The picture part in place of the text part.
    QVERIFY(!data.FromByteArray(QByteArray::fromHex("2300" "3400" "0a0100000000" "3400" "0a0100000000")));
}

VORLIN_TEST_MAIN(CCmnThemedFormBoxGenericLayoutTest)
#include "CmnThemedFormBoxGenericLayoutTest.moc"
