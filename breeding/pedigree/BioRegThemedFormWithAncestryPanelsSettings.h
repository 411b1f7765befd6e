#pragma once

#include <QHash>

#include "breeding/pedigree/BioRegThemedFormSettings.h"
#include "common/forms/themes/CmnFormBoxPropSplit.h"

// What a form with ancestry panels stores about its panels: how many generations are
// shown (1..6, default 4) and, per panel, the widths of the generation columns, kept
// for every number of generations from 2 to 6 and for portrait and landscape pages.
//
// Stream form: the base part (records 37 and 103), then tag 97, version 0, qint8
// generations shown, per stored panel qint8 0, qint32 panel index and its split
// record (tag 105), then qint8 1.
class CBioRegThemedFormWithAncestryPanelsSettings : public CBioRegThemedFormSettings
{
    Q_OBJECT

public:
    static constexpr int MinGenerations = 1;
    static constexpr int MaxGenerations = 6;

    // The ten column splits of one panel: for 2..6 generations, portrait then landscape.
    // Stream form: tag 105, version 0, the ten splits (tag 33 each).
    class CPanelSplitProperties
    {
    public:
        static constexpr int SplitCount = 10;

        CPanelSplitProperties();
        bool operator==(const CPanelSplitProperties& other) const;
        bool operator!=(const CPanelSplitProperties& other) const { return !(*this == other); }
        void Save(QDataStream& stream) const;
        // Reads over the current values; false on a wrong tag or version, a split
        // that cannot be read, or a stream failure.
        bool Load(QDataStream& stream);

        CCmnFormBoxPropSplit splits[SplitCount];
    };

    CBioRegThemedFormWithAncestryPanelsSettings(bool fRowsSideBySide, double headerFraction, double footerFraction);
    ~CBioRegThemedFormWithAncestryPanelsSettings() override;

    CBioRegThemedFormWithAncestryPanelsSettings& operator=(const CBioRegThemedFormWithAncestryPanelsSettings& other);
    bool operator==(const CBioRegThemedFormWithAncestryPanelsSettings& other) const;
    bool operator!=(const CBioRegThemedFormWithAncestryPanelsSettings& other) const { return !(*this == other); }

    // Generations shown, always within 1..6 whatever was stored.
    int GenerationsShown() const { return ClampGenerations(generationsShown); }
    static int ClampGenerations(int n);

    // The column split of the panel for the current generations and orientation; the
    // plain default split for one generation.
    CCmnFormBoxPropSplit PanelSplit(int panelIndex) const;
    // Stores it for the current generations and orientation; nothing for one generation.
    void SetPanelSplit(int panelIndex, const CCmnFormBoxPropSplit& split);

    void Save(QDataStream& stream) const;
    // False when the base part fails, on a wrong tag or version or a marker other than
    // 0 and 1 (the stream is then marked ReadCorruptData), or a stream failure.
    // Generations shown outside 1..6 are brought into that range.
    bool Load(QDataStream& stream);

    int generationsShown = 4;
    QHash<int, CPanelSplitProperties> panelSplits;

private:
    int SplitNumber() const;
};
