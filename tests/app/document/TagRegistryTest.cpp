// Every persistent record against the registry of record tags: each writes its own tag
// and its newest version, reads back what it wrote, and refuses another tag, a version
// above the ones it knows and a record cut short, marking the stream corrupt. Also the
// records that depart from the convention.
#include "support/VorlinTest.h"

#include <functional>

#include "app/document/DocumentGeneralSettings.h"
#include "breeding/pedigree/BioThemedFormWithAncestryPanelsCellData.h"
#include "breeding/pedigree/BioThemedFormWithAncestryPanelsCellLayout.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegFieldContexts.h"
#include "breeding/register/BioRegNameDisplaySettings.h"
#include "breeding/register/BioTerminologySettings.h"
#include "common/dates/CmnDate.h"
#include "common/forms/boxprops/CmnFormBoxPropBordercolor.h"
#include "common/forms/boxprops/CmnFormBoxPropBorderstyle.h"
#include "common/forms/boxprops/CmnFormBoxPropFillcolor.h"
#include "common/forms/boxprops/CmnFormBoxPropFillstyle.h"
#include "common/forms/boxprops/CmnFormBoxPropMargins.h"
#include "common/forms/boxprops/CmnFormBoxPropPadding.h"
#include "common/forms/boxprops/CmnFormBoxPropPicpos.h"
#include "common/forms/boxprops/CmnFormBoxPropPicture.h"
#include "common/forms/boxprops/CmnFormBoxPropText.h"
#include "common/forms/boxprops/CmnFormBoxPropTextalign.h"
#include "common/forms/boxprops/CmnFormBoxPropTextcolor.h"
#include "common/forms/boxprops/CmnFormBoxPropTextface.h"
#include "common/forms/boxprops/CmnFormBoxPropTextscale.h"
#include "common/forms/boxprops/CmnFormBoxPropTextsize.h"
#include "common/forms/boxprops/CmnHighlight.h"
#include "common/forms/themes/CmnFormBoxPropSplit.h"
#include "common/forms/themes/CmnFormBoxPropSplitMap.h"
#include "common/forms/themes/CmnTheme.h"
#include "common/forms/themes/CmnThemedFormBoxGenericData.h"
#include "common/forms/themes/CmnThemedFormBoxGenericLayout.h"
#include "common/forms/themes/CmnThemes.h"
#include "common/printing/CmnPicture.h"
#include "common/printing/CmnPrintMargins.h"
#include "common/printing/CmnPrintParams.h"
#include "common/register/CmnBitSet.h"
#include "common/register/CmnRegFieldConf.h"
#include "common/register/CmnRegFieldContexts.h"
#include "common/register/CmnRegFieldsSettings.h"
#include "common/register/CmnRegRecordIdAllocator.h"
#include "common/register/CmnRegUserField.h"
#include "common/text/CmnStream.h"
#include "common/widgets/CmnMetricLength.h"

namespace
{
using Check = std::function<QString()>;

template <class T>
QByteArray Write(const T& value)
{
    // Writes the value through operator<< into a fresh array, with the same stream settings the
    // readers below use.
    QByteArray bytes;
    auto stream = CmnMakeByteArrayStream(&bytes, QIODevice::WriteOnly);
    stream << value;
    return bytes;
}

// The status a fresh value's reader leaves on a stream over the bytes.
template <class T>
QDataStream::Status ReadStatus(const QByteArray& bytes, const std::function<T*()>& make)
{
    // The maker is called again for every read, so each read starts from a fresh default value and
    // never from one already changed.
    QScopedPointer<T> value(make());
    auto stream = CmnMakeByteArrayStream(bytes);
    stream >> *value;
    return stream.status();
}

// The convention for a record of tag and newest version: empty when it holds, else
// what went wrong.
template <class T>
Check Record(qint8 tag, int version, std::function<T*()> make = [] { return new T; })
{
    // The check runs only when the test row calls it. Each row therefore builds its sample and all
    // its streams independently.
    return [=]() -> QString {
        QScopedPointer<T> sample(make());
        const QByteArray bytes = Write(*sample);
        // The first byte must be the tag and the second the version. Otherwise the first two bytes
        // are reported in hex.
        if (bytes.size() < 2 || qint8(bytes.at(0)) != tag || int(quint8(bytes.at(1))) != version)
            return QStringLiteral("writes %1").arg(QString::fromLatin1(bytes.left(2).toHex()));
        if (ReadStatus<T>(bytes, make) != QDataStream::Ok)
            return QStringLiteral("does not read what it wrote");
        QByteArray newer = bytes;
        // One above the newest known version must be refused as corrupt data, not read as if it
        // were current.
        newer[1] = char(version + 1);
        if (ReadStatus<T>(newer, make) != QDataStream::ReadCorruptData)
            return QStringLiteral("version %1 not refused as corrupt").arg(version + 1);
        QByteArray other = bytes;
        // Tag 127 would wrap around if incremented as a qint8, so it is tested with 126 instead.
        other[0] = char(tag == 127 ? 126 : tag + 1);
        if (ReadStatus<T>(other, make) != QDataStream::ReadCorruptData)
            return QStringLiteral("another tag not refused as corrupt");
        for (int size = 0; size < bytes.size(); ++size)
        {
            // Every strict prefix, including the empty one, must leave a status other than Ok.
            // Accepting any cut is reported with its length.
            if (ReadStatus<T>(bytes.left(size), make) == QDataStream::Ok)
                return QStringLiteral("reads a record cut at %1 of %2 bytes").arg(size).arg(bytes.size());
        }
        return QString();
    };
}

// A paired optional value: the lower tag when not set, the higher when set.
template <class T>
Check Pair(qint8 unsetTag)
{
    return [=]() -> QString {
        const QByteArray bytes = Write(T());
        // Only a default value is written. Its first byte may be either tag of the pair, because
        // whether it counts as set depends on the type, and its version byte must be 0.
        if (bytes.size() < 2 || (qint8(bytes.at(0)) != unsetTag && qint8(bytes.at(0)) != unsetTag + 1)
            || bytes.at(1) != 0)
            return QStringLiteral("writes %1").arg(QString::fromLatin1(bytes.left(2).toHex()));
        if (ReadStatus<T>(bytes, [] { return new T; }) != QDataStream::Ok)
            return QStringLiteral("does not read what it wrote");
        return QString();
    };
}

CBioReg* SampleRegister()
{
    // The register gets one record so that the round trip and the prefix cuts cover record data,
    // not just an empty register.
    auto* reg = new CBioReg(BioDefaultRegFieldsSettings());
    reg->AddNewRecord(QStringLiteral("Bramble"), true);
    return reg;
}
}

// Registering the function type lets it be stored as a QTest data column and fetched with QFETCH.
Q_DECLARE_METATYPE(Check)

class CTagRegistryTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanupTestCase();
    void records_data();
    void records();
    void datesHaveNoVersion();
    void lengthsHaveNoVersion();
};

void CTagRegistryTest::cleanupTestCase()
{
    CBioTerminologySettings::DestroyGlobal();
}

void CTagRegistryTest::records_data()
{
    QTest::addColumn<Check>("check");
    QTest::newRow("1 highlight") << Record<CCmnHighlight>(1, 0);
    QTest::newRow("4 bit set") << Record<CCmnBitSet>(4, 0);
    QTest::newRow("5 themes") << Record<CCmnThemes>(5, 0);
    QTest::newRow("6 user fields") << Record<CCmnRegUserFieldList>(6, 0);
    QTest::newRow("7 allocator") << Record<CCmnRegRecordIdAllocator>(7, 0);
    QTest::newRow("10 picture") << Record<CCmnPicture>(10, 1);
    QTest::newRow("11 print params") << Record<CCmnPrintParams>(11, 0);
    QTest::newRow("12 margins") << Record<CCmnPrintMargins>(12, 1);
    // Paired optional values are only checked for their tag and a clean read of their own bytes.
    // Version and tag refusal are not tested for them.
    QTest::newRow("23 border style") << Pair<CCmnFormBoxPropBorderstyle>(23);
    QTest::newRow("25 fill style") << Pair<CCmnFormBoxPropFillstyle>(25);
    QTest::newRow("27 alignment") << Pair<CCmnFormBoxPropTextalign>(27);
    QTest::newRow("29 photo position") << Pair<CCmnFormBoxPropPicpos>(29);
    QTest::newRow("33 split") << Record<CCmnFormBoxPropSplit>(33, 0);
    QTest::newRow("34 theme") << Record<CCmnTheme>(34, 0);
    QTest::newRow("35 box data") << Record<CCmnThemedFormBoxGenericData>(35, 0);
    QTest::newRow("36 box layout") << Record<CCmnThemedFormBoxGenericLayout>(36, 0);
    QTest::newRow("38 split map") << Record<CCmnFormBoxPropSplitMap>(38, 0);
    QTest::newRow("39 field configuration") << Record<CCmnRegFieldConf>(39, 2);
    QTest::newRow("40 field contexts") << Record<CCmnRegFieldContexts>(40, 1);
    QTest::newRow("42 user field") << Record<CCmnRegUserField>(42, 0);
    QTest::newRow("43 margins") << Record<CCmnFormBoxPropMargins>(43, 0);
    QTest::newRow("44 padding") << Record<CCmnFormBoxPropPadding>(44, 0);
    QTest::newRow("45 border colour") << Record<CCmnFormBoxPropBordercolor>(45, 0);
    QTest::newRow("46 fill colour") << Record<CCmnFormBoxPropFillcolor>(46, 0);
    QTest::newRow("47 text face") << Record<CCmnFormBoxPropTextface>(47, 0);
    QTest::newRow("48 text size") << Record<CCmnFormBoxPropTextsize>(48, 0);
    QTest::newRow("49 text scale") << Record<CCmnFormBoxPropTextscale>(49, 0);
    QTest::newRow("50 text colour") << Record<CCmnFormBoxPropTextcolor>(50, 0);
    QTest::newRow("51 text") << Record<CCmnFormBoxPropText>(51, 0);
    QTest::newRow("52 picture") << Record<CCmnFormBoxPropPicture>(52, 0);
    QTest::newRow("56 field settings") << Record<CCmnRegFieldsSettings>(56, 1);
    // The register needs field settings and a record to be built, so it uses SampleRegister as its
    // maker instead of the default new T.
    QTest::newRow("99 animal register") << Record<CBioReg>(99, 0, &SampleRegister);
    QTest::newRow("100 name display") << Record<CBioRegNameDisplaySettings>(100, 0);
    QTest::newRow("106 cell layout") << Record<CBioThemedFormWithAncestryPanelsCellLayout>(106, 0);
    QTest::newRow("107 cell data") << Record<CBioThemedFormWithAncestryPanelsCellData>(107, 0);
    // A negative tag is stored as a signed byte and compared as qint8, so the check in Record
    // still matches.
    QTest::newRow("-127 general settings") << Record<CDocumentGeneralSettings>(-127, 0);
}

void CTagRegistryTest::records()
{
    QFETCH(Check, check);
    // The split's reader skips its version byte by design; a split of a later layout
    // would be misread rather than refused.
    QEXPECT_FAIL("33 split", "the split reads any version", Continue);
    // With the expected failure marked as Continue, a passing split check is reported as an
    // unexpected pass.
    const QString problem = check();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void CTagRegistryTest::datesHaveNoVersion()
{
    const CCmnDate day = CCmnDate::FromDayMonthYear(ECmnCalendar::Gregorian, 3, 4, 2020);
    // An empty date is the single byte 03. A single day takes 5 bytes starting with 2, and a range
    // 9 bytes starting with 0, with no version byte in any of them.
    QCOMPARE(Write(CCmnDate()), QByteArray::fromHex("03"));
    QCOMPARE(Write(day).size(), 5);
    QCOMPARE(Write(day).at(0), char(2));
    const CCmnDate range = CCmnDate::FromDayNumbers(day.FirstDayNumber(), day.FirstDayNumber() + 30,
                                                    ECmnCalendar::Gregorian);
    QCOMPARE(Write(range).size(), 9);
    QCOMPARE(Write(range).at(0), char(0));
    QByteArray other = Write(day);
    // Tag 1 is not one of the date forms written above, so reading it must mark the stream
    // corrupt.
    other[0] = 1;
    QCOMPARE(ReadStatus<CCmnDate>(other, [] { return new CCmnDate; }), QDataStream::ReadCorruptData);
}

void CTagRegistryTest::lengthsHaveNoVersion()
{
    const QByteArray bytes = Write(CCmnMetricLength(2.5, ECmnMeasurementUnit::Inches));
    QCOMPARE(bytes.size(), 10); // tag, unit byte, double
    QCOMPARE(bytes.at(0), char(41));
    QByteArray other = bytes;
    // Changing the length's tag from 41 to 42 must make the reader refuse it as corrupt.
    other[0] = 42;
    QCOMPARE(ReadStatus<CCmnMetricLength>(other, [] { return new CCmnMetricLength; }), QDataStream::ReadCorruptData);
}

VORLIN_TEST_MAIN(CTagRegistryTest)
#include "TagRegistryTest.moc"
