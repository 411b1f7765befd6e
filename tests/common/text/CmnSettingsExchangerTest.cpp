// The settings exchanger against the real settings store (an INI file in the test's
// private home): key forms, round trips, clean-up of stale keys, damaged stores.
#include "support/VorlinTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "common/text/CmnSettingsExchanger.h"
#include "common/text/CmnStream.h"

namespace
{
// Stands in for the date value: a day number, with the calendar-taking text form
// and the static parser that the exchanger relies on.
enum ETestCalendar
{
    // Its value 1 is the number that follows CAL in the stored text, which is why dateAsGedcomText
    // expects "DAY 12 CAL 1".
    TestGregorian = 1
};

struct STestDate
{
    // A day of 0 is the empty date: it writes as an empty text, and any text the parser cannot
    // read gives it back.
    int day = 0;
    QString ToGedcomText(ETestCalendar calendar) const
    {
        // For example, day 12 with TestGregorian gives "DAY 12 CAL 1", and day 0 gives an empty
        // string whatever the calendar.
        return day == 0 ? QString() : QStringLiteral("DAY %1 CAL %2").arg(day).arg(int(calendar));
    }
    static STestDate FromGedcomText(const QString& text)
    {
        STestDate date;
        const QStringList words = text.split(QLatin1Char(' '));
        // Only a text of exactly four words that starts with DAY sets the day, so an empty or
        // foreign text keeps day 0; a second word that is not a number also gives 0 through toInt.
        if (words.size() == 4 && words.at(0) == QLatin1String("DAY"))
            date.day = words.at(1).toInt();
        return date;
    }
};

// Builds test bytes from a formula rather than zeros, so each byte has a known value: byte i is
// the low 8 bits of i*7+3, e.g. byte 0 is 3, byte 1 is 10 and byte 37 is 262, which wraps to 6.
QByteArray Bytes(int size)
{
    // The buffer starts uninitialized, but the loop below sets every byte before it is returned.
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 7 + 3);
    return bytes;
}
}

class CCmnSettingsExchangerTest : public QObject
{
    Q_OBJECT
private slots:
    // Sets the names that choose the default settings file, once, before any test slot runs.
    void initTestCase();
    // Runs before each test slot, so every test starts from an empty store and its allKeys checks
    // see only its own keys.
    void init();

    void keysFollowThePrefix();
    void scalarsRoundTrip();
    void scalarsGiveDefaultsWhenMissing();
    void storedValuesAreConvertedNotReplaced_data();
    void storedValuesAreConvertedNotReplaced();
    void stringDefaultIfEmpty_data();
    void stringDefaultIfEmpty();
    void colorAndSize();
    void dateAsGedcomText();

    void stringListCountedKeys();
    void stringListDamagedCounts_data();
    void stringListDamagedCounts();
    void byteArrayHashAsList();

    void variantHashGroup();
    void variantHashEmptyLeavesNoGroup();

    void byteArrayGroupParts_data();
    void byteArrayGroupParts();
    void byteArrayGroupLongAndShortSwap();
    void byteArrayGroupDamagedParts();

    void hashOfHashesHexKeys();
    void hashOfHashesDamagedValueIsLeftOut();

    void failedWriteIsLogged();

private:
    // A store object of its own, as a later run of the program would have.
    static QSharedPointer<QSettings> FreshStore() { return CmnMakeSettingsStore(); }
};

void CCmnSettingsExchangerTest::initTestCase()
{
    // QSettings() built with no arguments takes its file from these two names, and so do the
    // exchangers given a null store.
    QCoreApplication::setOrganizationName(QStringLiteral("Zarnet Test"));
    QCoreApplication::setApplicationName(QStringLiteral("ExchangerTest"));
    // The check passes when VORLIN_TEST_HOME is unset, or otherwise when the settings file lies
    // below the home folder.
    QVERIFY(QFileInfo(QSettings().fileName()).absolutePath().startsWith(QDir::homePath())
            || !qEnvironmentVariableIsSet("VORLIN_TEST_HOME"));
}

void CCmnSettingsExchangerTest::init()
{
    auto store = FreshStore();
    // Clearing through a separate store object still empties the shared file that later store
    // objects read.
    store->clear();
}

void CCmnSettingsExchangerTest::keysFollowThePrefix()
{
    {
        // A null store with no prefix: the root takes its store from CmnMakeSettingsStore, and the
        // other exchangers here reuse it.
        CCmnSettingsExchanger root(true, nullptr);
        // A child built from a parent takes the parent's store and save flag, as the checks below
        // confirm, and adds "g" to the prefix; the grandchild adds "h" after that.
        CCmnSettingsExchanger child(root, QStringLiteral("g"));
        CCmnSettingsExchanger grandChild(child, QStringLiteral("h"));
        // A prefix that holds a slash gives two levels of group in one step, so its key becomes
        // "p/q/k".
        CCmnSettingsExchanger prefixed(true, QStringLiteral("p/q"), root.store);
        // The root's full key begins with a slash, yet the store lists it as plain "k", as the
        // sorted key check at the end shows.
        QCOMPARE(root.FullKey(QStringLiteral("k")), QStringLiteral("/k"));
        QCOMPARE(grandChild.FullKey(QStringLiteral("k")), QStringLiteral("g/h/k"));
        QCOMPARE(grandChild.store, root.store);
        QVERIFY(grandChild.fSave);
        int one = 1;
        root.ExchangeInt(QStringLiteral("k"), one, 0);
        child.ExchangeInt(QStringLiteral("k"), one, 0);
        grandChild.ExchangeInt(QStringLiteral("k"), one, 0);
        prefixed.ExchangeInt(QStringLiteral("k"), one, 0);
    }
    // The exchangers ended with the block above, so this new store object shows what a later run
    // would read.
    QStringList keys = FreshStore()->allKeys();
    // allKeys has no fixed order, so the list is sorted before it is compared.
    keys.sort();
    QCOMPARE(keys, (QStringList{"g/h/k", "g/k", "k", "p/q/k"}));
}

void CCmnSettingsExchangerTest::scalarsRoundTrip()
{
    bool b = true;
    int i = -42;
    // Non-ASCII letters, quotation marks and an equals sign must all come back unchanged from the
    // INI text form.
    QString s = QString::fromUtf8("Grüße, \"x\" = y");
    // The four bytes include a zero and 0xff, so the byte array cannot pass through the store as
    // plain text.
    QByteArray ba("\x00\x01\xff=", 4);
    double d = 2.5e-3;
    QChar c(0x00e9);
    quint8 u8 = 250;
    quint16 u16 = 65000;
    // 4000000000 is above the largest int, 2147483647, so a trip through a signed 32-bit value
    // would change it.
    quint32 u32 = 4000000000u;
    // This is above the largest qint64, 9223372036854775807, so only an unsigned 64-bit path keeps
    // it.
    quint64 u64 = Q_UINT64_C(18000000000000000000);
    {
        // A prefix with a null store: the values go to the default store under "scalars/".
        CCmnSettingsExchanger save(true, QStringLiteral("scalars"), nullptr);
        save.ExchangeBool(QStringLiteral("b"), b, false);
        save.ExchangeInt(QStringLiteral("i"), i, 0);
        save.ExchangeString(QStringLiteral("s"), s, QString());
        save.ExchangeByteArray(QStringLiteral("ba"), ba, QByteArray());
        save.ExchangeDouble(QStringLiteral("d"), d, 0);
        save.ExchangeChar(QStringLiteral("c"), c, QChar());
        save.ExchangeUInt8(QStringLiteral("u8"), u8, 0);
        save.ExchangeUInt16(QStringLiteral("u16"), u16, 0);
        save.ExchangeUInt32(QStringLiteral("u32"), u32, 0);
        save.ExchangeUInt64(QStringLiteral("u64"), u64, 0);
    }
    bool b2 = false;
    int i2 = 0;
    QString s2;
    QByteArray ba2;
    double d2 = 0;
    QChar c2;
    quint8 u82 = 0;
    quint16 u162 = 0;
    quint32 u322 = 0;
    quint64 u642 = 0;
    // A separate exchanger on a new store object reads the values back, so only what reached the
    // file can pass the checks.
    CCmnSettingsExchanger load(false, QStringLiteral("scalars"), FreshStore());
    load.ExchangeBool(QStringLiteral("b"), b2, false);
    load.ExchangeInt(QStringLiteral("i"), i2, 0);
    load.ExchangeString(QStringLiteral("s"), s2, QString());
    load.ExchangeByteArray(QStringLiteral("ba"), ba2, QByteArray());
    load.ExchangeDouble(QStringLiteral("d"), d2, 0);
    load.ExchangeChar(QStringLiteral("c"), c2, QChar());
    load.ExchangeUInt8(QStringLiteral("u8"), u82, 0);
    load.ExchangeUInt16(QStringLiteral("u16"), u162, 0);
    load.ExchangeUInt32(QStringLiteral("u32"), u322, 0);
    load.ExchangeUInt64(QStringLiteral("u64"), u642, 0);
    QCOMPARE(b2, b);
    QCOMPARE(i2, i);
    QCOMPARE(s2, s);
    QCOMPARE(ba2, ba);
    QCOMPARE(d2, d);
    QCOMPARE(c2, c);
    QCOMPARE(u82, u8);
    QCOMPARE(u162, u16);
    QCOMPARE(u322, u32);
    QCOMPARE(u642, u64);
}

void CCmnSettingsExchangerTest::scalarsGiveDefaultsWhenMissing()
{
    // init emptied the store, so every key read below is absent and each variable must take its
    // default.
    CCmnSettingsExchanger load(false, QStringLiteral("nothing"), nullptr);
    bool b = false;
    int i = 0;
    QString s;
    QByteArray ba;
    quint8 u8 = 0;
    quint16 u16 = 0;
    load.ExchangeBool(QStringLiteral("b"), b, true);
    load.ExchangeInt(QStringLiteral("i"), i, 17);
    load.ExchangeString(QStringLiteral("s"), s, QStringLiteral("dflt"));
    load.ExchangeByteArray(QStringLiteral("ba"), ba, QByteArray("xy"));
    load.ExchangeUInt8(QStringLiteral("u8"), u8, 300); // the int default is cut to 8 bits
    // 70000 does not fit in 16 bits: 70000 - 65536 leaves 4464, which is what the comparison below
    // expects.
    load.ExchangeUInt16(QStringLiteral("u16"), u16, 70000);
    QCOMPARE(b, true);
    QCOMPARE(i, 17);
    QCOMPARE(s, QStringLiteral("dflt"));
    QCOMPARE(ba, QByteArray("xy"));
    // The default 300 cut to 8 bits: 300 - 256 = 44.
    QCOMPARE(u8, quint8(44));
    QCOMPARE(u16, quint16(70000 - 65536));
    // Reading with the save flag off writes nothing, not even the defaults.
    QVERIFY(load.store->allKeys().isEmpty());
}

// Each row stores one text under "v/x" and states what it gives as an int, a bool and an 8-bit
// value; in each row the stored text wins over the default 77.
void CCmnSettingsExchangerTest::storedValuesAreConvertedNotReplaced_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("asInt");
    QTest::addColumn<bool>("asBool");
    QTest::addColumn<uint>("asUInt8");

    QTest::newRow("text") << "abc" << 0 << true << 0u;
    // 300 as an 8-bit value is 300 - 256 = 44, the same cut that a default gets.
    QTest::newRow("number") << "300" << 300 << true << 44u;
    QTest::newRow("zero") << "0" << 0 << false << 0u;
    // Text reads as false only for forms like "FALSE", "0" and the empty text; "abc" and the
    // too-large number read as true.
    QTest::newRow("FALSE") << "FALSE" << 0 << false << 0u;
    QTest::newRow("empty") << "" << 0 << false << 0u;
    // 99999999999 does not fit an int, so the int read gives 0; the 8-bit read also gives 0 rather
    // than the low byte of the number (255), which shows it goes through the failed int
    // conversion.
    QTest::newRow("int overflow") << "99999999999" << 0 << true << 0u;
}

void CCmnSettingsExchangerTest::storedValuesAreConvertedNotReplaced()
{
    QFETCH(QString, stored);
    QFETCH(int, asInt);
    QFETCH(bool, asBool);
    QFETCH(uint, asUInt8);
    FreshStore()->setValue(QStringLiteral("v/x"), stored);

    CCmnSettingsExchanger load(false, QStringLiteral("v"), FreshStore());
    // The starting values 5 and 9 and the default 77 all differ from every expected value, so a
    // pass shows that the stored text was converted and written back.
    int i = 5;
    // The bool starts as, and defaults to, the opposite of the expected value, so only a real
    // conversion can give asBool.
    bool b = !asBool;
    quint8 u8 = 9;
    load.ExchangeInt(QStringLiteral("x"), i, 77);
    load.ExchangeBool(QStringLiteral("x"), b, !asBool);
    load.ExchangeUInt8(QStringLiteral("x"), u8, 77);
    QCOMPARE(i, asInt);
    QCOMPARE(b, asBool);
    QCOMPARE(uint(u8), asUInt8);
}

void CCmnSettingsExchangerTest::stringDefaultIfEmpty_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("defaultIfEmpty");
    QTest::addColumn<QString>("expected");

    // An empty stored text gives the default only when defaultIfEmpty is set; an absent key gives
    // the default in both modes.
    QTest::newRow("empty, default if empty") << true << "" << true << "D";
    QTest::newRow("empty, plain") << true << "" << false << "";
    QTest::newRow("missing, default if empty") << false << "" << true << "D";
    QTest::newRow("missing, plain") << false << "" << false << "D";
    QTest::newRow("text") << true << "t" << true << "t";
}

void CCmnSettingsExchangerTest::stringDefaultIfEmpty()
{
    QFETCH(bool, present);
    QFETCH(QString, stored);
    QFETCH(bool, defaultIfEmpty);
    QFETCH(QString, expected);
    if (present)
        FreshStore()->setValue(QStringLiteral("s"), stored);
    // No prefix, so the key "s" sits at the top level of the store, where the row wrote it.
    CCmnSettingsExchanger load(false, FreshStore());
    // Every row expects something other than "before", so the string is overwritten in each case.
    QString value = QStringLiteral("before");
    load.ExchangeString(QStringLiteral("s"), value, QStringLiteral("D"), defaultIfEmpty);
    QCOMPARE(value, expected);
}

void CCmnSettingsExchangerTest::colorAndSize()
{
    // The alpha here is 0x40, but the stored text below has only six hex digits, so the alpha is
    // lost.
    QColor color(0x12, 0xAB, 0xCD, 0x40);
    QSize size(640, 480);
    QSizeF sizeF(2.5, 0.125);
    {
        CCmnSettingsExchanger save(true, QStringLiteral("look"), nullptr);
        save.ExchangeColor(QStringLiteral("colour"), color, QColor());
        save.ExchangeSize(QStringLiteral("size"), size, QSize());
        save.ExchangeSizeF(QStringLiteral("sizef"), sizeF, QSizeF());
    }
    auto store = FreshStore();
    QCOMPARE(store->value(QStringLiteral("look/colour")).toString(), QStringLiteral("#12abcd"));
    // A size is stored as a group with width and height keys under the size's own name.
    QCOMPARE(store->value(QStringLiteral("look/size/width")).toInt(), 640);
    QCOMPARE(store->value(QStringLiteral("look/size/height")).toInt(), 480);

    CCmnSettingsExchanger load(false, QStringLiteral("look"), store);
    QColor color2;
    QSize size2;
    QSizeF sizeF2;
    // The default red must lose to the stored colour.
    load.ExchangeColor(QStringLiteral("colour"), color2, Qt::red);
    load.ExchangeSize(QStringLiteral("size"), size2, QSize());
    load.ExchangeSizeF(QStringLiteral("sizef"), sizeF2, QSizeF());
    QCOMPARE(color2, QColor(0x12, 0xAB, 0xCD)); // alpha is not stored
    QCOMPARE(size2, size);
    QCOMPARE(sizeF2, sizeF);

    // A missing key gives the default; a height alone keeps the default width.
    store->setValue(QStringLiteral("look/other/height"), 9);
    load.ExchangeColor(QStringLiteral("missing"), color2, QColor(Qt::red));
    QCOMPARE(color2, QColor(Qt::red));
    load.ExchangeSize(QStringLiteral("other"), size2, QSize(3, 4));
    // The width 3 comes from the default and the height 9 from the store: each half of the size
    // falls back on its own.
    QCOMPARE(size2, QSize(3, 9));

    // A text that names no colour leaves an invalid colour.
    store->setValue(QStringLiteral("look/bad"), QStringLiteral("not a colour"));
    load.ExchangeColor(QStringLiteral("bad"), color2, QColor(Qt::red));
    // A stored text that is not a colour name gives an invalid colour, not the red default.
    QVERIFY(!color2.isValid());
}

void CCmnSettingsExchangerTest::dateAsGedcomText()
{
    STestDate date;
    date.day = 12;
    STestDate empty;
    {
        CCmnSettingsExchanger save(true, QStringLiteral("dates"), nullptr);
        // The stored form is the date's text with the test calendar, here "DAY 12 CAL 1".
        save.ExchangeDate(QStringLiteral("d"), date, STestDate());
        // The empty date is saved even though its default is a real date, so saving writes the
        // value as it is and never swaps in the default.
        save.ExchangeDate(QStringLiteral("e"), empty, date);
    }
    auto store = FreshStore();
    QCOMPARE(store->value(QStringLiteral("dates/d")).toString(), QStringLiteral("DAY 12 CAL 1"));
    QCOMPARE(store->value(QStringLiteral("dates/e")).toString(), QString());

    CCmnSettingsExchanger load(false, QStringLiteral("dates"), store);
    STestDate read;
    load.ExchangeDate(QStringLiteral("d"), read, STestDate());
    QCOMPARE(read.day, 12);
    STestDate fallback;
    fallback.day = 3;
    // With no key, the fallback is copied, so the day becomes 3.
    load.ExchangeDate(QStringLiteral("missing"), read, fallback);
    QCOMPARE(read.day, 3);
    load.ExchangeDate(QStringLiteral("e"), read, fallback); // stored empty text: the empty date
    QCOMPARE(read.day, 0);
}

// A list is stored as a count key, name_count, plus one key per item, name_1 to name_n, counted
// from 1.
void CCmnSettingsExchangerTest::stringListCountedKeys()
{
    QStringList five{"a", "b", "c", "d", "e"};
    // The empty middle item gets a key of its own like the others, so the list comes back with
    // three items.
    QStringList three{"x", "", "z"};
    {
        CCmnSettingsExchanger save(true, QStringLiteral("lists"), nullptr);
        save.ExchangeStringList(QStringLiteral("l"), five, QStringList());
        // The second save under the same name sets the count to 3 and rewrites items 1 to 3; it
        // removes nothing.
        save.ExchangeStringList(QStringLiteral("l"), three, QStringList());
    }
    auto store = FreshStore();
    QCOMPARE(store->value(QStringLiteral("lists/l_count")).toInt(), 3);
    QCOMPARE(store->value(QStringLiteral("lists/l_1")).toString(), QStringLiteral("x"));
    // Items of the longer list stay behind, hidden by the count.
    QCOMPARE(store->value(QStringLiteral("lists/l_4")).toString(), QStringLiteral("d"));
    QCOMPARE(store->value(QStringLiteral("lists/l_5")).toString(), QStringLiteral("e"));

    CCmnSettingsExchanger load(false, QStringLiteral("lists"), store);
    QStringList read{"old"};
    // The stored list replaces the whole value, so "old" is gone and the default is not used.
    load.ExchangeStringList(QStringLiteral("l"), read, QStringList{"default"});
    QCOMPARE(read, three);
    // With no count key for "none", the default list is taken.
    load.ExchangeStringList(QStringLiteral("none"), read, QStringList{"default"});
    QCOMPARE(read, QStringList{"default"});
}

void CCmnSettingsExchangerTest::stringListDamagedCounts_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QStringList>("expected");

    // A count of 2 with only item 1 present reads item 2 as an empty text.
    QTest::newRow("count 2, item 1 only") << "2" << QStringList{"one", ""};
    // A negative count takes the default list, while a count that is not a number, or does not fit
    // an int, gives an empty list.
    QTest::newRow("negative count") << "-3" << QStringList{"default"};
    QTest::newRow("not a number") << "many" << QStringList();
    QTest::newRow("beyond int") << "99999999999" << QStringList();
}

void CCmnSettingsExchangerTest::stringListDamagedCounts()
{
    QFETCH(QString, count);
    QFETCH(QStringList, expected);
    auto store = FreshStore();
    store->setValue(QStringLiteral("l_count"), count);
    store->setValue(QStringLiteral("l_1"), QStringLiteral("one"));
    // No prefix, so the keys written above at the top level are the ones read.
    CCmnSettingsExchanger load(false, store);
    QStringList read;
    load.ExchangeStringList(QStringLiteral("l"), read, QStringList{"default"});
    QCOMPARE(read, expected);
}

// A hash is stored as a counted list of pairs: name_count, then name_i_key and name_i_value for i
// from 1.
void CCmnSettingsExchangerTest::byteArrayHashAsList()
{
    QHash<QString, QByteArray> map{{"/home/a", QByteArray("\x01\x02", 2)}, {"/B", QByteArray()}};
    {
        CCmnSettingsExchanger save(true, QStringLiteral("securityscopedbookmarks"), nullptr);
        save.ExchangeByteArrayHashAsList(QStringLiteral("bm"), map, {});
    }
    auto store = FreshStore();
    QCOMPARE(store->value(QStringLiteral("securityscopedbookmarks/bm_count")).toInt(), 2);
    // Hash order is not fixed, so the keys of pairs 1 and 2 are gathered into a set before they
    // are compared.
    QSet<QString> keys{store->value(QStringLiteral("securityscopedbookmarks/bm_1_key")).toString(),
                       store->value(QStringLiteral("securityscopedbookmarks/bm_2_key")).toString()};
    QCOMPARE(keys, (QSet<QString>{"/home/a", "/B"}));

    CCmnSettingsExchanger load(false, QStringLiteral("securityscopedbookmarks"), store);
    // The stale entry must be gone after loading: the stored pairs replace the hash.
    QHash<QString, QByteArray> read{{"stale", "x"}};
    load.ExchangeByteArrayHashAsList(QStringLiteral("bm"), read, {});
    QCOMPARE(read, map);

    // A later pair with the same key wins; a missing pair inserts the empty key.
    store->setValue(QStringLiteral("securityscopedbookmarks/bm_count"), 4);
    store->setValue(QStringLiteral("securityscopedbookmarks/bm_3_key"), QStringLiteral("/home/a"));
    store->setValue(QStringLiteral("securityscopedbookmarks/bm_3_value"), QByteArray("new"));
    load.ExchangeByteArrayHashAsList(QStringLiteral("bm"), read, {});
    // Three entries remain: "/B", "/home/a" holding the value of pair 3, and the empty key from
    // pair 4.
    QCOMPARE(read.size(), 3);
    QCOMPARE(read.value(QStringLiteral("/home/a")), QByteArray("new"));
    QVERIFY(read.contains(QString()));

    QHash<QString, QByteArray> defaults{{"d", "1"}};
    // No count under "other", so the hash becomes exactly the defaults.
    load.ExchangeByteArrayHashAsList(QStringLiteral("other"), read, defaults);
    QCOMPARE(read, defaults);
}

void CCmnSettingsExchangerTest::variantHashGroup()
{
    auto store = FreshStore();
    // One key sits directly in the group and one sits in a sub-group, so the save below can show
    // how it treats each.
    store->setValue(QStringLiteral("hidden/data/gone"), 1);
    store->setValue(QStringLiteral("hidden/data/sub/kept"), 2);
    QVariantHash map{{"a_formselect", "Pedigree"}, {"b_aniped_subjectrecno", 12}, {"bytes", QByteArray("\x00\x01", 2)}};
    {
        CCmnSettingsExchanger root(true, store);
        CCmnSettingsExchanger save(root, QStringLiteral("hidden"));
        // A variant hash is stored as a group whose child keys are the hash keys; saving removes
        // direct child keys that are not in the hash.
        save.ExchangeVariantHash(QStringLiteral("data"), map, {});
    }
    // The test drops its own store object and makes a new one, so the checks read what a fresh
    // object finds.
    store.reset();
    store = FreshStore();
    QVERIFY(!store->contains(QStringLiteral("hidden/data/gone")));
    QVERIFY(store->contains(QStringLiteral("hidden/data/sub/kept"))); // sub-groups are left alone
    QCOMPARE(store->value(QStringLiteral("hidden/data/a_formselect")).toString(), QStringLiteral("Pedigree"));

    CCmnSettingsExchanger load(false, QStringLiteral("hidden"), store);
    // The entry already in the hash stays after loading: the stored entries are merged into the
    // hash.
    QVariantHash read{{"in memory only", true}};
    load.ExchangeVariantHash(QStringLiteral("data"), read, {{"default", 1}});
    // The default is not used, because the group exists.
    QCOMPARE(read.size(), 4); // the three stored entries and the one already there
    QCOMPARE(read.value(QStringLiteral("a_formselect")).toString(), QStringLiteral("Pedigree"));
    QCOMPARE(read.value(QStringLiteral("b_aniped_subjectrecno")).toInt(), 12);
    QCOMPARE(read.value(QStringLiteral("bytes")).toByteArray(), QByteArray("\x00\x01", 2));
    QVERIFY(read.contains(QStringLiteral("in memory only")));

    // The group name is compared with case.
    load.ExchangeVariantHash(QStringLiteral("Data"), read, {{"default", 1}});
    // When no group matches, the hash is replaced by the defaults as a whole, so even "in memory
    // only" is dropped.
    QCOMPARE(read, (QVariantHash{{"default", 1}}));
}

void CCmnSettingsExchangerTest::variantHashEmptyLeavesNoGroup()
{
    QVariantHash map{{"k", 1}};
    {
        CCmnSettingsExchanger save(true, QStringLiteral("p"), nullptr);
        save.ExchangeVariantHash(QStringLiteral("data"), map, {});
        map.clear();
        // Saving the now-empty hash removes the key the first save wrote.
        save.ExchangeVariantHash(QStringLiteral("data"), map, {});
    }
    auto store = FreshStore();
    // No key remains at all, not even an empty group.
    QVERIFY(store->allKeys().isEmpty());
    CCmnSettingsExchanger load(false, QStringLiteral("p"), store);
    QVariantHash read;
    load.ExchangeVariantHash(QStringLiteral("data"), read, {{"default", 1}});
    QCOMPARE(read, (QVariantHash{{"default", 1}}));
}

// Values up to 256 bytes keep a key of their own; longer ones are split into 256-byte parts under
// name_mpv_1, name_mpv_2 and so on, with name_mpv holding the number of parts.
void CCmnSettingsExchangerTest::byteArrayGroupParts_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("parts"); // 0: stored under its own key
    QTest::addColumn<int>("lastPartSize");

    QTest::newRow("0") << 0 << 0 << 0;
    QTest::newRow("255") << 255 << 0 << 0;
    QTest::newRow("256") << 256 << 0 << 0;
    // 257 bytes need 2 parts: 256 in the first and 1 in the last; 513 bytes need 3 parts, the last
    // again holding 1 byte.
    QTest::newRow("257") << 257 << 2 << 1;
    QTest::newRow("512") << 512 << 2 << 256;
    QTest::newRow("513") << 513 << 3 << 1;
}

void CCmnSettingsExchangerTest::byteArrayGroupParts()
{
    QFETCH(int, size);
    QFETCH(int, parts);
    QFETCH(int, lastPartSize);
    const QByteArray value = Bytes(size);
    // The short entry sits alongside the tested value, to show that both storage forms share one
    // group.
    QHash<QString, QByteArray> map{{"v", value}, {"short", "s"}};
    {
        CCmnSettingsExchanger save(true, QStringLiteral("doc"), nullptr);
        save.ExchangeByteArrayHashAsGroup(QStringLiteral("g"), map, {});
    }
    auto store = FreshStore();
    store->beginGroup(QStringLiteral("doc/g"));
    // childKeys lists only the group's own keys, so every part must be a direct key beside the
    // count.
    QStringList keys = store->childKeys();
    QStringList expectedKeys{"short"};
    if (parts == 0)
    {
        expectedKeys << "v";
        QCOMPARE(store->value(QStringLiteral("v")).toByteArray(), value);
    }
    else
    {
        expectedKeys << "v_mpv";
        QCOMPARE(store->value(QStringLiteral("v_mpv")).toInt(), parts);
        for (int i = 1; i <= parts; ++i)
        {
            expectedKeys << QStringLiteral("v_mpv_%1").arg(i);
            const QByteArray part = store->value(QStringLiteral("v_mpv_%1").arg(i)).toByteArray();
            QCOMPARE(part.size(), i == parts ? lastPartSize : 256);
            // Part i holds bytes from 256*(i-1) onward; mid stops at the end of the value, so for
            // 513 bytes part 3 is mid(512, 256), a single byte.
            QCOMPARE(part, value.mid(256 * (i - 1), 256));
        }
    }
    store->endGroup();
    keys.sort();
    expectedKeys.sort();
    // The sorted key lists must match exactly, so no stray key remains beside the expected ones.
    QCOMPARE(keys, expectedKeys);

    CCmnSettingsExchanger load(false, QStringLiteral("doc"), store);
    QHash<QString, QByteArray> read;
    load.ExchangeByteArrayHashAsGroup(QStringLiteral("g"), read, {});
    QCOMPARE(read, map);
}

void CCmnSettingsExchangerTest::byteArrayGroupLongAndShortSwap()
{
    // With 600 bytes, "a" needs three parts (256, 256 and 88 bytes); "b" and "c" each fit under a
    // key of their own.
    QHash<QString, QByteArray> map{{"a", Bytes(600)}, {"b", Bytes(10)}, {"c", Bytes(20)}};
    auto store = FreshStore();
    CCmnSettingsExchanger save(true, store);
    save.ExchangeByteArrayHashAsGroup(QStringLiteral("g"), map, {});
    // A part left behind by a count that is already gone is not touched.
    store->setValue(QStringLiteral("g/z_mpv_1"), QByteArray("orphan"));

    map = {{"a", Bytes(5)}, {"b", Bytes(300)}}; // a shrinks, b grows, c goes
    // Now "a" is 5 bytes and takes a plain key, so a_mpv and its three parts go; "b" at 300 bytes
    // takes b_mpv with two parts and loses its plain key; "c" goes entirely.
    save.ExchangeByteArrayHashAsGroup(QStringLiteral("g"), map, {});
    store->beginGroup(QStringLiteral("g"));
    QStringList keys = store->childKeys();
    store->endGroup();
    keys.sort();
    // z_mpv_1 stays, because there is no z_mpv count that covers it.
    QCOMPARE(keys, (QStringList{"a", "b_mpv", "b_mpv_1", "b_mpv_2", "z_mpv_1"}));

    CCmnSettingsExchanger load(false, store);
    QHash<QString, QByteArray> read;
    load.ExchangeByteArrayHashAsGroup(QStringLiteral("g"), read, {});
    // The orphan part is not read back as an entry, so the loaded hash holds only "a" and "b".
    QCOMPARE(read, map);
}

void CCmnSettingsExchangerTest::byteArrayGroupDamagedParts()
{
    auto store = FreshStore();
    // A missing part contributes nothing; parts beyond the count are not read; a
    // count far beyond the parts present reads only the parts that are there.
    store->setValue(QStringLiteral("g/a_mpv"), 3);
    store->setValue(QStringLiteral("g/a_mpv_1"), QByteArray("1"));
    store->setValue(QStringLiteral("g/a_mpv_3"), QByteArray("3"));
    store->setValue(QStringLiteral("g/a_mpv_4"), QByteArray("4"));
    store->setValue(QStringLiteral("g/a_mpv_03"), QByteArray("x"));
    // A count of 2147483647, the largest int, reads just the one part that is there.
    store->setValue(QStringLiteral("g/huge_mpv"), QStringLiteral("2147483647"));
    store->setValue(QStringLiteral("g/huge_mpv_2"), QByteArray("two"));
    // This count does not fit an int, so "bad" reads as an empty value, yet it still appears in
    // the hash.
    store->setValue(QStringLiteral("g/bad_mpv"), QStringLiteral("99999999999"));
    store->setValue(QStringLiteral("g/bad_mpv_1"), QByteArray("one"));

    CCmnSettingsExchanger load(false, store);
    QHash<QString, QByteArray> read;
    load.ExchangeByteArrayHashAsGroup(QStringLiteral("g"), read, {});
    QCOMPARE(read.value(QStringLiteral("a")), QByteArray("13"));
    QCOMPARE(read.value(QStringLiteral("huge")), QByteArray("two"));
    QCOMPARE(read.value(QStringLiteral("bad")), QByteArray());
    // The three entries are "a", "huge" and "bad"; the part keys with no count of their own, such
    // as a_mpv_4, a_mpv_03 and bad_mpv_1, add no entries.
    QCOMPARE(read.size(), 3);

    // Saving cleans the damaged counts and the parts they cover.
    CCmnSettingsExchanger save(true, store);
    QHash<QString, QByteArray> none;
    save.ExchangeByteArrayHashAsGroup(QStringLiteral("g"), none, {});
    store->beginGroup(QStringLiteral("g"));
    QStringList keys = store->childKeys();
    store->endGroup();
    keys.sort();
    // The keys left are a_mpv_03 (wrong form), a_mpv_4 (beyond its count) and bad_mpv_1 (its count
    // could not be read).
    QCOMPARE(keys, (QStringList{"a_mpv_03", "a_mpv_4", "bad_mpv_1"}));
}

void CCmnSettingsExchangerTest::hashOfHashesHexKeys()
{
    // The path holds slashes, which would otherwise act as group separators in the store, and
    // non-ASCII letters; such keys are stored as the hex of their UTF-8 bytes.
    const QString odd = QString::fromUtf8("/home/zoë/Ställe/data.csv");
    QVariantHash big;
    // Forty entries make the streamed inner hash larger than 256 bytes, so it takes the split
    // form.
    for (int i = 0; i < 40; ++i)
        big.insert(QStringLiteral("column%1").arg(i), QStringLiteral("role %1").arg(i));
    QHash<QString, QVariantHash> map{{odd, {{"textencoding", "UTF-8,CRLF,1"}}}, {"plain", big}};
    {
        CCmnSettingsExchanger root(true, nullptr);
        CCmnSettingsExchanger save(root, QStringLiteral("cmnfilespecifichiddensettings"));
        save.ExchangeHashOfVariantHashes(QStringLiteral("data"), map, {});
    }
    auto store = FreshStore();
    store->beginGroup(QStringLiteral("cmnfilespecifichiddensettings/data"));
    const QStringList keys = store->childKeys();
    store->endGroup();
    // toHex gives lowercase digits, and those are the only digits the key check below accepts.
    const QString oddHex = QString::fromLatin1(odd.toUtf8().toHex());
    QVERIFY2(keys.contains(oddHex), qPrintable(keys.join(',')));
    QVERIFY(keys.contains(QStringLiteral("706c61696e_mpv"))); // "plain", streamed beyond 256 bytes
    for (const QString& key : keys)
        for (const QChar c : key)
            QVERIFY2(c.isDigit() || (c >= 'a' && c <= 'f') || key.contains("_mpv"), qPrintable(key));

    // The stored inner map is the byte-array stream form of the hash.
    QVariantHash inner;
    auto stream = CmnMakeByteArrayStream(
        store->value(QStringLiteral("cmnfilespecifichiddensettings/data/") + oddHex).toByteArray());
    stream >> inner;
    QCOMPARE(inner.value(QStringLiteral("textencoding")).toString(), QStringLiteral("UTF-8,CRLF,1"));

    CCmnSettingsExchanger load(false, QStringLiteral("cmnfilespecifichiddensettings"), store);
    // The "replaced" entry must be gone after loading: the stored group replaces the hash.
    QHash<QString, QVariantHash> read{{"replaced", {}}};
    load.ExchangeHashOfVariantHashes(QStringLiteral("data"), read, {});
    QCOMPARE(read, map);

    QHash<QString, QVariantHash> defaults{{"d/é", {{"k", 1}}}};
    // With no group under "absent", the hash becomes the defaults, keys with non-ASCII letters
    // included.
    load.ExchangeHashOfVariantHashes(QStringLiteral("absent"), read, defaults);
    QCOMPARE(read, defaults);
}

void CCmnSettingsExchangerTest::hashOfHashesDamagedValueIsLeftOut()
{
    auto store = FreshStore();
    store->setValue(QStringLiteral("g/6f6b"), QByteArray("\x00\x00\x00\x01\x00", 5)); // "ok", cut short
    QByteArray good;
    {
        auto stream = CmnMakeByteArrayStream(&good, QIODevice::WriteOnly);
        stream << QVariantHash{{"k", 2}};
    }
    store->setValue(QStringLiteral("g/676f6f640061"), good); // "good", a zero byte, "a"
    store->setValue(QStringLiteral("g/41"), QByteArray("\xff\xff\xff\xff", 4)); // count beyond the data

    CCmnSettingsExchanger load(false, store);
    QHash<QString, QVariantHash> read;
    // Two warnings are expected, one for each damaged value; each must be registered before the
    // load that logs it.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("damaged"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("damaged"));
    load.ExchangeHashOfVariantHashes(QStringLiteral("g"), read, {});
    // Only "good" is loaded, and its key is cut at the zero byte that the hex form holds.
    QCOMPARE(read.keys(), QStringList{"good"}); // the key ends at its first zero byte
    QCOMPARE(read.value(QStringLiteral("good")).value(QStringLiteral("k")).toInt(), 2);
}

void CCmnSettingsExchangerTest::failedWriteIsLogged()
{
    // A folder where the settings file should be: the store cannot be written.
    QCoreApplication::setApplicationName(QStringLiteral("UnwritableTest"));
    // The file name is taken after the new application name is set, so it belongs to this test
    // alone.
    const QString path = QSettings().fileName();
    // A folder made at the file's own path keeps the store from writing its file.
    QVERIFY(QDir().mkpath(path));
    {
        // A null store takes the default store, which now points at the blocked path.
        CCmnSettingsExchanger save(true, nullptr);
        int value = 1;
        save.ExchangeInt(QStringLiteral("k"), value, 0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be written"));
        // Sync reports the failed write by returning false and logs a warning that must match the
        // message expected just above it.
        QVERIFY(!save.Sync());
        // A second warning, naming the path, is expected when the exchanger is destroyed at the
        // end of this block.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be written to .*UnwritableTest"));
    }
    // The folder is removed, and the name that initTestCase set is restored.
    QDir(path).removeRecursively();
    QCoreApplication::setApplicationName(QStringLiteral("ExchangerTest"));
}

VORLIN_TEST_MAIN(CCmnSettingsExchangerTest)
#include "CmnSettingsExchangerTest.moc"
