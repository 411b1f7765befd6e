/*
 * Checks a layout's column list and returns the first problem as a translated message, or an empty
 * text when every check passes. One pass counts the columns of each role and keeps the leftmost
 * one. The checks then run in a fixed order: required ID columns, repeated roles, ID types, name
 * types and parent names needing a name column, then date and text types. Only the leftmost column
 * of a role is checked for its type.
 */
#include "breeding/import/BioImportColsValidation.h"

#include <QCoreApplication>

#include "breeding/register/BioTerminology.h"

namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("BioImportColsValidation", text);
}

QString MustBeString(const QString& name)
{
    return Tr("The %1 column must be string type").arg(name);
}

QString MustBeDate(const QString& name)
{
    return Tr("The %1 column must be date type").arg(name);
}
}

QString BioImportValidateColumns(const QList<CBioImportColsSpec::CColumn>& columns)
{
    // The leftmost column of each role, and how many columns have it.
    int counts[BioImportColRoleLast + 1] = {};
    const CBioImportColsSpec::CColumn* first[BioImportColRoleLast + 1] = {};
    for (const CBioImportColsSpec::CColumn& column : columns)
    {
        // Roles outside the first-to-last range are skipped, so they never index past the two
        // arrays.
        if (column.Role < BioImportColRoleFirst || column.Role > BioImportColRoleLast)
            continue;
        // The count is tested before it rises, so the pointer is set only for the first column of
        // a role, the leftmost.
        if (counts[column.Role]++ == 0)
            first[column.Role] = &column;
    }

    for (const int role : {BioImportColRole_SelfID, BioImportColRole_SireID, BioImportColRole_DamID})
    {
        if (!first[role])
            return Tr("There is no '%1' ID column. This column is required.").arg(BioImportColRoleName(role));
    }

    // Each role listed may have at most one column; the first role found twice is reported by its
    // name.
    for (const int role : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15})
    {
        if (counts[role] >= 2)
            return Tr("The '%1' column appears more than once. You can only have one '%1' column.")
                .arg(BioImportColRoleName(role));
    }

    // The first own-ID column exists here, since the loop above returned when any of the three ID
    // columns was missing.
    const int idType = first[BioImportColRole_SelfID]->Type;
    if (idType != BioImportColType_Text && idType != BioImportColType_Integer)
        return Tr("The %1 column data type must be string or integer")
            .arg(BioImportColRoleName(BioImportColRole_SelfID));
    for (const int role : {BioImportColRole_SireID, BioImportColRole_DamID})
    {
        // Sire and dam must have the same type as the own ID, so an integer ID column with a text
        // sire column fails here.
        if (first[role]->Type != idType)
            return Tr("The %1 and %2 columns must both be string or integer")
                .arg(BioImportColRoleName(BioImportColRole_SelfID), BioImportColRoleName(role));
    }

    const CBioImportColsSpec::CColumn* name = first[BioImportColRole_Name];
    if (name && name->Type != BioImportColType_Text)
        return MustBeString(BioTermText(BioTerm_Name, 0));
    for (const int role : {BioImportColRole_SireName, BioImportColRole_DamName})
    {
        const CBioImportColsSpec::CColumn* parentName = first[role];
        if (!parentName)
            continue;
        // The type is checked before the name column is required, so a parent name of the wrong
        // type is reported first.
        if (parentName->Type != BioImportColType_Text)
            return MustBeString(BioImportColRoleName(role));
        if (!name)
            return Tr("If the %1 column is included, the %2 column must also be present")
                .arg(BioImportColRoleName(role), BioTermText(BioTerm_Name, 0));
    }

    const CBioImportColsSpec::CColumn* birth = first[BioImportColRole_DateOfBirth];
    if (birth && birth->Type != BioImportColType_Date)
        return MustBeDate(BioTermText(BioTerm_DateOfBirth, 0));
    const CBioImportColsSpec::CColumn* death = first[BioImportColRole_DateOfDeath];
    if (death && death->Type != BioImportColType_Date)
        return MustBeDate(BioTermText(BioTerm_DateOfDeath, 0));
    const CBioImportColsSpec::CColumn* title = first[BioImportColRole_Title];
    if (title && title->Type != BioImportColType_Text)
        return MustBeString(BioTermText(BioTerm_Title, 0));
    const CBioImportColsSpec::CColumn* suffix = first[BioImportColRole_Suffix];
    if (suffix && suffix->Type != BioImportColType_Text)
        return MustBeString(BioTermText(BioTerm_Suffix, 0));
    return QString();
}
