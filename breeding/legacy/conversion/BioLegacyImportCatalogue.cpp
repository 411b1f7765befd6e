// The candidates an import offers, per older product, in the order the fill appends
// them: the legacy animal field, the user field to create and its place.

#include "BioLegacyDataImportParams.h"

#include <QHash>
#include <QObject>

#include "breeding/legacy/reader/BioLegacyEditionFlags.h"
#include "common/text/CmnString.h"

namespace
{
// The one-letter names alias the list constants of CBioLegacyDataImportParams so each table row
// stays short; the list value is what BioLegacyImportCatalogue pairs with each candidate it
// appends.
enum : int
{
    T = CBioLegacyDataImportParams::TextList,
    B = CBioLegacyDataImportParams::BoolList,
    I = CBioLegacyDataImportParams::IntList,
    C = CBioLegacyDataImportParams::CurrencyList,
    D = CBioLegacyDataImportParams::DateList,
    R = CBioLegacyDataImportParams::RefList
};

// Which usage contexts a new field gets.
enum EUsage
{
    Title,
    TitleAncestor,
    // Contexts turns Details into the details masks with 0x2 ORed into the first mask, while
    // DetailsOnly takes the details masks unchanged.
    Details,
    DetailsOnly,
    // Contexts gives NoContext a default-constructed CCmnRegFieldContexts.
    NoContext
};

// The default flags column of a row is built from these two values and is copied into the
// candidate's m_flags.
enum : int
{
    Selected = CBioLegacyDataImportTargetField::Selected,
    Placed = CBioLegacyDataImportTargetField::Placed
};

// One row per offered candidate, except that a row whose list is UserFieldsRow stands for five
// user fields and is expanded rather than appended.
struct SCatalogueRow
{
    int list;
    // The legacy field number; in a UserFields row it holds the EUserKind index into g_userKinds
    // instead.
    int field;
    // "@..." names a title chosen at run time.
    const char* title;
    // Copied into the new field's nFlags.
    int flags;
    // The shared lookup list's name, "" when the field has none; a UserFields row carries nullptr
    // here, but such a row is never appended itself.
    const char* sharedList;
    // Multiline line count, 0 for a single-line field.
    int lines;
    EUsage usage;
    // The column group and the place inside it that the dialog lays the candidate out by.
    int group;
    int order;
    // Which of Selected and Placed the candidate starts with; 0 leaves it unticked.
    int defaultFlags;
    // The legacy field number of another candidate, kept in m_excludedField, or 0 for none: the
    // kestrova @COLOUR row (field 72) names 93, the Variety row.
    int excludes;
};

// Each product has five user fields of each kind, offered under the same titles and
// found under the same keys in an older file ("g_str_u1" ... "g_int_u5"); only the
// legacy field numbers differ.
enum EUserKind
{
    // The order of these values must match the rows of g_userKinds, because a UserFields row's
    // field indexes that array directly.
    UserKind_Text,
    UserKind_Flag,
    UserKind_Currency,
    UserKind_Date,
    UserKind_Count,
    UserKindCount
};

// The length of both field arrays in SUserKind and the count each UserFields row expands to.
constexpr int UserFieldsPerKind = 5;

// key builds the older file's name "g_<key>_u<n>"; the two arrays give, per product, the legacy
// field number of user field n at index n - 1.
struct SUserKind
{
    int list;
    const char* key;
    const char* title;
    int flags;
    EUsage usage;
    int kestrovaFields[UserFieldsPerKind];
    int lothmereFields[UserFieldsPerKind];
};

// For example, the third flag of a lothmere file is found under "g_flag_u3", is legacy field 14
// and is offered as "User Flag 3".
const SUserKind g_userKinds[UserKindCount] = {
    {T, "str", "User Field", 0x16, Details, {2, 3, 4, 376, 377}, {2, 3, 4, 5, 6}},
    {B, "flag", "User Flag", 0x0, NoContext, {383, 384, 385, 386, 387}, {12, 13, 14, 15, 16}},
    {C, "currency", "User Currency", 0x0, NoContext, {388, 389, 390, 391, 392}, {17, 18, 19, 20, 21}},
    {D, "date", "User Date", 0x0, NoContext, {378, 379, 380, 381, 382}, {7, 8, 9, 10, 11}},
    {I, "int", "User Count", 0x0, NoContext, {393, 394, 395, 396, 397}, {22, 23, 24, 25, 26}},
};

// A row that stands for the five user fields of a kind, in that group.
constexpr int UserFieldsRow = -1;

// Order 0 is a placeholder: the expansion numbers the five fields 1 to 5 within the group.
constexpr SCatalogueRow UserFields(EUserKind kind, int group)
{
    return {UserFieldsRow, kind, nullptr, 0, nullptr, 0, NoContext, group, 0, 0, 0};
}

// In both tables group numbers rise down the table and the order restarts at 1 in each group; rows
// are appended in this sequence.
const SCatalogueRow g_kestrova[] = {
    {R, 25, "Breeder", 0x1a, "Breeders", 0, Title, 1, 1, Selected | Placed, 0},
    {R, 24, "Owner", 0x12, "", 0, Title, 1, 2, Selected | Placed, 0},
    {T, 40, "Reg. No.", 0x2, "", 0, Title, 1, 3, Selected | Placed, 0},
    {T, 50, "@MICROCHIP", 0x0, "", 0, Details, 1, 4, 0, 0},
    {T, 37, "@BRANDMARK", 0x0, "", 0, Details, 1, 5, 0, 0},
    {T, 85, "Additional Titles", 0x1, "", 3, DetailsOnly, 1, 6, 0, 0},
    {T, 5, "Notes", 0x101, "", 10, DetailsOnly, 1, 7, 0, 0},
    UserFields(UserKind_Text, 2),
    {T, 66, "Breed", 0x16, "", 0, Details, 3, 1, Placed, 0},
    {T, 72, "@COLOUR", 0x16, "", 0, TitleAncestor, 3, 2, Selected | Placed, 93},
    {T, 93, "Variety", 0x14, "", 0, TitleAncestor, 3, 3, 0, 0},
    {T, 69, "Breed No.", 0x6, "", 0, Title, 3, 4, Selected | Placed, 0},
    {T, 81, "EMS Code", 0x6, "", 0, Title, 3, 5, Selected | Placed, 0},
    {T, 70, "Pattern", 0x14, "", 0, Details, 3, 6, 0, 0},
    {T, 88, "Group", 0x14, "", 0, Details, 3, 7, 0, 0},
    {T, 64, "Full Breed Description", 0x14, "", 0, Details, 3, 8, 0, 65},
    {T, 65, "Short Breed Description", 0x14, "", 0, Details, 3, 9, 0, 0},
    {T, 414, "TICA Category", 0x14, "", 0, Details, 3, 10, 0, 0},
    {T, 415, "TICA Division", 0x14, "", 0, Details, 3, 11, 0, 0},
    {T, 74, "@EYE", 0x14, "", 0, Details, 4, 1, 0, 0},
    {T, 76, "Ear Type", 0x14, "", 0, Details, 4, 2, 0, 0},
    {T, 77, "Tail Type", 0x14, "", 0, Details, 4, 3, 0, 0},
    {T, 86, "Fur Type", 0x14, "", 0, Details, 4, 4, 0, 0},
    {T, 78, "Genus", 0x14, "", 0, Details, 4, 5, 0, 0},
    {T, 79, "Species", 0x10, "", 0, Details, 4, 6, 0, 0},
    {T, 80, "Subspecies", 0x10, "", 0, Details, 4, 7, 0, 0},
    {T, 49, "Faults", 0x101, "", 3, DetailsOnly, 4, 8, 0, 0},
    {T, 56, "Hip Score", 0x2, "", 0, Title, 5, 1, Placed, 0},
    {T, 478, "Elbow Score", 0x0, "", 0, Details, 5, 2, 0, 0},
    {T, 58, "CERF No.", 0x0, "", 0, Details, 5, 3, 0, 0},
    {T, 57, "OFA No.", 0x0, "", 0, Details, 5, 4, 0, 0},
    {D, 59, "Last Eye Test Date", 0x0, "", 0, Details, 5, 5, 0, 0},
    {T, 60, "Last Eye Test Result", 0x14, "", 0, Details, 5, 6, 0, 0},
    {T, 32, "Cause Of Death", 0x14, "", 0, Details, 5, 7, 0, 0},
    {T, 479, "DNA Profile", 0x0, "", 0, Details, 5, 8, 0, 0},
    {T, 34, "Height", 0x0, "", 0, Details, 6, 1, 0, 0},
    {T, 35, "Length", 0x0, "", 0, Details, 6, 2, 0, 0},
    {T, 33, "Weight", 0x0, "", 0, Details, 6, 3, 0, 0},
    {T, 63, "Temperament", 0x14, "", 0, Details, 6, 4, 0, 0},
    {T, 62, "Health Notes", 0x101, "", 7, DetailsOnly, 6, 5, 0, 0},
    {R, 26, "Usual Vet", 0x14, "", 0, NoContext, 6, 6, 0, 0},
    {D, 42, "Registration Date", 0x0, "", 0, Details, 7, 1, 0, 0},
    {T, 41, "Registering Body", 0x18, "Registering Bodies", 0, Details, 7, 2, 0, 0},
    {T, 428, "Country of Registration", 0x18, "Countries", 0, Details, 7, 3, 0, 0},
    {T, 43, "Reg. No. (Alt)", 0x0, "", 0, Details, 8, 1, 0, 0},
    {D, 45, "Registration Date (Alt)", 0x0, "", 0, Details, 8, 2, 0, 0},
    {T, 44, "Registering Body (Alt)", 0x18, "Registering Bodies", 0, Details, 8, 3, 0, 0},
    {T, 429, "Country of Registration (Alt)", 0x18, "Countries", 0, Details, 8, 4, 0, 0},
    {R, 51, "Bought From", 0x18, "Breeders", 0, NoContext, 9, 1, 0, 0},
    {C, 23, "Purchase Price", 0x0, "", 0, Details, 9, 2, 0, 0},
    {D, 52, "Bought On", 0x0, "", 0, Details, 9, 3, 0, 0},
    {T, 47, "Country Imported From", 0x18, "Countries", 0, NoContext, 9, 4, 0, 0},
    {R, 53, "Sold To", 0x10, "", 0, NoContext, 10, 1, 0, 0},
    {C, 22, "Sale Price", 0x0, "", 0, Details, 10, 2, 0, 0},
    {D, 54, "Sold On", 0x0, "", 0, Details, 10, 3, 0, 0},
    {T, 48, "Country Exported To", 0x18, "Countries", 0, NoContext, 10, 4, 0, 0},
    {T, 430, "Litter Reg. No.", 0x0, "", 0, Details, 11, 1, 0, 0},
    {T, 55, "BRS No.", 0x0, "", 0, Details, 11, 2, 0, 0},
    {T, 46, "Stud Book No.", 0x0, "", 0, Details, 11, 3, 0, 0},
    {T, 417, "GC#", 0x0, "", 0, Details, 11, 4, 0, 0},
    {T, 36, "Cage", 0x0, "", 0, Details, 11, 5, 0, 0},
    {T, 416, "Legs", 0x0, "", 0, Details, 12, 1, 0, 0},
    {T, 427, "Alternative Name", 0x10, "", 0, NoContext, 12, 2, 0, 0},
    {T, 16, "Pet Name", 0x10, "", 0, Details, 12, 3, 0, 0},
    {T, 419, "Points", 0x0, "", 0, Details, 12, 4, 0, 0},
    {T, 418, "Wins", 0x101, "", 3, DetailsOnly, 12, 5, 0, 0},
    {T, 38, "Sexing Method", 0x4, "", 0, NoContext, 12, 6, 0, 0},
    {B, 18, "Status", 0x0, "", 0, Details, 12, 7, 0, 0},
    {B, 426, "For Breeding?", 0x0, "", 0, Details, 12, 8, 0, 0},
    {B, 420, "Active?", 0x0, "", 0, Details, 12, 9, 0, 0},
    UserFields(UserKind_Flag, 13),
    UserFields(UserKind_Currency, 14),
    UserFields(UserKind_Date, 15),
    UserFields(UserKind_Count, 16),
};

// Fewer groups than the kestrova table, and no row names an excluded field.
const SCatalogueRow g_lothmere[] = {
    {R, 44, "Breeder", 0x6, "", 0, Title, 1, 1, Selected | Placed, 0},
    {R, 43, "Owner", 0x2, "", 0, Title, 1, 2, Selected | Placed, 0},
    {T, 53, "Reg. No.", 0x2, "", 0, Title, 1, 3, Selected | Placed, 0},
    {T, 36, "Breed", 0x16, "", 0, Details, 1, 4, Placed, 0},
    {T, 37, "@COLOUR", 0x16, "", 0, Title, 1, 5, Selected | Placed, 0},
    {T, 38, "Breed No.", 0x2, "", 0, Title, 1, 6, Placed, 0},
    {T, 32, "Notes", 0x101, "", 10, DetailsOnly, 1, 7, 0, 0},
    UserFields(UserKind_Text, 2),
    {T, 48, "Microchip", 0x0, "", 0, Details, 3, 1, 0, 0},
    {T, 57, "CERF No.", 0x0, "", 0, Details, 3, 2, 0, 0},
    {T, 56, "OFA No.", 0x0, "", 0, Details, 3, 3, 0, 0},
    {T, 52, "Brand Mark", 0x0, "", 0, Details, 3, 4, 0, 0},
    {T, 62, "Cage", 0x0, "", 0, Details, 4, 1, 0, 0},
    {T, 59, "GC#", 0x0, "", 0, Details, 4, 2, 0, 0},
    {T, 58, "Legs", 0x0, "", 0, Details, 4, 3, 0, 0},
    {T, 54, "Stud Book No.", 0x0, "", 0, Details, 4, 4, 0, 0},
    {B, 40, "Status", 0x0, "", 0, Details, 4, 5, 0, 0},
    {T, 61, "DNA Profile", 0x0, "", 0, Details, 5, 1, 0, 0},
    {T, 55, "Hip Score", 0x2, "", 0, Title, 5, 2, Placed, 0},
    {T, 60, "Elbow Score", 0x0, "", 0, Details, 5, 3, 0, 0},
    {T, 50, "Height", 0x0, "", 0, Details, 5, 4, 0, 0},
    {T, 51, "Length", 0x0, "", 0, Details, 5, 5, 0, 0},
    {T, 49, "Weight", 0x0, "", 0, Details, 5, 6, 0, 0},
    UserFields(UserKind_Flag, 6),
    UserFields(UserKind_Currency, 7),
    UserFields(UserKind_Date, 8),
    UserFields(UserKind_Count, 9),
};

// A title without a leading '@' is returned as written; the '@' names resolve against the edition
// flags each time they are asked for, and any other '@' name (here only @BRANDMARK) falls to the
// species chain at the end.
QString TitleOf(const char* title)
{
    const QString text = QString::fromLatin1(title);
    if (!text.startsWith(QLatin1Char('@')))
        return text;
    if (text == QLatin1String("@COLOUR"))
        return CmnColorWord();
    if (text == QLatin1String("@EYE"))
        return QObject::tr("Eye %1").arg(CmnColorWord());
    if (text == QLatin1String("@MICROCHIP"))
        return BioLegacyEditionFlag(QStringLiteral("HAS_RABBIT_SPECIFICS")) ? QStringLiteral("Tattoo/Tag")
                                                                            : QStringLiteral("Microchip");
    // The brand mark's title follows the species.
    if (BioLegacyEditionFlag(QStringLiteral("HAS_RABBIT_SPECIFICS")) ||
        BioLegacyEditionFlag(QStringLiteral("HAS_CAVY_SPECIFICS")))
        return QStringLiteral("Ear No.");
    // Birds are checked only after rabbits and cavies, so an edition with the rabbit and the bird
    // flag gets "Ear No.".
    if (BioLegacyEditionFlag(QStringLiteral("HAS_BIRD_SPECIFICS")))
        return QStringLiteral("Band No.");
    return QStringLiteral("Brand Mark");
}

// Merges the masks the caller passes by usage: e.g. Title with a title first mask of 0x10 gives
// 0x16 and keeps its second mask, and TitleAncestor ORs the ancestor masks in as well.
CCmnRegFieldContexts Contexts(EUsage usage, const CCmnRegFieldContexts& title, const CCmnRegFieldContexts& details,
                              const CCmnRegFieldContexts& ancestor)
{
    switch (usage)
    {
    case Title:
        return CCmnRegFieldContexts(title.nFirstMask | 0x6, title.nSecondMask);
    case TitleAncestor:
        return CCmnRegFieldContexts(title.nFirstMask | ancestor.nFirstMask | 0x6,
                                    title.nSecondMask | ancestor.nSecondMask);
    case Details:
        return CCmnRegFieldContexts(details.nFirstMask | 0x2, details.nSecondMask);
    case DetailsOnly:
        return details;
    case NoContext:
        break;
    }
    return CCmnRegFieldContexts();
}
}

// Returns (list, candidate) pairs in table order, each UserFields row replaced by its five fields;
// e.g. the kestrova text user fields come out as fields 2, 3, 4, 376 and 377, titled "User Field
// 1" to "User Field 5", group 2, orders 1 to 5, Details usage, none ticked.
QList<QPair<int, CBioLegacyDataImportTargetField>> BioLegacyImportCatalogue(bool kestrova,
                                                                            const CCmnRegFieldContexts& titleContexts,
                                                                            const CCmnRegFieldContexts& detailsContexts,
                                                                            const CCmnRegFieldContexts& ancestorContexts)
{
    QList<QPair<int, CBioLegacyDataImportTargetField>> candidates;
    // The title is passed apart from the row because plain rows resolve it through TitleOf and
    // user rows number it.
    const auto append = [&](const SCatalogueRow& row, const QString& title) {
        CBioLegacyDataImportTargetField candidate;
        candidate.m_field = row.field;
        candidate.m_spec.strName = title;
        candidate.m_spec.nFlags = row.flags;
        candidate.m_spec.nMultilineLines = row.lines;
        candidate.m_spec.strSharedLookupList = QString::fromLatin1(row.sharedList);
        candidate.m_contexts = Contexts(row.usage, titleContexts, detailsContexts, ancestorContexts);
        candidate.m_excludedField = row.excludes;
        candidate.m_group = row.group;
        candidate.m_order = row.order;
        candidate.m_flags = row.defaultFlags;
        candidates.append(qMakePair(row.list, candidate));
    };
    // Picks the product's table; begin and end always come from the same array.
    const SCatalogueRow* begin = kestrova ? std::begin(g_kestrova) : std::begin(g_lothmere);
    const SCatalogueRow* end = kestrova ? std::end(g_kestrova) : std::end(g_lothmere);
    for (const SCatalogueRow* row = begin; row != end; ++row)
    {
        if (row->list != UserFieldsRow)
        {
            append(*row, TitleOf(row->title));
            continue;
        }
        // In a UserFields row the field column is the EUserKind, so it selects the kind.
        const SUserKind& kind = g_userKinds[row->field];
        const int* fields = kestrova ? kind.kestrovaFields : kind.lothmereFields;
        for (int i = 0; i < UserFieldsPerKind; ++i)
        {
            // User fields get no shared list, no extra lines, no exclusion and no default flags,
            // whatever the product.
            const SCatalogueRow user{kind.list, fields[i], kind.title, kind.flags, "", 0, kind.usage, row->group, i + 1, 0, 0};
            append(user, QStringLiteral("%1 %2").arg(QLatin1String(kind.title)).arg(i + 1));
        }
    }
    return candidates;
}

// Maps an older file's user-field key to the product's legacy field number, or 0 for a key it does
// not know; e.g. "g_int_u2" gives 394 for kestrova and 23 for lothmere.
int BioLegacyUserFieldOfKey(bool kestrova, const QString& key)
{
    // Built once, on the first call, from g_userKinds: each key holds both products' numbers, so
    // one map serves either product.
    static const QHash<QString, QPair<int, int>> map = [] {
        QHash<QString, QPair<int, int>> keys;
        for (const SUserKind& kind : g_userKinds)
            for (int i = 0; i < UserFieldsPerKind; ++i)
                keys.insert(QStringLiteral("g_%1_u%2").arg(QLatin1String(kind.key)).arg(i + 1),
                            qMakePair(kind.kestrovaFields[i], kind.lothmereFields[i]));
        return keys;
    }();
    const auto it = map.constFind(key);
    if (it == map.constEnd())
        return 0;
    return kestrova ? it->first : it->second;
}
