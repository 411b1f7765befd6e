/*
 * Builds the layout catalogue of field boxes on the animal register's pedigree page and the
 * default field settings that follow from it. BioRegFieldContexts fills a function-static
 * catalogue on its first call: a Pedigree group with title, details and photo boxes, then one
 * Ancestors box per generation. BioDefaultFieldContexts maps field kinds 0 to 4 to box sets, and
 * SKindContexts gathers those five sets for the CBioReg builders. BioDefaultRegFieldsSettings
 * fills its static settings once, while BioRefreshSystemFieldsSettings rebuilds the inbuilt fields
 * into existing settings.
 */
#include "breeding/register/BioRegFieldContexts.h"

#include "breeding/register/BioReg.h"
#include "breeding/register/BioTerminology.h"

namespace
{
const int TitleBoxId = 33;
const int PhotoBoxId = 34;
const int DetailsBoxId = 60;
// The chart gives the ancestor cells of zero-based generation g the box id 50 + g.
const int FirstAncestorBoxId = 50;
const int AncestorGenerations = 6;

CCmnRegFieldContexts Contexts(std::initializer_list<int> ids)
{
    CCmnRegFieldContexts contexts;
    for (int id : ids)
        contexts.Set(id, true);
    return contexts;
}

// The defaults of kinds 0 to 4, the arguments of the animal register's builders.
struct SKindContexts
{
    CCmnRegFieldContexts c[5];

    SKindContexts()
    {
        for (int kind = 0; kind < 5; ++kind)
            c[kind] = BioDefaultFieldContexts(kind);
    }
};

void AddSystemFieldDefaults(CCmnRegFieldsSettings& settings, const SKindContexts& k)
{
    CBioReg::AddSexSireDamFieldDefaults(settings, k.c[0], k.c[1], k.c[2], k.c[3], k.c[4]);
    CBioReg::AddDateTitleSuffixFieldDefaults(settings, k.c[0], k.c[1], k.c[2], k.c[3], k.c[4]);
}
} // namespace

const CCmnRegFieldContextCatalogue& BioRegFieldContexts()
{
    static CCmnRegFieldContextCatalogue catalogue;
    // A non-empty group list means an earlier call already filled the catalogue, so later calls
    // return it unchanged.
    if (!catalogue.Groups().isEmpty())
        return catalogue;

    const int pedigree = catalogue.AddGroup({0, QStringLiteral("Pedigree")});
    BioAddFieldContext(catalogue, TitleBoxId, pedigree, 0, 0, 1, QStringLiteral("Title"),
                       QStringLiteral("PedigreeTitle"));
    BioAddFieldContext(catalogue, DetailsBoxId, pedigree, 1, 0, 1, QStringLiteral("Details"),
                       QStringLiteral("PedigreeDetails"));
    BioAddFieldContext(catalogue, PhotoBoxId, pedigree, 2, 0, 1, QStringLiteral("Photo"),
                       QStringLiteral("PedigreePic"));

    const int ancestors = catalogue.AddGroup({1, QStringLiteral("Ancestors")});
    for (int i = 0; i < AncestorGenerations; ++i) {
        // For i = 0 this gives "G1 (…)" with the generation-0 plural ancestor word.
        const QString label = QStringLiteral("G%1 (%2)").arg(i + 1).arg(BioAncestorTermText(i, 0, BioTermFlag_Plural));
        // Generations 1 to 3 down the first column, 4 to 6 down the second.
        BioAddFieldContext(catalogue, FirstAncestorBoxId + i, ancestors, i / 3, i % 3, 1, label,
                           QStringLiteral("AncestorsGen"));
    }
    return catalogue;
}

void BioAddFieldContext(CCmnRegFieldContextCatalogue& catalogue, int id, int groupIndex, int column, int row,
                        int columnSpan, const QString& label, const QString& helpKey)
{
    // The context takes row before column, so the two arguments swap places here.
    catalogue.AddContext({id, groupIndex, row, column, columnSpan, label, helpKey});
}

CCmnRegFieldContexts BioDefaultFieldContexts(int kind)
{
    switch (kind) {
    case 0:
        return Contexts({TitleBoxId});
    case 1:
        return Contexts({DetailsBoxId});
    case 4:
        // Kind 4 gives the first three ancestor generations, box ids 50, 51 and 52. Kinds 2 and 3
        // fall to the default and get no boxes.
        return Contexts({FirstAncestorBoxId, FirstAncestorBoxId + 1, FirstAncestorBoxId + 2});
    default:
        return CCmnRegFieldContexts();
    }
}

const CCmnRegFieldsSettings& BioDefaultRegFieldsSettings()
{
    static CCmnRegFieldsSettings settings;
    static bool filled = false;
    if (!filled) {
        // The flag is set before filling, so each later call returns the same settings without
        // building them again.
        filled = true;
        const SKindContexts k;
        AddSystemFieldDefaults(settings, k);
        CBioReg::SetNewUserFieldDefaults(settings, k.c[0], k.c[1], k.c[2], k.c[3], k.c[4]);
        settings.SetFieldOrder(CBioReg::DefaultFieldOrder());
    }
    return settings;
}

void BioRefreshSystemFieldsSettings(CCmnRegFieldsSettings& settings)
{
    const SKindContexts k;
    CCmnRegFieldsSettings fresh;
    AddSystemFieldDefaults(fresh, k);
    settings.MergeSystemFields(fresh);
    // The template is added only after the merge, so the merge carries the inbuilt fields alone.
    // Settings keep their own user fields and take only the fresh default item.
    CBioReg::SetNewUserFieldDefaults(fresh, k.c[0], k.c[1], k.c[2], k.c[3], k.c[4]);
    CCmnRegUserFieldList userFields = settings.UserFields();
    userFields.SetDefaultItem(fresh.UserFields().DefaultItem());
    settings.SetUserFields(userFields);
}
