#pragma once

#include <QString>
#include <QStringList>

class QIODevice;
class CBioImportColsSpec;
class CBioReg;
class CCmnCSVFormat;
class CCmnRegFieldContexts;
class CCmnTextEncoding;

// What a long import reports and how it hears the user's Cancel. The engine calls it
// only every few thousand lines; an implementation lets pending events run.
class CBioImportProgress
{
public:
    virtual ~CBioImportProgress() = default;
    // A new phase with its label.
    virtual void NextPhase(const QString& text) = 0;
    virtual void SetPhaseMaximum(qint64 maximum) = 0;
    // False when the user asked to cancel.
    virtual bool SetPhaseValue(qint64 value) = 0;
};

// Imports a delimited text file into the animal register of a new document: the
// register's records are replaced by one animal per data line, plus an animal for
// every parent that the file names by ID but does not list (each named in messages,
// with the first line that gives its ID and the name it got); user-field columns
// become user fields (at most maxUserFields, the excess columns discarded with a
// message that ends with limitNote). Sires and dams are linked by ID through the
// register's own check, so that no animal becomes its own ancestor.
//
// Lines that cannot be taken as they stand (no ID, a repeated ID, an ID that is not
// a number in a file of numeric IDs, a link that would make a loop) are left out with
// a message in messages that names the line; the import goes on.
//
// The lines are converted on several cores while the file is read, and the
// register's list of all animals is filled; its lists by sex and its drop-down lists
// are made when first asked for (CBioReg::DeferListsUntilAsked), as after a file open.
//
// Returns an empty text on success, otherwise the text to show: the column
// layout's problem, the reader's error (nothing is imported from a file that
// turns out not to be delimited text), or "Cancelled". After an error or a cancel the
// register's records are gone and the caller discards the document; before the
// register is touched (a bad column specification, a file that cannot be opened) it is left
// as it was.
QString BioImportDelimitedText(CBioReg& reg, CBioImportProgress* progress, QStringList& messages,
                               const CCmnRegFieldContexts& userFieldContexts, const CCmnTextEncoding& encoding,
                               const CCmnCSVFormat& format, const CBioImportColsSpec& layout, QIODevice* device,
                               int maxUserFields, const QString& limitNote);
