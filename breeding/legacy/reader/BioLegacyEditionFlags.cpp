/*
 * Keeps one process-wide table of named edition flags and fills it from a fixed map of which
 * edition has which feature. Through the setters, each name's value is 0 or 1, and a generation
 * number rises with every change they make. A fill first sets every known flag name to 0. It then
 * sets to 1 each flag whose edition mask includes the bit of the named edition. The names are
 * taken from the row table once and kept in row order, so name i belongs to row i.
 */
#include "BioLegacyEditionFlags.h"

#include <QStringList>
#include <QVector>

#include <cstring>

namespace
{
// The editions in the order of the bits of the table below: nine of Kestrova, then
// three of Lothmere.
const char* const g_editions[] = {"bird", "cat",     "cavy",  "dog",   "generic", "hamster",
                                  "horse", "rabbit", "rat",   "lmcat", "lmdog",   "lmgeneric"};
// Twelve names, so the masks below use bits 0 to 11, and bit e stands for g_editions[e].
const int g_editionCount = int(sizeof(g_editions) / sizeof(g_editions[0]));

struct FlagRow
{
    const char* name;
    // Bit e set: the flag is set in files of edition e.
    unsigned editions;
};

// Which edition has which feature. Only the flags that this program reads are kept.
const FlagRow g_flags[] = {
    {"APP_KV", 0x1FF},
    {"APP_LM", 0xE00},
    {"CONFIG_DOG", 0x008},
    {"HAS_BIRD_SPECIFICS", 0x001},
    {"HAS_CAT_SPECIFICS", 0x202},
    {"HAS_CAVY_SPECIFICS", 0x004},
    {"HAS_DOG_SPECIFICS", 0x408},
    {"HAS_HAMSTER_SPECIFICS", 0x020},
    {"HAS_HORSE_SPECIFICS", 0x040},
    {"HAS_RABBIT_SPECIFICS", 0x080},
    {"HAS_RAT_SPECIFICS", 0x100},
    {"HAS_ANIMALS", 0xFFF},
    {"HAS_APPTS", 0x1FF},
    {"HAS_SHOWINGS", 0x1AF},
    {"HAS_AUTOCOMPLETION", 0x1FF},
    {"HAS_KORVANE_DATA", 0x1FF},
    {"HAS_TAGGING", 0x1FF},
    {"HAS_MULTITAGGING", 0x1FF},
    {"HAS_KVRECTANCUSERHIGHLIGHT", 0x1FF},
    {"HAS_CONTACT_PREFIXES", 0x7EF},
    {"HAS_ANIMALS_COI", 0xFFF},
    {"HAS_ANIMAL_BRANDMARK", 0x0D5},
    {"HAS_ANIMAL_BREED_COATCOLOUR", 0x1FE},
    {"HAS_ANIMAL_BREED_COATCOLOURGENOTYPE", 0x1FE},
    {"HAS_ANIMAL_BREED_COATPATTERN", 0x1FE},
    {"HAS_ANIMAL_BREED_COATPATTERNGENOTYPE", 0x1FE},
    {"HAS_ANIMAL_BREED_EARTYPE", 0x19E},
    {"HAS_ANIMAL_BREED_EYECOLOUR", 0x1BE},
    {"HAS_ANIMAL_BREED_EYECOLOURGENOTYPE", 0x1BE},
    {"HAS_ANIMAL_BREED_FURTYPE", 0x1BD},
    {"HAS_ANIMAL_BREED_GENUS", 0x011},
    {"HAS_ANIMAL_BREED_GROUP", 0x0FF},
    {"HAS_ANIMAL_BREED_NO", 0x20A},
    {"HAS_ANIMAL_BREED_SPECIES", 0x031},
    {"HAS_ANIMAL_BREED_SUBSPECIES", 0x011},
    {"HAS_ANIMAL_BREED_SUPERGROUP", 0x008},
    {"HAS_ANIMAL_BREED_TAILTYPE", 0x19E},
    {"HAS_ANIMAL_CAGE", 0x9B5},
    {"HAS_ANIMAL_CERFNUMBER", 0x408},
    {"HAS_ANIMAL_DNAPROFILE", 0xE5A},
    {"HAS_ANIMAL_ELBOWSCORE", 0x408},
    {"HAS_ANIMAL_EMSCODE", 0x002},
    {"HAS_ANIMAL_EYETEST", 0x008},
    {"HAS_ANIMAL_GCNUMBER", 0x1A4},
    {"HAS_ANIMAL_HEIGHT", 0x858},
    {"HAS_ANIMAL_HIPSCORE", 0x40A},
    {"HAS_ANIMAL_INBREEDINGLOCK", 0x1FF},
    {"HAS_ANIMAL_LEGS", 0x1A4},
    {"HAS_ANIMAL_LENGTH", 0x810},
    {"HAS_ANIMAL_MATE", 0x001},
    {"HAS_ANIMAL_OFANUMBER", 0x40A},
    {"HAS_ANIMAL_REGNO", 0xFFF},
    {"HAS_ANIMAL_SEXINGMETHOD", 0x011},
    {"HAS_ANIMAL_SEXPROVEN", 0x011},
    {"HAS_ANIMAL_STATUS", 0xEDE},
    {"HAS_ANIMAL_STATUSFOLDEDINTOGENDER", 0x040},
    {"HAS_ANIMAL_STUDBOOKNO", 0xD2A},
    {"HAS_ANIMAL_WEIGHT", 0x9F5},
    {"HAS_MATING_ARTINSEM", 0x05A},
    {"HAS_MATING_BIRTHINGASSISTANCE", 0x05A},
    {"HAS_MATING_DATELAID", 0x001},
    {"HAS_MATING_LITTERREGNO", 0x128},
    {"HAS_MATING_NUMDIEDINNESTING", 0x1BF},
    {"HAS_MATING_NUMLIVEBIRTHS", 0x1BF},
    {"HAS_MATING_NUMSTILLBORN", 0x09F},
    {"HAS_MATING_READYAFTER", 0x1BF},
    {"HAS_MATING_SURVIVALCOUNTS", 0x1BF},
    {"HAS_MATING_WEIGHTFIELDS", 0x139},
    {"HAS_SHOWING_BEST_VETERAN", 0x128},
    {"HAS_SHOWING_BIS", 0x1AF},
    {"HAS_SHOWING_BIS_CHILD", 0x122},
    {"HAS_SHOWING_BIS_NEUTER", 0x002},
    {"HAS_SHOWING_BOB", 0x08F},
    {"HAS_SHOWING_BOG", 0x008},
    {"HAS_SHOWING_BOS", 0x12B},
    {"HAS_SHOWING_BOV", 0x00A},
    {"HAS_SHOWING_CHAMPION_FIELDS", 0x1AF},
    {"HAS_SHOWING_CLASSSEX", 0x1AF},
    {"HAS_SHOWING_CLASSTYPE", 0x1AF},
    {"HAS_SHOWING_GRANDCHAMPION_FIELDS", 0x1AF},
    {"HAS_SHOWING_GRANDPREMIER_FIELDS", 0x12A},
    {"HAS_SHOWING_HANDLER", 0x00A},
    {"HAS_SHOWING_MULTIPLE_BIS", 0x00A},
    {"HAS_SHOWING_PREMIER_FIELDS", 0x12A},
    {"HAS_SHOWING_REFEREE", 0x008},
    {"HAS_SHOWING_SUPREME_BIS", 0x00A},
    {"HAS_SHOWING_WINNERS", 0x008},
};

struct FlagTable
{
    // A name that is absent reads as unset.
    QHash<QString, int> flags;
    // Starts at 1 and only rises.
    int generation = 1;
};

FlagTable& Table()
{
    // As a function-local static, the table is built on first use and shared by every call.
    static FlagTable table;
    return table;
}

// The names of the table above as strings, made once.
const QVector<QString>& FlagNames()
{
    // Built on the first call from the rows in order, which ties names[i] to g_flags[i] for the
    // fill.
    static const QVector<QString> names = [] {
        QVector<QString> list;
        for (const FlagRow& row : g_flags)
            list.append(QLatin1String(row.name));
        return list;
    }();
    return names;
}
}

QHash<QString, int>& BioLegacyEditionFlags()
{
    // Changes made through this reference leave the generation as it is.
    return Table().flags;
}

int BioLegacyEditionFlagsGeneration()
{
    return Table().generation;
}

bool BioLegacyEditionFlag(const QString& name)
{
    const QHash<QString, int>& flags = Table().flags;
    const auto it = flags.constFind(name);
    // A missing name and a stored 0 both read as false.
    return it != flags.constEnd() && it.value() != 0;
}

void BioLegacySetEditionFlag(const QString& name, bool value)
{
    // Every call raises the generation, even one that writes the value already there.
    Table().flags.insert(name, value ? 1 : 0);
    ++Table().generation;
}

void BioLegacyClearEditionFlags()
{
    Table().flags.clear();
    ++Table().generation;
}

QStringList BioLegacyEditionFlagNames()
{
    return FlagNames().toList();
}

bool BioLegacyFillEditionFlags(const QByteArray& editionName)
{
    const QVector<QString>& names = FlagNames();
    QHash<QString, int>& flags = Table().flags;
    if (flags.size() == names.size())
    {
        // The table holds exactly the names a fill writes (an earlier fill did): setting
        // them to 0 in place gives what emptying and writing them again would.
        for (auto it = flags.begin(); it != flags.end(); ++it)
            it.value() = 0;
        // One for the clearing and one per name: the same rise the other branch gives.
        Table().generation += 1 + names.size();
    }
    else
    {
        // Any other table, with missing or extra names, is emptied and rebuilt with every known
        // name at 0.
        BioLegacyClearEditionFlags();
        for (const QString& name : names)
            BioLegacySetEditionFlag(name, false);
    }

    // Compared as a zero-terminated string: bytes after a first NUL take no part.
    const char* name = editionName.constData();
    int edition = -1;
    for (int e = 0; e < g_editionCount; ++e)
    {
        if (std::strcmp(name, g_editions[e]) == 0)
        {
            edition = e;
            break;
        }
    }
    // An unknown edition answers false and leaves every flag at 0.
    if (edition < 0)
        return false;
    // Example: "cat" is edition 1, bit 0x002, so HAS_CAT_SPECIFICS (0x202) is set and
    // HAS_BIRD_SPECIFICS (0x001) is not. Each set raises the generation by one.
    for (int i = 0; i < names.size(); ++i)
        if (g_flags[i].editions & (1u << edition))
            BioLegacySetEditionFlag(names[i], true);
    return true;
}
