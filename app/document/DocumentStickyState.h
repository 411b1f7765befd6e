#pragma once

#include <QSharedPointer>
#include <QString>

#include "breeding/pedigree/BioRegPedigreeStickyState.h"

// The view a data file was left in: the form that was selected and the animal the
// pedigree chart showed. Not kept in the data file but in the hidden preference
// settings, under keys made from the file's base name (the name without folder and
// without everything from its first dot), so files of the same base name share it.
//
// A value type: a copy gets a pedigree state of its own.
class CDocumentStickyState
{
public:
    CDocumentStickyState();
    CDocumentStickyState(const CDocumentStickyState& other);
    CDocumentStickyState& operator=(const CDocumentStickyState& other);

    bool operator==(const CDocumentStickyState& other) const;
    bool operator!=(const CDocumentStickyState& other) const { return !(*this == other); }

    // No form, no subject remembered.
    void Reset();
    // No form, the first record as subject (the program's own sample files).
    void ResetToFirst();
    // fGet: reads the state stored under the base name (the defaults where nothing is
    // stored); otherwise stores it: base + "_formselect" the form name, base +
    // "_aniped" + "_subjectrecno" the subject.
    void Exchange(bool fGet, const QString& baseName);

    QString strFormName;
    // Never null.
    QSharedPointer<CBioRegPedigreeStickyState> pedigreeState;
};
