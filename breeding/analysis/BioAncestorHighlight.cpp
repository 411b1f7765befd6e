/*
 * Turns ancestor highlight modes into menu text, hands out highlight colours from a fixed palette,
 * and tallies and summarises where one ancestor occurs in two animals' pedigrees. Occurrence
 * counts are filled through AddPaths, one slot per generation and side. The summary then folds
 * them into lowest and highest generation, total count and a halving weight per group.
 */
#include "breeding/analysis/BioAncestorHighlight.h"

#include <limits>

#include "breeding/analysis/CmnPowersOfTwo.h"

QString BioAncestorHighlightText(EBioAncestorHighlight mode, const QString& leadingText)
{
    // A ':' in the leading text selects the one-word labels.
    const bool isShort = leadingText.contains(QLatin1Char(':'));
    switch (mode)
    {
    case BioAncestorHighlight_None:
        return isShort ? QStringLiteral("None") : QStringLiteral("No Highlight");
    case BioAncestorHighlight_Repeat:
        return isShort ? QStringLiteral("Repeat") : QStringLiteral("Highlight Repeat Ancestors");
    case BioAncestorHighlight_Common:
        return isShort ? QStringLiteral("Common") : QStringLiteral("Highlight Common Ancestors");
    }
    // Any int outside the three enumerators falls through to this.
    return QStringLiteral("??");
}

QString BioNextAncestorHighlightColour(int& counter)
{
    // Eight hues, then the same hues paler and paler.
    static const char* const palette[32] = {
        "#FF7575", "#4985D6", "#6CA870", "#FF86E3", "#5FFEF7", "#A827FE", "#4BFE78", "#CDD11B",
        "#FFBBBB", "#8EB4E6", "#A6CAA9", "#FFACEC", "#B5FFFC", "#D698FE", "#A3FEBA", "#EEF093",
        "#FFDFDF", "#BAD0EF", "#DBEADC", "#FFDFF8", "#E1FFFE", "#E8C6FF", "#E3FBE9", "#FFFFB5",
        "#FFF2F2", "#E0EAF8", "#F3F8F4", "#FFEEFB", "#F2FFFE", "#F9EEFF", "#EAFFEF", "#FCFCE9",
    };
    // The counter stops at the largest int, so it never wraps to a negative value. It goes on
    // counting past 32, and any entry outside 0..31 gets white.
    const int entry = counter;
    if (counter < std::numeric_limits<int>::max())
        ++counter;
    if (entry < 0 || entry >= 32)
        return QStringLiteral("#ffffff");
    return QLatin1String(palette[entry]);
}

namespace
{
qint64 SaturatingAdd(qint64 a, qint64 b)
{
    qint64 sum;
    // This compiler builtin reports overflow, and the sum is then pinned at the largest value.
    if (__builtin_add_overflow(a, b, &sum))
        return std::numeric_limits<qint64>::max();
    return sum;
}
}

void CBioPedigreeAnalysisOccurrences::AddPaths(int generation, bool secondSide, qint64 count)
{
    if (generation < 0 || count <= 0)
        return;
    // The vector grows eight generations past the one counted to save resizes. For example,
    // generation 3 on an empty vector gives size 11.
    if (generation >= m_counts.size())
        m_counts.resize(generation + 8);
    QPair<qint64, qint64>& counts = m_counts[generation];
    qint64& side = secondSide ? counts.second : counts.first;
    side = SaturatingAdd(side, count);
    m_nHighestGeneration = qMax(m_nHighestGeneration, generation);
    // 0 stands for "none yet", so the first generation added replaces it.
    m_nLowestGeneration = m_nLowestGeneration == 0 ? generation : qMin(m_nLowestGeneration, generation);
}

CBioPedigreeAnalysisOccurrenceSummary::CBioPedigreeAnalysisOccurrenceSummary(
    const CBioPedigreeAnalysisOccurrences& occurrences)
{
    // For an empty vector, size() - 1 is -1, so the loop does not run.
    const int last = qMin(occurrences.m_nHighestGeneration, occurrences.m_counts.size() - 1);
    for (int g = qMax(0, occurrences.m_nLowestGeneration); g <= last; ++g)
    {
        const qint64 first = occurrences.m_counts.at(g).first;
        const qint64 second = occurrences.m_counts.at(g).second;
        const qint64 both = SaturatingAdd(first, second);
        if (both <= 0)
            continue;
        const double weight = CmnHalfPower(g);
        // The order matches SecondSide, FirstSide, BothSides. For example, g = 3 with 2 first-side
        // paths adds 2 × 0.125 = 0.25 to the FirstSide weight.
        const qint64 counts[3] = {second, first, both};
        for (int group = 0; group < 3; ++group)
        {
            const qint64 c = counts[group];
            if (c == 0)
                continue;
            m_nLowestGeneration[group] = m_nLowestGeneration[group] == 0 ? g : qMin(m_nLowestGeneration[group], g);
            m_nHighestGeneration[group] = qMax(m_nHighestGeneration[group], g);
            m_nOccurrences[group] = SaturatingAdd(m_nOccurrences[group], c);
            m_weight[group] += double(c) * weight;
        }
    }
}
