/*
 * Keeps a register grab's field references in step with its template. LoadData flags a new
 * template. TakeTemplateChanged reports and clears that flag and empties the value table.
 * CollectFieldReferences turns the names in the markup into register field ids.
 */
#include "common/forms/CmnRegThemedFormBoxGrab.h"

#include <QSet>

#include "common/register/CmnReg.h"

void CCmnRegThemedFormBoxGrab::LoadData(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& dataEltName,
                                        const CCmnThemedFormBoxNames& names,
                                        const CCmnThemedFormAutoParams* pAutoParams)
{
    CCmnThemedFormBoxGrab::LoadData(theme, defaults, dataEltName, names, pAutoParams);
    // Both flags are set after the base load, so the next record shown sees the new template.
    fTemplateChanged = true;
    fChanged = true;
}

bool CCmnRegThemedFormBoxGrab::TakeTemplateChanged()
{
    const bool fWasChanged = fTemplateChanged;
    fTemplateChanged = false;
    fChanged = true;
    values.clear();
    return fWasChanged;
}

void CCmnRegThemedFormBoxGrab::CollectFieldReferences(const CCmnReg& reg, const QList<int>& fieldIds)
{
    CCmnMarkupFieldScan scan = CmnMarkupFieldNames(text.Markup());
    allFields.clear();
    if (scan.fAllFields)
    {
        for (const int id : fieldIds)
        {
            const QString name = reg.FieldName(id, false);
            allFields.append(name);
            scan.names.insert(name.toUpper());
        }
    }
    // A set, so a name reached both directly and through all fields yields one id.
    QSet<int> ids;
    for (const QString& name : qAsConst(scan.names))
    {
        if (name.isEmpty())
            continue;
        // With a '#' prefix the rest of the name is looked up with the second argument true; plain
        // names are looked up with false.
        const int id = name.startsWith(QLatin1Char('#')) ? reg.FieldIdByName(name.mid(1), true)
                                                         : reg.FieldIdByName(name, false);
        // An id of 0 is dropped.
        if (id != 0)
            ids.insert(id);
    }
    referencedFieldIds = ids.values();
}
