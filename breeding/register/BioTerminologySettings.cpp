/*
 * Keeps the words the program uses for each term id: the chosen word set (one of the species sets,
 * Other or Custom) plus a current and a default singular and plural word per term. All reads go
 * through the global object, which is created on first use. After the reload flag is set, the
 * first Term call rebuilds the current words by copying the defaults and then laying the set's own
 * words from s_setWords over them. That overlay only touches forms marked in the used-forms table,
 * so BioSetTermFlag calls must come before that first rebuild. Only the custom set's words go to
 * the settings; a built-in set is stored as its id alone.
 */
#include "breeding/register/BioTerminologySettings.h"

#include "common/text/CmnSettingsExchanger.h"
#include "common/text/CmnString.h"

namespace
{
// Made by CreateGlobal or by the first BioTerminologySettings() call and freed by DestroyGlobal,
// which resets it to null so a later call builds a fresh one.
CBioTerminologySettings* s_global = nullptr;

// The term forms this program uses, [term][plural]. Set up on first use.
struct SUsedForms
{
    // Indexed [term][0 singular, 1 plural]. Every form starts unused until the constructor or
    // BioSetTermFlag marks it.
    bool used[BioTermCount][2] = {};

    SUsedForms()
    {
        for (int term : {BioTerm_Animal, BioTerm_Offspring, BioTerm_Male, BioTerm_Female, BioTerm_Parent,
                         BioTerm_Sire, BioTerm_Dam, BioTerm_Unknown})
        {
            used[term][0] = true;
            used[term][1] = true;
        }
        // These four terms get only their singular marked. Their plural stays false, so
        // BioSpeciesTerms would skip a set word for that plural.
        for (int term : {BioTerm_Sex, BioTerm_DateOfBirth, BioTerm_DateOfDeath, BioTerm_Grand})
            used[term][0] = true;
    }
};

SUsedForms& UsedForms()
{
    // A function-local static, built on the first call. Flags set through BioSetTermFlag before
    // any read therefore find the constructor's defaults already in place.
    static SUsedForms forms;
    return forms;
}

bool IsTerm(int term)
{
    // Guards every array index in this file: a negative id, or one of BioTermCount or more, is
    // rejected before any table is read.
    return term >= 0 && term < BioTermCount;
}

// The sets' own words, in the order each set applies them: Animal singular and
// plural, Offspring singular and plural, then the set's other terms.
struct SSetWord
{
    int set;
    int term;
    bool fPlural;
    const char* word;
};

// BioSpeciesTerms scans this table and takes every row whose set matches. A set with no rows, such
// as BioTerminology_Other, keeps just the default words.
const SSetWord s_setWords[] = {
    {BioTerminology_Birds, BioTerm_Animal, false, "Bird"},
    {BioTerminology_Birds, BioTerm_Animal, true, "Birds"},
    {BioTerminology_Birds, BioTerm_Offspring, false, "Chick"},
    {BioTerminology_Birds, BioTerm_Offspring, true, "Chicks"},
    {BioTerminology_Birds, BioTerm_DateOfBirth, false, "Hatch Date"},
    {BioTerminology_Birds, BioTerm_Litter, false, "Clutch"},
    {BioTerminology_Birds, BioTerm_Litter, true, "Clutches"},
    {BioTerminology_Cats, BioTerm_Animal, false, "Cat"},
    {BioTerminology_Cats, BioTerm_Animal, true, "Cats"},
    {BioTerminology_Cats, BioTerm_Offspring, false, "Kitten"},
    {BioTerminology_Cats, BioTerm_Offspring, true, "Kittens"},
    {BioTerminology_Dogs, BioTerm_Animal, false, "Dog"},
    {BioTerminology_Dogs, BioTerm_Animal, true, "Dogs"},
    {BioTerminology_Dogs, BioTerm_Offspring, false, "Puppy"},
    {BioTerminology_Dogs, BioTerm_Offspring, true, "Puppies"},
    {BioTerminology_Horses, BioTerm_Animal, false, "Horse"},
    {BioTerminology_Horses, BioTerm_Animal, true, "Horses"},
    {BioTerminology_Horses, BioTerm_Offspring, false, "Foal"},
    {BioTerminology_Horses, BioTerm_Offspring, true, "Foals"},
    {BioTerminology_People, BioTerm_Animal, false, "Person"},
    {BioTerminology_People, BioTerm_Animal, true, "People"},
    {BioTerminology_People, BioTerm_Offspring, false, "Child"},
    {BioTerminology_People, BioTerm_Offspring, true, "Children"},
    {BioTerminology_People, BioTerm_Sire, false, "Father"},
    {BioTerminology_People, BioTerm_Sire, true, "Fathers"},
    {BioTerminology_People, BioTerm_Dam, false, "Mother"},
    {BioTerminology_People, BioTerm_Dam, true, "Mothers"},
    {BioTerminology_People, BioTerm_Family, false, "Partner"},
    {BioTerminology_People, BioTerm_Family, true, "Partners"},
    {BioTerminology_Rabbits, BioTerm_Animal, false, "Rabbit"},
    {BioTerminology_Rabbits, BioTerm_Animal, true, "Rabbits"},
    {BioTerminology_Rabbits, BioTerm_Offspring, false, "Kit"},
    {BioTerminology_Rabbits, BioTerm_Offspring, true, "Kits"},
    {BioTerminology_Rats, BioTerm_Animal, false, "Rat"},
    {BioTerminology_Rats, BioTerm_Animal, true, "Rats"},
    {BioTerminology_Rats, BioTerm_Offspring, false, "Kitten"},
    {BioTerminology_Rats, BioTerm_Offspring, true, "Kittens"},
    {BioTerminology_Goats, BioTerm_Animal, false, "Goat"},
    {BioTerminology_Goats, BioTerm_Animal, true, "Goats"},
    {BioTerminology_Goats, BioTerm_Offspring, false, "Kid"},
    {BioTerminology_Goats, BioTerm_Offspring, true, "Kids"},
    {BioTerminology_Sheep, BioTerm_Animal, false, "Sheep"},
    {BioTerminology_Sheep, BioTerm_Animal, true, "Sheep"},
    {BioTerminology_Sheep, BioTerm_Offspring, false, "Lamb"},
    {BioTerminology_Sheep, BioTerm_Offspring, true, "Lambs"},
    {BioTerminology_Cattle, BioTerm_Animal, false, "Cow"},
    {BioTerminology_Cattle, BioTerm_Animal, true, "Cows"},
    {BioTerminology_Cattle, BioTerm_Offspring, false, "Calf"},
    {BioTerminology_Cattle, BioTerm_Offspring, true, "Calves"},
    {BioTerminology_Pigs, BioTerm_Animal, false, "Pig"},
    {BioTerminology_Pigs, BioTerm_Animal, true, "Pigs"},
    {BioTerminology_Pigs, BioTerm_Offspring, false, "Piglet"},
    {BioTerminology_Pigs, BioTerm_Offspring, true, "Piglets"},
};

// Terms whose generic table holds a plural word; the others keep an empty plural, so
// that asking for it shows "!" rather than a singular passed off as a plural.
bool HasGenericPlural(int term)
{
    switch (term)
    {
    case BioTerm_Animal:
    case BioTerm_Offspring:
    case BioTerm_Male:
    case BioTerm_Female:
    case BioTerm_Parent:
    case BioTerm_Sire:
    case BioTerm_Dam:
    case BioTerm_Litter:
    case BioTerm_Family:
    case BioTerm_Unknown:
        return true;
    default:
        return false;
    }
}

QString WordKey(int term, bool fPlural)
{
    // Builds the settings key of a custom word: term 3 singular gives "which_3_0" and term 3
    // plural gives "which_3_1".
    return QStringLiteral("which_%1_%2").arg(CmnIntToString(term), fPlural ? QStringLiteral("1") : QStringLiteral("0"));
}
}

// ---- Used forms ---------------------------------------------------------------

bool BioTermFlag(int term, bool fPlural)
{
    // An out-of-range term id reads as unused instead of indexing the table.
    return IsTerm(term) && UsedForms().used[term][fPlural ? 1 : 0];
}

void BioSetTermFlag(int term, bool fUsed, bool fPlural)
{
    // Out-of-range ids are ignored. A flag changed after the words were rebuilt has no effect
    // until the next rebuild.
    if (IsTerm(term))
        UsedForms().used[term][fPlural ? 1 : 0] = fUsed;
}

// ---- The object ---------------------------------------------------------------

CBioTerminologySettings::CBioTerminologySettings()
{
    Init();
}

void CBioTerminologySettings::Init()
{
    // Other is the set whose words are just the defaults. The reload flag makes the first Term
    // call build them.
    m_set = BioTerminology_Other;
    m_fReload = true;
    for (int term = 0; term < BioTermCount; ++term)
    {
        // The current words are cleared here. BioSpeciesTerms fills them, or, for the custom set,
        // Exchange or SetTerm.
        m_current[term] = SWords();
        m_defaults[term].singular = BioDefaultTermText(term, false, false);
        // A term without a generic plural keeps an empty default plural, and a rebuild copies that
        // empty plural into the current words.
        m_defaults[term].plural = HasGenericPlural(term) ? BioDefaultTermText(term, true, false) : QString();
    }
}

QString CBioTerminologySettings::SettingsGroup()
{
    return QStringLiteral("bioterminologysettings");
}

void CBioTerminologySettings::CreateGlobal()
{
    // Repeated calls keep the existing object, so pointers already handed out stay valid.
    if (!s_global)
        s_global = new CBioTerminologySettings();
}

void CBioTerminologySettings::DestroyGlobal()
{
    // Deleting a null pointer does nothing in C++, so this also works when no object exists.
    delete s_global;
    s_global = nullptr;
}

void CBioTerminologySettings::LoadGlobal(CCmnSettingsExchanger& exchanger)
{
    // Passed to Exchange as the defaults. Its set is Other and its current words are empty.
    const CBioTerminologySettings defaults;
    BioTerminologySettings()->Exchange(exchanger, defaults);
}

void CBioTerminologySettings::MakeCurrent() const
{
    CBioTerminologySettings* global = BioTerminologySettings();
    // Assigning the global to itself is skipped. The copy includes the reload flag, so copying an
    // object that was never rebuilt makes the global rebuild on its next read.
    if (global != this)
        *global = *this;
}

bool CBioTerminologySettings::IsSame(const CBioTerminologySettings& other) const
{
    if (m_set != other.m_set)
        return false;
    // For a built-in set the words follow from the set id, so equal ids are enough even when one
    // side has not rebuilt its words yet.
    if (m_set != BioTerminology_Custom)
        return true;
    for (int term = 0; term < BioTermCount; ++term)
    {
        if (!(m_current[term] == other.m_current[term]))
            return false;
    }
    return true;
}

QString CBioTerminologySettings::Term(int term, bool fPlural, bool fFromDefaults)
{
    if (!IsTerm(term))
        return QString();
    // Defaults are read without a rebuild because Init fills them directly.
    if (fFromDefaults)
        return m_defaults[term].Form(fPlural);
    // Lazy rebuild: BioSpeciesTerms clears m_fReload, so only the first read after a load or
    // SetNeedsReload(true) pays for it. For the custom set it only clears the flag and keeps the
    // loaded words.
    if (m_fReload)
        BioSpeciesTerms(*this, m_set);
    return m_current[term].Form(fPlural);
}

void CBioTerminologySettings::SetTerm(int term, bool fPlural, const QString& text, bool fOnlyIfUsed)
{
    // BioSpeciesTerms passes fOnlyIfUsed as true, which is how set words for unused forms are
    // dropped. Callers passing false can store any form.
    if (!IsTerm(term) || (fOnlyIfUsed && !BioTermFlag(term, fPlural)))
        return;
    m_current[term].Form(fPlural) = text;
}

void CBioTerminologySettings::SetDefaultTerm(int term, bool fPlural, const QString& text)
{
    if (IsTerm(term))
        m_defaults[term].Form(fPlural) = text;
}

void CBioTerminologySettings::Exchange(CCmnSettingsExchanger& exchanger, const CBioTerminologySettings& defaults)
{
    // The set id is exchanged first. The word keys are exchanged only for the custom set, so
    // saving a built-in set writes no word keys.
    exchanger.ExchangeInt(QStringLiteral("which"), m_set, defaults.m_set);
    if (m_set != BioTerminology_Custom)
    {
        if (!exchanger.fSave)
            m_fReload = true;
        return;
    }
    for (int term = 0; term < BioTermCount; ++term)
    {
        // Each custom word falls back to the defaults object's current word. For the fresh object
        // that LoadGlobal passes, that word is empty.
        exchanger.ExchangeString(WordKey(term, false), m_current[term].singular, defaults.m_current[term].singular);
        exchanger.ExchangeString(WordKey(term, true), m_current[term].plural, defaults.m_current[term].plural);
    }
}

// ---- Free functions -------------------------------------------------------------

CBioTerminologySettings* BioTerminologySettings()
{
    // The global is created here if needed, so the result is never null.
    CBioTerminologySettings::CreateGlobal();
    return s_global;
}

void BioSpeciesTerms(CBioTerminologySettings& settings, int set)
{
    // The flag is cleared before the custom early return. A custom set therefore also counts as
    // rebuilt, and its loaded words are never overwritten.
    settings.m_fReload = false;
    settings.m_set = set;
    if (set == BioTerminology_Custom)
        return;

    // Starting from the defaults drops the words of any earlier set. For example, switching from
    // Dogs to Other drops "Puppy" and leaves the default offspring word.
    for (int term = 0; term < BioTermCount; ++term)
        settings.m_current[term] = settings.m_defaults[term];

    for (const SSetWord& word : s_setWords)
    {
        // Forms that are not flagged are skipped. The built-in flags do not include Litter, so the
        // Birds rows for Litter are ignored unless start-up flags that term.
        if (word.set == set)
            settings.SetTerm(word.term, word.fPlural, QString::fromLatin1(word.word), true);
    }
}
