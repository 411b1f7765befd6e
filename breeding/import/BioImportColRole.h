#pragma once

#include <QList>
#include <QString>

// What an input column of a delimited text import holds. The numbers are stored in
// the remembered column settings and in import options files, so they never change.
enum EBioImportColRole : int
{
    BioImportColRole_SelfID = 1,
    BioImportColRole_SireID = 2,
    BioImportColRole_DamID = 3,
    BioImportColRole_Sex = 4,
    BioImportColRole_DateOfBirth = 5,
    BioImportColRole_Name = 6,
    BioImportColRole_SireName = 7,
    BioImportColRole_DamName = 8,
    BioImportColRole_DateOfDeath = 9,
    // 10 and 11 are not used: no name, no type, never offered.
    BioImportColRole_UserField = 12,
    BioImportColRole_Ignore = 13,
    BioImportColRole_Title = 14,
    BioImportColRole_Suffix = 15,
};
constexpr int BioImportColRoleFirst = 1;
constexpr int BioImportColRoleLast = 15;

// How the cells of an input column are read; stored like the roles.
enum EBioImportColType : int
{
    BioImportColType_Text = 1,
    BioImportColType_Date = 2,
    BioImportColType_Integer = 3,
    BioImportColType_Number = 4,
};
constexpr int BioImportColTypeFirst = 1;
constexpr int BioImportColTypeLast = 4;

// The name of a role in the terminology in force, built anew on each call ("Dog ID",
// "Sire Name", "User Field"); empty for 10, 11 and numbers outside the roles.
QString BioImportColRoleName(int role);
// "Text", "Date", "Integer", "Number"; empty for any other number.
QString BioImportColTypeName(int type);
// The types a role admits, in the order the type box lists them; empty for 10, 11 and
// numbers outside the roles.
QList<int> BioImportColAllowedTypes(int role);
