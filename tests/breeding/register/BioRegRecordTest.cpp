// The animal record: its stored part byte for byte, reading damaged parts, display
// names in plain text and HTML, copies and equality.
#include "support/VorlinTest.h"

#include "BioRegFixture.h"
#include "breeding/register/BioRegNameDisplaySettings.h"
#include "common/dates/CmnDate.h"
#include "common/widgets/CmnDataType.h"

using namespace BioRegTest;

namespace
{
// A male with sire 19, dam 20, the default photo and the name Rex.
const char* const RexPart = "62 00 00000013 00000014 01 01 0A01 00 00 00 00 00000006 0052 0065 0078";

// Spaces only group the fields of a hex string for reading and are removed before conversion, so
// RexPart and the rows below can be laid out field by field.
QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Writes only the record's own part, not the register's value block, and pins the stream to the
// data-file version so the bytes can be compared with fixed hex whatever Qt's default stream
// version is.
QByteArray OwnPart(const CBioRegRecord& record)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(DataFileStreamVersion);
    record.WriteOwnPart(stream);
    return bytes;
}

// Reads from a stream over the given bytes and passes on ReadOwnPart's success flag unchanged, so
// callers test the reader's own verdict on damaged input.
bool ReadOwnPart(CBioRegRecord& record, const QByteArray& bytes)
{
    QDataStream stream(bytes);
    stream.setVersion(DataFileStreamVersion);
    return record.ReadOwnPart(stream);
}

// Builds the record described by RexPart; each call returns a fresh record, so tests that change
// one never affect another.
CBioRegRecord Rex()
{
    CBioRegRecord rex(QStringLiteral("Rex"), nullptr);
    rex.SetSex(BioSex_Male);
    rex.SetSire(19);
    rex.SetDam(20);
    return rex;
}
} // namespace

class CBioRegRecordTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all test slots, so the date value stored in writeThenReadGivesAnEqualRecord
    // can be put into a QVariant.
    void initTestCase() { CmnRegisterDateMetaType(); }
    // Runs before every test slot, so each test starts from the dogs terminology whatever an
    // earlier test set.
    void init() { UseSet(BioTerminology_Dogs); }

    void workedExampleBytes()
    {
        // Comparing hex text rather than raw bytes makes a failure print both parts readably.
        QCOMPARE(OwnPart(Rex()).toHex(), Hex(RexPart).toHex());

        // Inside the register's record: the value block (no values) comes first.
        CBioReg reg(CCmnRegFieldsSettings{});
        const int recNo = reg.AddRecord(QSharedPointer<CBioRegRecord>(new CBioRegRecord(Rex())), true);
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setVersion(DataFileStreamVersion);
        reg.WriteRecord(recNo, stream);
        // The expected bytes are the empty value block followed directly by the own part, so the
        // register writes nothing between or after them.
        QCOMPARE(bytes.toHex(), (Hex("08 00 00000000") + Hex(RexPart)).toHex());
    }

    // For rows where ok is false, the remaining columns are never fetched, because readPart
    // returns as soon as the result matches.
    void readPart_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("sex");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("defaultPhoto");

        QTest::newRow("worked example") << Hex(RexPart) << true << 1 << "Rex" << true;
        QTest::newRow("no photo follows")
            << Hex("62 00 00000001 00000002 02 00 00000004 0041 0062") << true << 2 << "Ab" << true;
        // The sex byte is read as signed, so FF gives -1, and the all-ones name length gives a
        // null QString, which readPart checks apart from its text.
        QTest::newRow("sex byte FF") << Hex("62 00 00000000 00000000 FF 00 FFFFFFFF") << true << -1 << QString()
                                     << true;
        // A zero name length gives an empty but not null name, and the photo read here differs
        // from a default CCmnPicture.
        QTest::newRow("embedded photo")
            << Hex("62 00 00000000 00000000 00 01 0A01 02 00000002 4142 01 00 03 00000000") << true << 0 << ""
            << false;
        // This row and the next differ from a valid part only in their first or second byte, so
        // each of those bytes alone can reject the part.
        QTest::newRow("wrong tag") << Hex("63 00 00000000 00000000 00 00 00000000") << false << 0 << "" << true;
        QTest::newRow("wrong version") << Hex("62 01 00000000 00000000 00 00 00000000") << false << 0 << ""
                                       << true;
        QTest::newRow("photo of another tag") << Hex("62 00 00000000 00000000 00 01 0B01 00 00 00 00 00000000")
                                              << false << 0 << "" << true;
        QTest::newRow("name cut short") << Hex("62 00 00000000 00000000 00 00 00000006 0052") << false << 0 << ""
                                        << true;
        QTest::newRow("name of odd length") << Hex("62 00 00000000 00000000 00 00 00000003 005200") << false << 0
                                            << "" << true;
        // The length claims far more data than follows, and the read must report failure because
        // the stream runs out.
        QTest::newRow("huge name length, no data") << Hex("62 00 00000000 00000000 00 00 7FFFFFFE") << false << 0
                                                   << "" << true;
    }

    void readPart()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ok);
        CBioRegRecord record(nullptr);
        // Without this reset check, a reader that kept the old photo would still pass the
        // defaultPhoto rows only by luck; with gamma at 50 it cannot.
        record.Photo().gamma = 50; // a stored part replaces the photo whole
        QCOMPARE(ReadOwnPart(record, bytes), ok);
        if (!ok)
            return;
        QFETCH(int, sex);
        QFETCH(QString, name);
        QFETCH(bool, defaultPhoto);
        QCOMPARE(record.Sex(), sex);
        QCOMPARE(record.Name(), name);
        // QCOMPARE treats a null and an empty QString as equal, so nullness needs its own check.
        QCOMPARE(record.Name().isNull(), name.isNull());
        QCOMPARE(record.Photo() == CCmnPicture(), defaultPhoto);
    }

    void everyCutOfTheWorkedExampleFails()
    {
        const QByteArray bytes = Hex(RexPart);
        // Every proper prefix, from empty up to one byte short, must fail; the full length is left
        // out because readPart shows that it succeeds.
        for (int length = 0; length < bytes.size(); ++length) {
            CBioRegRecord record(nullptr);
            QVERIFY2(!ReadOwnPart(record, bytes.left(length)), qPrintable(QString::number(length)));
        }
    }

    // Values, photo bytes, rotation and flip all go through the register's record and back into a
    // record of another register, and the read must consume exactly the written bytes.
    void writeThenReadGivesAnEqualRecord()
    {
        CBioRegRecord record = Rex();
        record.SetValue(BioRegField_Title, CmnDataType_String, QStringLiteral("CH"));
        record.SetValue(BioRegField_DateOfBirth, CmnDataType_Date, QVariant::fromValue(CCmnDate::FromDayMonthYear(ECmnCalendar::Gregorian, 2, 4, 2019)));
        record.Photo().imageBytes = QByteArray("not really a picture");
        record.Photo().rotation = 2;
        record.Photo().flipHorizontal = true;

        CBioReg reg(CCmnRegFieldsSettings{});
        const int recNo = reg.AddRecord(QSharedPointer<CBioRegRecord>(new CBioRegRecord(record)), true);
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out.setVersion(DataFileStreamVersion);
            reg.WriteRecord(recNo, out);
        }
        CBioReg other(CCmnRegFieldsSettings{});
        // The target record starts empty, so equality afterwards can only come from what
        // ReadRecord took from the stream.
        const int otherNo = other.AddNewRecord(QString(), false);
        QDataStream in(bytes);
        in.setVersion(DataFileStreamVersion);
        QVERIFY(other.ReadRecord(otherNo, in));
        QVERIFY(*other.Animal(otherNo) == record);
        QVERIFY(in.atEnd());
    }

    void displayNames_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("includeSuffix");
        QTest::addColumn<QString>("withSuffix");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("html");

        // %1 receives the already escaped display text; rows with a title expect it wrapped in
        // this red span, and rows without one expect plain text.
        const QString red = QStringLiteral("<span style='color:#ff0000;'>%1</span>");
        QTest::newRow("suffix on") << "" << "Rex" << "Jr" << true << "Rex Jr" << "Rex Jr" << "Rex Jr";
        QTest::newRow("suffix off") << "" << "Rex" << "Jr" << false << "Rex" << "Rex" << "Rex";
        QTest::newRow("title alone") << "CH" << "" << "" << true << "" << "CH" << red.arg("CH");
        // Worked case: title CH, name Rex, suffix II gives "Rex II" without the title, "CH Rex II"
        // with it, and that text in red as HTML.
        QTest::newRow("title, name, suffix")
            << "CH" << "Rex" << "II" << true << "Rex II" << "CH Rex II" << red.arg("CH Rex II");
        QTest::newRow("suffix without name") << "" << "" << "Jr" << true << "Jr" << "Jr" << "Jr";
        QTest::newRow("markup in the name")
            << "" << "<b>Rex & Co</b>" << "" << true << "<b>Rex & Co</b>" << "<b>Rex & Co</b>"
            << "&lt;b&gt;Rex &amp; Co&lt;/b&gt;";
        QTest::newRow("markup in the title")
            << "<i>" << "\"Rex\"" << "" << true << "\"Rex\"" << "<i> \"Rex\"" << red.arg("&lt;i&gt; &quot;Rex&quot;");
    }

    void displayNames()
    {
        QFETCH(QString, title);
        QFETCH(QString, name);
        QFETCH(QString, suffix);
        QFETCH(bool, includeSuffix);
        CBioRegRecord record(name, nullptr);
        // Empty columns set no value at all, so these rows test a missing title or suffix, not an
        // empty one.
        if (!title.isEmpty())
            record.SetValue(BioRegField_Title, CmnDataType_String, title);
        if (!suffix.isEmpty())
            record.SetValue(BioRegField_Suffix, CmnDataType_String, suffix);
        CBioRegNameDisplaySettings settings;
        settings.fIncludeSuffix = includeSuffix;

        QTEST(record.NameWithSuffix(settings), "withSuffix");
        QTEST(record.DisplayName(settings), "display");
        QTEST(record.DisplayNameHtml(settings), "html");
    }

    void copiesAreEqualAndIndependent()
    {
        CBioRegRecord original = Rex();
        original.SetValue(BioRegField_Suffix, CmnDataType_String, QStringLiteral("Jr"));
        original.Photo().fileName = QStringLiteral("rex.jpg");
        // After the copy, changing its name, suffix and photo must leave the original as it was,
        // so none of these is shared between them.
        CBioRegRecord copy(original);
        QVERIFY(copy == original);

        copy.SetName(QStringLiteral("Max"));
        copy.SetValue(BioRegField_Suffix, CmnDataType_String, QStringLiteral("Sr"));
        copy.Photo().fileName = QStringLiteral("max.jpg");
        QCOMPARE(original.Name(), QStringLiteral("Rex"));
        QCOMPARE(original.Suffix(), QStringLiteral("Jr"));
        QCOMPARE(original.Photo().fileName, QStringLiteral("rex.jpg"));
    }

    void equalityLooksAtEveryMember_data()
    {
        QTest::addColumn<int>("member");
        // The count of six must match the cases of the switch in equalityLooksAtEveryMember.
        for (int member = 0; member < 6; ++member)
            QTest::newRow(qPrintable(QString::number(member))) << member;
    }

    void equalityLooksAtEveryMember()
    {
        QFETCH(int, member);
        const CBioRegRecord original = Rex();
        CBioRegRecord changed(original);
        switch (member) {
        case 0: changed.SetSire(0); break;
        case 1: changed.SetDam(0); break;
        case 2: changed.SetSex(BioSex_Female); break;
        case 3: changed.Photo().contrast = 90; break;
        // Only the case of the first letter changes, so names compare case-sensitively.
        case 4: changed.SetName(QStringLiteral("rex")); break;
        // Rex has no values, so adding one must make the records unequal.
        case 5: changed.SetValue(BioRegField_Title, CmnDataType_String, QStringLiteral("CH")); break;
        }
        QVERIFY(!(changed == original));
        // Both operators are checked, since != is tested on its own and not only as the negation
        // of ==.
        QVERIFY(changed != original);
    }
};

VORLIN_TEST_MAIN(CBioRegRecordTest)
#include "BioRegRecordTest.moc"
