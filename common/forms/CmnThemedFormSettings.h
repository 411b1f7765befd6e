#pragma once

#include <QDataStream>
#include <QString>

#include "common/forms/CmnComponentSettings.h"
#include "common/forms/themes/CmnFormBoxPropSplitMap.h"

struct CCmnThemedFormBoxNames;

// What the user decides about the layout of one themed form, as opposed to its theme:
// which of the four ornaments are shown, where the dividers between the sections
// (header row "H", content "M", footer row "F") and between the ornaments of the
// header and footer rows were dragged, separately for portrait and landscape pages,
// and which of the two the page is.
//
// Splits are kept under keys naming the parts they divide, joined by ";"; a key of one
// part has no divider and is never stored. The maps only grow, so switching an
// ornament off and on again restores its divider.
//
// Stream form: tag 37, version 0, qint32 landscape flag, the section, header-ornament
// and footer-ornament maps (tag 38 each), then one qint8 per ornament flag (left
// header, right header, left footer, right footer).
class CCmnThemedFormSettings : public CCmnComponentSettings
{
    Q_OBJECT

public:
    // fRowsSideBySide: how the header and footer rows divide their ornaments (the
    // sections are stacked the other way). The fractions are the default shares of
    // the header and footer rows.
    CCmnThemedFormSettings(bool fRowsSideBySide, double headerFraction, double footerFraction);
    ~CCmnThemedFormSettings() override;

    // Copies the landscape flag, the three maps and the four ornament flags.
    CCmnThemedFormSettings& operator=(const CCmnThemedFormSettings& other);
    bool operator==(const CCmnThemedFormSettings& other) const;
    bool operator!=(const CCmnThemedFormSettings& other) const { return !(*this == other); }

    // The key of the header row: the ornaments it holds, joined by ";".
    virtual QString HeaderOrnamentBoxNames(const CCmnThemedFormBoxNames& names) const;
    virtual QString FooterOrnamentBoxNames(const CCmnThemedFormBoxNames& names) const;
    // "M", "H;M", "M;F" or "H;M;F", from the two keys above.
    virtual QString SectionKey(const CCmnThemedFormBoxNames& names) const;

    // The split stored for the current orientation (made on first use); a default
    // split when the key has only one part.
    CCmnFormBoxPropSplit SectionSplit(const CCmnThemedFormBoxNames& names);
    CCmnFormBoxPropSplit HeaderOrnamentSplit(const CCmnThemedFormBoxNames& names);
    CCmnFormBoxPropSplit FooterOrnamentSplit(const CCmnThemedFormBoxNames& names);
    // Stores the split for the current orientation when the key has more than one part.
    void SetSectionSplit(const CCmnThemedFormBoxNames& names, const CCmnFormBoxPropSplit& split);
    void SetHeaderOrnamentSplit(const CCmnThemedFormBoxNames& names, const CCmnFormBoxPropSplit& split);
    void SetFooterOrnamentSplit(const CCmnThemedFormBoxNames& names, const CCmnFormBoxPropSplit& split);

    void Save(QDataStream& stream) const;
    // False on a wrong tag or version (the stream status is left alone), when one of
    // the maps cannot be read, and when the stream fails; reading stops at the first
    // stream error.
    bool Load(QDataStream& stream);

    int landscape = 0; // non-zero: the page is landscape
    CCmnFormBoxPropSplitMap sectionSplits;
    CCmnFormBoxPropSplitMap headerOrnamentSplits;
    CCmnFormBoxPropSplitMap footerOrnamentSplits;
    bool fShowLeftHeaderOrnament = false;
    bool fShowRightHeaderOrnament = false;
    bool fShowLeftFooterOrnament = false;
    bool fShowRightFooterOrnament = false;
};
