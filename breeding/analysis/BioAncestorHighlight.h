#pragma once

#include <QPair>
#include <QString>
#include <QVector>
#include <QtGlobal>

// Which ancestors of a pedigree get a colour of their own. Stored as a number in the
// data file: any int is a value of the type, so that an unknown one read from a file
// is answered ("??"), not undefined.
enum EBioAncestorHighlight : int
{
    BioAncestorHighlight_None = 0,
    BioAncestorHighlight_Repeat = 1, // ancestors that occur more than once
    BioAncestorHighlight_Common = 2, // ancestors on both the sire's and the dam's side
};

// "None", "Repeat", "Common" when the leading text contains ':' (as in "Highlight:
// Repeat"), else "No Highlight", "Highlight Repeat Ancestors", "Highlight Common
// Ancestors"; "??" for any other value.
QString BioAncestorHighlightText(EBioAncestorHighlight mode, const QString& leadingText);

// The palette entry for the counter, which then counts on: 32 colours, strong ones
// first and paler ones after, then "#ffffff" for every later ancestor.
QString BioNextAncestorHighlightColour(int& counter);

// Where one ancestor occurs in the pedigrees of two animals: per generation (the two
// animals are generation 1), how many paths reach it on the first and on the second
// animal's side.
class CBioPedigreeAnalysisOccurrences
{
public:
    // One more occurrence at the generation (from 1) on one side.
    void Add(int generation, bool secondSide) { AddPaths(generation, secondSide, 1); }
    // count more occurrences; a count that would pass the largest 64-bit value stays
    // there.
    void AddPaths(int generation, bool secondSide, qint64 count);

    // Lowest and highest generation with an occurrence; 0 while there is none.
    qint32 m_nLowestGeneration = 0;
    qint32 m_nHighestGeneration = 0;
    // Indexed by generation: {first side, second side}. Grows to 8 generations
    // beyond the one being counted.
    QVector<QPair<qint64, qint64>> m_counts;
};

// The occurrences of one ancestor summed up; each array holds the second side, the
// first side and both sides together, in this order.
class CBioPedigreeAnalysisOccurrenceSummary
{
public:
    enum
    {
        SecondSide = 0,
        FirstSide = 1,
        BothSides = 2
    };

    explicit CBioPedigreeAnalysisOccurrenceSummary(const CBioPedigreeAnalysisOccurrences& occurrences);

    // 0 when there is none.
    qint32 m_nLowestGeneration[3] = {0, 0, 0};
    qint32 m_nHighestGeneration[3] = {0, 0, 0};
    qint64 m_nOccurrences[3] = {0, 0, 0};
    // The sum over the generations g of occurrences x 0.5^g: the expected share of
    // the genes that comes from this ancestor along its paths.
    double m_weight[3] = {0.0, 0.0, 0.0};
};
