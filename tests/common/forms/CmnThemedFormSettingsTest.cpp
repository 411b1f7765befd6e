/*
 * Tests the settings object that records which of four header and footer ornaments a themed form
 * shows, and that keeps proportional splits in three maps: sections, header ornaments and footer
 * ornaments. The helpers build box names with every ornament defined, switch all four show flags
 * at once, compare fraction vectors within a tolerance, and serialize settings to bytes through
 * Save. The tests check that the header, footer and section keys follow the ornaments that are
 * both shown and defined. They also check default and dragged splits for each orientation, that
 * ornament splits are computed but kept only once set, equality and assignment, and that Load
 * reads back Save's bytes but refuses altered, truncated or incomplete records.
 */
#include "support/VorlinTest.h"

#include <cmath>

#include "common/forms/CmnRegThemedFormSettings.h"
#include "common/forms/CmnThemedFormBoxNames.h"
#include "common/text/CmnStream.h"

namespace
{
// A form that defines all four ornaments.
CCmnThemedFormBoxNames AllNames()
{
    CCmnThemedFormBoxNames names;
    names.root = {"Background", "BG-LAYOUT", "BG-DATA"};
    // Each ornament gets a non-empty data element, because the keys test marks an ornament as
    // undefined by clearing only that field.
    names.leftHeaderOrnament = {"Logo", "LH-LAYOUT", "LH-DATA"};
    names.rightHeaderOrnament = {"Badge", "RH-LAYOUT", "RH-DATA"};
    names.leftFooterOrnament = {"Footnote", "LF-LAYOUT", "LF-DATA"};
    names.rightFooterOrnament = {"Stamp", "RF-LAYOUT", "RF-DATA"};
    return names;
}

void ShowAll(CCmnThemedFormSettings& settings, bool on = true)
{
    settings.fShowLeftHeaderOrnament = on;
    settings.fShowRightHeaderOrnament = on;
    settings.fShowLeftFooterOrnament = on;
    settings.fShowRightFooterOrnament = on;
}

// Sizes must match first; the 1e-9 tolerance absorbs rounding in derived fractions such as 1 -
// 0.38 - 0.07 = 0.55.
bool Near(const QVector<double>& a, const QVector<double>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
    {
        if (std::abs(a.at(i) - b.at(i)) > 1e-9)
            return false;
    }
    return true;
}

// Save writes through the stream into bytes, which the tests compare, patch or cut before handing
// them to Load.
QByteArray Bytes(const CCmnThemedFormSettings& settings)
{
    QByteArray bytes;
    auto stream = CmnMakeByteArrayStream(&bytes, QIODevice::WriteOnly);
    settings.Save(stream);
    return bytes;
}

// A settings object of the pedigree's kind: rows side by side, header 0.38, footer 0.07.
class CSettings : public CCmnRegThemedFormSettings
{
public:
    CSettings() : CCmnRegThemedFormSettings(true, 0.38, 0.07) {}
};

// A subclass that always shows a header row of its own.
class CAlwaysHeader : public CCmnThemedFormSettings
{
public:
    CAlwaysHeader() : CCmnThemedFormSettings(true, 0.38, 0.07) {}
    // Returning a non-empty string whatever the flags lets SectionKey add a header section with no
    // ornament shown.
    QString HeaderOrnamentBoxNames(const CCmnThemedFormBoxNames&) const override { return "Mine"; }
};
} // namespace

class CmnThemedFormSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void keys_data();
    void keys();
    void noOrnamentNoSplit();
    void defaultSectionSplits_data();
    void defaultSectionSplits();
    void ornamentSplitsMadeOnDemand();
    void orientationsKeptApart();
    void subclassChangesSectionKey();
    void equalityAndAssignment();
    void streamRoundTrip();
    void refusedRecords_data();
    void refusedRecords();
    void truncatedRecordsEnd();
    void missingMapIsNoWholeRecord();
};

void CmnThemedFormSettingsTest::keys_data()
{
    // Bit i of both columns follows the ornament order used in keys(). For example, row "shown but
    // not defined" shows all four but defines only bit 2 (the right header), so only that name
    // appears and the key is "H;M".
    QTest::addColumn<int>("shown");   // bits: left header, right header, left footer, right footer
    QTest::addColumn<int>("defined"); // the same bits for the ornaments the form defines
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("footer");
    QTest::addColumn<QString>("section");
    QTest::newRow("none") << 0 << 15 << "" << "" << "M";
    QTest::newRow("left header") << 1 << 15 << "CCmnThemedForm-Leftheaderornament" << "" << "H;M";
    QTest::newRow("right footer") << 8 << 15 << "" << "CCmnThemedForm-Rightfooterornament" << "M;F";
    QTest::newRow("all") << 15 << 15 << "CCmnThemedForm-Leftheaderornament;CCmnThemedForm-Rightheaderornament"
                         << "CCmnThemedForm-Leftfooterornament;CCmnThemedForm-Rightfooterornament" << "H;M;F";
    QTest::newRow("shown but not defined") << 15 << 2 << "CCmnThemedForm-Rightheaderornament" << "" << "H;M";
}

void CmnThemedFormSettingsTest::keys()
{
    QFETCH(int, shown);
    QFETCH(int, defined);
    QFETCH(QString, header);
    QFETCH(QString, footer);
    QFETCH(QString, section);
    CSettings settings;
    // The masked int converts to bool, so any non-zero bit such as shown & 8 == 8 gives true.
    settings.fShowLeftHeaderOrnament = shown & 1;
    settings.fShowRightHeaderOrnament = shown & 2;
    settings.fShowLeftFooterOrnament = shown & 4;
    settings.fShowRightFooterOrnament = shown & 8;
    CCmnThemedFormBoxNames names = AllNames();
    CCmnThemedFormBoxName* ornaments[] = {&names.leftHeaderOrnament, &names.rightHeaderOrnament,
                                          &names.leftFooterOrnament, &names.rightFooterOrnament};
    for (int i = 0; i < 4; ++i)
    {
        // An ornament the form does not define has an empty data element and counts as absent even
        // when its show flag is set.
        if (!(defined & (1 << i)))
            ornaments[i]->dataElt.clear();
    }
    QCOMPARE(settings.HeaderOrnamentBoxNames(names), header);
    QCOMPARE(settings.FooterOrnamentBoxNames(names), footer);
    QCOMPARE(settings.SectionKey(names), section);
}

void CmnThemedFormSettingsTest::noOrnamentNoSplit()
{
    CSettings settings;
    const CCmnThemedFormBoxNames names = AllNames();
    // With nothing shown the key is "M", a single section, so there is no divider and a default
    // split comes back. The setters below are then ignored, leaving the object equal to a fresh
    // one.
    QCOMPARE(settings.SectionSplit(names), CCmnFormBoxPropSplit());
    QCOMPARE(settings.HeaderOrnamentSplit(names), CCmnFormBoxPropSplit());
    const CSettings before;
    CCmnFormBoxPropSplit split;
    split.fractions = {1.0};
    settings.SetSectionSplit(names, split);
    settings.SetHeaderOrnamentSplit(names, split);
    settings.SetFooterOrnamentSplit(names, split);
    QVERIFY(settings == before);

    // A one-ornament row has no divider either.
    settings.fShowLeftHeaderOrnament = true;
    // A single shown header ornament is a one-part row, so the getter gives a default split and
    // the setter stores nothing.
    QCOMPARE(settings.HeaderOrnamentSplit(names), CCmnFormBoxPropSplit());
    settings.SetHeaderOrnamentSplit(names, split);
    QVERIFY(settings.headerOrnamentSplits.splits.isEmpty());
}

void CmnThemedFormSettingsTest::defaultSectionSplits_data()
{
    QTest::addColumn<int>("shown");
    QTest::addColumn<QVector<double>>("fractions");
    // Defaults come from the constructor's 0.38 header and 0.07 footer, with content taking the
    // rest. Header only gives 1 - 0.38 = 0.62; footer only gives 1 - 0.07 = 0.93; both give 1 -
    // 0.38 - 0.07 = 0.55.
    QTest::newRow("header") << 1 << QVector<double>({0.38, 0.62});
    QTest::newRow("footer") << 4 << QVector<double>({0.93, 0.07});
    QTest::newRow("both") << 5 << QVector<double>({0.38, 0.55, 0.07});
}

void CmnThemedFormSettingsTest::defaultSectionSplits()
{
    QFETCH(int, shown);
    QFETCH(QVector<double>, fractions);
    CSettings settings;
    settings.fShowLeftHeaderOrnament = shown & 1;
    settings.fShowLeftFooterOrnament = shown & 4;
    // Both orientations must give the same defaults; landscape picks which stored split is read.
    for (const int landscape : {0, 1})
    {
        settings.landscape = landscape;
        const CCmnFormBoxPropSplit split = settings.SectionSplit(AllNames());
        QVERIFY(!split.fSideBySide);
        QVERIFY(split.fMovableDividers);
        QVERIFY(!split.fEqualParts);
        // On failure, the message shows the middle fraction, the one derived by subtraction.
        QVERIFY2(Near(split.fractions, fractions), qPrintable(QString::number(split.fractions.value(1))));
    }
    // Six splits were made by the constructor: three keys, two orientations.
    QCOMPARE(settings.sectionSplits.splits.size(), 6);
    // Reading section splits does not touch the ornament maps.
    QVERIFY(settings.headerOrnamentSplits.splits.isEmpty());
    QVERIFY(settings.footerOrnamentSplits.splits.isEmpty());
}

void CmnThemedFormSettingsTest::ornamentSplitsMadeOnDemand()
{
    CSettings settings;
    ShowAll(settings);
    const CCmnFormBoxPropSplit split = settings.HeaderOrnamentSplit(AllNames());
    QVERIFY(split.fSideBySide);
    QVERIFY(split.fMovableDividers);
    QVERIFY(!split.fEqualParts);
    // Ornament rows differ from sections: the parts sit side by side and have their own divider
    // colour, and two ornaments share the row evenly.
    QCOMPARE(split.dividerColor, QColor("#B7B9FF"));
    QVERIFY(Near(split.fractions, {0.5, 0.5}));
    // Made on the spot, not stored: laying a chart out changes nothing saved with it.
    QVERIFY(settings.headerOrnamentSplits.splits.isEmpty());
    QVERIFY(settings.footerOrnamentSplits.splits.isEmpty());

    // The maps only grow: switched off and on, the row keeps its divider.
    CCmnFormBoxPropSplit dragged = split;
    dragged.fractions = {0.3, 0.7};
    settings.SetHeaderOrnamentSplit(AllNames(), dragged);
    // With all flags off the key falls back to "M", yet the stored header split stays in its map.
    ShowAll(settings, false);
    QCOMPARE(settings.SectionKey(AllNames()), QString("M"));
    ShowAll(settings, true);
    // Once the ornaments are back, the dragged split is returned rather than a new default.
    QCOMPARE(settings.HeaderOrnamentSplit(AllNames()), dragged);
}

void CmnThemedFormSettingsTest::orientationsKeptApart()
{
    CSettings settings;
    settings.fShowLeftHeaderOrnament = true;
    const CCmnFormBoxPropSplit portrait = settings.SectionSplit(AllNames());
    // Switching to landscape reads and writes a separate split under the same key.
    settings.landscape = 1;
    CCmnFormBoxPropSplit dragged = settings.SectionSplit(AllNames());
    dragged.fractions = {0.5, 0.5};
    settings.SetSectionSplit(AllNames(), dragged);
    QCOMPARE(settings.SectionSplit(AllNames()), dragged);
    settings.landscape = 0;
    // The portrait split is unchanged by the landscape drag and still holds the 0.38 / 0.62
    // default.
    QCOMPARE(settings.SectionSplit(AllNames()), portrait);
    QVERIFY(Near(settings.SectionSplit(AllNames()).fractions, {0.38, 0.62}));
}

void CmnThemedFormSettingsTest::subclassChangesSectionKey()
{
    CAlwaysHeader settings;
    // No show flag is set, yet the override's non-empty header names add "H"; a left footer then
    // adds "F".
    QCOMPARE(settings.SectionKey(AllNames()), QString("H;M"));
    settings.fShowLeftFooterOrnament = true;
    QCOMPARE(settings.SectionKey(AllNames()), QString("H;M;F"));
}

void CmnThemedFormSettingsTest::equalityAndAssignment()
{
    CSettings a;
    CSettings b;
    QVERIFY(a == b);
    b.fShowRightFooterOrnament = true;
    QVERIFY(a != b);
    b.fShowRightFooterOrnament = false;
    b.landscape = 1;
    QVERIFY(a != b);
    b.landscape = 0;
    // Calling Get with an unknown key adds an entry, and that alone makes the objects compare
    // unequal.
    b.headerOrnamentSplits.Get("X;Y", false);
    QVERIFY(a != b);

    ShowAll(b);
    b.landscape = 1;
    // Assignment copies the flags, the orientation and the split maps, as the checks below
    // confirm.
    a = b;
    QVERIFY(a == b);
    QCOMPARE(a.fShowLeftFooterOrnament, true);
    QCOMPARE(a.headerOrnamentSplits.splits.size(), 1);
    // Rows stacked instead: a different section map.
    CCmnThemedFormSettings stacked(false, 0.38, 0.07);
    CCmnThemedFormSettings sideBySide(true, 0.38, 0.07);
    QVERIFY(stacked != sideBySide);
}

void CmnThemedFormSettingsTest::streamRoundTrip()
{
    CSettings settings;
    ShowAll(settings);
    settings.fShowRightFooterOrnament = false;
    settings.landscape = 1;
    CCmnFormBoxPropSplit dragged = settings.SectionSplit(AllNames());
    // Three fractions summing to 1, one for each section of "H;M;F" (right footer off, left footer
    // on).
    dragged.fractions = {0.2, 0.7, 0.1};
    settings.SetSectionSplit(AllNames(), dragged);
    // This only computes the header split, so the saved bytes hold the section change but no new
    // ornament entry.
    settings.HeaderOrnamentSplit(AllNames());

    const QByteArray bytes = Bytes(settings);
    // The head and tail of the record are pinned so that any change in layout or flag order shows
    // up here.
    QCOMPARE(bytes.left(6).toHex(), QByteArray("250000000001"));
    QCOMPARE(bytes.right(4).toHex(), QByteArray("01010100"));
    CSettings read;
    auto stream = CmnMakeByteArrayStream(bytes);
    QVERIFY(read.Load(stream));
    QVERIFY(read == settings);
    // Load must consume the whole record and nothing past it.
    QVERIFY(stream.atEnd());
    // Saving what was read gives the same bytes.
    QCOMPARE(Bytes(read), bytes);
}

void CmnThemedFormSettingsTest::refusedRecords_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("statusOk"); // -1: either
    // Each row overwrites one byte of a default record at the given offset. In the first two rows
    // the stream must stay Ok, so Load refuses the record by its result and not by a stream error.
    QTest::newRow("later version") << 1 << 1 << 1;
    QTest::newRow("other tag") << 0 << 36 << 1;
    QTest::newRow("section map with another tag") << 6 << 37 << -1;
}

void CmnThemedFormSettingsTest::refusedRecords()
{
    QFETCH(int, offset);
    QFETCH(int, value);
    QFETCH(int, statusOk);
    CSettings settings;
    QByteArray bytes = Bytes(settings);
    bytes[offset] = char(value);
    CSettings read;
    auto stream = CmnMakeByteArrayStream(bytes);
    QVERIFY(!read.Load(stream));
    // Row "section map with another tag" may refuse either way, so its status is not checked.
    if (statusOk >= 0)
        QCOMPARE(stream.status() == QDataStream::Ok, statusOk == 1);
}

void CmnThemedFormSettingsTest::truncatedRecordsEnd()
{
    CSettings settings;
    ShowAll(settings);
    settings.HeaderOrnamentSplit(AllNames());
    settings.FooterOrnamentSplit(AllNames());
    const QByteArray bytes = Bytes(settings);
    // Every proper prefix, the empty one included, must be refused.
    for (int length = 0; length < bytes.size(); ++length)
    {
        CSettings read;
        auto stream = CmnMakeByteArrayStream(bytes.left(length));
        QVERIFY2(!read.Load(stream), qPrintable(QString::number(length)));
    }

    // A huge count of splits in a short record ends at the end of the data.
    QByteArray hostile = bytes.left(6);
    // The first six bytes of a valid record are followed by a map claiming a huge count with no
    // data behind it; reading must stop at the end of the data and fail.
    hostile.append(QByteArray::fromHex("2600017FFFFFFF"));
    CSettings read;
    auto stream = CmnMakeByteArrayStream(hostile);
    QVERIFY(!read.Load(stream));
}

void CmnThemedFormSettingsTest::missingMapIsNoWholeRecord()
{
    // Section map, a byte where the header map should be, footer map, flags: the reader
    // goes on to the end but does not report the record as read.
    const QByteArray emptyMap = QByteArray::fromHex("26000000000000");
    QByteArray bytes = QByteArray::fromHex("250000000000") + emptyMap + QByteArray::fromHex("63") + emptyMap
                       + QByteArray::fromHex("01010000");
    CSettings read;
    auto stream = CmnMakeByteArrayStream(bytes);
    QVERIFY(!read.Load(stream));
    // The stray byte does not stop reading: everything is consumed and the stream stays Ok, yet
    // Load still returns false.
    QCOMPARE(stream.status(), QDataStream::Ok);
    QVERIFY(stream.atEnd());

    // Offset 13 is the stray byte, after the 6-byte head and the 7-byte section map; setting it to
    // the map tag starts a real header map.
    bytes[13] = char(0x26);
    // Six zero bytes after the tag make the header map the same 7 bytes as emptyMap, so the record
    // is complete.
    bytes.insert(14, QByteArray::fromHex("00000000000000").left(6));
    auto whole = CmnMakeByteArrayStream(bytes);
    QVERIFY(read.Load(whole));
    // The trailing flags are read back: both header ornaments on, left footer off.
    QVERIFY(read.fShowLeftHeaderOrnament && read.fShowRightHeaderOrnament && !read.fShowLeftFooterOrnament);
}

VORLIN_TEST_MAIN(CmnThemedFormSettingsTest)
#include "CmnThemedFormSettingsTest.moc"
