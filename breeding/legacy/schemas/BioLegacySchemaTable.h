#pragma once

#include <QVector>
#include <QtGlobal>

#include <vector>

#include "breeding/legacy/reader/BioLegacyDataImport_FieldNumList.h"

class CBioLegacyDataImport_EntSchema;

// What one row of a kind's field table registers: a field (or several) of one type list,
// a field in no type list, or one of the groups of user and common fields that every
// kind shares.
enum class EBioLegacySchemaRowType : quint8
{
    Bool,
    Text,
    AltText,
    Date,
    TimeOfDay,
    Currency,
    Ref,
    Int,
    NoList,
    UserText,
    WideUserText,
    CompactUserText,
    WideUserDate,
    CompactUserDate,
    WideUserBool,
    CompactUserBool,
    WideUserCurrency,
    CompactUserCurrency,
    WideUserInt,
    CompactUserInt,
    WideCommon,
    CompactCommon
};

// An edition condition is a space-separated list of terms that must all hold: "NAME"
// holds when the edition flag is set, "!NAME" when it is not, and "A|B|C" when any of
// them is. A null or empty condition always holds. Field lists are space-separated
// numbers and ranges ("15 19", "383-387").

// One registration row: at position `order` (a row of several fields takes that many
// positions), the fields with the flag word, when the condition holds. A Ref row names
// its target kind and link slot; `dogFlags`, when not 0, is the flag word used instead
// when "CONFIG_DOG" holds. Group rows name no fields.
struct SBioLegacySchemaRow
{
    int order = 0;
    EBioLegacySchemaRowType type = EBioLegacySchemaRowType::Text;
    const char* fields = nullptr;
    quint32 flags = 0;
    const char* condition = nullptr;
    int targetKind = 0;
    int linkSlot = 0;
    quint32 dogFlags = 0;
};

// Fields of a list that exist when the condition holds, in records of the versions
// fromVersion to toVersion.
struct SBioLegacyFieldRun
{
    const char* fields = nullptr;
    const char* condition = nullptr;
    int fromVersion = 0;
    int toVersion = 255;
};

// Everything a kind's schema builder sets for one product: the versions, the token-coded
// fields in store order, the registrations in order, and per type list (BOOL, Text,
// Date, TimeOfDay, Currency, Ref, Int) the fields that records of each older version
// hold, in stored order.
struct SBioLegacyKindTable
{
    quint8 recordTypeByte = 0;
    quint8 currentVersion = 0;
    quint8 lastVersionWithoutFlagByte = 0;
    std::vector<SBioLegacyFieldRun> tokenStoreFields;
    std::vector<SBioLegacySchemaRow> rows;
    std::vector<SBioLegacyFieldRun> older[7];
};

bool BioLegacyEditionConditionHolds(const char* condition);
// Every edition flag name a condition mentions.
QStringList BioLegacyEditionConditionNames(const char* condition);
QVector<int> BioLegacyFieldRunNumbers(const char* fields);
// The fields of a group row, and the type list each goes to; empty for other rows.
QVector<QPair<int, EBioLegacySchemaRowType>> BioLegacyGroupFields(EBioLegacySchemaRowType group);
// The positions a row takes in the registration order.
int BioLegacySchemaRowWidth(const SBioLegacySchemaRow& row);

// The table of a kind (0 to 8) in the numbering of the product, or null where the kind
// has no fields: animals and contacts have one table per product and none in an
// edition of neither; the other kinds exist only in Kestrova's files and have one table
// whatever the edition says.
enum class EBioLegacyProduct
{
    Kestrova,
    Lothmere,
    Neither
};
const SBioLegacyKindTable* BioLegacyKindTable(int kind, EBioLegacyProduct product);
// The product whose numbering the current edition flags choose ("APP_KV" wins).
EBioLegacyProduct BioLegacyEditionProduct();

// Rebuilds the schema from the table as the edition flags stand: resets it when it was
// finalised, registers the rows whose condition holds, and finalises it with the record
// type byte. A null table leaves the schema without fields at version 0.
void BioLegacyBuildSchema(CBioLegacyDataImport_EntSchema& schema, const SBioLegacyKindTable* table,
                          quint8 recordTypeByte);

// The fields of one type list (0 BOOL .. 6 Int) that a record of the kind stored under an
// older version holds, in stored order. The lists are built from Kestrova's table once
// per state of the edition flags, kept for the whole run (a reference stays valid; its
// contents follow the flags) and indexed. Animals and contacts have no older fields
// outside Kestrova's files; a version the kind never had gives the empty list.
const CBioLegacyDataImport_FieldNumList& BioLegacyOlderFieldList(int kind, int type, int version);

// Rebuilds the schema of the kind (0 to 8) for the current edition flags, with the
// kind's record type byte.
void BioLegacyBuildKindSchema(int kind);
