// Terminology sets and term lookup: the words of every set with the getter's flags,
// ancestor position names, sex and sex-filter texts, the settings object and its
// keys in the real settings store.
#include "support/VorlinTest.h"

#include <QSettings>

#include "breeding/register/BioTerminology.h"
#include "breeding/register/BioTerminologySettings.h"
#include "common/text/CmnSettingsExchanger.h"

namespace
{
// Indexed by term id and used only to name data rows, such as "Birds/DateOfBirth"; there is one
// name for each of the BioTermCount terms.
const char* const s_termNames[BioTermCount] = {
    "Animal", "Offspring", "Sex", "DateOfBirth", "DateOfDeath", "Male", "Female", "Parent", "Grand",
    "Sire", "Dam", "Litter", "Family", "Inbreeding", "Name", "Title", "Suffix", "Unknown",
};

// The generic words, singular and plural ("" where a term has no plural word).
const char* const s_generic[BioTermCount][2] = {
    {"Animal", "Animals"}, {"Offspring", "Offspring"}, {"Sex", ""}, {"Date of Birth", ""},
    {"Date of Death", ""}, {"Male", "Males"}, {"Female", "Females"}, {"Parent", "Parents"},
    {"Grand", ""}, {"Sire", "Sires"}, {"Dam", "Dams"}, {"Litter", "Litters"},
    {"Family", "Families"}, {"Inbreeding", ""}, {"Name", ""}, {"Title", ""},
    {"Suffix", ""}, {"Unknown", "Unknown"},
};

// One term's set-specific words, which replace the generic pair for that term in the expected
// table.
struct SOverride
{
    // Term id, an index into s_generic and s_termNames.
    int term;
    const char* singular;
    const char* plural; // null: the plural keeps the generic word
};

// What each set reads in this program: Litter of Birds and Family of People are the
// sets' words for forms this program does not use, so they never show.
QList<SOverride> ExpectedOverrides(int set)
{
    // Other, Custom and any id outside the sets fall to default and keep the generic words. People
    // alone also changes Sire (9) and Dam (10), to Father and Mother.
    switch (set)
    {
    case BioTerminology_Birds:
        return {{0, "Bird", "Birds"}, {1, "Chick", "Chicks"}, {3, "Hatch Date", nullptr}};
    case BioTerminology_Cats:
        return {{0, "Cat", "Cats"}, {1, "Kitten", "Kittens"}};
    case BioTerminology_Dogs:
        return {{0, "Dog", "Dogs"}, {1, "Puppy", "Puppies"}};
    case BioTerminology_Horses:
        return {{0, "Horse", "Horses"}, {1, "Foal", "Foals"}};
    case BioTerminology_People:
        return {{0, "Person", "People"}, {1, "Child", "Children"}, {9, "Father", "Fathers"}, {10, "Mother", "Mothers"}};
    case BioTerminology_Rabbits:
        return {{0, "Rabbit", "Rabbits"}, {1, "Kit", "Kits"}};
    case BioTerminology_Rats:
        return {{0, "Rat", "Rats"}, {1, "Kitten", "Kittens"}};
    case BioTerminology_Goats:
        return {{0, "Goat", "Goats"}, {1, "Kid", "Kids"}};
    case BioTerminology_Sheep:
        return {{0, "Sheep", "Sheep"}, {1, "Lamb", "Lambs"}};
    case BioTerminology_Cattle:
        return {{0, "Cow", "Cows"}, {1, "Calf", "Calves"}};
    case BioTerminology_Pigs:
        return {{0, "Pig", "Pigs"}, {1, "Piglet", "Piglets"}};
    default:
        return {};
    }
}

// The custom words the tests use: mixed case, so that the case flags show; the
// Inbreeding term and the plural of Sex are left empty.
QString CustomWord(int term, bool fPlural)
{
    // For example, (5, false) gives "fErReT-5" and (9, true) gives "fErReTs-9". The mixed case
    // lets the upper and lower case flags show a change, and the number keeps every word distinct.
    if (term == BioTerm_Inbreeding || (term == BioTerm_Sex && fPlural))
        return QString();
    return QStringLiteral("%1-%2").arg(QLatin1String(fPlural ? "fErReTs" : "fErReT")).arg(term);
}

// Sets both forms of every term, including the empty ones, so IsSame and the saved keys cover all
// 36 words.
CBioTerminologySettings CustomSettings()
{
    CBioTerminologySettings settings;
    BioSpeciesTerms(settings, BioTerminology_Custom);
    for (int term = 0; term < BioTermCount; ++term)
    {
        settings.SetTerm(term, false, CustomWord(term, false));
        settings.SetTerm(term, true, CustomWord(term, true));
    }
    return settings;
}

// Installs the set in the global object through MakeCurrent, which is the object that BioTermText
// and the other free functions read.
void UseSet(int set)
{
    if (set == BioTerminology_Custom)
    {
        CustomSettings().MakeCurrent();
        return;
    }
    CBioTerminologySettings settings;
    BioSpeciesTerms(settings, set);
    settings.MakeCurrent();
}

QStringList StoredKeys()
{
    // Sorted so that lists of keys compare independently of the store's order.
    QStringList keys = QSettings().allKeys();
    keys.sort();
    return keys;
}

// Built like LoadGlobal but with the exchanger's first argument true. The tests expect the keys
// under the group to be written after this call.
void SaveGlobal()
{
    CCmnSettingsExchanger root(true, nullptr);
    // The group is named by SettingsGroup; the keys the tests check sit under
    // "bioterminologysettings/".
    CCmnSettingsExchanger group(root, CBioTerminologySettings::SettingsGroup());
    CBioTerminologySettings::LoadGlobal(group);
}

void LoadGlobal()
{
    CCmnSettingsExchanger root(false, nullptr);
    CCmnSettingsExchanger group(root, CBioTerminologySettings::SettingsGroup());
    CBioTerminologySettings::LoadGlobal(group);
}
}

class CBioTerminologyTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void speciesNames_data();
    void speciesNames();
    void defaultTermText_data();
    void defaultTermText();
    void setWords_data();
    void setWords();
    void initialOfAWordIsItsFirstCharacter_data();
    void initialOfAWordIsItsFirstCharacter();
    void freshObject();
    void emptyWordsReadAsMark();
    void unusedFormsKeepGenericWords();
    void markingFormsUsedAppliesSetWords();
    void ancestorNames_data();
    void ancestorNames();
    void sexTexts_data();
    void sexTexts();
    void sexFilterTexts_data();
    void sexFilterTexts();
    void isSame();
    void termAndSetTerm();
    void makeCurrentCopiesEverything();
    void reloadOnFirstRead();
    void savedKeys_data();
    void savedKeys();
    void customWordsRoundTrip();
    void missingKeysGiveDefaults();
    void storedSetOutsideRangeReadsGeneric();
    void destroyAndRecreate();
};

void CBioTerminologyTest::initTestCase()
{
    // These names choose the store that every default-constructed QSettings in these tests opens.
    QCoreApplication::setOrganizationName(QStringLiteral("VorlinTests"));
    QCoreApplication::setApplicationName(QStringLiteral("BioTerminologyTest"));
}

void CBioTerminologyTest::init()
{
    // Each test starts from an empty store and a newly created global object, and cleanup destroys
    // that object again.
    QSettings().clear();
    CBioTerminologySettings::CreateGlobal();
}

void CBioTerminologyTest::cleanup()
{
    CBioTerminologySettings::DestroyGlobal();
}

void CBioTerminologyTest::speciesNames_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<QString>("name");
    // Indexed by set id: Other is 6 and Custom is 7.
    const char* const names[] = {"Birds", "Cats",   "Dogs", "Horses", "People", "Rabbits", "Other",
                                 "Custom", "Rats", "Goats", "Sheep", "Cattle", "Pigs"};
    for (int set = 0; set < 13; ++set)
        QTest::newRow(names[set]) << set << QString::fromLatin1(names[set]);
    QTest::newRow("below") << -1 << "??";
    QTest::newRow("above") << 13 << "??";
}

void CBioTerminologyTest::speciesNames()
{
    QFETCH(int, set);
    QFETCH(QString, name);
    QCOMPARE(BioSpeciesName(set), name);
}

void CBioTerminologyTest::defaultTermText_data()
{
    QTest::addColumn<int>("term");
    QTest::addColumn<bool>("plural");
    QTest::addColumn<bool>("longForm");
    QTest::addColumn<QString>("text");

    QTest::newRow("animal") << 0 << false << false << "Animal";
    QTest::newRow("animals") << 0 << true << false << "Animals";
    QTest::newRow("offspring plural") << 1 << true << false << "Offspring";
    // Sex has no plural word, so the singular is given instead. BioTermText differs here and shows
    // "!" for a missing word.
    QTest::newRow("sex plural ignored") << 2 << true << false << "Sex";
    QTest::newRow("families") << 12 << true << false << "Families";
    QTest::newRow("litters") << 11 << true << false << "Litters";
    // The long form adds words only for some terms, such as Inbreeding, Suffix and Unknown; Name
    // reads the same either way.
    QTest::newRow("inbreeding long") << 13 << false << true << "Coefficient of Inbreeding";
    QTest::newRow("inbreeding short") << 13 << false << false << "Inbreeding";
    QTest::newRow("suffix long") << 16 << false << true << "Name Suffix";
    QTest::newRow("unknown long") << 17 << false << true << "Unknown Sex";
    QTest::newRow("unknown plural") << 17 << true << false << "Unknown";
    QTest::newRow("name has no long form") << 14 << false << true << "Name";
    QTest::newRow("dam plural") << 10 << true << false << "Dams";
    // Term ids outside the table give an empty string whatever the flags.
    QTest::newRow("outside below") << -1 << false << false << "";
    QTest::newRow("outside above") << 18 << true << true << "";
}

void CBioTerminologyTest::defaultTermText()
{
    QFETCH(int, term);
    QFETCH(bool, plural);
    QFETCH(bool, longForm);
    QFETCH(QString, text);
    QCOMPARE(BioDefaultTermText(term, plural, longForm), text);
}

void CBioTerminologyTest::setWords_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("term");
    QTest::addColumn<QString>("singular"); // as stored; empty reads "!"
    QTest::addColumn<QString>("plural");

    // One row for each set and term, 13 × 18 = 234 rows.
    for (int set = 0; set < BioTerminologyCount; ++set)
    {
        const QList<SOverride> overrides = ExpectedOverrides(set);
        for (int term = 0; term < BioTermCount; ++term)
        {
            QString singular = QString::fromLatin1(s_generic[term][0]);
            QString plural = QString::fromLatin1(s_generic[term][1]);
            if (set == BioTerminology_Custom)
            {
                // Custom starts from the test words instead of the generic ones; it has no
                // overrides.
                singular = CustomWord(term, false);
                plural = CustomWord(term, true);
            }
            for (const SOverride& o : overrides)
            {
                if (o.term != term)
                    continue;
                // A null plural keeps the word chosen so far. For Birds/DateOfBirth the plural
                // stays "", which reads as "!".
                singular = QString::fromLatin1(o.singular);
                if (o.plural)
                    plural = QString::fromLatin1(o.plural);
            }
            const QByteArray name = BioSpeciesName(set).toLatin1() + '/' + s_termNames[term];
            QTest::newRow(name.constData()) << set << term << singular << plural;
        }
    }
}

// Every set, every term: the word, its plural, upper and lower case (upper case wins
// over lower), the initial letter (only Male, Female, Sire and Dam have one), and the
// generic word, which no set changes.
void CBioTerminologyTest::setWords()
{
    QFETCH(int, set);
    QFETCH(int, term);
    QFETCH(QString, singular);
    QFETCH(QString, plural);
    UseSet(set);

    // Empty words read as "!", so expected values go through this lambda. The generic singular is
    // never empty, so that check needs no lambda.
    const auto shown = [](const QString& word) { return word.isEmpty() ? QStringLiteral("!") : word; };
    // Term ids 5, 6, 9 and 10 are Male, Female, Sire and Dam.
    const bool fHasInitial = term == 5 || term == 6 || term == 9 || term == 10;

    QCOMPARE(BioTermText(term, 0), shown(singular));
    // For Birds/DateOfBirth this reads "!", because that term has no plural word.
    QCOMPARE(BioTermText(term, 0x01), shown(plural));
    QCOMPARE(BioTermText(term, 0x20), shown(singular.toUpper()));
    QCOMPARE(BioTermText(term, 0x21), shown(plural.toUpper()));
    QCOMPARE(BioTermText(term, 0x40), shown(singular.toLower()));
    // 0x60 sets both case bits; for Birds/DateOfBirth it gives "HATCH DATE", not "hatch date".
    QCOMPARE(BioTermText(term, 0x60), shown(singular.toUpper()));
    QCOMPARE(BioTermText(term, 0x08), shown(singular)); // not a getter flag
    QCOMPARE(BioTermText(term, 0x02), fHasInitial ? shown(singular).left(1) : shown(singular));
    // 0x43 combines lower case, plural and initial. Dogs/Dam gives "d", the first letter of
    // "dams".
    QCOMPARE(BioTermText(term, 0x43), fHasInitial ? shown(plural.toLower()).left(1) : shown(plural.toLower()));
    QCOMPARE(BioTermText(term, 0x10), QString::fromLatin1(s_generic[term][0]));
    QCOMPARE(BioTermText(term, 0x11), shown(QString::fromLatin1(s_generic[term][1])));
    // Reading words leaves the set chosen by UseSet unchanged.
    QCOMPARE(BioTerminologySettings()->Set(), set);
}

void CBioTerminologyTest::initialOfAWordIsItsFirstCharacter_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("initial");
    QTest::newRow("letter") << "Ram" << "R";
    QTest::newRow("accented letter") << QString::fromUtf8("\xc3\x89we") << QString::fromUtf8("\xc3\x89");
    QTest::newRow("letter and combining accent") << QString::fromUtf8("E\xcc\x81we") << QString::fromUtf8("E\xcc\x81");
    QTest::newRow("beyond the basic plane") << QString::fromUtf8("\xf0\x9f\x90\x82 Bull")
                                            << QString::fromUtf8("\xf0\x9f\x90\x82");
}

// The initial of a custom word (a sex's initial, the run of grand initials) is its
// first character as the user sees it: never half of a character that takes two
// codes, nor a letter without its accent.
void CBioTerminologyTest::initialOfAWordIsItsFirstCharacter()
{
    QFETCH(QString, word);
    QFETCH(QString, initial);
    CBioTerminologySettings settings;
    BioSpeciesTerms(settings, BioTerminology_Custom);
    settings.SetTerm(BioTerm_Male, false, word);
    settings.SetTerm(BioTerm_Grand, false, word);
    settings.MakeCurrent();
    QCOMPARE(BioTermText(BioTerm_Male, BioTermFlag_Initial), initial);
    QCOMPARE(BioSexText(BioSex_Male, BioTermFlag_Initial), initial);
    // The great-grandparents' names repeat the initial of the grand word.
    QCOMPARE(BioAncestorTermText(2, 1, 0), initial + initial + QStringLiteral("-") + BioTermText(BioTerm_Sire, 0));
}

void CBioTerminologyTest::freshObject()
{
    // A newly created global reads set 6 (Other) and is marked for rebuilding before anything has
    // read it.
    QCOMPARE(BioTerminologySettings()->Set(), 6);
    QVERIFY(BioTerminologySettings()->NeedsReload());
    QCOMPARE(BioTermText(BioTerm_Animal, 0), QStringLiteral("Animal"));
    QCOMPARE(BioTermText(BioTerm_Animal, 0x01), QStringLiteral("Animals"));
    QCOMPARE(BioTermText(BioTerm_Sex, 0x01), QStringLiteral("!"));
    QCOMPARE(BioTermText(BioTerm_Inbreeding, 0), QStringLiteral("Inbreeding"));
    // The first BioTermText above rebuilt the words, which clears the mark.
    QVERIFY(!BioTerminologySettings()->NeedsReload());

    // The current words of a fresh object are empty until they are first read.
    CBioTerminologySettings fresh;
    // A true third argument reads the default table. The current words stay empty until a rebuild,
    // and SetNeedsReload(false) prevents one, so the plain read below is empty.
    QCOMPARE(fresh.Term(BioTerm_Animal, false, true), QStringLiteral("Animal"));
    QCOMPARE(fresh.Term(BioTerm_Sex, true, true), QString());
    fresh.SetNeedsReload(false);
    QCOMPARE(fresh.Term(BioTerm_Animal, false), QString());
}

void CBioTerminologyTest::emptyWordsReadAsMark()
{
    UseSet(BioTerminology_Custom);
    QCOMPARE(BioTermText(BioTerm_Inbreeding, 0), QStringLiteral("!"));
    // Upper-casing an empty word still shows the mark, not "!" changed in any way.
    QCOMPARE(BioTermText(BioTerm_Inbreeding, 0x20), QStringLiteral("!"));

    CBioTerminologySettings settings = CustomSettings();
    settings.SetTerm(BioTerm_Sire, false, QString());
    settings.MakeCurrent();
    QCOMPARE(BioTermText(BioTerm_Sire, 0), QStringLiteral("!"));
    // The initial of an empty word is the mark itself.
    QCOMPARE(BioTermText(BioTerm_Sire, 0x02), QStringLiteral("!"));
    // The generic flag 0x10 ignores the custom words and so still reads "Sire".
    QCOMPARE(BioTermText(BioTerm_Sire, 0x10), QStringLiteral("Sire"));
    // Generation 0, side 1 is the Sire word itself, so it shows the mark.
    QCOMPARE(BioAncestorTermText(0, 1, 0), QStringLiteral("!"));

    // Term ids outside the table read as an empty word.
    QCOMPARE(BioTermText(-1, 0), QStringLiteral("!"));
    QCOMPARE(BioTermText(BioTermCount, 0x10), QStringLiteral("!"));
}

void CBioTerminologyTest::unusedFormsKeepGenericWords()
{
    // Birds changes Date of Birth, but Litter keeps its generic words because that form is not
    // marked as used.
    UseSet(BioTerminology_Birds);
    QCOMPARE(BioTermText(BioTerm_DateOfBirth, 0), QStringLiteral("Hatch Date"));
    QCOMPARE(BioTermText(BioTerm_Litter, 0), QStringLiteral("Litter"));
    QCOMPARE(BioTermText(BioTerm_Litter, 0x01), QStringLiteral("Litters"));

    UseSet(BioTerminology_People);
    // People's initials come from Father and Mother, not from Sire and Dam.
    QCOMPARE(BioTermText(BioTerm_Sire, 0x02), QStringLiteral("F"));
    QCOMPARE(BioTermText(BioTerm_Dam, 0x02), QStringLiteral("M"));
    QCOMPARE(BioTermText(BioTerm_Family, 0), QStringLiteral("Family"));
    // Name has no initial, so the whole word is returned.
    QCOMPARE(BioTermText(BioTerm_Name, 0x02), QStringLiteral("Name"));
    QCOMPARE(BioTermText(BioTerm_Sire, 0x22), QStringLiteral("F"));
}

void CBioTerminologyTest::markingFormsUsedAppliesSetWords()
{
    // Second argument: the plural form. Animal plural and Grand singular are marked as used by
    // default, Grand plural and Name singular are not, and ids outside the table read false.
    QVERIFY(!BioTermFlag(BioTerm_Name, false));
    QVERIFY(BioTermFlag(BioTerm_Animal, true));
    QVERIFY(BioTermFlag(BioTerm_Grand, false));
    QVERIFY(!BioTermFlag(BioTerm_Grand, true));
    QVERIFY(!BioTermFlag(-1, false));
    QVERIFY(!BioTermFlag(BioTermCount, false));

    // Marks the Litter singular and the Family plural as used. Only those two forms take the set
    // words: Birds gives "Clutch" but keeps "Litters", and People keeps "Family" but gives
    // "Partners".
    BioSetTermFlag(BioTerm_Litter, true, false);
    BioSetTermFlag(BioTerm_Family, true, true);
    UseSet(BioTerminology_Birds);
    const QString clutch = BioTermText(BioTerm_Litter, 0);
    const QString litters = BioTermText(BioTerm_Litter, 0x01);
    UseSet(BioTerminology_People);
    const QString family = BioTermText(BioTerm_Family, 0);
    const QString partners = BioTermText(BioTerm_Family, 0x01);
    // The flags are restored before any QCOMPARE, because a failed comparison returns at once and
    // would leave them set for later tests.
    BioSetTermFlag(BioTerm_Litter, false, false);
    BioSetTermFlag(BioTerm_Family, false, true);

    QCOMPARE(clutch, QStringLiteral("Clutch"));
    QCOMPARE(litters, QStringLiteral("Litters"));
    QCOMPARE(family, QStringLiteral("Family"));
    QCOMPARE(partners, QStringLiteral("Partners"));

    // SetTerm limited to used forms.
    CBioTerminologySettings settings;
    BioSpeciesTerms(settings, BioTerminology_Custom);
    // A true fourth argument skips forms not marked as used. The Litter singular is unmarked
    // again, so "Brood" is dropped, while the Animal singular is marked and so "Ferret" is stored.
    settings.SetTerm(BioTerm_Litter, false, QStringLiteral("Brood"), true);
    settings.SetTerm(BioTerm_Animal, false, QStringLiteral("Ferret"), true);
    QCOMPARE(settings.Term(BioTerm_Litter, false), QString());
    QCOMPARE(settings.Term(BioTerm_Animal, false), QStringLiteral("Ferret"));
}

void CBioTerminologyTest::ancestorNames_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("generation");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("name");

    // Side 1 is the sire, side 2 the dam, and sides 0 and 3 the parents. Flag 0x01 gives the
    // plural.
    QTest::newRow("sire") << 6 << 0 << 1 << 0 << "Sire";
    QTest::newRow("dam") << 6 << 0 << 2 << 0 << "Dam";
    QTest::newRow("parents") << 6 << 0 << 0 << 1 << "Parents";
    // A negative generation reads as generation 0.
    QTest::newRow("negative generation") << 6 << -3 << 1 << 0 << "Sire";
    // Generation 1 joins "Grand" to the lower-case parent word. From generation 2 on, n letters
    // "G" are followed by a hyphen and the word, so generation 4 gives "GGGG-".
    QTest::newRow("grandsire") << 6 << 1 << 1 << 0 << "Grandsire";
    QTest::newRow("granddam") << 6 << 1 << 2 << 0 << "Granddam";
    QTest::newRow("grandparents") << 6 << 1 << 3 << 1 << "Grandparents";
    QTest::newRow("grandsires") << 6 << 1 << 1 << 1 << "Grandsires";
    QTest::newRow("gg-dam") << 6 << 2 << 2 << 0 << "GG-Dam";
    QTest::newRow("ggg-parents") << 6 << 3 << 0 << 1 << "GGG-Parents";
    QTest::newRow("gggg-sire") << 6 << 4 << 1 << 0 << "GGGG-Sire";
    QTest::newRow("upper gg") << 6 << 2 << 1 << 0x20 << "GG-SIRE";
    // At generation 1, upper case reaches only the grand part.
    QTest::newRow("upper grand keeps lower parent") << 6 << 1 << 1 << 0x20 << "GRANDsire";
    QTest::newRow("lower gg") << 6 << 2 << 2 << 0x40 << "gg-dam";
    QTest::newRow("initial") << 6 << 0 << 1 << 0x02 << "S";
    QTest::newRow("initial gg") << 6 << 2 << 2 << 0x02 << "GG-D";
    QTest::newRow("people grandfather") << 4 << 1 << 1 << 0 << "Grandfather";
    QTest::newRow("people gg-mother") << 4 << 2 << 2 << 0 << "GG-Mother";
    // The generic flag ignores People's Father and gives "Grandsire".
    QTest::newRow("people generic") << 4 << 1 << 1 << 0x10 << "Grandsire";
    QTest::newRow("dogs grandparents") << 2 << 1 << 0 << 1 << "Grandparents";
    // The custom Grand word "fErReT-8" gives the initial "f" twice, then "-" and the custom Sire
    // word "fErReT-9". Case is kept as typed.
    QTest::newRow("custom") << 7 << 2 << 1 << 0 << "ff-fErReT-9";
}

void CBioTerminologyTest::ancestorNames()
{
    QFETCH(int, set);
    QFETCH(int, generation);
    QFETCH(int, side);
    QFETCH(int, flags);
    QFETCH(QString, name);
    UseSet(set);
    QCOMPARE(BioAncestorTermText(generation, side, flags), name);
}

void CBioTerminologyTest::sexTexts_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("sex");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("text");

    // Sex 0 is not set, 1 is male, 2 is female; flag 0x04 picks the parent word instead of the sex
    // word.
    QTest::newRow("male") << 6 << 1 << 0 << "Male";
    QTest::newRow("female") << 6 << 2 << 0 << "Female";
    QTest::newRow("male parent word") << 6 << 1 << 0x04 << "Sire";
    QTest::newRow("female parent word") << 6 << 2 << 0x04 << "Dam";
    QTest::newRow("male initial") << 6 << 1 << 0x02 << "M";
    // 0x08 is not a getter flag, so 0x0a acts as the initial flag alone.
    QTest::newRow("female initial with 0x08") << 6 << 2 << 0x0a << "F";
    QTest::newRow("not set initial") << 6 << 0 << 0x02 << "?";
    QTest::newRow("not set") << 6 << 0 << 0 << "Unknown";
    QTest::newRow("not set upper") << 6 << 0 << 0x20 << "UNKNOWN";
    QTest::newRow("males") << 6 << 1 << 0x01 << "Males";
    QTest::newRow("people mother") << 4 << 2 << 0x04 << "Mother";
    // 0x06 gives the initial of the parent word, so the People male reads "F" for Father.
    QTest::newRow("people father initial") << 4 << 1 << 0x06 << "F";
    QTest::newRow("below") << 6 << -1 << 0 << "??";
    QTest::newRow("above") << 6 << 3 << 0x02 << "??";
}

void CBioTerminologyTest::sexTexts()
{
    QFETCH(int, set);
    QFETCH(int, sex);
    QFETCH(int, flags);
    QFETCH(QString, text);
    UseSet(set);
    QCOMPARE(BioSexText(sex, flags), text);
}

void CBioTerminologyTest::sexFilterTexts_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("filter");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("text");

    // Style 1 gives the box text "Show … Only". Every other style tried, including 2 and -5, gives
    // the list text.
    QTest::newRow("all box") << 6 << 0 << 1 << "Show All";
    QTest::newRow("males box") << 6 << 1 << 1 << "Show Males Only";
    QTest::newRow("females box") << 6 << 2 << 1 << "Show Females Only";
    // The unknown filter uses the long form "Unknown Sex" in both styles.
    QTest::newRow("unknown box") << 6 << 3 << 1 << "Show Unknown Sex Only";
    QTest::newRow("all list") << 6 << 0 << 0 << "Any Sex";
    QTest::newRow("males list") << 6 << 1 << 0 << "Males";
    QTest::newRow("females list") << 6 << 2 << 2 << "Females";
    QTest::newRow("unknown list") << 6 << 3 << -5 << "Unknown Sex";
    QTest::newRow("other box") << 6 << 4 << 1 << "??";
    QTest::newRow("other list") << 6 << -1 << 0 << "??";
    // Built from the plural male word "fErReTs-5"; the custom list row below uses the singular Sex
    // word "fErReT-2".
    QTest::newRow("custom box") << 7 << 1 << 1 << "Show fErReTs-5 Only";
    QTest::newRow("custom list") << 7 << 0 << 0 << "Any fErReT-2";
}

void CBioTerminologyTest::sexFilterTexts()
{
    QFETCH(int, set);
    QFETCH(int, filter);
    QFETCH(int, style);
    QFETCH(QString, text);
    UseSet(set);
    QCOMPARE(BioSexFilterText(filter, style), text);
}

void CBioTerminologyTest::isSame()
{
    CBioTerminologySettings dogs;
    BioSpeciesTerms(dogs, BioTerminology_Dogs);
    CBioTerminologySettings otherDogs;
    otherDogs.SetSet(BioTerminology_Dogs);
    otherDogs.SetTerm(BioTerm_Animal, false, QStringLiteral("Hound"));
    // For built-in sets only the set is compared. otherDogs got its set from SetSet alone and had
    // Animal changed, yet it still matches.
    QVERIFY(dogs.IsSame(otherDogs)); // built-in words follow from the set

    CBioTerminologySettings cats;
    BioSpeciesTerms(cats, BioTerminology_Cats);
    QVERIFY(!dogs.IsSame(cats));

    CBioTerminologySettings custom = CustomSettings();
    CBioTerminologySettings sameCustom = CustomSettings();
    // For Custom every word is compared, case-sensitively, including words for forms that are
    // never shown.
    QVERIFY(custom.IsSame(sameCustom));
    sameCustom.SetTerm(BioTerm_Unknown, true, CustomWord(BioTerm_Unknown, true).toUpper());
    QVERIFY(!custom.IsSame(sameCustom)); // case counts
    // Rebuilt so that only the next single change is tested.
    sameCustom = CustomSettings();
    sameCustom.SetTerm(BioTerm_Inbreeding, false, QStringLiteral("COI"));
    QVERIFY(!custom.IsSame(sameCustom)); // unused forms count too
    QVERIFY(!custom.IsSame(dogs));
}

void CBioTerminologyTest::termAndSetTerm()
{
    CBioTerminologySettings settings;
    // SetDefaultTerm changes only this object's default table, which the true third argument
    // reads.
    settings.SetDefaultTerm(BioTerm_Animal, false, QStringLiteral("Creature"));
    QCOMPARE(settings.Term(BioTerm_Animal, false, true), QStringLiteral("Creature"));
    // Rebuilding takes the words from the default table.
    QCOMPARE(settings.Term(BioTerm_Animal, false), QStringLiteral("Creature"));

    settings.SetTerm(BioTerm_Offspring, true, QStringLiteral("young"));
    // A stored word keeps its case; nothing in Term capitalizes it.
    QCOMPARE(settings.Term(BioTerm_Offspring, true), QStringLiteral("young")); // as stored
    // Writes outside the table are ignored and reads outside it are empty.
    settings.SetTerm(-1, false, QStringLiteral("x"));
    settings.SetTerm(BioTermCount, true, QStringLiteral("x"));
    settings.SetDefaultTerm(99, true, QStringLiteral("x"));
    QCOMPARE(settings.Term(-1, false), QString());
    QCOMPARE(settings.Term(BioTermCount, true, true), QString());
}

void CBioTerminologyTest::makeCurrentCopiesEverything()
{
    // A copy of the global. Changing it leaves the global untouched until MakeCurrent, which also
    // copies the default table, as the generic read of "Sexes" below shows.
    CBioTerminologySettings copy = *BioTerminologySettings();
    BioSpeciesTerms(copy, BioTerminology_Horses);
    copy.SetDefaultTerm(BioTerm_Sex, true, QStringLiteral("Sexes"));
    QCOMPARE(BioTermText(BioTerm_Animal, 0), QStringLiteral("Animal")); // the global is untouched
    copy.MakeCurrent();
    QCOMPARE(BioTerminologySettings()->Set(), 3);
    // The copy's words were already built, so nothing is left to rebuild.
    QVERIFY(!BioTerminologySettings()->NeedsReload());
    QCOMPARE(BioTermText(BioTerm_Offspring, 0x01), QStringLiteral("Foals"));
    QCOMPARE(BioTermText(BioTerm_Sex, 0x11), QStringLiteral("Sexes"));

    // Copying the global onto itself keeps its words and its set.
    BioTerminologySettings()->MakeCurrent(); // onto itself
    QCOMPARE(BioTermText(BioTerm_Offspring, 0), QStringLiteral("Foal"));
}

void CBioTerminologyTest::reloadOnFirstRead()
{
    // The words of a built-in set are built when first read, after start-up has marked
    // its forms; until then the set alone is known.
    QSettings().setValue(QStringLiteral("bioterminologysettings/which"), 5);
    LoadGlobal();
    QCOMPARE(BioTerminologySettings()->Set(), 5);
    QVERIFY(BioTerminologySettings()->NeedsReload());
    // Rabbits' plural offspring word "Kits" is built by this first read.
    QCOMPARE(BioTerminologySettings()->Term(BioTerm_Offspring, true), QStringLiteral("Kits"));
    QVERIFY(!BioTerminologySettings()->NeedsReload());

    // Marking the object for rebuilding before SetSet makes the next read use the Sheep words;
    // Sheep has the same plural as singular.
    BioTerminologySettings()->SetNeedsReload(true);
    BioTerminologySettings()->SetSet(BioTerminology_Sheep);
    QCOMPARE(BioTermText(BioTerm_Animal, 0x01), QStringLiteral("Sheep"));
    QCOMPARE(BioTermText(BioTerm_Offspring, 0), QStringLiteral("Lamb"));
}

void CBioTerminologyTest::savedKeys_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("keyCount");
    for (int set = 0; set < BioTerminologyCount; ++set)
        QTest::newRow(qPrintable(BioSpeciesName(set))) << set << (set == BioTerminology_Custom ? 37 : 1);
}

void CBioTerminologyTest::savedKeys()
{
    QFETCH(int, set);
    QFETCH(int, keyCount);
    UseSet(set);
    SaveGlobal();

    const QStringList keys = StoredKeys();
    QCOMPARE(keys.size(), keyCount);
    QVERIFY(keys.contains(QStringLiteral("bioterminologysettings/which")));
    QCOMPARE(QSettings().value(QStringLiteral("bioterminologysettings/which")).toInt(), set);
    if (set != BioTerminology_Custom)
        return;
    for (int term = 0; term < BioTermCount; ++term)
    {
        for (int plural = 0; plural < 2; ++plural)
        {
            // Keys look like "which_9_1": term id, then 0 for singular or 1 for plural.
            const QString key = QStringLiteral("bioterminologysettings/which_%1_%2").arg(term).arg(plural);
            QVERIFY2(keys.contains(key), qPrintable(key));
            // The empty custom words are stored too and read back empty.
            QCOMPARE(QSettings().value(key).toString(), CustomWord(term, plural));
        }
    }
}

void CBioTerminologyTest::customWordsRoundTrip()
{
    UseSet(BioTerminology_Custom);
    // Text beyond Latin-1 must come back unchanged.
    BioTerminologySettings()->SetTerm(BioTerm_Animal, false, QStringLiteral("Frettchen \u00e4\u00df \u4e2d"));
    const CBioTerminologySettings saved = *BioTerminologySettings();
    SaveGlobal();

    CBioTerminologySettings::DestroyGlobal();
    // Loading into a new object proves that the words come from the store, not from the old
    // object.
    CBioTerminologySettings::CreateGlobal();
    LoadGlobal();
    QCOMPARE(BioTerminologySettings()->Set(), 7);
    QVERIFY(BioTerminologySettings()->IsSame(saved));
    QCOMPARE(BioTermText(BioTerm_Animal, 0), QStringLiteral("Frettchen \u00e4\u00df \u4e2d"));
    QCOMPARE(BioTermText(BioTerm_Dam, 0x01), CustomWord(BioTerm_Dam, true));
    QCOMPARE(BioTermText(BioTerm_Inbreeding, 0), QStringLiteral("!"));
    QCOMPARE(BioTermText(BioTerm_Sex, 0x01), QStringLiteral("!"));

    // Saving a built-in set afterwards stores the set; loading it rebuilds its words.
    UseSet(BioTerminology_Goats);
    // Saving Goats after Custom, then loading, gives Goats' words; "Kid" was not among the custom
    // words.
    SaveGlobal();
    LoadGlobal();
    QCOMPARE(BioTermText(BioTerm_Offspring, 0), QStringLiteral("Kid"));
}

void CBioTerminologyTest::missingKeysGiveDefaults()
{
    // An empty store gives set 6 (Other) and the generic words.
    LoadGlobal();
    QCOMPARE(BioTerminologySettings()->Set(), 6);
    QCOMPARE(BioTermText(BioTerm_Animal, 0), QStringLiteral("Animal"));

    // A custom set with some words missing: those read empty, shown as "!".
    QSettings().setValue(QStringLiteral("bioterminologysettings/which"), 7);
    QSettings().setValue(QStringLiteral("bioterminologysettings/which_0_0"), QStringLiteral("Alpaca"));
    QSettings().setValue(QStringLiteral("bioterminologysettings/which_9_1"), QStringLiteral("Machos"));
    LoadGlobal();
    QCOMPARE(BioTermText(BioTerm_Animal, 0), QStringLiteral("Alpaca"));
    QCOMPARE(BioTermText(BioTerm_Sire, 0x01), QStringLiteral("Machos"));
    QCOMPARE(BioTermText(BioTerm_Animal, 0x01), QStringLiteral("!"));
    // The Dam word is missing, so its initial is the mark as well.
    QCOMPARE(BioTermText(BioTerm_Dam, 0x02), QStringLiteral("!"));
}

void CBioTerminologyTest::storedSetOutsideRangeReadsGeneric()
{
    // The store holds 42, outside every set.
    QSettings().setValue(QStringLiteral("bioterminologysettings/which"), 42);
    LoadGlobal();
    QCOMPARE(BioTerminologySettings()->Set(), 42);
    QCOMPARE(BioSpeciesName(BioTerminologySettings()->Set()), QStringLiteral("??"));
    QCOMPARE(BioTermText(BioTerm_Animal, 0x01), QStringLiteral("Animals"));
    QCOMPARE(BioTermText(BioTerm_Offspring, 0), QStringLiteral("Offspring"));
}

void CBioTerminologyTest::destroyAndRecreate()
{
    UseSet(BioTerminology_Dogs);
    CBioTerminologySettings::DestroyGlobal();
    // A second DestroyGlobal with no global object left has no effect.
    CBioTerminologySettings::DestroyGlobal(); // nothing left: nothing happens
    // A word asked for without a global object reads the generic words.
    QCOMPARE(BioTermText(BioTerm_Animal, 0), QStringLiteral("Animal"));
    CBioTerminologySettings::CreateGlobal();
    // A newly created global reads set Other again, so the Dogs words are not kept.
    QCOMPARE(BioTermText(BioTerm_Animal, 0), QStringLiteral("Animal"));
}

VORLIN_TEST_MAIN(CBioTerminologyTest)
#include "BioTerminologyTest.moc"
