// The pedigree chart's settings (the data file's pedigree section) and its remembered
// subject.
#include "support/VorlinTest.h"

#include "breeding/pedigree/BioRegPedigreeSettings.h"
#include "breeding/pedigree/BioRegPedigreeStickyState.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegRecord.h"
#include "common/forms/CmnThemedFormBoxNames.h"
#include "common/text/CmnStream.h"

namespace
{
using Settings = CBioRegPedigreeSettings;

// The bytes a new object writes after its record 37.
const QByteArray kNewTail = QByteArray::fromHex("01000000" "6700" "61000401" "6601010101" "0100");

int Record37Length(const Settings& settings)
{
    CCmnThemedFormSettings base(true, 0.38, 0.07);
    // Assigning through a base-class reference copies only the CCmnThemedFormSettings part of the
    // settings, so Save writes the base record alone and the byte count is that record's length.
    static_cast<CCmnThemedFormSettings&>(base) = settings;
    QByteArray bytes;
    auto stream = CmnMakeByteArrayStream(&bytes, QIODevice::WriteOnly);
    base.Save(stream);
    return bytes.size();
}

// Names for both header ornaments; headerKey passes them to HeaderOrnamentBoxNames and SectionKey.
CCmnThemedFormBoxNames PedigreeNames()
{
    CCmnThemedFormBoxNames names;
    names.leftHeaderOrnament = {QStringLiteral("Logo"), QStringLiteral("CMN-LEFTHEADERORNAMENT-LAYOUT"),
                                QStringLiteral("CMN-LEFTHEADERORNAMENT-DATA")};
    names.rightHeaderOrnament = {QStringLiteral("Right Logo"), QStringLiteral("CMN-RIGHTHEADERORNAMENT-LAYOUT"),
                                 QStringLiteral("CMN-RIGHTHEADERORNAMENT-DATA")};
    return names;
}
} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows that its
// namesake fetches with QFETCH.
class BioRegPedigreeSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void newSettingsWriteTheDefaultSection()
    {
        const Settings settings;
        const QByteArray bytes = settings.ToByteArray();
        QVERIFY(bytes.endsWith(kNewTail));
        QCOMPARE(bytes.size(), Record37Length(settings) + kNewTail.size() - 4);
        QCOMPARE(settings.landscape, 1);
        QVERIFY(settings.fShowLeftHeaderOrnament);
        QVERIFY(!settings.fShowRightHeaderOrnament);
        // These start away from a new object's values, so the comparison after loading shows that
        // FromByteArray overwrote them rather than leaving them as they were.
        Settings back;
        back.fHasTitle = false;
        back.generationsShown = 2;
        QVERIFY(back.FromByteArray(bytes));
        QVERIFY(back == settings);
    }

    void changedSettingsRoundTrip()
    {
        Settings settings;
        settings.fHasTitle = false;
        settings.fHasDetails = true;
        settings.fHasPhoto = false;
        settings.generationsShown = 6;
        settings.landscape = 0;
        // The split read for key 0 is stored under key 3; the last check shows that key 0 still
        // gives its own split, so splits are kept per key.
        CCmnFormBoxPropSplit split = settings.PanelSplit(0);
        split.fractions = {0.1, 0.1, 0.2, 0.2, 0.2, 0.2};
        settings.SetPanelSplit(3, split);
        Settings back;
        QVERIFY(back.FromByteArray(settings.ToByteArray()));
        QVERIFY(back == settings);
        QCOMPARE(back.PanelSplit(3), split);
        QVERIFY(back.PanelSplit(0) != split);
    }

    void versionZeroAndMarkers_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("title");
        QTest::addColumn<bool>("photo");
        QTest::addColumn<bool>("details");
        QTest::newRow("version 0") << QByteArray::fromHex("66000101 00") << true << false << false;
        QTest::newRow("version 0, no photo field") << QByteArray::fromHex("66000000") << false << true << false;
        QTest::newRow("photo marker 0, next is the details marker")
            << QByteArray::fromHex("6601010001 01") << true << true << true;
        QTest::newRow("version 1") << QByteArray::fromHex("6601000100 0101") << false << false << true;
    }

    void versionZeroAndMarkers()
    {
        QFETCH(QByteArray, record);
        const QByteArray base = Settings().ToByteArray();
        // Keeps everything but the last seven bytes of a default save and appends the row's
        // record, so only that final record differs between rows.
        QByteArray bytes = base.left(base.size() - 7) + record;
        Settings settings;
        QVERIFY(settings.FromByteArray(bytes));
        QFETCH(bool, title);
        QFETCH(bool, photo);
        QFETCH(bool, details);
        QCOMPARE(settings.fHasTitle, title);
        QCOMPARE(settings.fHasPhoto, photo);
        QCOMPARE(settings.fHasDetails, details);
    }

    void refusals_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = Settings().ToByteArray();
        // Offset of the final seven bytes; each row below damages one byte counted from here or
        // cuts the data short, and every row must be refused.
        const int tail = good.size() - 7;
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("cut in the last record") << good.left(good.size() - 1);
        QTest::newRow("cut in record 97") << good.left(tail - 2);
        QTest::newRow("tag 103 wrong") << QByteArray(good).replace(tail - 6, 1, "\x68");
        QTest::newRow("tag 97 wrong") << QByteArray(good).replace(tail - 4, 1, "\x62");
        QTest::newRow("version 2") << QByteArray(good).replace(tail + 1, 1, "\x02");
        QTest::newRow("tag 102 wrong") << QByteArray(good).replace(tail, 1, "\x65");
        QTest::newRow("end marker 2") << QByteArray(good).replace(tail - 1, 1, "\x02");
        QTest::newRow("split record cut") << good.left(tail - 1) + QByteArray::fromHex("0000000001 6900");
    }

    void refusals()
    {
        QFETCH(QByteArray, bytes);
        Settings settings;
        QVERIFY(!settings.FromByteArray(bytes));
        // The stream operator must report the same failures through the stream status, not only
        // FromByteArray through its return value.
        auto stream = CmnMakeByteArrayStream(bytes);
        Settings viaOperator;
        stream >> viaOperator;
        QVERIFY(stream.status() != QDataStream::Ok);
    }

    void endMarkerTwoIsCorruptData()
    {
        QByteArray bytes = Settings().ToByteArray();
        // The same byte that the "end marker 2" row patches; read by the base panel settings, the
        // failure must be reported as ReadCorruptData specifically.
        bytes.replace(bytes.size() - 8, 1, "\x02");
        auto stream = CmnMakeByteArrayStream(bytes);
        CBioRegThemedFormWithAncestryPanelsSettings settings(true, 0.38, 0.07);
        QVERIFY(!settings.Load(stream));
        QCOMPARE(stream.status(), QDataStream::ReadCorruptData);
    }

    void generationsClampedOnRead_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("6") << 6 << 6;
        QTest::newRow("7") << 7 << 6;
        QTest::newRow("255") << 255 << 6;
    }

    void generationsClampedOnRead()
    {
        QFETCH(int, stored);
        QFETCH(int, shown);
        QByteArray bytes = Settings().ToByteArray();
        // The byte the rows treat as the stored generation count; any value from 0 to 255 reads
        // back clamped to 1 through 6, for example 0 gives 1 and 255 gives 6.
        bytes[bytes.size() - 9] = char(stored);
        Settings settings;
        QVERIFY(settings.FromByteArray(bytes));
        QCOMPARE(settings.generationsShown, shown);
        // GenerationsShown() applies the same clamp to a raw field value that was never read from
        // bytes.
        settings.generationsShown = stored;
        QCOMPARE(settings.GenerationsShown(), shown);
    }

    void panelSplits()
    {
        Settings settings;
        settings.generationsShown = 6;
        settings.landscape = 1;
        // With no stored entry, PanelSplit returns a computed default for six generations in
        // landscape; reading it must not store anything, as the check below confirms.
        const CCmnFormBoxPropSplit six = settings.PanelSplit(0);
        QCOMPARE(six.fractions.size(), 6);
        QVERIFY(qAbs(six.fractions[0] - 0.13) < 1e-9);
        QVERIFY(qAbs(six.fractions[5] - 0.21) < 1e-9);
        QCOMPARE(six.dividerColor, QColor(QStringLiteral("#B7B9FF")));
        QVERIFY(six.fSideBySide && six.fMovableDividers && !six.fEqualParts);
        QVERIFY(settings.panelSplits.isEmpty());

        // With one generation there is no column split: the plain defaults come back and
        // SetPanelSplit stores nothing.
        settings.generationsShown = 1;
        QCOMPARE(settings.PanelSplit(0), CCmnFormBoxPropSplit::Defaults());
        settings.SetPanelSplit(0, six);
        QVERIFY(settings.panelSplits.isEmpty());

        settings.generationsShown = 4;
        settings.landscape = 0;
        // For four generations in portrait, storing creates the key 0 entry with all ten default
        // splits and replaces only slot 4.
        CCmnFormBoxPropSplit dragged = settings.PanelSplit(0);
        dragged.fractions = {0.4, 0.2, 0.2, 0.2};
        settings.SetPanelSplit(0, dragged);
        const CBioRegThemedFormWithAncestryPanelsSettings::CPanelSplitProperties defaults;
        for (int i = 0; i < 10; ++i)
        {
            if (i == 4)
                QCOMPARE(settings.panelSplits[0].splits[i], dragged);
            else
                QCOMPARE(settings.panelSplits[0].splits[i], defaults.splits[i]);
        }

        // An entry equal to the defaults still makes the settings unequal to a new object, so
        // equality compares the stored entries and not the splits they yield.
        Settings withDefaultEntry;
        withDefaultEntry.panelSplits.insert(0, defaults);
        QVERIFY(withDefaultEntry != Settings());
    }

    void headerKey()
    {
        const CCmnThemedFormBoxNames names = PedigreeNames();
        Settings settings;
        // The list holds only the header boxes that are shown, joined by semicolons; each one
        // turned off drops out.
        QCOMPARE(settings.HeaderOrnamentBoxNames(names),
                 QStringLiteral("CCmnThemedForm-Leftheaderornament;CBioRegRecordAnipedFormconf-Title;"
                                "CBioRegRecordAnipedFormconf-Subjectpic"));
        settings.fShowLeftHeaderOrnament = false;
        settings.fHasPhoto = false;
        QCOMPARE(settings.HeaderOrnamentBoxNames(names), QStringLiteral("CBioRegRecordAnipedFormconf-Title"));
        // With a title still shown the key is "H;M"; once no header box remains it is "M" alone.
        QCOMPARE(settings.SectionKey(names), QStringLiteral("H;M"));
        settings.fHasTitle = false;
        QVERIFY(settings.HeaderOrnamentBoxNames(names).isEmpty());
        QCOMPARE(settings.SectionKey(names), QStringLiteral("M"));
    }

    void validateSubject()
    {
        CBioReg reg(CCmnRegFieldsSettings{});
        CBioRegPedigreeStickyState state;
        // In an empty register validation leaves the subject at 0.
        state.ValidateSubject(reg);
        QCOMPARE(state.nSubjectRecNo, 0);

        const int zed = reg.AddNewRecord(QStringLiteral("Zed"), true);
        const int ada = reg.AddNewRecord(QStringLiteral("Ada"), true);

        // After Reset, validation picks a record from the register; here that is ada, not zed,
        // which was added first.
        state.Reset();
        state.ValidateSubject(reg);
        QCOMPARE(state.nSubjectRecNo, ada);
        // A subject that exists is kept as it is.
        state.nSubjectRecNo = zed;
        state.ValidateSubject(reg);
        QCOMPARE(state.nSubjectRecNo, zed);
        // A number with no record falls back to 0, not to another animal, unlike the case after
        // Reset.
        state.nSubjectRecNo = 57;
        state.ValidateSubject(reg);
        QCOMPARE(state.nSubjectRecNo, 0);
    }
};

VORLIN_TEST_MAIN(BioRegPedigreeSettingsTest)
#include "BioRegPedigreeSettingsTest.moc"
