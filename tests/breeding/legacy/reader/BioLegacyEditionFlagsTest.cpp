// The edition-flag table filled from an edition name, the file extensions and open
// filters of the older programs, and the field-number remap that the flags drive.
#include "support/VorlinTest.h"

#include "breeding/legacy/reader/BioLegacyEditionFlags.h"
#include "breeding/legacy/reader/BioLegacyFileSuffixes.h"

class CBioLegacyEditionFlagsTest : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs private slots in declaration order, and the flag table is shared by the whole
    // process, so this slot must stay first; every later slot fills the table.
    void emptyBeforeAnyFile();
    void editions_data();
    void editions();
    void secondFillLeavesNoTrace();
    void unknownEditionsSetNothing_data();
    void unknownEditionsSetNothing();
    void everyEditionIsOneProduct();
    void suffixes_data();
    void suffixes();
    void suffixSetsAreOurOwn();
    void filters();
    void remap_data();
    void remap();
};

// Must run first: the table is the program's.
void CBioLegacyEditionFlagsTest::emptyBeforeAnyFile()
{
    // Before any fill the table holds no keys, and looking up a name that is not there reads as
    // false.
    QVERIFY(BioLegacyEditionFlags().isEmpty());
    QVERIFY(!BioLegacyEditionFlag(QStringLiteral("HAS_SHOWINGS")));
    // The generation starts at 1, and reading it does not fill the table, as the next check
    // confirms.
    QCOMPARE(BioLegacyEditionFlagsGeneration(), 1);
    QVERIFY(BioLegacyEditionFlags().isEmpty());
    // With no flags set, HAS_SHOWINGS counts as clear, so 200 moves up by 3. This is the same
    // shift as 154→157 and 480→483 in remap_data.
    QCOMPARE(BioLegacyRemapFieldNumber(200), 203);
}

void CBioLegacyEditionFlagsTest::editions_data()
{
    // Each row names flags that must read as set and flags that must read as clear after the fill;
    // flags named in neither list are not checked.
    QTest::addColumn<QByteArray>("edition");
    QTest::addColumn<QStringList>("set");
    QTest::addColumn<QStringList>("clear");
    QTest::newRow("dog") << QByteArray("dog")
                         << QStringList{"APP_KV", "CONFIG_DOG", "HAS_DOG_SPECIFICS", "HAS_SHOWINGS", "HAS_TAGGING"}
                         << QStringList{"APP_LM", "HAS_CAT_SPECIFICS"};
    QTest::newRow("lmcat") << QByteArray("lmcat") << QStringList{"APP_LM", "HAS_CAT_SPECIFICS", "HAS_ANIMALS"}
                           << QStringList{"APP_KV", "HAS_SHOWINGS", "HAS_APPTS", "HAS_TAGGING"};
    QTest::newRow("generic") << QByteArray("generic") << QStringList{"APP_KV", "HAS_APPTS", "HAS_ANIMAL_LENGTH"}
                             << QStringList{"HAS_SHOWINGS", "HAS_CONTACT_PREFIXES"};
    QTest::newRow("horse") << QByteArray("horse") << QStringList{"APP_KV", "HAS_ANIMAL_STATUSFOLDEDINTOGENDER"}
                           << QStringList{"HAS_SHOWINGS", "HAS_MATING_NUMLIVEBIRTHS"};
    QTest::newRow("bird") << QByteArray("bird") << QStringList{"HAS_ANIMAL_MATE", "HAS_MATING_DATELAID"}
                          << QStringList{"HAS_ANIMAL_BREED_COATCOLOUR"};
    QTest::newRow("lmgeneric") << QByteArray("lmgeneric") << QStringList{"HAS_ANIMAL_CAGE", "HAS_ANIMAL_LENGTH"}
                               << QStringList{"HAS_CONTACT_PREFIXES", "HAS_KORVANE_DATA"};
    // The 7-byte array holds an embedded NUL. The fill stops at it and reads the edition as "cat",
    // so cat specifics are set and CONFIG_DOG stays clear.
    QTest::newRow("bytes after a NUL take no part") << QByteArray("cat\0dog", 7) << QStringList{"HAS_CAT_SPECIFICS"}
                                                    << QStringList{"CONFIG_DOG"};
}

void CBioLegacyEditionFlagsTest::editions()
{
    QFETCH(QByteArray, edition);
    QFETCH(QStringList, set);
    QFETCH(QStringList, clear);
    QVERIFY(BioLegacyFillEditionFlags(edition));
    for (const QString& name : set)
        QVERIFY2(BioLegacyEditionFlag(name), qPrintable(name));
    for (const QString& name : clear)
        QVERIFY2(!BioLegacyEditionFlag(name), qPrintable(name));
}

void CBioLegacyEditionFlagsTest::secondFillLeavesNoTrace()
{
    // A second fill must wipe what the first set. "lmdog" keeps the dog specifics but none of the
    // Kestrova flags that "dog" turned on.
    QVERIFY(BioLegacyFillEditionFlags("dog"));
    const int afterFirst = BioLegacyEditionFlagsGeneration();
    QVERIFY(BioLegacyFillEditionFlags("lmdog"));
    for (const char* name : {"APP_KV", "HAS_APPTS", "HAS_SHOWINGS", "CONFIG_DOG"})
        QVERIFY(!BioLegacyEditionFlag(QLatin1String(name)));
    QVERIFY(BioLegacyEditionFlag(QStringLiteral("HAS_DOG_SPECIFICS")));
    QVERIFY(BioLegacyEditionFlagsGeneration() > afterFirst);
    const int afterSecond = BioLegacyEditionFlagsGeneration();
    QVERIFY(BioLegacyFillEditionFlags("lmdog"));
    QVERIFY(BioLegacyEditionFlagsGeneration() > afterSecond);
}

void CBioLegacyEditionFlagsTest::unknownEditionsSetNothing_data()
{
    QTest::addColumn<QByteArray>("edition");
    // Edition names match exactly. A capital letter, an empty name and a trailing blank are all
    // unknown.
    QTest::newRow("capital D") << QByteArray("Dog");
    QTest::newRow("Cat") << QByteArray("Cat");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("trailing blank") << QByteArray("dog ");
}

void CBioLegacyEditionFlagsTest::unknownEditionsSetNothing()
{
    QFETCH(QByteArray, edition);
    QVERIFY(BioLegacyFillEditionFlags("dog"));
    // An unknown edition makes the fill return false. The table keeps all its keys from the
    // earlier "dog" fill, but every value drops to 0: the old flags are cleared, not removed and
    // not left standing.
    QVERIFY(!BioLegacyFillEditionFlags(edition));
    const QHash<QString, int>& flags = BioLegacyEditionFlags();
    QVERIFY(!flags.isEmpty());
    for (auto it = flags.constBegin(); it != flags.constEnd(); ++it)
        QCOMPARE(it.value(), 0);
}

void CBioLegacyEditionFlagsTest::everyEditionIsOneProduct()
{
    // Every edition accepted by the fill, in both products, including the three "lm" editions.
    for (const char* edition : {"bird", "cat", "cavy", "dog", "generic", "hamster", "horse", "rabbit", "rat", "lmcat",
                                "lmdog", "lmgeneric"})
    {
        QVERIFY(BioLegacyFillEditionFlags(edition));
        // Exactly one of APP_KV and APP_LM is set, whichever edition was filled.
        QVERIFY(BioLegacyEditionFlag(QStringLiteral("APP_KV")) != BioLegacyEditionFlag(QStringLiteral("APP_LM")));
        QVERIFY(BioLegacyEditionFlag(QStringLiteral("HAS_ANIMALS")));
        // Each fill writes every known flag name, so the table never lacks a key.
        QCOMPARE(BioLegacyEditionFlags().size(), BioLegacyEditionFlagNames().size());
    }
}

void CBioLegacyEditionFlagsTest::suffixes_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("kestrova");
    QTest::addColumn<bool>("legacy");
    // The suffixes are taken from the lists rather than written out, so these rows stay valid if a
    // list changes.
    const QString kv = BioLegacyKvFileSuffixes().first();
    const QString lm = BioLegacyLmFileSuffixes().last();
    QTest::newRow("Kestrova") << kv << true << true;
    // Suffix matching ignores case, but a leading dot or a trailing blank makes the suffix unknown
    // to both products.
    QTest::newRow("Kestrova in capitals") << kv.toUpper() << true << true;
    QTest::newRow("Lothmere") << lm << false << true;
    QTest::newRow("with its dot") << "." + kv << false << false;
    QTest::newRow("with a blank") << kv + " " << false << false;
    QTest::newRow("our own files") << "vor" << false << false;
    QTest::newRow("empty") << QString() << false << false;
}

void CBioLegacyEditionFlagsTest::suffixes()
{
    QFETCH(QString, suffix);
    QFETCH(bool, kestrova);
    QFETCH(bool, legacy);
    QCOMPARE(BioLegacyIsKvFileSuffix(suffix), kestrova);
    QCOMPARE(BioLegacyIsLegacyFileSuffix(suffix), legacy);
    QCOMPARE(BioLegacyIsLmFileSuffix(suffix), legacy && !kestrova);
}

void CBioLegacyEditionFlagsTest::suffixSetsAreOurOwn()
{
    const QStringList kv = BioLegacyKvFileSuffixes();
    const QStringList lm = BioLegacyLmFileSuffixes();
    QCOMPARE(kv.size(), 8);
    QCOMPARE(lm.size(), 3);
    for (const QString& suffix : kv + lm)
    {
        QCOMPARE(suffix.size(), 3);
        QCOMPARE(suffix, suffix.toLower());
        QCOMPARE((kv + lm).count(suffix), 1);
        QVERIFY(suffix != QLatin1String("vor"));
    }
}

void CBioLegacyEditionFlagsTest::filters()
{
    const QStringList lm = BioLegacyLmFileSuffixes();
    QCOMPARE(BioLegacyLmFileFilter(),
             QStringLiteral("Lothmere Data Files (*.%1 *.%2 *.%3)").arg(lm[0], lm[1], lm[2]));
    QString kv = QStringLiteral("Kestrova Data Files (");
    for (const QString& suffix : BioLegacyKvFileSuffixes())
        kv += QStringLiteral("*.") + suffix + QLatin1Char(' ');
    // Drops the blank after the last suffix, just before the closing parenthesis.
    kv.chop(1);
    QCOMPARE(BioLegacyKvFileFilter(), kv + QLatin1Char(')'));
}

void CBioLegacyEditionFlagsTest::remap_data()
{
    QTest::addColumn<QByteArray>("edition");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("remapped");
    // Numbers below 154 never move. From 154 up they shift by 3 when HAS_SHOWINGS is clear
    // ("generic"), and stay put when it is set ("dog").
    QTest::newRow("153 stays") << QByteArray("generic") << 153 << 153;
    QTest::newRow("154 without showings") << QByteArray("generic") << 154 << 157;
    QTest::newRow("480 without showings") << QByteArray("generic") << 480 << 483;
    QTest::newRow("154 with showings") << QByteArray("dog") << 154 << 154;
    // -1 passed as an unsigned 32-bit value is 0xFFFFFFFF. Adding 3 wraps it to 2.
    QTest::newRow("negative taken as unsigned") << QByteArray("generic") << -1 << 2;
    QTest::newRow("0 stays") << QByteArray("lmcat") << 0 << 0;
}

void CBioLegacyEditionFlagsTest::remap()
{
    QFETCH(QByteArray, edition);
    QFETCH(int, number);
    QFETCH(int, remapped);
    // The remap reads the current flags, so the fill must come first.
    QVERIFY(BioLegacyFillEditionFlags(edition));
    QCOMPARE(BioLegacyRemapFieldNumber(number), remapped);
}

VORLIN_TEST_MAIN(CBioLegacyEditionFlagsTest)
#include "BioLegacyEditionFlagsTest.moc"
