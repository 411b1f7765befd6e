// The field tables of the nine kinds of entity in the older programs' files. Each row is
// one registration, in the order of the packed record's sections; conditions name the
// edition flags under which a row exists (see BioLegacySchemaTable.h for their form).

#include "BioLegacySchemaTable.h"

namespace
{
constexpr auto B = EBioLegacySchemaRowType::Bool;
constexpr auto T = EBioLegacySchemaRowType::Text;
// Every AltText row carries 0x40C and lists one field; the animal ones, 21, 89, 90 and 91, sit in
// the older Text lists as ordinary text.
constexpr auto AT = EBioLegacySchemaRowType::AltText;
constexpr auto D = EBioLegacySchemaRowType::Date;
constexpr auto TD = EBioLegacySchemaRowType::TimeOfDay;
constexpr auto C = EBioLegacySchemaRowType::Currency;
// A Ref row adds the target kind and the link slot after its condition, in the order AddRefField
// takes them; for example, animal row 75 points field 27 at kind 1 through slot 1. Across the
// wide-numbered and shared tables, slots 1 to 35 are each used exactly once and slot 0 never,
// against the schema's 38. The compact animal table reuses slots 1 to 4.
constexpr auto R = EBioLegacySchemaRowType::Ref;
constexpr auto I = EBioLegacySchemaRowType::Int;
// N rows carry 0x200001, which holds the schema's Unstored bit (0x200000), so their fields go to
// the unstored list; only the animal and contact tables have them.
constexpr auto N = EBioLegacySchemaRowType::NoList;
// A group row's width shows in the next row's position: UserText takes 3 (animal 2 to 4, next row
// 5), a wide or compact text group 2, each date, BOOL, currency and int group 5, and WideCommon 6
// (animal 133, next row 139). The older lists hold 2 3 4 as text, and 376 377, 378-382, 383-387,
// 388-392 and 393-397 as Text, Date, BOOL, Currency and Int, the same counts.
constexpr auto UserText = EBioLegacySchemaRowType::UserText;
constexpr auto WideUserText = EBioLegacySchemaRowType::WideUserText;
constexpr auto CompactUserText = EBioLegacySchemaRowType::CompactUserText;
constexpr auto WideUserDate = EBioLegacySchemaRowType::WideUserDate;
constexpr auto CompactUserDate = EBioLegacySchemaRowType::CompactUserDate;
constexpr auto WideUserBool = EBioLegacySchemaRowType::WideUserBool;
constexpr auto CompactUserBool = EBioLegacySchemaRowType::CompactUserBool;
constexpr auto WideUserCurrency = EBioLegacySchemaRowType::WideUserCurrency;
constexpr auto CompactUserCurrency = EBioLegacySchemaRowType::CompactUserCurrency;
constexpr auto WideUserInt = EBioLegacySchemaRowType::WideUserInt;
constexpr auto CompactUserInt = EBioLegacySchemaRowType::CompactUserInt;
constexpr auto WideCommon = EBioLegacySchemaRowType::WideCommon;
constexpr auto CompactCommon = EBioLegacySchemaRowType::CompactCommon;

// Conditions used more than once.
const char* const Dog = "HAS_DOG_SPECIFICS";
// Several animal fields are listed twice under conditions that differ by one negated flag, so a
// file registers each one once but at a position the species flags choose. 86, 34 and 69 sit at
// 48, 31 and 8 without the dog flag and at 150, 149 and 148 with it. 56 and 57 sit at 17 and 51
// with it and at 145 and 147 without it. 46 sits at 18 or 146 by the cat flag.
const char* const Cat = "HAS_CAT_SPECIFICS";
// RegNo gates the animal Text fields 40, 41, 43, 44 and 428 429, the Date fields 42 and 45,
// compact animal field 53, and the same fields in the older lists.
const char* const RegNo = "HAS_ANIMAL_REGNO";
// Showings gates the unstored animal field 400 (row 108) and contact fields 106, 108, 117, 120 and
// 121, and together with the handler flag it gates 107.
const char* const Showings = "HAS_SHOWINGS";
// On its own it gates contact field 424 (row 82) and compact contact fields 66 67; field 97 also
// needs a species flag, below.
const char* const Prefixes = "HAS_CONTACT_PREFIXES";
// Both prefix conditions need HAS_CONTACT_PREFIXES plus one of four species flags, and both gate
// field 97: at position 4 with the first set and at 79 with the second. The older Text lists take
// 97 under the first set from the start and under the second from version 7.
const char* const ContactPrefixEarly =
    "HAS_CONTACT_PREFIXES HAS_CAT_SPECIFICS|HAS_DOG_SPECIFICS|HAS_HAMSTER_SPECIFICS|HAS_RAT_SPECIFICS";
const char* const ContactPrefixLate =
    "HAS_CONTACT_PREFIXES HAS_BIRD_SPECIFICS|HAS_CAVY_SPECIFICS|HAS_HORSE_SPECIFICS|HAS_RABBIT_SPECIFICS";
// Each award condition gates one showing Ref row and two BOOL rows: Bog 206 with 192 and 223, Bis
// 208 with 176 and 224, Bob 209 with 174 and 225, and Bov 210 with 175 and 227.
const char* const Bog = "HAS_SHOWING_BOG";
const char* const Bis = "HAS_SHOWING_BIS";
const char* const Bob = "HAS_SHOWING_BOB";
const char* const Bov = "HAS_SHOWING_BOV";

// Animals, Kestrova's numbering.
const SBioLegacyKindTable& AnimalKestrova()
{
    // Each row opens with its position, and positions run on without gaps, one per field the row
    // lists: row 1 (field 15) is followed by the UserText group at 2, row 105 (three fields) by
    // 108, and row 109 (four fields) by 113. The header's 13 is one above the highest version, 12,
    // that the older lists below name. Every table here with older lists keeps that relation.
    static const SBioLegacyKindTable table{
        0x81, 13, 5,
        {{"15 19"}, {"41 44", RegNo}, {"64 65 93"}, {"66", "HAS_ANIMAL_BREED_GROUP"},
         {"70", "HAS_ANIMAL_BREED_COATPATTERN"}, {"72", "HAS_ANIMAL_BREED_COATCOLOUR"},
         {"74", "HAS_ANIMAL_BREED_EYECOLOUR"}, {"86", "HAS_ANIMAL_BREED_FURTYPE"}, {"78", "HAS_ANIMAL_BREED_GENUS"},
         {"82 83 84 20 32"}, {"38", "HAS_ANIMAL_SEXINGMETHOD"}, {"47 48 49 61 62 63 85 2 3 4 376 377"},
         {"88", "HAS_ANIMAL_BREED_SUPERGROUP"}, {"414 415", Cat}, {"462"}},
        {
            {1, T, "15", 0x53E},
            {2, UserText},
            {5, T, "40", 0x50E, RegNo},
            {6, T, "64", 0x50E},
            {7, T, "65", 0x50E},
            {8, T, "69", 0x50E, "HAS_ANIMAL_BREED_NO !HAS_DOG_SPECIFICS"},
            {9, T, "82", 0x50E},
            {10, T, "83", 0x50E},
            {11, T, "84", 0x10E},
            {12, T, "66", 0x70E, "HAS_ANIMAL_BREED_GROUP"},
            {13, T, "70", 0x70E, "HAS_ANIMAL_BREED_COATPATTERN"},
            {14, T, "72", 0x70E, "HAS_ANIMAL_BREED_COATCOLOUR"},
            {15, T, "74", 0x70E, "HAS_ANIMAL_BREED_EYECOLOUR"},
            {16, T, "55", 0x50E, Dog},
            {17, T, "56", 0x50E, Dog},
            {18, T, "46", 0x50E, "HAS_ANIMAL_STUDBOOKNO !HAS_CAT_SPECIFICS"},
            {19, T, "5", 0x1000C},
            {20, T, "16", 0x10E},
            {21, T, "19", 0x10E},
            {22, T, "20", 0x50E},
            {23, T, "41", 0x70E, RegNo},
            {24, T, "47", 0x70E},
            {25, T, "48", 0x70E},
            {26, T, "49", 0x1020C},
            {27, T, "50", 0x70E},
            {28, T, "61", 0x70E},
            {29, T, "32", 0x70E},
            {30, T, "33", 0x70E, "HAS_ANIMAL_WEIGHT"},
            {31, T, "34", 0x70E, "HAS_ANIMAL_HEIGHT !HAS_DOG_SPECIFICS"},
            {32, T, "35", 0x70E, "HAS_ANIMAL_LENGTH"},
            {33, T, "36", 0x70E, "HAS_ANIMAL_CAGE"},
            {34, T, "37", 0x70E, "HAS_ANIMAL_BRANDMARK"},
            {35, T, "38", 0x70E, "HAS_ANIMAL_SEXINGMETHOD"},
            {36, T, "85", 0x1020C},
            {37, T, "63", 0x70E},
            {38, T, "43", 0x30E, RegNo},
            {39, T, "44", 0x30E, RegNo},
            {40, T, "71", 0x70E, "HAS_ANIMAL_BREED_COATPATTERNGENOTYPE"},
            {41, T, "73", 0x70E, "HAS_ANIMAL_BREED_COATCOLOURGENOTYPE"},
            {42, T, "75", 0x70E, "HAS_ANIMAL_BREED_EYECOLOURGENOTYPE"},
            {43, T, "76", 0x70E, "HAS_ANIMAL_BREED_EARTYPE"},
            {44, T, "77", 0x70E, "HAS_ANIMAL_BREED_TAILTYPE"},
            {45, T, "78", 0x70E, "HAS_ANIMAL_BREED_GENUS"},
            {46, T, "79", 0x70E, "HAS_ANIMAL_BREED_SPECIES"},
            {47, T, "80", 0x70E, "HAS_ANIMAL_BREED_SUBSPECIES"},
            {48, T, "86", 0x70E, "HAS_ANIMAL_BREED_FURTYPE !HAS_DOG_SPECIFICS"},
            {49, T, "67", 0x70E},
            {50, T, "68", 0x70E},
            {51, T, "57", 0x50E, Dog},
            {52, T, "58", 0x50E, "HAS_ANIMAL_CERFNUMBER"},
            {53, D, "59", 0x50E, "HAS_ANIMAL_EYETEST"},
            {54, T, "60", 0x70E, "HAS_ANIMAL_EYETEST"},
            {55, T, "81", 0x70E, "HAS_ANIMAL_EMSCODE"},
            {56, T, "62", 0x1020C},
            {57, AT, "21", 0x40C},
            {58, T, "87", 0x70E},
            {59, T, "88", 0x10E, "HAS_ANIMAL_BREED_SUPERGROUP"},
            {60, AT, "89", 0x40C},
            {61, AT, "90", 0x40C},
            {62, AT, "91", 0x40C},
            {63, B, "17", 0x50E},
            {64, B, "18", 0x50E, "HAS_ANIMAL_STATUS"},
            {65, B, "39", 0x50E, "HAS_ANIMAL_SEXPROVEN"},
            {66, B, "92", 0x50E, "HAS_ANIMAL_INBREEDINGLOCK"},
            {67, D, "30", 0x8050E},
            {68, D, "31", 0x8050E},
            {69, D, "52", 0x8050E},
            {70, D, "54", 0x8050E},
            {71, D, "42", 0x8050E, RegNo},
            {72, D, "45", 0x8010E, RegNo},
            {73, C, "22", 0x50E},
            {74, C, "23", 0x50E},
            {75, R, "27", 0xE, nullptr, 1, 1},
            {76, R, "28", 0xE, nullptr, 1, 2},
            {77, R, "29", 0xE, "HAS_ANIMAL_MATE", 1, 3},
            {78, R, "25", 0xE, nullptr, 0, 5},
            {79, R, "24", 0xE, nullptr, 0, 4},
            {80, R, "26", 0xE, nullptr, 0, 8},
            {81, R, "51", 0xE, nullptr, 0, 6},
            {82, R, "53", 0xE, nullptr, 0, 7},
            {83, WideUserText},
            {85, WideUserDate},
            {90, WideUserBool},
            {95, WideUserCurrency},
            {100, WideUserInt},
            {105, N, "398 399 403", 0x200001},
            {108, N, "400", 0x200001, Showings},
            {109, N, "401 402 404 405", 0x200001},
            {113, T, "414 415", 0x70E, Cat},
            {115, T, "93", 0x70E},
            {116, T, "416", 0x70E, "HAS_ANIMAL_LEGS"},
            {117, T, "417", 0x70E, "HAS_ANIMAL_GCNUMBER"},
            {118, T, "418", 0x1000C},
            {119, T, "419", 0x70E},
            {120, B, "420 421", 0x50E},
            {122, B, "425", 0x4050E},
            {123, B, "426", 0x50E},
            {124, T, "427", 0x70E},
            {125, T, "428 429", 0x70E, RegNo},
            {127, T, "430", 0x70E, "HAS_MATING_LITTERREGNO"},
            {128, B, "431", 0x50E, Dog},
            {129, D, "432", 0x8050E, Dog},
            {130, B, "433", 0x50E, Dog},
            {131, D, "434", 0x8050E, Dog},
            {132, T, "435", 0x70E},
            {133, WideCommon},
            {139, R, "458", 0xE, nullptr, 0, 32},
            {140, R, "459", 0xE, nullptr, 0, 33},
            {141, R, "460", 0xE, nullptr, 0, 34},
            {142, R, "461", 0xE, nullptr, 0, 35},
            {143, T, "462", 0x10E},
            {144, T, "464", 0x70E},
            {145, T, "56", 0x50E, "HAS_ANIMAL_HIPSCORE !HAS_DOG_SPECIFICS"},
            {146, T, "46", 0x50E, "HAS_ANIMAL_STUDBOOKNO HAS_CAT_SPECIFICS"},
            {147, T, "57", 0x50E, "HAS_ANIMAL_OFANUMBER !HAS_DOG_SPECIFICS"},
            {148, T, "69", 0x50E, "HAS_ANIMAL_BREED_NO HAS_DOG_SPECIFICS"},
            {149, T, "34", 0x70E, "HAS_ANIMAL_HEIGHT HAS_DOG_SPECIFICS"},
            {150, T, "86", 0x70E, "HAS_ANIMAL_BREED_FURTYPE HAS_DOG_SPECIFICS"},
            {151, T, "478", 0x50E, "HAS_ANIMAL_ELBOWSCORE"},
            {152, T, "479", 0x50E, "HAS_ANIMAL_DNAPROFILE"},
        },
        {
            // BOOL
            {{"17"},
             {"18", "HAS_ANIMAL_STATUS"},
             {"39", "HAS_ANIMAL_SEXPROVEN"},
             {"92", "HAS_ANIMAL_INBREEDINGLOCK", 5},
             {"383-387", nullptr, 6},
             {"420", nullptr, 7},
             {"421", nullptr, 8},
             {"425 426", nullptr, 9},
             {"431 433", Dog, 9}},
            // Text
            {{"15 2 3 4"},
             {"40", RegNo},
             {"64 65"},
             {"69", "HAS_ANIMAL_BREED_NO !HAS_DOG_SPECIFICS"},
             {"82 83 84"},
             {"66", "HAS_ANIMAL_BREED_GROUP"},
             {"70", "HAS_ANIMAL_BREED_COATPATTERN"},
             {"72", "HAS_ANIMAL_BREED_COATCOLOUR"},
             {"74", "HAS_ANIMAL_BREED_EYECOLOUR"},
             {"55 56", Dog},
             {"46", "HAS_ANIMAL_STUDBOOKNO !HAS_CAT_SPECIFICS"},
             {"5 16 19 20"},
             {"41", RegNo},
             {"47 48 49 50 61 32"},
             {"33", "HAS_ANIMAL_WEIGHT"},
             {"34", "HAS_ANIMAL_HEIGHT !HAS_DOG_SPECIFICS"},
             {"35", "HAS_ANIMAL_LENGTH"},
             {"36", "HAS_ANIMAL_CAGE"},
             {"37", "HAS_ANIMAL_BRANDMARK"},
             {"38", "HAS_ANIMAL_SEXINGMETHOD"},
             {"85", nullptr, 1},
             {"63"},
             {"43 44", RegNo},
             {"71", "HAS_ANIMAL_BREED_COATPATTERNGENOTYPE"},
             {"73", "HAS_ANIMAL_BREED_COATCOLOURGENOTYPE"},
             {"75", "HAS_ANIMAL_BREED_EYECOLOURGENOTYPE"},
             {"76", "HAS_ANIMAL_BREED_EARTYPE"},
             {"77", "HAS_ANIMAL_BREED_TAILTYPE"},
             {"78", "HAS_ANIMAL_BREED_GENUS"},
             {"79", "HAS_ANIMAL_BREED_SPECIES"},
             {"80", "HAS_ANIMAL_BREED_SUBSPECIES"},
             {"86", "HAS_ANIMAL_BREED_FURTYPE !HAS_DOG_SPECIFICS", 2},
             {"67 68"},
             {"57", Dog},
             {"58", "HAS_ANIMAL_CERFNUMBER"},
             {"60", "HAS_ANIMAL_EYETEST"},
             {"81", "HAS_ANIMAL_EMSCODE"},
             {"62 21"},
             {"87", nullptr, 3},
             {"88", "HAS_ANIMAL_BREED_SUPERGROUP", 4},
             {"89 90 91", nullptr, 4},
             {"376 377", nullptr, 6},
             {"414 415", Cat, 7},
             {"93", nullptr, 7},
             {"416", "HAS_ANIMAL_LEGS", 7},
             {"417", "HAS_ANIMAL_GCNUMBER", 7},
             {"418 419", nullptr, 7},
             {"427", nullptr, 9},
             {"428 429", RegNo, 9},
             {"430", "HAS_MATING_LITTERREGNO", 9},
             {"435", nullptr, 10},
             {"440 463 462", nullptr, 11},
             {"464", nullptr, 12},
             {"56", "HAS_ANIMAL_HIPSCORE !HAS_DOG_SPECIFICS", 12},
             {"46", "HAS_ANIMAL_STUDBOOKNO HAS_CAT_SPECIFICS", 12},
             {"57", "HAS_ANIMAL_OFANUMBER !HAS_DOG_SPECIFICS", 12},
             {"69", "HAS_ANIMAL_BREED_NO HAS_DOG_SPECIFICS", 12},
             {"34", "HAS_ANIMAL_HEIGHT HAS_DOG_SPECIFICS", 12},
             {"86", "HAS_ANIMAL_BREED_FURTYPE HAS_DOG_SPECIFICS", 12},
             {"478", "HAS_ANIMAL_ELBOWSCORE", 12}},
            // Date
            {{"59", "HAS_ANIMAL_EYETEST"},
             {"30 31 52 54"},
             {"42 45", RegNo},
             {"378-382", nullptr, 6},
             {"432 434", Dog, 9},
             {"436 438", nullptr, 11}},
            // TimeOfDay
            {{"437 439", nullptr, 11}},
            // Currency
            {{"22 23"}, {"388-392", nullptr, 6}},
            // Ref
            {{"27 28"}, {"29", "HAS_ANIMAL_MATE"}, {"25 24 26 51 53"}, {"458 459 460 461", nullptr, 11}},
            // Int
            {{"393-397", nullptr, 6}},
        }};
    // The seven older lists run BOOL, Text, Date, TimeOfDay, Currency, Ref, Int, which are group
    // indexes 0 to 6 in TBioLegacyDataImport_KindEnt. An entry's number is the version from which
    // it counts, 0 when left out: field 85 joins the Text list at version 1, the user groups at 6,
    // and the fields of rows 145 to 151 at 12, while the other entries of 86, 34, 69, 56, 57 and
    // 46 stay earlier. The table is a function-local static, built on the first call and returned
    // by reference afterwards.
    return table;
}

// Animals, Lothmere's numbering; its only older version holds no fields.
const SBioLegacyKindTable& AnimalLothmere()
{
    // It shares the first header number 0x81 with the wide animal table, but its second is 1. Row
    // 8 lists 35 and 37, so row 10 follows. The compact groups run from 34 to 56 (text 2, then 5
    // each), and the unstored field 85 at 56 comes just before the common group. Its Ref slots 1
    // to 4 are the numbers the wide table gives fields 27, 28, 29 and 24, but slot 3 points at
    // kind 0 here and at kind 1 there.
    static const SBioLegacyKindTable table{0x81,
                                           1,
                                           0,
                                           {{"34 41 2 3 4 5 6"}},
                                           {
                                               {1, T, "34", 0x53E},
                                               {2, UserText},
                                               {5, T, "53", 0x50E, RegNo},
                                               {6, T, "36", 0x50E},
                                               {7, T, "38", 0x50E, "HAS_ANIMAL_BREED_NO"},
                                               {8, T, "35 37", 0x50E},
                                               {10, T, "41", 0x10E},
                                               {11, T, "48", 0x70E},
                                               {12, T, "49", 0x70E, "HAS_ANIMAL_WEIGHT"},
                                               {13, T, "50", 0x70E, "HAS_ANIMAL_HEIGHT"},
                                               {14, T, "51", 0x70E, "HAS_ANIMAL_LENGTH"},
                                               {15, T, "52", 0x70E, "HAS_ANIMAL_BRANDMARK"},
                                               {16, T, "56", 0x50E, "HAS_ANIMAL_OFANUMBER"},
                                               {17, T, "57", 0x50E, "HAS_ANIMAL_CERFNUMBER"},
                                               {18, T, "55", 0x50E, "HAS_ANIMAL_HIPSCORE"},
                                               {19, T, "60", 0x50E, "HAS_ANIMAL_ELBOWSCORE"},
                                               {20, T, "61", 0x50E, "HAS_ANIMAL_DNAPROFILE"},
                                               {21, T, "54", 0x50E, "HAS_ANIMAL_STUDBOOKNO"},
                                               {22, T, "58", 0x70E, "HAS_ANIMAL_LEGS"},
                                               {23, T, "59", 0x70E, "HAS_ANIMAL_GCNUMBER"},
                                               {24, T, "62", 0x70E, "HAS_ANIMAL_CAGE"},
                                               {25, AT, "42", 0x40C},
                                               {26, B, "39", 0x50E},
                                               {27, B, "40", 0x50E, "HAS_ANIMAL_STATUS"},
                                               {28, D, "47", 0x8050E},
                                               {29, R, "45", 0xE, nullptr, 1, 1},
                                               {30, R, "46", 0xE, nullptr, 1, 2},
                                               {31, R, "44", 0xE, nullptr, 0, 4},
                                               {32, R, "43", 0xE, nullptr, 0, 3},
                                               {33, T, "32", 0x1000C},
                                               {34, CompactUserText},
                                               {36, CompactUserDate},
                                               {41, CompactUserBool},
                                               {46, CompactUserCurrency},
                                               {51, CompactUserInt},
                                               {56, N, "85", 0x200001},
                                               {57, CompactCommon},
                                           },
                                           {}};
    return table;
}

const SBioLegacyKindTable& ContactKestrova()
{
    // Position 23 is written twice for field 107, under conditions that differ only in CONFIG_DOG,
    // with flag words 0x2050E and 0x20401; the showing table writes the same switch as a trailing
    // flag word instead. Multi-field rows set the spacing: 95 94 at 2 (next 4), 99 100 at 13 (next
    // 15), eight BOOL fields at 25 (next 33), and 125 plus the range 363-367 at 37, six fields, so
    // the dates come at 43.
    static const SBioLegacyKindTable table{
        0x82, 9, 5,
        {{"103"}, {"117", Showings}, {"118 119"}, {"120", Showings}, {"370 2 3 4 376 377 371 372 373 374"}},
        {
            {1, T, "96", 0x53E},
            {2, T, "95 94", 0x52E},
            {4, T, "97", 0x50E, ContactPrefixEarly},
            {5, T, "98", 0x50E},
            {6, UserText},
            {9, T, "101", 0x50E},
            {10, T, "102", 0x1040C},
            {11, T, "104", 0x70E},
            {12, T, "5", 0x1040C},
            {13, T, "99 100", 0x50E},
            {15, T, "103", 0x70E},
            {16, T, "117", 0x1060C, Showings},
            {17, T, "118 119", 0x1060C},
            {19, T, "120", 0x1060C, Showings},
            {20, T, "370", 0x1060C},
            {21, B, "105", 0x2050E},
            {22, B, "106", 0x2050E, Showings},
            {23, B, "107", 0x2050E, "HAS_SHOWINGS HAS_SHOWING_HANDLER !CONFIG_DOG"},
            {23, B, "107", 0x20401, "HAS_SHOWINGS HAS_SHOWING_HANDLER CONFIG_DOG"},
            {24, B, "108", 0x2050E, Showings},
            {25, B, "109 110 111 112 113 115 114 116", 0x2050E},
            {33, B, "121", 0x2050E, Showings},
            {34, B, "122 123 124", 0x20007},
            {37, B, "125 363-367", 0x2050E},
            {43, D, "368 369", 0x8010E},
            {45, T, "371 372 373 374", 0x90E},
            {49, WideUserText},
            {51, WideUserDate},
            {56, WideUserBool},
            {61, WideUserCurrency},
            {66, WideUserInt},
            {71, N, "406-413", 0x200001},
            {79, T, "97", 0x50E, ContactPrefixLate},
            {80, T, "422 423", 0x50E},
            {82, T, "424", 0x50E, Prefixes},
            {83, WideCommon},
        },
        {
            // BOOL
            {{"105"},
             {"106", Showings},
             {"107", "HAS_SHOWINGS HAS_SHOWING_HANDLER"},
             {"108", Showings},
             {"109 110 111 112 113 115 114 116"},
             {"121", Showings, 2},
             {"122 123 124", nullptr, 3},
             {"125 363-367", nullptr, 4},
             {"383-387", nullptr, 6}},
            // Text
            {{"96 95 94"},
             {"97", ContactPrefixEarly},
             {"98 2 3 4 101 102 104 5 99 100 103"},
             {"117", Showings, 1},
             {"118 119", nullptr, 1},
             {"120", Showings, 1},
             {"370", nullptr, 5},
             {"371 372 373 374 376 377", nullptr, 6},
             {"97", ContactPrefixLate, 7},
             {"422 423", nullptr, 8},
             {"424", Prefixes, 8}},
            // Date
            {{"368 369", nullptr, 5}, {"378-382", nullptr, 6}},
            // TimeOfDay
            {},
            // Currency
            {{"388-392", nullptr, 6}},
            // Ref
            {},
            // Int
            {{"393-397", nullptr, 6}},
        }};
    // No contact version had Ref or TimeOfDay fields, hence the two empty lists. 117 and 120 count
    // from version 1 with Showings, as 118 and 119 do without it; 121 counts from version 2, 122
    // to 124 from 3, 125 and 363-367 from 4, and 368, 369 and 370 from 5.
    return table;
}

const SBioLegacyKindTable& ContactLothmere()
{
    // The compact contact table registers 66 and 67 at positions 4 and 5 under the prefix flag
    // alone, where the wide one splits 97 by species set. BOOL fields 75 to 77 share row 17 with
    // 0x20007 (DefaultFalse), and the unstored 86 and 87 take positions 42 and 43 before the
    // common group at 44.
    static const SBioLegacyKindTable table{0x82,
                                           1,
                                           0,
                                           {{"73 2 3 4 5 6"}},
                                           {
                                               {1, T, "65", 0x53E},
                                               {2, T, "64 63", 0x52E},
                                               {4, T, "66 67", 0x50E, Prefixes},
                                               {6, T, "68", 0x50E},
                                               {7, UserText},
                                               {10, T, "71", 0x50E},
                                               {11, T, "72", 0x1040C},
                                               {12, T, "74", 0x70E},
                                               {13, T, "32", 0x1040C},
                                               {14, T, "69 70", 0x50E},
                                               {16, T, "73", 0x70E},
                                               {17, B, "75 76 77", 0x20007},
                                               {20, CompactUserText},
                                               {22, CompactUserDate},
                                               {27, CompactUserBool},
                                               {32, CompactUserCurrency},
                                               {37, CompactUserInt},
                                               {42, N, "86 87", 0x200001},
                                               {44, CompactCommon},
                                           },
                                           {}};
    return table;
}

const SBioLegacyKindTable& Mating()
{
    // Gates both the current row 16 (field 141) and its older Text entry.
    static const char* const BirthingAssistance = "HAS_MATING_BIRTHINGASSISTANCE";
    // Rows 1 and 2 point fields 130 and 131 at kind 1 through slots 9 and 10. Multi-field rows
    // space the positions: 132 135 at 8, 142 143 at 14, 127 128 at 19, 133 134 at 22, and the Int
    // pair 147 148 at 48, just before the common group. In the older lists, 145 counts from
    // version 1 and the user groups from 2. From 3 come BOOL 146 under HAS_MATING_ARTINSEM and Int
    // 147 148 under HAS_MATING_SURVIVALCOUNTS, the same conditions as their current rows.
    static const SBioLegacyKindTable table{
        0x95, 4, 1,
        {{"135 140"}, {"141", BirthingAssistance}, {"2 3 4 376 377"}},
        {
            {1, R, "130", 0x1E, nullptr, 1, 9},
            {2, R, "131", 0x1E, nullptr, 1, 10},
            {3, D, "126", 0x8051E},
            {4, UserText},
            {7, T, "5", 0x1000C},
            {8, T, "132 135", 0x50E},
            {10, T, "136", 0x70E, "HAS_MATING_LITTERREGNO"},
            {11, T, "137", 0x70E, "HAS_MATING_NUMLIVEBIRTHS"},
            {12, T, "138", 0x70E, "HAS_MATING_NUMSTILLBORN"},
            {13, T, "139", 0x70E, "HAS_MATING_NUMDIEDINNESTING"},
            {14, T, "142 143", 0x70E, "HAS_MATING_WEIGHTFIELDS"},
            {16, T, "141", 0x1060C, BirthingAssistance},
            {17, T, "140", 0x1060C},
            {18, T, "144", 0x70E, "HAS_MATING_READYAFTER"},
            {19, D, "127 128", 0x8050E},
            {21, D, "129", 0x8050E, "HAS_MATING_DATELAID"},
            {22, C, "133 134", 0x50E},
            {24, B, "145", 0x20001},
            {25, WideUserText},
            {27, WideUserDate},
            {32, WideUserBool},
            {37, WideUserCurrency},
            {42, WideUserInt},
            {47, B, "146", 0x50E, "HAS_MATING_ARTINSEM"},
            {48, I, "147 148", 0x50E, "HAS_MATING_SURVIVALCOUNTS"},
            {50, WideCommon},
        },
        {
            // BOOL
            {{"145", nullptr, 1}, {"383-387", nullptr, 2}, {"146", "HAS_MATING_ARTINSEM", 3}},
            // Text
            {{"2 3 4 5 132 135"},
             {"136", "HAS_MATING_LITTERREGNO"},
             {"137", "HAS_MATING_NUMLIVEBIRTHS"},
             {"138", "HAS_MATING_NUMSTILLBORN"},
             {"139", "HAS_MATING_NUMDIEDINNESTING"},
             {"142 143", "HAS_MATING_WEIGHTFIELDS"},
             {"141", BirthingAssistance},
             {"140"},
             {"144", "HAS_MATING_READYAFTER"},
             {"376 377", nullptr, 2}},
            // Date
            {{"126 127 128"}, {"129", "HAS_MATING_DATELAID"}, {"378-382", nullptr, 2}},
            // TimeOfDay
            {},
            // Currency
            {{"133 134"}, {"388-392", nullptr, 2}},
            // Ref
            {{"130 131"}},
            // Int
            {{"393-397", nullptr, 2}, {"147 148", "HAS_MATING_SURVIVALCOUNTS", 3}},
        }};
    return table;
}

const SBioLegacyKindTable& JabRec()
{
    // Field 229 points at kind 1 through slot 17, and 230 at kind 0 through slot 16. Row 11 lists
    // nine fields, taking positions 11 to 19, so the DefaultFalse BOOL 342 sits at 20. Row 49
    // holds twelve more text fields after the common group at 43 to 48. The older lists never name
    // 446 to 457, and they name 342 only from version 2.
    static const SBioLegacyKindTable table{
        0xA1, 4, 2,
        {{"232-243 446-457 2 3 4 376 377"}},
        {
            {1, R, "229", 0x1E, nullptr, 1, 17},
            {2, D, "231", 0x8051E},
            {3, R, "230", 0x1E, nullptr, 0, 16},
            {4, T, "233 234 232", 0x50E},
            {7, UserText},
            {10, T, "5", 0x1040C},
            {11, T, "236 237 235 239 240 238 242 243 241", 0x50E},
            {20, B, "342", 0x20001},
            {21, WideUserText},
            {23, WideUserDate},
            {28, WideUserBool},
            {33, WideUserCurrency},
            {38, WideUserInt},
            {43, WideCommon},
            {49, T, "447 448 446 450 451 449 453 454 452 456 457 455", 0x50E},
        },
        {
            // BOOL
            {{"342", nullptr, 2}, {"383-387", nullptr, 3}},
            // Text
            {{"233 234 232 2 3 4 5"}, {"236 237 235 239 240 238 242 243 241", nullptr, 1}, {"376 377", nullptr, 3}},
            // Date
            {{"231"}, {"378-382", nullptr, 3}},
            // TimeOfDay
            {},
            // Currency
            {{"388-392", nullptr, 3}},
            // Ref
            {{"229 230"}},
            // Int
            {{"393-397", nullptr, 3}},
        }};
    return table;
}

const SBioLegacyKindTable& TrialMating()
{
    // The unlabelled older lists keep the BOOL-to-Int order. Apart from the user groups, which
    // count from version 1, they hold only 2 3 4 5 and the references 287 288, which point at kind
    // 1 through slots 18 and 19.
    static const SBioLegacyKindTable table{
        0x9C, 2, 0,
        {{"2 3 4 376 377"}},
        {
            {1, R, "287", 0x1E, nullptr, 1, 18},
            {2, R, "288", 0x1E, nullptr, 1, 19},
            {3, UserText},
            {6, T, "5", 0x1000C},
            {7, WideUserText},
            {9, WideUserDate},
            {14, WideUserBool},
            {19, WideUserCurrency},
            {24, WideUserInt},
            {29, WideCommon},
        },
        {
            {{"383-387", nullptr, 1}},
            {{"2 3 4 5"}, {"376 377", nullptr, 1}},
            {{"378-382", nullptr, 1}},
            {},
            {{"388-392", nullptr, 1}},
            {{"287 288"}},
            {{"393-397", nullptr, 1}},
        }};
    return table;
}

const SBioLegacyKindTable& VetRec()
{
    // Field 244 points at kind 1 through slot 15, and 245 at kind 0 through slot 14. The two
    // DefaultFalse BOOL fields 249 250 at position 10 count from version 1 and the user groups
    // from 2; 246, 247, 248 and both references are in every version.
    static const SBioLegacyKindTable table{
        0x97, 3, 1,
        {{"247 2 3 4 376 377"}},
        {
            {1, R, "244", 0x1E, nullptr, 1, 15},
            {2, D, "246", 0x8051E},
            {3, R, "245", 0x1E, nullptr, 0, 14},
            {4, T, "247", 0x50E},
            {5, UserText},
            {8, T, "5", 0x1040C},
            {9, C, "248", 0x50E},
            {10, B, "249 250", 0x20001},
            {12, WideUserText},
            {14, WideUserDate},
            {19, WideUserBool},
            {24, WideUserCurrency},
            {29, WideUserInt},
            {34, WideCommon},
        },
        {
            {{"249 250", nullptr, 1}, {"383-387", nullptr, 2}},
            {{"247 2 3 4 5"}, {"376 377", nullptr, 2}},
            {{"246"}, {"378-382", nullptr, 2}},
            {},
            {{"248"}, {"388-392", nullptr, 2}},
            {{"244 245"}},
            {{"393-397", nullptr, 2}},
        }};
    return table;
}

const SBioLegacyKindTable& Appt()
{
    // Dates take 268 at 6 and 271 273 at 7, and TimeOfDay takes 269 at 10 and 272 274 at 11, so
    // the references come at 13 and 14: 275 to kind 1 through slot 20, and 276 to kind 0 through
    // slot 21. Rows 43 to 47 follow the common group: Int 441 442, BOOL 443 444, and BOOL 445 with
    // DefaultTrue (0x4050E). The older lists name none of them.
    static const SBioLegacyKindTable table{
        0x9F, 2, 0,
        {{"270 2 3 4 376 377"}},
        {
            {1, T, "270", 0x50E},
            {2, UserText},
            {5, T, "5", 0x1040C},
            {6, D, "268", 0x51E},
            {7, D, "271 273", 0x50E},
            {9, B, "277", 0x7},
            {10, TD, "269", 0x51E},
            {11, TD, "272 274", 0x50E},
            {13, R, "275", 0xE, nullptr, 1, 20},
            {14, R, "276", 0xE, nullptr, 0, 21},
            {15, WideUserText},
            {17, WideUserDate},
            {22, WideUserBool},
            {27, WideUserCurrency},
            {32, WideUserInt},
            {37, WideCommon},
            {43, I, "441 442", 0x50E},
            {45, B, "443 444", 0x50E},
            {47, B, "445", 0x4050E},
        },
        {
            {{"277"}, {"383-387", nullptr, 1}},
            {{"270 2 3 4 5"}, {"376 377", nullptr, 1}},
            {{"268 271 273"}, {"378-382", nullptr, 1}},
            {{"269 272 274"}},
            {{"388-392", nullptr, 1}},
            {{"275 276"}},
            {{"393-397", nullptr, 1}},
        }};
    return table;
}

const SBioLegacyKindTable& Acct()
{
    // The range 304-309 is six currency fields, so row 11 is followed by 17. Field 299 points at
    // kind 0 through slot 23, 300 at kind 1 through slot 22, and 317 at kind 0 through slot 31.
    // The older Ref list adds 317 at version 1, one version before the user groups.
    static const SBioLegacyKindTable table{
        0xA0, 3, 1,
        {{"301 303 2 3 4 376 377"}},
        {
            {1, D, "298", 0x51E},
            {2, T, "301", 0x51E},
            {3, T, "303 302 313 314", 0x50E},
            {7, UserText},
            {10, T, "5", 0x1040C},
            {11, C, "304-309", 0x50E},
            {17, B, "310 312", 0x7},
            {19, D, "311", 0x50E},
            {20, D, "315", 0x10E},
            {21, TD, "316", 0x10E},
            {22, R, "299", 0x1E, nullptr, 0, 23},
            {23, R, "300", 0xE, nullptr, 1, 22},
            {24, R, "317", 0xE, nullptr, 0, 31},
            {25, WideUserText},
            {27, WideUserDate},
            {32, WideUserBool},
            {37, WideUserCurrency},
            {42, WideUserInt},
            {47, WideCommon},
        },
        {
            {{"310 312"}, {"383-387", nullptr, 2}},
            {{"301 303 302 313 314 2 3 4 5"}, {"376 377", nullptr, 2}},
            {{"298 311 315"}, {"378-382", nullptr, 2}},
            {{"316"}},
            {{"304-309"}, {"388-392", nullptr, 2}},
            {{"299 300"}, {"317", nullptr, 1}},
            {{"393-397", nullptr, 2}},
        }};
    return table;
}

// A number after the link slot is the row's flag word under CONFIG_DOG; the BOOL rows that carry
// one fill the target kind and link slot with 0 to reach it. Ranges set the spacing: 178-187 (ten
// fields) at 47, then 57; 213-221 (nine) at 66, then 75; 343-350 (eight) at 82, then 90. Field 190
// enters the older BOOL list at version 4 with CONFIG_DOG and at 5 without it. The ten Ref rows
// use slots 11 to 13 and 24 to 30; 154 points at kind 1 and the others at kind 0.
const SBioLegacyKindTable& Showing()
{
    // Flag words that "CONFIG_DOG" changes: 0x20401 / 0x1 with it, 0x2050E / 0xE without.
    static const SBioLegacyKindTable table{
        0x96, 10, 7,
        {{"155 165 157 160 200 193 2 3 4 376 377"}},
        {
            {1, R, "154", 0x1E, nullptr, 1, 11},
            {2, D, "156", 0x8051E},
            {3, T, "155 157", 0x51E},
            {5, R, "162", 0xE, nullptr, 0, 13},
            {6, R, "197", 0xE, "HAS_SHOWING_HANDLER", 0, 12, 0x1},
            {7, R, "201", 0xE, nullptr, 0, 24},
            {8, R, "202", 0xE, nullptr, 0, 25},
            {9, R, "206", 0xE, Bog, 0, 26},
            {10, R, "207", 0xE, "HAS_SHOWING_REFEREE", 0, 27},
            {11, R, "208", 0xE, Bis, 0, 28},
            {12, R, "209", 0xE, Bob, 0, 29},
            {13, R, "210", 0xE, Bov, 0, 30, 0x1},
            {14, T, "160 161", 0x50E},
            {16, UserText},
            {19, T, "158", 0x50E},
            {20, T, "165", 0x1040C},
            {21, T, "159 163 164", 0x50E},
            {24, T, "193", 0x70E},
            {25, T, "199", 0x50E},
            {26, T, "5", 0x1000C},
            {27, T, "200", 0x1020C},
            {28, T, "212", 0x50E, "HAS_SHOWING_CLASSTYPE"},
            {29, T, "352 353", 0x50E},
            {31, D, "195 198", 0x8050E},
            {33, C, "194 196", 0x50E},
            {35, B, "166 167", 0x2050E, "HAS_SHOWING_CHAMPION_FIELDS"},
            {37, B, "168 169", 0x2050E, "HAS_SHOWING_GRANDCHAMPION_FIELDS", 0, 0, 0x20401},
            {39, B, "170 171", 0x2050E, "HAS_SHOWING_PREMIER_FIELDS", 0, 0, 0x20401},
            {41, B, "172 173", 0x2050E, "HAS_SHOWING_GRANDPREMIER_FIELDS", 0, 0, 0x20401},
            {43, B, "174", 0x2050E, Bob},
            {44, B, "175", 0x2050E, Bov, 0, 0, 0x20401},
            {45, B, "176", 0x2050E, Bis},
            {46, B, "177", 0x2050E, "HAS_SHOWING_SUPREME_BIS", 0, 0, 0x20401},
            {47, B, "178-187", 0x2050E, Cat},
            {57, B, "191", 0x2050E, "HAS_SHOWING_MULTIPLE_BIS", 0, 0, 0x20401},
            {58, B, "192", 0x2050E, Bog},
            {59, B, "188 189", 0x2050E, "HAS_BIRD_SPECIFICS"},
            {61, B, "203-205", 0x20001},
            {64, B, "190", 0x2050E, "HAS_SHOWING_BOS"},
            {65, B, "211", 0x50E, "HAS_SHOWING_CLASSSEX"},
            {66, B, "213-221", 0x2050E, Dog},
            {75, B, "222 226", 0x2050E, "HAS_SHOWING_BEST_VETERAN"},
            {77, B, "223", 0x2050E, Bog},
            {78, B, "224", 0x2050E, Bis},
            {79, B, "225", 0x2050E, Bob},
            {80, B, "227", 0x2050E, Bov, 0, 0, 0x20401},
            {81, B, "228", 0x2050E, "HAS_SHOWING_BIS_CHILD"},
            {82, B, "343-350", 0x2050E, Cat},
            {90, B, "351", 0x2050E, "HAS_SHOWING_BIS_NEUTER"},
            {91, B, "354-358", 0x2050E, "HAS_SHOWING_WINNERS"},
            {96, WideUserText},
            {98, WideUserDate},
            {103, WideUserBool},
            {108, WideUserCurrency},
            {113, WideUserInt},
            {118, T, "359", 0x1},
            {119, WideCommon},
        },
        {
            // BOOL
            {{"166 167", "HAS_SHOWING_CHAMPION_FIELDS"},
             {"168 169", "HAS_SHOWING_GRANDCHAMPION_FIELDS"},
             {"170 171", "HAS_SHOWING_PREMIER_FIELDS"},
             {"172 173", "HAS_SHOWING_GRANDPREMIER_FIELDS"},
             {"174", Bob},
             {"175", Bov},
             {"176", Bis},
             {"177", "HAS_SHOWING_SUPREME_BIS"},
             {"178-187", Cat},
             {"191", "HAS_SHOWING_MULTIPLE_BIS"},
             {"192", Bog},
             {"188 189", "HAS_BIRD_SPECIFICS"},
             {"203 204 205", nullptr, 3},
             {"190", "HAS_SHOWING_BOS CONFIG_DOG", 4},
             {"211", "HAS_SHOWING_CLASSSEX", 4},
             {"213-221", Dog, 4},
             {"222 226", "HAS_SHOWING_BEST_VETERAN", 4},
             {"223", Bog, 4},
             {"224", Bis, 4},
             {"225", Bob, 4},
             {"227", Bov, 4},
             {"190", "HAS_SHOWING_BOS !CONFIG_DOG", 5},
             {"228", "HAS_SHOWING_BIS_CHILD", 5},
             {"343-350", Cat, 5},
             {"351", "HAS_SHOWING_BIS_NEUTER", 5},
             {"354-358", "HAS_SHOWING_WINNERS", 7},
             {"383-387", nullptr, 8}},
            // Text: field 199 depends on the species in different ways over the versions.
            {{"155 157 160 161 2 3 4 158 165 159 163 164 193"},
             {"199", "HAS_CAVY_SPECIFICS|HAS_RABBIT_SPECIFICS|HAS_RAT_SPECIFICS", 0, 6},
             {"199", "HAS_DOG_SPECIFICS|HAS_CAVY_SPECIFICS|HAS_RABBIT_SPECIFICS|HAS_RAT_SPECIFICS", 7, 8},
             {"199", nullptr, 9},
             {"5"},
             {"200", nullptr, 1},
             {"212", "HAS_SHOWING_CLASSTYPE", 4},
             {"352 353", nullptr, 6},
             {"376 377", nullptr, 8},
             {"359", nullptr, 9}},
            // Date
            {{"156 195 198"}, {"378-382", nullptr, 8}},
            // TimeOfDay
            {},
            // Currency
            {{"194 196"}, {"388-392", nullptr, 8}},
            // Ref
            {{"154 162"},
             {"197", "HAS_SHOWING_HANDLER"},
             {"201", nullptr, 1},
             {"202", nullptr, 2},
             {"206", Bog, 4},
             {"207", "HAS_SHOWING_REFEREE", 4},
             {"208", Bis, 4},
             {"209", Bob, 4},
             {"210", Bov, 4}},
            // Int
            {{"393-397", nullptr, 8}},
        }};
    return table;
}
}

// Picks the table for a kind and a product. Contacts (0) and animals (1) have one table per
// product and give null for any other product value, and kinds 2 to 8 have one table whatever the
// product. A kind outside 0 to 8 gives null, whereas BioLegacyEntSchemaOfKind falls back to the
// contact schema. Each pointer refers to a function-local static that lives for the rest of the
// program.
const SBioLegacyKindTable* BioLegacyKindTable(int kind, EBioLegacyProduct product)
{
    switch (kind)
    {
    case 0:
        return product == EBioLegacyProduct::Kestrova   ? &ContactKestrova()
               : product == EBioLegacyProduct::Lothmere ? &ContactLothmere()
                                                        : nullptr;
    case 1:
        return product == EBioLegacyProduct::Kestrova   ? &AnimalKestrova()
               : product == EBioLegacyProduct::Lothmere ? &AnimalLothmere()
                                                        : nullptr;
    // From this kind on the product is not consulted, so both numberings share these wide-grouped
    // tables.
    case 2:
        return &Mating();
    case 3:
        return &JabRec();
    case 4:
        return &TrialMating();
    case 5:
        return &VetRec();
    case 6:
        return &Appt();
    case 7:
        return &Acct();
    case 8:
        return &Showing();
    default:
        return nullptr;
    }
}
