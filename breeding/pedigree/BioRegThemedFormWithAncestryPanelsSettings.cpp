/*
 * Adds two things to the base register-form settings: the number of generations shown and each
 * panel's column splits. These come with assignment, equality and stream saving and loading. Each
 * panel entry holds a block of splits in pairs, one pair per generation count, portrait first and
 * landscape second. SplitNumber picks the slot for the current count and orientation. Reads fall
 * back to built-in defaults for panels not stored, while writes create the panel's entry. Save
 * writes the base block, then a tag, a version and the generation byte, then marker, index and
 * splits for each panel, then an end marker. Load reads the same order back and refuses anything
 * else.
 */
#include "breeding/pedigree/BioRegThemedFormWithAncestryPanelsSettings.h"

#include <QtGlobal>

namespace
{
// Each block starts with a tag and a version written as single bytes, and Load accepts only these
// exact values.
constexpr qint8 kTag = 97;
constexpr qint8 kVersion = 0;
constexpr qint8 kSplitsTag = 105;
constexpr qint8 kSplitsVersion = 0;
// Each stored panel is preceded by kEntryMarker, and the list ends with kEndMarker.
constexpr qint8 kEntryMarker = 0;
constexpr qint8 kEndMarker = 1;

CCmnFormBoxPropSplit DefaultColumnSplit(int generations)
{
    // There is one row for each count from 2 to 6, and row k holds k + 2 column fractions that add
    // up to 1. For example, 0.16 + 0.22 + 0.27 + 0.35 = 1 for 4 generations.
    static const QVector<double> s_fractions[] = {
        {0.4, 0.6},
        {0.25, 0.3, 0.45},
        {0.16, 0.22, 0.27, 0.35},
        {0.15, 0.18, 0.21, 0.22, 0.24},
        {0.13, 0.15, 0.16, 0.17, 0.18, 0.21},
    };
    CCmnFormBoxPropSplit split;
    split.gap = CCmnMetricLength(0.0);
    split.fSideBySide = true;
    split.minimumFraction = 0.01;
    split.fMovableDividers = true;
    split.fEqualParts = false;
    split.dividerColor = QColor(QStringLiteral("#B7B9FF"));
    split.fLiveDividers = false;
    // Only counts 2 to 6 have a row; 2 selects row 0.
    split.fractions = s_fractions[generations - 2];
    split.Normalize(generations);
    return split;
}
} // namespace

CBioRegThemedFormWithAncestryPanelsSettings::CPanelSplitProperties::CPanelSplitProperties()
{
    // Slots 0 and 1 get the 2-generation split and slots 8 and 9 the 6-generation split, so
    // portrait and landscape begin alike.
    for (int i = 0; i < SplitCount; ++i)
        splits[i] = DefaultColumnSplit(i / 2 + 2);
}

bool CBioRegThemedFormWithAncestryPanelsSettings::CPanelSplitProperties::operator==(
    const CPanelSplitProperties& other) const
{
    for (int i = 0; i < SplitCount; ++i)
    {
        if (splits[i] != other.splits[i])
            return false;
    }
    return true;
}

void CBioRegThemedFormWithAncestryPanelsSettings::CPanelSplitProperties::Save(QDataStream& stream) const
{
    stream << kSplitsTag << kSplitsVersion;
    for (const CCmnFormBoxPropSplit& split : splits)
        split.Save(stream);
}

bool CBioRegThemedFormWithAncestryPanelsSettings::CPanelSplitProperties::Load(QDataStream& stream)
{
    qint8 tag = 0;
    qint8 version = 0;
    stream >> tag;
    if (stream.status() != QDataStream::Ok || tag != kSplitsTag)
        return false;
    stream >> version;
    if (stream.status() != QDataStream::Ok || version != kSplitsVersion)
        return false;
    for (CCmnFormBoxPropSplit& split : splits)
    {
        if (!split.Load(stream))
            return false;
    }
    return stream.status() == QDataStream::Ok;
}

CBioRegThemedFormWithAncestryPanelsSettings::CBioRegThemedFormWithAncestryPanelsSettings(
    bool fRowsSideBySide, double headerFraction, double footerFraction)
    : CBioRegThemedFormSettings(fRowsSideBySide, headerFraction, footerFraction)
{
}

CBioRegThemedFormWithAncestryPanelsSettings::~CBioRegThemedFormWithAncestryPanelsSettings() = default;

CBioRegThemedFormWithAncestryPanelsSettings& CBioRegThemedFormWithAncestryPanelsSettings::operator=(
    const CBioRegThemedFormWithAncestryPanelsSettings& other)
{
    // The base part is copied first, then the two members of this class.
    CBioRegThemedFormSettings::operator=(other);
    generationsShown = other.generationsShown;
    panelSplits = other.panelSplits;
    return *this;
}

bool CBioRegThemedFormWithAncestryPanelsSettings::operator==(
    const CBioRegThemedFormWithAncestryPanelsSettings& other) const
{
    return CBioRegThemedFormSettings::operator==(other) && generationsShown == other.generationsShown
           && panelSplits == other.panelSplits;
}

int CBioRegThemedFormWithAncestryPanelsSettings::ClampGenerations(int n)
{
    return qBound(MinGenerations, n, MaxGenerations);
}

int CBioRegThemedFormWithAncestryPanelsSettings::SplitNumber() const
{
    // For example, 4 generations in landscape gives (4 - 2) * 2 + 1 = 5. The callers guard against
    // counts below 2, which would give a negative slot.
    return (GenerationsShown() - 2) * 2 + (landscape != 0 ? 1 : 0);
}

CCmnFormBoxPropSplit CBioRegThemedFormWithAncestryPanelsSettings::PanelSplit(int panelIndex) const
{
    // A single generation has no columns to split, so it gets the plain split defaults.
    if (GenerationsShown() < 2)
        return CCmnFormBoxPropSplit::Defaults();
    const auto it = panelSplits.constFind(panelIndex);
    if (it == panelSplits.constEnd())
        return CPanelSplitProperties().splits[SplitNumber()];
    return it->splits[SplitNumber()];
}

void CBioRegThemedFormWithAncestryPanelsSettings::SetPanelSplit(int panelIndex, const CCmnFormBoxPropSplit& split)
{
    if (GenerationsShown() < 2)
        return;
    // operator[] first inserts a default-filled block for an unknown panel, then overwrites only
    // the current slot.
    panelSplits[panelIndex].splits[SplitNumber()] = split;
}

void CBioRegThemedFormWithAncestryPanelsSettings::Save(QDataStream& stream) const
{
    CBioRegThemedFormSettings::Save(stream);
    // The count is written as a signed byte and read back as an unsigned one.
    stream << kTag << kVersion << qint8(generationsShown);
    for (auto it = panelSplits.constBegin(); it != panelSplits.constEnd(); ++it)
    {
        // Panels are written in the map's key order, each with its index as a 32-bit integer.
        stream << kEntryMarker << qint32(it.key());
        it->Save(stream);
    }
    stream << kEndMarker;
}

bool CBioRegThemedFormWithAncestryPanelsSettings::Load(QDataStream& stream)
{
    if (!CBioRegThemedFormSettings::Load(stream))
        return false;
    qint8 tag = 0;
    qint8 version = 0;
    stream >> tag;
    if (stream.status() != QDataStream::Ok || tag != kTag)
        return false;
    stream >> version;
    if (stream.status() != QDataStream::Ok || version != kVersion)
        return false;
    quint8 generations = 0;
    stream >> generations;
    if (stream.status() != QDataStream::Ok)
        return false;
    // A byte outside 1..6 would index past the six generation slots of a panel.
    generationsShown = ClampGenerations(generations);
    // The map is cleared before reading, so a failed load leaves only the panels read before the
    // bad entry.
    panelSplits.clear();
    for (;;)
    {
        qint8 marker = 0;
        stream >> marker;
        if (stream.status() != QDataStream::Ok)
            return false;
        if (marker == kEndMarker)
            return stream.status() == QDataStream::Ok;
        if (marker != kEntryMarker)
        {
            // Any byte other than the two markers marks the stream as corrupt and stops the load.
            stream.setStatus(QDataStream::ReadCorruptData);
            return false;
        }
        qint32 panelIndex = 0;
        stream >> panelIndex;
        CPanelSplitProperties properties;
        if (stream.status() != QDataStream::Ok || !properties.Load(stream))
        {
            // QDataStream::setStatus changes nothing while the status is not Ok, so the status is
            // reset first to make sure ReadCorruptData is recorded.
            stream.resetStatus();
            stream.setStatus(QDataStream::ReadCorruptData);
            return false;
        }
        // A repeated panel index replaces the earlier entry, so the last one read is kept.
        panelSplits.insert(panelIndex, properties);
    }
}
