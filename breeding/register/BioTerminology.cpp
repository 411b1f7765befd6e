/*
 * Supplies the words the program uses for animals, their parents and the inbuilt fields.
 * BioTermText asks the global terminology settings for a term's word and then applies the case,
 * initial and empty-word rules. The ancestor, sex and filter texts are all built from BioTermText,
 * while BioDefaultTermText and BioSpeciesName read the fixed tables here. FirstCharacter keeps an
 * initial to one visible character, even for accented letters or those beyond the basic plane.
 */
#include "breeding/register/BioTerminology.h"

#include <QTextBoundaryFinder>

#include "breeding/register/BioTerminologySettings.h"

namespace
{
struct SGenericTerm
{
    const char* singular;
    const char* plural; // null: the term has no plural word
    const char* longForm; // null: the singular is the long form
};

// Indexed by EBioTerm, so the rows must stay in the enum's order and number exactly BioTermCount.
const SGenericTerm s_genericTerms[BioTermCount] = {
    {"Animal", "Animals", nullptr},
    {"Offspring", "Offspring", nullptr},
    {"Sex", nullptr, nullptr},
    {"Date of Birth", nullptr, nullptr},
    {"Date of Death", nullptr, nullptr},
    {"Male", "Males", nullptr},
    {"Female", "Females", nullptr},
    {"Parent", "Parents", nullptr},
    {"Grand", nullptr, nullptr},
    {"Sire", "Sires", nullptr},
    {"Dam", "Dams", nullptr},
    {"Litter", "Litters", nullptr},
    {"Family", "Families", nullptr},
    {"Inbreeding", nullptr, "Coefficient of Inbreeding"},
    {"Name", nullptr, nullptr},
    {"Title", nullptr, nullptr},
    {"Suffix", nullptr, "Name Suffix"},
    {"Unknown", "Unknown", "Unknown Sex"},
};

// Indexed by EBioTerminology in its numeric order, which is not alphabetical: Other and Custom
// come before Rats.
const char* const s_speciesNames[BioTerminologyCount] = {
    "Birds", "Cats", "Dogs", "Horses", "People", "Rabbits", "Other",
    "Custom", "Rats", "Goats", "Sheep", "Cattle", "Pigs",
};

bool IsTerm(int term)
{
    return term >= 0 && term < BioTermCount;
}

// The first character as the user sees it: a letter with its combining accents,
// both codes of a character beyond the basic plane. Codes below the combining marks
// always stand alone, which spares the lists' sex column the search.
QString FirstCharacter(const QString& text)
{
    int end = 1;
    if (text.size() >= 2 && (text.at(0).unicode() >= 0x300 || text.at(1).unicode() >= 0x300))
    {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
        // toNextBoundary gives the end of the first grapheme, or -1 when there is none; qMax keeps
        // at least one code unit.
        end = qMax(1, finder.toNextBoundary());
    }
    return text.left(end);
}

bool HasInitialForm(int term)
{
    return term == BioTerm_Male || term == BioTerm_Female || term == BioTerm_Sire || term == BioTerm_Dam;
}
}

QString BioDefaultTermText(int term, bool fPlural, bool fLongForm)
{
    if (!IsTerm(term))
        return QString();
    const SGenericTerm& generic = s_genericTerms[term];
    // A plural request wins over the long form, and a term with no plural falls back to its
    // singular: Sex in the plural gives Sex.
    if (fPlural)
        return generic.plural ? QString::fromLatin1(generic.plural) : QString::fromLatin1(generic.singular);
    if (fLongForm && generic.longForm)
        return QString::fromLatin1(generic.longForm);
    return QString::fromLatin1(generic.singular);
}

QString BioTermText(int term, int flags)
{
    CBioTerminologySettings* settings = BioTerminologySettings();
    const bool fPlural = flags & BioTermFlag_Plural;
    // The generic flag is passed on to the settings, which choose between the set's word and the
    // generic one.
    QString text = settings->Term(term, fPlural, flags & BioTermFlag_Generic);

    if (flags & BioTermFlag_Upper)
        text = text.toUpper();
    else if (flags & BioTermFlag_Lower)
        text = text.toLower();

    // Checked after the case change, so an empty word reads "!" whatever the case flags, and its
    // initial is "!" too.
    if (text.isEmpty())
        text = QStringLiteral("!");

    // Example: Male with Initial and Upper becomes MALE, then M. Terms other than these four keep
    // their whole word.
    if ((flags & BioTermFlag_Initial) && HasInitialForm(term))
    {
        text = FirstCharacter(text);
    }
    return text;
}

QString BioAncestorTermText(int generation, int side, int flags)
{
    const int parentTerm = side == 1 ? BioTerm_Sire : side == 2 ? BioTerm_Dam : BioTerm_Parent;
    const QString parent = BioTermText(parentTerm, flags);
    if (generation <= 0)
        return parent;

    // The plural flag is dropped so that only the parent word can be plural.
    const QString grand = BioTermText(BioTerm_Grand, flags & ~BioTermFlag_Plural);
    if (generation == 1)
        return grand + parent.toLower();
    // Never empty: an empty word reads "!".
    return FirstCharacter(grand).repeated(generation) + QLatin1Char('-') + parent;
}

QString BioSpeciesName(int terminology)
{
    if (terminology < 0 || terminology >= BioTerminologyCount)
        return QStringLiteral("??");
    return QString::fromLatin1(s_speciesNames[terminology]);
}

QString BioSexText(int sex, int flags)
{
    const bool fParentWords = flags & BioTermFlag_ParentWords;
    switch (sex)
    {
    case BioSex_Male:
        return BioTermText(fParentWords ? BioTerm_Sire : BioTerm_Male, flags);
    case BioSex_Female:
        return BioTermText(fParentWords ? BioTerm_Dam : BioTerm_Female, flags);
    case BioSex_NotSet:
        // A sex not set has a fixed "?" initial; HasInitialForm would leave the whole Unknown
        // word.
        if (flags & BioTermFlag_Initial)
            return QStringLiteral("?");
        return BioTermText(BioTerm_Unknown, flags);
    default:
        return QStringLiteral("??");
    }
}

QString BioSexFilterText(int filter, int style)
{
    const bool fFilterBox = style == 1;
    switch (filter)
    {
    case BioSexFilter_All:
        // Example: style 1 with the generic words gives Show All; any other style gives Any Sex.
        return fFilterBox ? QStringLiteral("Show All") : QStringLiteral("Any %1").arg(BioTermText(BioTerm_Sex, 0));
    case BioSexFilter_Males:
    {
        const QString males = BioTermText(BioTerm_Male, BioTermFlag_Plural);
        return fFilterBox ? QStringLiteral("Show %1 Only").arg(males) : males;
    }
    case BioSexFilter_Females:
    {
        const QString females = BioTermText(BioTerm_Female, BioTermFlag_Plural);
        return fFilterBox ? QStringLiteral("Show %1 Only").arg(females) : females;
    }
    case BioSexFilter_NotSet:
    {
        const QString sex = BioTermText(BioTerm_Sex, 0);
        return fFilterBox ? QStringLiteral("Show Unknown %1 Only").arg(sex) : QStringLiteral("Unknown %1").arg(sex);
    }
    default:
        return QStringLiteral("??");
    }
}
