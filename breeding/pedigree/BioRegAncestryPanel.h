#pragma once

#include <QHash>
#include <QList>
#include <QSharedPointer>
#include <QVariant>

#include "breeding/pedigree/BioRegAncestryPanelCellBoxGrab.h"
#include "common/forms/CmnThemedFormBoxNames.h"
#include "common/forms/themes/CmnFormBoxPropSplit.h"

class CBioReg;
class CBioRegThemedFormWithAncestryPanels;
class CBioRegThemedFormWithAncestryPanelsSettings;
class CBioRegThemedFormWithAncestryPanelsStickyState;
class CCmnFormBox;
class CCmnFormBoxEvent;

// The field context (and element-catalogue id) of the cells of generation g: 50 + g.
int BioAncestryPanelBoxId(int generation);
// The generation of a cell field context 50..55; -1 for anything else.
int BioAncestryPanelGenerationOfBoxId(int id);

// The ancestor tree of one ancestry panel box: one column (generation box) per
// generation shown, from the parents (g = 0) on the left to the oldest generation,
// and in column g 2 << g cells from top to bottom, so that cells 2k and 2k + 1 of
// column g + 1, the sire and the dam of cell k of column g, sit beside it.
//
// Nodes are kept in a list with a null entry 0, in generation order, and found by
// position key (g << 16 | k), by path key (g << 16 | path code) and by cell box id.
// The path code has bit i set when the i-th step from the subject goes to a sire.
//
// The panel is built with its form and never adds or removes cells; only the record
// numbers in the nodes change. An animal that occurs at several positions fills each.
class CBioRegAncestryPanel
{
public:
    class CNode
    {
    public:
        CNode(int relation, int childIndex, int sireIndex, int damIndex, int generationsShown, int generation,
              int index, int pathCode);

        int relation = 1; // 1 sire, 2 dam
        int childIndex = 0;
        int sireIndex = 0;
        int damIndex = 0;
        int generation = 0;
        int index = 0;
        int pathCode = 0;
        int recNo = 0;
        int cellBoxId = 0;
        CBioRegAncestryPanelCellBoxGrab grab;
        // What the box shows now (-1 before the first refresh), so that a refill
        // lays out again only the cells whose content changed.
        int shownRecNo = -1;
        bool fShownPlaceholder = false;
    };

    CBioRegAncestryPanel(CBioRegThemedFormWithAncestryPanels& form,
                         const QSharedPointer<CBioRegThemedFormWithAncestryPanelsSettings>& settings,
                         const QSharedPointer<CBioRegThemedFormWithAncestryPanelsStickyState>& stickyState,
                         const QString& cellLayoutEltName, const QString& cellDataEltName, const CCmnTheme& theme,
                         const CCmnTheme& defaults, const CCmnThemedFormBoxNames& names,
                         const CCmnThemedFormAutoParams* pAutoParams, const CCmnFormBoxPropSplit& panelSplit,
                         const QSharedPointer<CCmnFormBox>& panelBox);

    void Fill(const CBioReg& reg, int sireRecNo, int damRecNo, bool fRefresh);
    void FillFrom(const CBioReg& reg, uint pathKey, int recNo);
    void FillParent(const CBioReg& reg, int relation, int recNo, bool fRefresh);
    void SetShowPlaceholders(const CBioReg& reg, bool fShow, bool fRefresh);
    void RefreshAll(const CBioReg& reg);
    // With fForce the cell is drawn again even when its animal is the same (the
    // animal's record changed).
    void RefreshCell(const CBioReg& reg, int nodeIndex, bool fRecursive, bool fForce = false);
    // Whether the animal is shown in any cell.
    bool ShowsRecord(int recNo) const { return recNo > 0 && !m_nodesOfRecord.value(recNo).isEmpty(); }
    // True when the form must be rebuilt instead.
    bool ApplyTheme(const CBioReg& reg, const QString& eltName, const CCmnTheme& theme, const CCmnTheme& defaults,
                    const CCmnThemedFormAutoParams* pAutoParams, const QVariant& detail);
    bool FindCell(const CCmnFormBoxEvent& event, int* pChildRecNo, int* pRelation, int* pGeneration,
                  int* pPathCode) const;
    bool GenerationOfBox(const CCmnFormBoxEvent& event, int* pGeneration) const;
    void OnRegRecordNotification(const CBioReg& reg, int recNo, int kind);

    int GenerationsShown() const { return m_generationsShown; }
    // The smallest size, in points, at which the last layout drew the text of a
    // cell of the generation that shows an animal: 0 when such a cell had no room
    // to show its text at all, -1 when no cell of the generation shows an animal.
    // *pCellBoxId, when given, receives the id of that cell's box (0 without one).
    double SmallestTextPoints(int generation, int* pCellBoxId = nullptr) const;
    // 1 .. 2^(n+1) - 2; entry 0 is null.
    const QList<QSharedPointer<CNode>>& Nodes() const { return m_nodes; }
    int NodeIndexAt(int generation, int index) const { return m_byPosition.value(PositionKey(generation, index)); }
    int GenerationBoxId(int generation) const;
    bool ShowPlaceholders() const { return m_fShowPlaceholders; }

    static uint PositionKey(int generation, int index) { return (uint(generation) << 16) | uint(index); }
    static int PathCode(int generation, int index);

private:
    QSharedPointer<CBioRegThemedFormWithAncestryPanelsSettings> m_settings;
    QSharedPointer<CBioRegThemedFormWithAncestryPanelsStickyState> m_stickyState;
    CBioRegThemedFormWithAncestryPanels& m_form;
    QList<QSharedPointer<CNode>> m_nodes;
    QHash<uint, int> m_byPosition;
    QHash<int, int> m_byCellBox;
    QHash<uint, int> m_byPath;
    bool m_fShowPlaceholders = true;
    int m_generationBoxIds[6] = {0, 0, 0, 0, 0, 0};
    QString m_cellLayoutEltName;
    QString m_cellDataEltName;
    int m_generationsShown = 1;
    // Where each record is shown, so that a notification finds its cells at once.
    QHash<int, QList<int>> m_nodesOfRecord;

    void SetNodeRecord(CNode& node, int nodeIndex, int recNo);
    QList<int> NodesOfRecord(int recNo) const { return m_nodesOfRecord.value(recNo); }
};
