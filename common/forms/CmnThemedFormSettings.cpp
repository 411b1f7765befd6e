/*
 * Holds a themed form's layout choices: a landscape flag, four ornament flags and three maps of
 * divider splits. Each split is keyed by the ";"-joined names of the parts it divides. The
 * ornament keys list the ornaments that are both active in the box names and switched on.
 * SectionKey is derived from those two keys, so every getter and setter depends on the current
 * flags and on landscape. Reads go through SplitOf and writes through StoreSplit, and both ignore
 * single-part keys. Save and Load write and read the fields in one fixed order.
 */
#include "common/forms/CmnThemedFormSettings.h"

#include <QStringList>

#include "common/forms/CmnThemedFormBoxNames.h"

namespace
{
// First byte of the record; Load refuses any other value.
constexpr qint8 kTag = 37;
// Load accepts only this exact version.
constexpr qint8 kVersion = 0;

// These names are the parts joined into the ornament keys. A header row showing both ornaments
// uses the key "CCmnThemedForm-Leftheaderornament;CCmnThemedForm-Rightheaderornament".
const QString s_leftHeader = QStringLiteral("CCmnThemedForm-Leftheaderornament");
const QString s_rightHeader = QStringLiteral("CCmnThemedForm-Rightheaderornament");
const QString s_leftFooter = QStringLiteral("CCmnThemedForm-Leftfooterornament");
const QString s_rightFooter = QStringLiteral("CCmnThemedForm-Rightfooterornament");

bool HasParts(const QString& key)
{
    // A ";" means at least two parts and so at least one divider. "M", a one-ornament key and the
    // empty key of a row with no ornaments all have none.
    return key.contains(QLatin1Char(';'));
}

// A lookup made to lay the form out: it stores nothing, so that showing a chart never
// changes what is saved with the file.
CCmnFormBoxPropSplit SplitOf(const CCmnFormBoxPropSplitMap& map, const QString& key, int landscape)
{
    // Single-part keys get a default-constructed split without consulting the map.
    if (!HasParts(key))
        return CCmnFormBoxPropSplit();
    // The int landscape flag becomes the map's bool orientation, so any non-zero value reads the
    // landscape entry.
    return map.Value(key, landscape != 0);
}

void StoreSplit(CCmnFormBoxPropSplitMap& map, const QString& key, int landscape, const CCmnFormBoxPropSplit& split)
{
    // A split for a single-part key is dropped silently.
    if (HasParts(key))
        map.Set(key, landscape != 0, split);
}
} // namespace

CCmnThemedFormSettings::CCmnThemedFormSettings(bool fRowsSideBySide, double headerFraction, double footerFraction)
{
    // The sections are stacked the opposite way to the ornament rows. If the rows divide their
    // ornaments side by side, the header, content and footer are stacked.
    sectionSplits.fSideBySide = !fRowsSideBySide;
    headerOrnamentSplits.fSideBySide = fRowsSideBySide;
    footerOrnamentSplits.fSideBySide = fRowsSideBySide;

    struct SDefault
    {
        const char* key;
        QVector<double> fractions;
    };
    // With headerFraction 0.1 and footerFraction 0.15, the entries are H;M {0.1, 0.9}, M;F {0.85,
    // 0.15} and H;M;F {0.1, 0.75, 0.15}. "M" gets no entry because it has no divider.
    const SDefault defaults[] = {
        {"H;M", {headerFraction, 1.0 - headerFraction}},
        {"M;F", {1.0 - footerFraction, footerFraction}},
        {"H;M;F", {headerFraction, 1.0 - headerFraction - footerFraction, footerFraction}},
    };
    for (const SDefault& entry : defaults)
    {
        const QString key = QString::fromLatin1(entry.key);
        // Portrait and landscape are seeded with the same fractions.
        for (const bool fLandscape : {false, true})
        {
            // Starting from the map's split keeps any fields not set below; Normalize gets the
            // part count, 2 or 3.
            CCmnFormBoxPropSplit split = sectionSplits.Get(key, fLandscape);
            split.fSideBySide = sectionSplits.fSideBySide;
            split.fMovableDividers = true;
            split.fEqualParts = false;
            split.fractions = entry.fractions;
            split.Normalize(entry.fractions.size());
            sectionSplits.Set(key, fLandscape, split);
        }
    }
}

CCmnThemedFormSettings::~CCmnThemedFormSettings() = default;

CCmnThemedFormSettings& CCmnThemedFormSettings::operator=(const CCmnThemedFormSettings& other)
{
    // Self-assignment returns at once.
    if (this == &other)
        return *this;
    landscape = other.landscape;
    sectionSplits = other.sectionSplits;
    headerOrnamentSplits = other.headerOrnamentSplits;
    footerOrnamentSplits = other.footerOrnamentSplits;
    fShowLeftHeaderOrnament = other.fShowLeftHeaderOrnament;
    fShowRightHeaderOrnament = other.fShowRightHeaderOrnament;
    fShowLeftFooterOrnament = other.fShowLeftFooterOrnament;
    fShowRightFooterOrnament = other.fShowRightFooterOrnament;
    return *this;
}

bool CCmnThemedFormSettings::operator==(const CCmnThemedFormSettings& other) const
{
    // Compares exactly the fields operator= copies.
    return landscape == other.landscape && sectionSplits == other.sectionSplits
           && headerOrnamentSplits == other.headerOrnamentSplits && footerOrnamentSplits == other.footerOrnamentSplits
           && fShowLeftHeaderOrnament == other.fShowLeftHeaderOrnament
           && fShowRightHeaderOrnament == other.fShowRightHeaderOrnament
           && fShowLeftFooterOrnament == other.fShowLeftFooterOrnament
           && fShowRightFooterOrnament == other.fShowRightFooterOrnament;
}

QString CCmnThemedFormSettings::HeaderOrnamentBoxNames(const CCmnThemedFormBoxNames& names) const
{
    QStringList parts;
    // An ornament joins the key only when its name entry is active and the user shows it. The
    // order is always left then right, so a given pair always gives the same key.
    if (names.leftHeaderOrnament.IsActive() && fShowLeftHeaderOrnament)
        parts.append(s_leftHeader);
    if (names.rightHeaderOrnament.IsActive() && fShowRightHeaderOrnament)
        parts.append(s_rightHeader);
    return parts.join(QLatin1Char(';'));
}

QString CCmnThemedFormSettings::FooterOrnamentBoxNames(const CCmnThemedFormBoxNames& names) const
{
    QStringList parts;
    if (names.leftFooterOrnament.IsActive() && fShowLeftFooterOrnament)
        parts.append(s_leftFooter);
    if (names.rightFooterOrnament.IsActive() && fShowRightFooterOrnament)
        parts.append(s_rightFooter);
    return parts.join(QLatin1Char(';'));
}

QString CCmnThemedFormSettings::SectionKey(const CCmnThemedFormBoxNames& names) const
{
    // For example, both header ornaments shown and no footer ornament gives "H;M"; nothing shown
    // gives "M".
    const bool fHeader = !HeaderOrnamentBoxNames(names).isEmpty();
    const bool fFooter = !FooterOrnamentBoxNames(names).isEmpty();
    if (fHeader && fFooter)
        return QStringLiteral("H;M;F");
    if (fHeader)
        return QStringLiteral("H;M");
    if (fFooter)
        return QStringLiteral("M;F");
    return QStringLiteral("M");
}

CCmnFormBoxPropSplit CCmnThemedFormSettings::SectionSplit(const CCmnThemedFormBoxNames& names)
{
    // Uses the current landscape flag, so portrait and landscape keep separate dividers for the
    // same key.
    return SplitOf(sectionSplits, SectionKey(names), landscape);
}

CCmnFormBoxPropSplit CCmnThemedFormSettings::HeaderOrnamentSplit(const CCmnThemedFormBoxNames& names)
{
    return SplitOf(headerOrnamentSplits, HeaderOrnamentBoxNames(names), landscape);
}

CCmnFormBoxPropSplit CCmnThemedFormSettings::FooterOrnamentSplit(const CCmnThemedFormBoxNames& names)
{
    return SplitOf(footerOrnamentSplits, FooterOrnamentBoxNames(names), landscape);
}

void CCmnThemedFormSettings::SetSectionSplit(const CCmnThemedFormBoxNames& names, const CCmnFormBoxPropSplit& split)
{
    // The key follows the ornaments visible now, so a split set with a header shown is stored
    // apart from one set without it.
    StoreSplit(sectionSplits, SectionKey(names), landscape, split);
}

void CCmnThemedFormSettings::SetHeaderOrnamentSplit(const CCmnThemedFormBoxNames& names,
                                                    const CCmnFormBoxPropSplit& split)
{
    StoreSplit(headerOrnamentSplits, HeaderOrnamentBoxNames(names), landscape, split);
}

void CCmnThemedFormSettings::SetFooterOrnamentSplit(const CCmnThemedFormBoxNames& names,
                                                    const CCmnFormBoxPropSplit& split)
{
    StoreSplit(footerOrnamentSplits, FooterOrnamentBoxNames(names), landscape, split);
}

void CCmnThemedFormSettings::Save(QDataStream& stream) const
{
    // The landscape flag is widened to qint32, matching what Load reads.
    stream << kTag << kVersion << qint32(landscape);
    sectionSplits.Save(stream);
    headerOrnamentSplits.Save(stream);
    footerOrnamentSplits.Save(stream);
    // One byte per flag, 1 or 0, in the order Load assigns them.
    stream << qint8(fShowLeftHeaderOrnament ? 1 : 0) << qint8(fShowRightHeaderOrnament ? 1 : 0)
           << qint8(fShowLeftFooterOrnament ? 1 : 0) << qint8(fShowRightFooterOrnament ? 1 : 0);
}

bool CCmnThemedFormSettings::Load(QDataStream& stream)
{
    qint8 tag = 0;
    // On a wrong tag or version nothing has been changed yet.
    stream >> tag;
    if (stream.status() != QDataStream::Ok || tag != kTag)
        return false;
    qint8 version = 0;
    stream >> version;
    if (stream.status() != QDataStream::Ok || version != kVersion)
        return false;
    qint32 storedLandscape = 0;
    stream >> storedLandscape;
    if (stream.status() != QDataStream::Ok)
        return false;
    // From here on fields are overwritten as they are read, so a later failure returns false with
    // landscape, and perhaps some maps, already replaced.
    landscape = storedLandscape;
    // A map that is not there (another tag) does not stop the reading, but the record
    // is not whole and is not reported as read; a stream error stops it, since nothing
    // after it can be read.
    bool fMapsRead = true;
    // Same order as Save: section, header ornaments, footer ornaments.
    for (CCmnFormBoxPropSplitMap* map : {&sectionSplits, &headerOrnamentSplits, &footerOrnamentSplits})
    {
        if (!map->Load(stream))
            fMapsRead = false;
        if (stream.status() != QDataStream::Ok)
            return false;
    }
    // All four are read before one status check; QDataStream does not read further after a
    // failure, so the single check covers all four.
    qint8 flags[4] = {0, 0, 0, 0};
    for (qint8& flag : flags)
        stream >> flag;
    if (stream.status() != QDataStream::Ok)
        return false;
    fShowLeftHeaderOrnament = flags[0] != 0;
    fShowRightHeaderOrnament = flags[1] != 0;
    fShowLeftFooterOrnament = flags[2] != 0;
    fShowRightFooterOrnament = flags[3] != 0;
    // The flags are assigned even when a map was missing, but the result is true only if all three
    // maps loaded.
    return fMapsRead;
}
