/*
 * Keeps the ancestry panel as a binary tree of nodes in a vector, one node per cell of generations
 * 0..n - 1. Maps find a node by position, by path code and by cell box, and a fourth lists the
 * nodes holding each record. FillFrom walks the register's sire and dam links to set record
 * numbers. RefreshCell redraws only cells whose record, placeholder or grab has changed, and
 * ApplyTheme reapplies layout and data per generation. The register notifications refill and
 * redraw the lines an edit touches.
 */
#include "breeding/pedigree/BioRegAncestryPanel.h"

#include <QVector>

#include "breeding/pedigree/BioCellResolvers.h"
#include "breeding/pedigree/BioRegThemedFormWithAncestryPanels.h"
#include "breeding/pedigree/BioRegThemedFormWithAncestryPanelsSettings.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegRecord.h"
#include "breeding/register/BioTerminology.h"
#include "common/forms/CmnFormBox.h"
#include "common/forms/CmnThemeEltGetters.h"
#include "common/text/CmnHtmlEscape.h"

// Generations 0..5 map to box ids 50..55; the inverse below gives -1 outside that range.
int BioAncestryPanelBoxId(int generation)
{
    return 50 + generation;
}

int BioAncestryPanelGenerationOfBoxId(int id)
{
    return id >= 50 && id <= 55 ? id - 50 : -1;
}

CBioRegAncestryPanel::CNode::CNode(int nodeRelation, int child, int sire, int dam, int generationsShown,
                                   int nodeGeneration, int nodeIndex, int code)
    : relation(nodeRelation), childIndex(child), sireIndex(sire), damIndex(dam), generation(nodeGeneration),
      index(nodeIndex), pathCode(code),
      grab(BioAncestryPanelBoxId(nodeGeneration), true, generationsShown, nodeGeneration)
{
}

// Bit i of the code is the step taken at generation i, set for the sire side. Position k is read
// from its top bit down, a 0 bit meaning sire. For example, k = 0 of generation 0 gives code 1
// (the sire), k = 1 gives 0 (the dam), and k = 1 of generation 1 gives code 1, the sire's dam.
int CBioRegAncestryPanel::PathCode(int generation, int index)
{
    int code = 0;
    for (int i = 0; i <= generation; ++i)
    {
        if (((index >> (generation - i)) & 1) == 0)
            code |= 1 << i;
    }
    return code;
}

namespace
{
uint PathKey(int generation, int code)
{
    // The generation sits from bit 16 up and the code below it; the codes of six generations need
    // at most six bits.
    return (uint(generation) << 16) | uint(code);
}
} // namespace

CBioRegAncestryPanel::CBioRegAncestryPanel(
    CBioRegThemedFormWithAncestryPanels& form, const QSharedPointer<CBioRegThemedFormWithAncestryPanelsSettings>& settings,
    const QSharedPointer<CBioRegThemedFormWithAncestryPanelsStickyState>& stickyState,
    const QString& cellLayoutEltName, const QString& cellDataEltName, const CCmnTheme& theme,
    const CCmnTheme& defaults, const CCmnThemedFormBoxNames&, const CCmnThemedFormAutoParams*,
    const CCmnFormBoxPropSplit& panelSplit, const QSharedPointer<CCmnFormBox>& panelBox)
    : m_settings(settings), m_stickyState(stickyState), m_form(form), m_cellLayoutEltName(cellLayoutEltName),
      m_cellDataEltName(cellDataEltName)
{
    // Clamped again on use: the panel has room for six generations only.
    const int n = settings ? settings->GenerationsShown() : 4;
    m_generationsShown = n;

    // One resolved gap serves both between the generation columns and between the cells of each
    // generation.
    const CCmnMetricLength gap = BioCellSpecificGensBoxGap(theme, defaults, cellLayoutEltName, n, false);
    CCmnFormBoxPropSplit columns = panelSplit;
    columns.gap = gap;
    CCmnFormBoxPropSplit cells = CCmnFormBoxPropSplit::Defaults();
    cells.gap = gap;
    // The chart's own gap between the cells of a generation makes room for a
    // legible name in cells too low for both; a gap the user chose stays.
    const bool fGapYields = !BioCellBoxGapIsChosen(theme, defaults, cellLayoutEltName, n);

    // Slot 0 stays null: a map lookup of a missing key yields 0, and every index check treats 0 as
    // no node.
    m_nodes.append(QSharedPointer<CNode>());
    for (int g = 0; g < n; ++g)
    {
        // Generation g holds 2 << g cells: 2 parents, 4 grandparents, up to 64 at g = 5.
        for (int k = 0; k < (2 << g); ++k)
        {
            const int code = PathCode(g, k);
            const int nodeIndex = m_nodes.size();
            m_byPosition.insert(PositionKey(g, k), nodeIndex);
            m_byPath.insert(PathKey(g, code), nodeIndex);
            // Even positions are sires (relation 1) and odd ones dams (relation 2). The links are
            // filled in a second pass, once every node exists.
            m_nodes.append(QSharedPointer<CNode>::create((k & 1) + 1, 0, 0, 0, n, g, k, code));
        }
    }
    for (int i = 1; i < m_nodes.size(); ++i)
    {
        CNode& node = *m_nodes[i];
        // The child of (g, k) is (g - 1, k / 2), so (2, 5) leads to (1, 2). Its parents are (g +
        // 1, 2k) and (g + 1, 2k + 1), and the last generation keeps 0 for both.
        if (node.generation >= 1)
            node.childIndex = m_byPosition.value(PositionKey(node.generation - 1, node.index / 2));
        if (node.generation < n - 1)
        {
            node.sireIndex = m_byPosition.value(PositionKey(node.generation + 1, 2 * node.index));
            node.damIndex = m_byPosition.value(PositionKey(node.generation + 1, 2 * node.index + 1));
        }
    }

    // Without a panel box the tree is built, but no cell boxes are made and no node is given a
    // cell box id.
    if (!panelBox)
        return;
    panelBox->SetSplit(columns);
    panelBox->SetContextMenu(true);
    panelBox->SetHoverHighlightMode(0);
    panelBox->MarkChanged();
    for (int g = 0; g < n; ++g)
    {
        const int generationBoxId = form.AllocBoxId();
        m_generationBoxIds[g] = generationBoxId;
        const QSharedPointer<CCmnFormBox> generationBox =
            form.NewChildBox(generationBoxId, 0, QStringLiteral("ancestrypanel-gen-%1").arg(g),
                             CCmnForm::Child_Clickable | CCmnForm::Child_HoverNever, -1.0, panelBox);
        if (!generationBox)
            continue;
        generationBox->SetSplit(cells);
        // A generation's gap gives way to text only when no n-level setting chose it.
        generationBox->SetGapYieldsToText(fGapYields);
        for (int k = 0; k < (2 << g); ++k)
        {
            const int cellBoxId = form.AllocBoxId();
            const QSharedPointer<CCmnFormBox> cell =
                form.NewChildBox(cellBoxId, 0, QStringLiteral("ancestrypanel-cell-%1-%2").arg(g).arg(k),
                                 CCmnForm::Child_Clickable | CCmnForm::Child_HoverShowing, -1.0, generationBox);
            const int nodeIndex = m_byPosition.value(PositionKey(g, k));
            // A cell whose box could not be made gets no entry in m_byCellBox, so FindCell never
            // reports it.
            if (!cell || nodeIndex < 1)
                continue;
            cell->SetPlaceholderText(
                CmnHtmlEscape(QStringLiteral("Click to set %1").arg(BioAncestorTermText(g, (k & 1) + 1, 0))));
            m_nodes[nodeIndex]->cellBoxId = cellBoxId;
            m_byCellBox.insert(cellBoxId, nodeIndex);
        }
    }
}

// Answers -1, with box id 0, when no filled cell of the generation has text. Otherwise it answers
// the smallest drawn point size and the cell box that has it.
double CBioRegAncestryPanel::SmallestTextPoints(int generation, int* pCellBoxId) const
{
    double smallest = -1.0;
    if (pCellBoxId)
        *pCellBoxId = 0;
    for (int i = 1; i < m_nodes.size(); ++i)
    {
        const CNode& node = *m_nodes.at(i);
        if (node.generation != generation || node.recNo <= 0)
            continue;
        const QSharedPointer<CCmnFormBox> box = m_form.Box(node.cellBoxId);
        if (!box || box->Text().isEmpty())
            continue;
        const double points = box->DrawnTextPoints();
        if (smallest < 0.0 || points < smallest)
        {
            smallest = points;
            if (pCellBoxId)
                *pCellBoxId = node.cellBoxId;
        }
    }
    return smallest;
}

int CBioRegAncestryPanel::GenerationBoxId(int generation) const
{
    // 0 for a generation outside 0..5.
    return generation >= 0 && generation < 6 ? m_generationBoxIds[generation] : 0;
}

// Keeps m_nodesOfRecord in step with node records. The old record loses this node and is erased
// once it has none, and the new one gains it. Setting the same record again changes nothing, and a
// record below 1 is not listed.
void CBioRegAncestryPanel::SetNodeRecord(CNode& node, int nodeIndex, int recNo)
{
    if (node.recNo == recNo)
        return;
    if (node.recNo > 0)
    {
        auto it = m_nodesOfRecord.find(node.recNo);
        if (it != m_nodesOfRecord.end())
        {
            it->removeOne(nodeIndex);
            if (it->isEmpty())
                m_nodesOfRecord.erase(it);
        }
    }
    node.recNo = recNo;
    if (recNo > 0)
        m_nodesOfRecord[recNo].append(nodeIndex);
}

void CBioRegAncestryPanel::FillFrom(const CBioReg& reg, uint pathKey, int recNo)
{
    // An explicit stack, bounded by the generations shown rather than by a visited
    // set: an animal met on several lines fills each of its cells.
    QVector<QPair<uint, int>> stack;
    stack.append(qMakePair(pathKey, recNo));
    while (!stack.isEmpty())
    {
        const QPair<uint, int> top = stack.takeLast();
        // A key of a generation past the last one built finds no node and is dropped.
        const int nodeIndex = m_byPath.value(top.first);
        if (nodeIndex < 1)
            continue;
        CNode& node = *m_nodes[nodeIndex];
        // A link to a number the register does not hold counts as no link.
        const CBioRegRecord* pRecord = top.second > 0 ? reg.Animal(top.second) : nullptr;
        SetNodeRecord(node, nodeIndex, pRecord ? top.second : 0);
        // The last shown generation has no parent cells to fill.
        if (node.generation >= m_generationsShown - 1)
            continue;
        const int g = node.generation;
        // The sire's code adds bit g + 1 and the dam's keeps the code: from the sire root (0, 1),
        // the sire's sire is (1, 3) and the sire's dam is (1, 1).
        const uint sireKey = PathKey(g + 1, node.pathCode | (1 << (g + 1)));
        const uint damKey = PathKey(g + 1, node.pathCode);
        // With no record, 0 is pushed for both parents, so every deeper cell of the line is
        // cleared as well.
        stack.append(qMakePair(sireKey, pRecord ? pRecord->Sire() : 0));
        stack.append(qMakePair(damKey, pRecord ? pRecord->Dam() : 0));
    }
}

void CBioRegAncestryPanel::Fill(const CBioReg& reg, int sireRecNo, int damRecNo, bool fRefresh)
{
    // Code 1 at generation 0 is the sire root and code 0 the dam root, as PathCode gives for
    // positions 0 and 1.
    FillFrom(reg, PathKey(0, 1), sireRecNo);
    FillFrom(reg, PathKey(0, 0), damRecNo);
    if (fRefresh)
        RefreshAll(reg);
}

// Relation 1 refills the sire's line and 2 the dam's; any other value returns without refreshing.
void CBioRegAncestryPanel::FillParent(const CBioReg& reg, int relation, int recNo, bool fRefresh)
{
    if (relation == 1)
        FillFrom(reg, PathKey(0, 1), recNo);
    else if (relation == 2)
        FillFrom(reg, PathKey(0, 0), recNo);
    else
        return;
    if (fRefresh)
        RefreshAll(reg);
}

void CBioRegAncestryPanel::SetShowPlaceholders(const CBioReg& reg, bool fShow, bool fRefresh)
{
    m_fShowPlaceholders = fShow;
    if (fRefresh)
        RefreshAll(reg);
}

void CBioRegAncestryPanel::RefreshAll(const CBioReg& reg)
{
    for (int i = 1; i < m_nodes.size(); ++i)
        RefreshCell(reg, i, false);
}

void CBioRegAncestryPanel::RefreshCell(const CBioReg& reg, int nodeIndex, bool fRecursive, bool fForce)
{
    if (nodeIndex < 1 || nodeIndex >= m_nodes.size())
        return;
    CNode& node = *m_nodes[nodeIndex];
    // Parents are refreshed before the cell; the depth is bounded by the generations shown.
    if (fRecursive)
    {
        if (node.sireIndex >= 1)
            RefreshCell(reg, node.sireIndex, true, fForce);
        if (node.damIndex > 0)
            RefreshCell(reg, node.damIndex, true, fForce);
    }
    // The placeholder only in the first empty cell of a missing line.
    const bool fChildShown = node.childIndex == 0 || m_nodes[node.childIndex]->recNo > 0;
    const bool fPlaceholder = node.recNo == 0 && m_fShowPlaceholders && fChildShown;
    // Nothing is redrawn unless the call is forced, the grab reports a change, or the record or
    // placeholder state differs from what was last shown.
    if (!fForce && !node.grab.fChanged && !node.grab.fTemplateChanged && node.shownRecNo == node.recNo
        && node.fShownPlaceholder == fPlaceholder)
        return;
    const QSharedPointer<CCmnFormBox> box = m_form.Box(node.cellBoxId);
    // The box is told only when the placeholder state changes or shownRecNo is negative.
    if (box && (node.fShownPlaceholder != fPlaceholder || node.shownRecNo < 0))
        box->SetShowPlaceholder(fPlaceholder);
    node.fShownPlaceholder = fPlaceholder;
    node.shownRecNo = node.recNo;
    node.grab.SetRecord(reg, node.recNo);
    node.grab.ApplyDataToBox(m_form, node.cellBoxId);
}

bool CBioRegAncestryPanel::ApplyTheme(const CBioReg& reg, const QString& eltName, const CCmnTheme& theme,
                                      const CCmnTheme& defaults, const CCmnThemedFormAutoParams* pAutoParams,
                                      const QVariant& detail)
{
    // The form default, like a cell layout change with detail -1 below, is answered true with
    // nothing reapplied.
    if (eltName == CmnThemeDefaultEltName)
        return true;
    int lo = 0;
    int hi = m_generationsShown - 1;
    if (eltName == m_cellLayoutEltName || eltName == m_cellDataEltName)
    {
        // An invalid detail becomes -2 and leaves all generations in the pass; a detail of 0 or
        // more narrows the pass to that one generation.
        const int hint = detail.isValid() ? detail.toInt() : -2;
        if (eltName == m_cellLayoutEltName && hint == -1)
            return true;
        if (hint >= 0)
            lo = hi = hint;
    }
    // An empty name reapplies both layout and data; any other name is not the panel's and is
    // answered false.
    const bool fLayout = eltName.isEmpty() || eltName == m_cellLayoutEltName;
    const bool fData = eltName.isEmpty() || eltName == m_cellDataEltName;
    if (!fLayout && !fData)
        return false;
    for (int i = 1; i < m_nodes.size(); ++i)
    {
        CNode& node = *m_nodes[i];
        if (node.generation < lo || node.generation > hi)
            continue;
        if (fLayout)
            node.grab.ApplyLayout(theme, defaults, m_cellLayoutEltName, m_form, node.cellBoxId, m_form.BoxNames(),
                                  pAutoParams);
        if (fData)
        {
            node.grab.LoadData(theme, defaults, m_cellDataEltName, m_form.BoxNames(), pAutoParams);
            // The record is set on the grab again once its data has been reloaded.
            node.grab.SetRecord(reg, node.recNo);
        }
    }
    return false;
}

bool CBioRegAncestryPanel::FindCell(const CCmnFormBoxEvent& event, int* pChildRecNo, int* pRelation,
                                    int* pGeneration, int* pPathCode) const
{
    if (event.boxId <= 0)
        return false;
    const int nodeIndex = m_byCellBox.value(event.boxId);
    if (nodeIndex < 1)
        return false;
    const CNode& node = *m_nodes[nodeIndex];
    if (pChildRecNo)
        *pChildRecNo = node.childIndex > 0 ? m_nodes[node.childIndex]->recNo : 0;
    if (pRelation)
        *pRelation = node.relation;
    if (pGeneration)
        *pGeneration = node.generation;
    if (pPathCode)
        *pPathCode = node.pathCode;
    return true;
}

bool CBioRegAncestryPanel::GenerationOfBox(const CCmnFormBoxEvent& event, int* pGeneration) const
{
    if (event.boxId == 0)
        return false;
    for (int g = 0; g < 6; ++g)
    {
        if (m_generationBoxIds[g] == event.boxId)
        {
            if (pGeneration)
                *pGeneration = g;
            return true;
        }
    }
    return false;
}

void CBioRegAncestryPanel::OnRegRecordNotification(const CBioReg& reg, int recNo, int kind)
{
    if (recNo <= 0)
        return;
    // The nodes are held as a local list, so FillFrom's changes to the record map during the loop
    // below leave it unchanged.
    const QList<int> nodes = NodesOfRecord(recNo);
    if (kind == CmnRegNotification_Changed)
    {
        // A changed animal is redrawn, forced, in every cell that holds it.
        for (const int i : nodes)
            RefreshCell(reg, i, false, true);
        return;
    }
    if (kind != CmnRegNotification_SireChanged && kind != CmnRegNotification_DamChanged)
        return;
    // When the register no longer holds the animal, the parent is taken as 0 and that parent's
    // line is cleared.
    const CBioRegRecord* pRecord = reg.Animal(recNo);
    for (const int i : nodes)
    {
        const CNode& node = *m_nodes[i];
        const int parentIndex = kind == CmnRegNotification_SireChanged ? node.sireIndex : node.damIndex;
        if (parentIndex > 0)
        {
            const CNode& parent = *m_nodes[parentIndex];
            const int parentRecNo =
                pRecord ? (kind == CmnRegNotification_SireChanged ? pRecord->Sire() : pRecord->Dam()) : 0;
            // Refills the parent's whole line from the new sire or dam.
            FillFrom(reg, PathKey(parent.generation, parent.pathCode), parentRecNo);
        }
        // Drawn again even though it holds the same animal: its text may show the
        // parent that has just changed.
        RefreshCell(reg, i, false, true);
        if (parentIndex > 0)
            RefreshCell(reg, parentIndex, true);
    }
}
