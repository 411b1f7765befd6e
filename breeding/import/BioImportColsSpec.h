#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include "breeding/import/BioImportColRole.h"

// What the user decided about the input columns of a delimited text import: one
// entry per field of an input line (its role, how its cells are read, and for a user
// field the name of the field to create), and the options of the import. A plain
// value: copying copies everything.
//
// Its one-line text form is kept per imported file and may be given in an import
// options file, so it is read from outside: reading never fails on malformed content
// (bad entries become ignored columns or are skipped) and never makes more than 255
// columns.
class CBioImportColsSpec
{
public:
    struct CColumn
    {
        int Role = BioImportColRole_Ignore;
        int Type = BioImportColType_Text;
        // The name of the user field a user-field column fills; the column panel
        // writes "N/A" here for every other role.
        QString Label;

        bool operator==(const CColumn& other) const
        {
            return Role == other.Role && Type == other.Type && Label == other.Label;
        }
        bool operator!=(const CColumn& other) const { return !(*this == other); }
    };

    // The defaults (SetDefaults).
    CBioImportColsSpec();

    // No columns, the three switches off, no null ID, the sex words of the
    // terminology in force and the locale's date-entry pattern.
    void SetDefaults();

    // "0;1:role,type,label;2:...;cs:0;addidfield:0;addlinenumberfield:0;nullid:...;
    // male:...;female:...;dateformat:...". Labels lose their commas; every value
    // loses its ':' and ';'.
    QString ToText() const;
    // Resets to the defaults, then reads a text form. False, with the defaults kept,
    // when the text does not begin with the entry "0".
    bool FromText(const QString& text);

    // Resets to the defaults and proposes columns from the header fields of a file
    // (empty without a header line) and a sample of its data rows, split into fields;
    // date cells are expected in the given pattern, which becomes the date format.
    void Deduce(const QStringList& headers, const QList<QStringList>& rows, const QString& dateFormat);

    // Empty when the columns can be imported, else the first problem
    // (BioImportValidateColumns), or a null ID that whole-number IDs cannot have.
    QString Validate() const;

    // Whether the IDs are whole numbers: the first own-ID column has the Integer type.
    bool IntegerIds() const;
    // The null ID as a whole-number ID, read as typed in the program's one number
    // form whatever the system's language, so that a layout means the same on every
    // computer ("1,000" is 1000, "1.000" is none); empty is 0. False for a text that
    // is no whole number of 64 bits ("1000.0", "abc").
    bool IntegerNullId(qint64* id) const;

    // The sex words as the import compares them: upper case, split at ",", empty
    // words dropped (so that a cleared box does not make blank sex cells match).
    QStringList MaleWordList() const;
    QStringList FemaleWordList() const;
    static QStringList SexWordList(const QString& words);

    bool operator==(const CBioImportColsSpec& other) const;
    bool operator!=(const CBioImportColsSpec& other) const { return !(*this == other); }

    QList<CColumn> Columns;
    bool CaseSensitiveIDs = false;
    bool AddIDField = false;
    bool AddLineNumberField = false;
    QString NullID;
    QString MaleWords;
    QString FemaleWords;
    QString DateFormat;

    // The highest column number the text form may give.
    static constexpr int kMaxColumnNumber = 255;
};
