#pragma once

#include <QString>

#include "breeding/register/BioTerminology.h"

class CCmnSettingsExchanger;

// The chosen terminology set and the words in use. One global object, created at
// start-up and read through BioTerminologySettings(); dialogs that edit the
// terminology work on a copy and hand it back with MakeCurrent.
//
// The words of a built-in set are never stored: loading only sets the reload flag,
// and the words are rebuilt from the set the first time they are read. That way they
// are built after start-up has marked which term forms are in use.
class CBioTerminologySettings
{
public:
    // An initialised object (see Init).
    CBioTerminologySettings();

    // Set "Other", reload flag set, all current words empty, the default words the
    // generic ones.
    void Init();

    // The settings group of the application settings that holds the terminology.
    static QString SettingsGroup();

    // Creates the global object (initialised) unless there is one.
    static void CreateGlobal();
    // Deletes the global object; nothing happens when there is none.
    static void DestroyGlobal();
    // Loads (or saves, as the exchanger says) the global object, with a freshly
    // initialised object as the defaults. The exchanger points into SettingsGroup().
    static void LoadGlobal(CCmnSettingsExchanger& exchanger);

    // Copies this object (set, reload flag, all words) into the global object.
    void MakeCurrent() const;
    // Same set and, for the custom set, the same current words (case-sensitive). The
    // words of built-in sets are not compared: they follow from the set.
    bool IsSame(const CBioTerminologySettings& other) const;

    // A current word (or a default word) as stored: no case change, no "!" for an
    // empty word. Reading a current word first rebuilds the words when the reload
    // flag is set. Empty for a term id outside the terms.
    QString Term(int term, bool fPlural, bool fFromDefaults = false);
    // Stores a current word; with fOnlyIfUsed nothing happens for a form this program
    // does not use. Term ids outside the terms are ignored.
    void SetTerm(int term, bool fPlural, const QString& text, bool fOnlyIfUsed = false);
    void SetDefaultTerm(int term, bool fPlural, const QString& text);

    // Keys relative to the exchanger: "which" the set; with the custom set also
    // "which_<term>_0" and "which_<term>_1", the singular and plural words of each
    // term. Loading a built-in set only marks the words for rebuilding.
    void Exchange(CCmnSettingsExchanger& exchanger, const CBioTerminologySettings& defaults);

    int Set() const { return m_set; }
    void SetSet(int set) { m_set = set; }
    bool NeedsReload() const { return m_fReload; }
    void SetNeedsReload(bool fReload) { m_fReload = fReload; }

private:
    friend void BioSpeciesTerms(CBioTerminologySettings& settings, int set);

    struct SWords
    {
        QString singular;
        QString plural;

        const QString& Form(bool fPlural) const { return fPlural ? plural : singular; }
        QString& Form(bool fPlural) { return fPlural ? plural : singular; }
        bool operator==(const SWords& other) const
        {
            return singular == other.singular && plural == other.plural;
        }
    };

    int m_set = BioTerminology_Other;
    bool m_fReload = true;
    SWords m_current[BioTermCount];
    SWords m_defaults[BioTermCount];
};

// The global object. Created on first use when start-up has not created it yet, so
// that a word asked for early reads the generic words rather than failing.
CBioTerminologySettings* BioTerminologySettings();

// Rebuilds the current words of settings for the set: clears the reload flag and
// stores the set; for the custom set the words stay as they are; otherwise the
// generic words overlaid with the set's own words on the forms this program uses.
void BioSpeciesTerms(CBioTerminologySettings& settings, int set);

// Which term forms this program uses: the singular and plural of Animal, Offspring,
// Male, Female, Parent, Sire, Dam and Unknown, the singular of Sex, Date of Birth,
// Date of Death and Grand; start-up adds the singular of Name, Title and Suffix. A
// set's own words apply only to used forms, and the terminology page shows only them.
bool BioTermFlag(int term, bool fPlural);
void BioSetTermFlag(int term, bool fUsed, bool fPlural);
