#pragma once

#include <QList>
#include <QString>

class CCmnReg;

// The data columns chosen for an export or a print of a register as a table, and
// the format its dates are written in (empty: the date-entry pattern).
class CCmnRegExportCols
{
public:
    // The fields a register offers: its primary fields, then the form field order of
    // all contexts.
    static QList<int> OfferedFieldIds(const CCmnReg& reg);
    // Every offered field used in at least one context (primary fields always count).
    static QList<int> DefaultFieldIds(const CCmnReg& reg);

    // Fills the choice from the values remembered under the prefix; ids no longer
    // offered are dropped, and when none is left the default choice is used. An empty
    // prefix gives the default choice and no stored format.
    //
    // The remembered choice serves every file, whose fields differ: a field it was
    // never made from (another file's, or one added since) is not one the user left
    // out, so it is added when the default choice has it, after the remembered
    // fields. A field counts as the same when its id and its name are.
    static void LoadChoice(CCmnRegExportCols& choice, const QString& prefix, const CCmnReg& reg);
    // Remembers the choice under the prefix, with the fields the register offered
    // it from (nothing for an empty prefix).
    static void SaveChoice(const CCmnRegExportCols& choice, const QString& prefix, const CCmnReg& reg);

    bool operator==(const CCmnRegExportCols& other) const
    {
        return fieldIds == other.fieldIds && dateFormat == other.dateFormat;
    }

    QList<int> fieldIds;
    QString dateFormat;
};
