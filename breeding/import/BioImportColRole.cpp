/*
 * Gives each import column role and type the name shown to the user, and tells which types a role
 * may take. Role names use the breeding terminology where a term exists, and translated words
 * (context "BioImportColRole") for the rest. A role or type not listed gets an empty name, and an
 * unlisted role gets an empty list of types.
 */
#include "breeding/import/BioImportColRole.h"

#include <QCoreApplication>

#include "breeding/register/BioTerminology.h"

namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("BioImportColRole", text);
}

QString Term(int term)
{
    return BioTermText(term, 0);
}
}

// Compound names join a term and a word with a blank in that fixed order; for the sire's ID this
// is the sire term, a space, then the translated "ID".
QString BioImportColRoleName(int role)
{
    const QString blank = QStringLiteral(" ");
    switch (role)
    {
    case BioImportColRole_SelfID:
        return Term(BioTerm_Animal) + blank + Tr("ID");
    case BioImportColRole_SireID:
        return Term(BioTerm_Sire) + blank + Tr("ID");
    case BioImportColRole_DamID:
        return Term(BioTerm_Dam) + blank + Tr("ID");
    case BioImportColRole_Sex:
        return Term(BioTerm_Sex);
    case BioImportColRole_DateOfBirth:
        return Term(BioTerm_DateOfBirth);
    case BioImportColRole_Name:
        return Term(BioTerm_Name);
    case BioImportColRole_SireName:
        return Term(BioTerm_Sire) + blank + Term(BioTerm_Name);
    case BioImportColRole_DamName:
        return Term(BioTerm_Dam) + blank + Term(BioTerm_Name);
    case BioImportColRole_DateOfDeath:
        return Term(BioTerm_DateOfDeath);
    case BioImportColRole_UserField:
        return Tr("User Field");
    case BioImportColRole_Ignore:
        return Tr("Ignore");
    case BioImportColRole_Title:
        return Term(BioTerm_Title);
    case BioImportColRole_Suffix:
        return Term(BioTerm_Suffix);
    default:
        return QString();
    }
}

QString BioImportColTypeName(int type)
{
    switch (type)
    {
    case BioImportColType_Text:
        return Tr("Text");
    case BioImportColType_Date:
        return Tr("Date");
    case BioImportColType_Integer:
        return Tr("Integer");
    case BioImportColType_Number:
        return Tr("Number");
    default:
        return QString();
    }
}

// ID and sex columns may be read as text or integers, dates only as dates, and names, titles and
// suffixes only as text. User fields and ignored columns accept all four types.
QList<int> BioImportColAllowedTypes(int role)
{
    switch (role)
    {
    case BioImportColRole_SelfID:
    case BioImportColRole_SireID:
    case BioImportColRole_DamID:
    case BioImportColRole_Sex:
        return {BioImportColType_Text, BioImportColType_Integer};
    case BioImportColRole_DateOfBirth:
    case BioImportColRole_DateOfDeath:
        return {BioImportColType_Date};
    case BioImportColRole_Name:
    case BioImportColRole_SireName:
    case BioImportColRole_DamName:
    case BioImportColRole_Title:
    case BioImportColRole_Suffix:
        return {BioImportColType_Text};
    case BioImportColRole_UserField:
    case BioImportColRole_Ignore:
        return {BioImportColType_Text, BioImportColType_Date, BioImportColType_Integer, BioImportColType_Number};
    default:
        return {};
    }
}
