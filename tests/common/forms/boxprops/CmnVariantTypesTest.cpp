// The value types that travel inside variants: with the registrations that main adds
// before start-up, start-up leaves none of the required types unknown, and values of
// each type survive byte-array streams and the settings store. A required type whose
// registration is missing, or registers another name, fails here.
#include "support/VorlinTest.h"

#include <QSettings>

#include "common/dates/CmnDate.h"
#include "common/forms/boxprops/CmnHighlight.h"
#include "common/text/CmnAppStartup.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnSettingsExchanger.h"
#include "common/text/CmnStream.h"

class CCmnVariantTypesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyRequiredTypeIsRegistered();
    void valuesSurviveStreamsAndSettings();
    void dateExchangedAsGedcomText();

private:
    static QVariant ThroughStream(const QVariant& value)
    {
        QByteArray bytes;
        {
            // The writing stream lives only in this block, so it is gone before a second stream
            // reads the same byte array.
            auto stream = CmnMakeByteArrayStream(&bytes, QIODevice::WriteOnly);
            stream << value;
        }
        QVariant read;
        auto stream = CmnMakeByteArrayStream(bytes);
        stream >> read;
        // A read that leaves the stream in any state but Ok gives an invalid variant. The type
        // checks that follow then fail instead of looking at a partly read value.
        return stream.status() == QDataStream::Ok ? read : QVariant();
    }
};

// This mirrors main. Both registrations are added before CmnAppStartup, the call that puts them
// into effect, so a registration added after start-up would not count here.
void CCmnVariantTypesTest::initTestCase()
{
    CmnAddVariantTypeRegistration(&CmnRegisterDateMetaType);
    CmnAddVariantTypeRegistration(&CmnRegisterHighlightMetaType);
    CCmnApplicationDescriptor descriptor;
    descriptor.SetApplicationName(QStringLiteral("VariantTypesTest"));
    CmnAppStartup(descriptor);
}

void CCmnVariantTypesTest::everyRequiredTypeIsRegistered()
{
    // On failure, the message lists the required type names that are still unknown, joined by
    // commas.
    QVERIFY2(CmnUnregisteredVariantTypes().isEmpty(), qPrintable(CmnUnregisteredVariantTypes().join(", ")));
    // Looking a type up by name must give the same id as the template lookup. A type registered
    // under another name fails here even though it is registered.
    QCOMPARE(QMetaType::type("CCmnDate"), qMetaTypeId<CCmnDate>());
    QCOMPARE(QMetaType::type("CCmnHighlight"), qMetaTypeId<CCmnHighlight>());
}

void CCmnVariantTypesTest::valuesSurviveStreamsAndSettings()
{
    const CCmnDate date = CCmnDate::FromDayMonthYear(ECmnCalendar::Gregorian, 17, 5, 1987);
    CCmnHighlight highlight;
    highlight.fBold = true;
    highlight.textColor = QColor(0x12, 0x34, 0x56);

    // The type id is compared before the value, so a variant that came back empty or as another
    // type is reported as such rather than as an unequal value.
    const QVariant dateValue = ThroughStream(QVariant::fromValue(date));
    QCOMPARE(dateValue.userType(), qMetaTypeId<CCmnDate>());
    QVERIFY(dateValue.value<CCmnDate>() == date);
    const QVariant highlightValue = ThroughStream(QVariant::fromValue(highlight));
    QCOMPARE(highlightValue.userType(), qMetaTypeId<CCmnHighlight>());
    QVERIFY(highlightValue.value<CCmnHighlight>() == highlight);

    {
        // The first store is destroyed at the end of this block, which writes its values out. The
        // second store therefore reads them back from the settings rather than from memory.
        QSettings store;
        store.setValue(QStringLiteral("date"), QVariant::fromValue(date));
        store.setValue(QStringLiteral("highlight"), QVariant::fromValue(highlight));
    }
    QSettings store;
    QVERIFY(store.value(QStringLiteral("date")).value<CCmnDate>() == date);
    QVERIFY(store.value(QStringLiteral("highlight")).value<CCmnHighlight>() == highlight);
}

void CCmnVariantTypesTest::dateExchangedAsGedcomText()
{
    // The exchanger writes when its first argument is true and reads when it is false. Under group
    // "dates" the key "born" lands at "dates/born", as the plain lookup below shows.
    CCmnDate date = CCmnDate::FromDayMonthYear(ECmnCalendar::Gregorian, 17, 5, 1987);
    {
        CCmnSettingsExchanger save(true, QStringLiteral("dates"), nullptr);
        save.ExchangeDate(QStringLiteral("born"), date, CCmnDate());
    }
    // The date is stored as its GEDCOM text string, not as a streamed variant.
    QCOMPARE(QSettings().value(QStringLiteral("dates/born")).toString(), date.ToGedcomText(ECmnCalendar::Gregorian));
    CCmnDate read;
    CCmnSettingsExchanger load(false, QStringLiteral("dates"), nullptr);
    load.ExchangeDate(QStringLiteral("born"), read, CCmnDate());
    QVERIFY(read == date);
    // A key that was never written yields the default given, the empty date. It replaces what the
    // previous call put into read.
    load.ExchangeDate(QStringLiteral("missing"), read, CCmnDate());
    QVERIFY(read.IsEmpty());
}

VORLIN_TEST_MAIN(CCmnVariantTypesTest)
#include "CmnVariantTypesTest.moc"
