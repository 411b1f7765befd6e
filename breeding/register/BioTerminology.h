#pragma once

#include <QString>

// The words that name the kept creatures, their young, their parents and the inbuilt
// fields. The user picks one terminology set (a kind of animal, people, "Other" or
// "Custom" with words of their own); every label, menu and message that names them
// asks for a term here, so that the whole program speaks of puppies or foals or
// children as the user keeps them. The chosen set and its words live in the global
// CBioTerminologySettings (BioTerminologySettings.h).

// The terminology sets. Stored in the application settings as the number.
enum EBioTerminology : int
{
    BioTerminology_Birds = 0,
    BioTerminology_Cats = 1,
    BioTerminology_Dogs = 2,
    BioTerminology_Horses = 3,
    BioTerminology_People = 4,
    BioTerminology_Rabbits = 5,
    BioTerminology_Other = 6,
    BioTerminology_Custom = 7,
    BioTerminology_Rats = 8,
    BioTerminology_Goats = 9,
    BioTerminology_Sheep = 10,
    BioTerminology_Cattle = 11,
    BioTerminology_Pigs = 12,
};
constexpr int BioTerminologyCount = 13;

// The terms every set names.
enum EBioTerm : int
{
    BioTerm_Animal = 0,
    BioTerm_Offspring = 1,
    BioTerm_Sex = 2,
    BioTerm_DateOfBirth = 3,
    BioTerm_DateOfDeath = 4,
    BioTerm_Male = 5,
    BioTerm_Female = 6,
    BioTerm_Parent = 7,
    BioTerm_Grand = 8,
    BioTerm_Sire = 9,
    BioTerm_Dam = 10,
    BioTerm_Litter = 11,
    BioTerm_Family = 12,
    BioTerm_Inbreeding = 13,
    BioTerm_Name = 14,
    BioTerm_Title = 15,
    BioTerm_Suffix = 16,
    BioTerm_Unknown = 17,
};
constexpr int BioTermCount = 18;

// The flags of BioTermText; other bits are ignored.
enum EBioTermFlag : int
{
    BioTermFlag_Plural = 0x01,
    BioTermFlag_Initial = 0x02,     // the first letter only; for Male, Female, Sire and Dam
    BioTermFlag_ParentWords = 0x04, // BioSexText: Sire and Dam instead of Male and Female
    BioTermFlag_Generic = 0x10,     // the generic word, whatever the set
    BioTermFlag_Upper = 0x20,
    BioTermFlag_Lower = 0x40,       // upper case wins when both are given
};

// An animal's sex.
enum EBioSex : int
{
    BioSex_NotSet = 0,
    BioSex_Male = 1,
    BioSex_Female = 2,
};

// Which animals a record list shows by sex.
enum EBioSexFilter : int
{
    BioSexFilter_All = 0,
    BioSexFilter_Males = 1,
    BioSexFilter_Females = 2,
    BioSexFilter_NotSet = 3,
};

// A term's word in the terminology in force. An empty word comes back as "!", so
// that a missing custom word shows up instead of leaving a hole in a label.
QString BioTermText(int term, int flags);
// The generic word of a term: the plural only for terms that have one of their own
// (Offspring and Unknown read the same in both forms, the rest have none), the long
// form ("Coefficient of Inbreeding", "Name Suffix", "Unknown Sex") when asked for and
// the term has one. Empty for an id outside the terms.
QString BioDefaultTermText(int term, bool fPlural, bool fLongForm);
// The name of an ancestor position: generation 0 the parents, 1 the grandparents
// (Grandsire), 2 and up a run of initials (GG-Dam, GGG-Parents); side 1 the sire
// line, 2 the dam line, any other value both (the Parent term).
QString BioAncestorTermText(int generation, int side, int flags);
// "Birds" ... "Pigs"; "??" for an id outside the sets.
QString BioSpeciesName(int terminology);
// The text of an EBioSex: the male and female words (or with BioTermFlag_ParentWords the
// sire and dam words), the Unknown term for a sex not set ("?" as an initial); "??"
// outside the values.
QString BioSexText(int sex, int flags);
// The text of an EBioSexFilter: style 1 words a filter box ("Show All", "Show Males
// Only"), any other style a list ("Any Sex", "Males"); "??" outside the values.
QString BioSexFilterText(int filter, int style);
