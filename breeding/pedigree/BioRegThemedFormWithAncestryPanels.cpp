/*
 * Builds and drives the ancestry panels on a breeding register form. Each AddAncestryPanel call
 * appends an entry holding a panel key, the panel object and a theme grab. The list order doubles
 * as the index into the stored panel splits. Theme and data calls go to the base form first, then
 * to each panel in list order; lookups by key or by box event walk the same list and stop at the
 * first match. Panel calls that need the register are skipped while Register() is null.
 */
#include "breeding/pedigree/BioRegThemedFormWithAncestryPanels.h"

#include "breeding/pedigree/BioRegThemedFormStickyState.h"
#include "breeding/pedigree/BioRegThemedFormWithAncestryPanelsSettings.h"
#include "breeding/register/BioReg.h"
#include "common/forms/CmnFormBox.h"
#include "common/forms/CmnThemeEltGetters.h"

// The four theme element names come from the prefix, so "P" yields "P-LAYOUT", "P-DATA",
// "P-CELLLAYOUT" and "P-CELLDATA". The first two drive each panel's grab, and the cell names are
// passed to each panel.
CBioRegThemedFormWithAncestryPanels::CBioRegThemedFormWithAncestryPanels(
    const QString& prefix, const QPointF& origin, const QSizeF& size, const QSizeF& unitsPerInch,
    const QSharedPointer<CBioReg>& reg, const QSharedPointer<CBioRegThemedFormWithAncestryPanelsSettings>& settings,
    const QSharedPointer<CBioRegThemedFormWithAncestryPanelsStickyState>& sticky, QWidget* pageWidget)
    : CBioRegThemedForm(origin, size, unitsPerInch, reg, settings, sticky, pageWidget), m_panelSettings(settings),
      m_panelStickyState(sticky), m_panelLayoutElt(prefix + QStringLiteral("-LAYOUT")),
      m_panelDataElt(prefix + QStringLiteral("-DATA")), m_cellLayoutElt(prefix + QStringLiteral("-CELLLAYOUT")),
      m_cellDataElt(prefix + QStringLiteral("-CELLDATA"))
{
}

CBioRegThemedFormWithAncestryPanels::~CBioRegThemedFormWithAncestryPanels() = default;

void CBioRegThemedFormWithAncestryPanels::AddAncestryPanel(const CCmnTheme& theme, const CCmnTheme& defaults,
                                                           const CCmnThemedFormAutoParams* pAutoParams, int panelKey,
                                                           bool fSubject)
{
    // The split is looked up by the panel's position, which is m_panels.size() before the append.
    // For example, the third panel added reads index 2. Without settings, the defaults are used.
    const CCmnFormBoxPropSplit split =
        m_panelSettings ? m_panelSettings->PanelSplit(m_panels.size()) : CCmnFormBoxPropSplit::Defaults();
    auto entry = QSharedPointer<SPanelEntry>::create();
    entry->panelKey = panelKey;
    entry->fSubject = fSubject;
    entry->panel = QSharedPointer<CBioRegAncestryPanel>::create(*this, m_panelSettings, m_panelStickyState,
                                                                m_cellLayoutElt, m_cellDataElt, theme, defaults,
                                                                BoxNames(), pAutoParams, split, Box(panelKey));
    // Placeholders are turned on only for non-subject panels, and only when a register exists at
    // add time.
    if (!fSubject && Register())
        entry->panel->SetShowPlaceholders(*Register(), true, true);
    m_panels.append(entry);
}

// Linear search: with duplicate keys the earliest added panel wins, and an unknown key gives a
// null pointer.
QSharedPointer<CBioRegAncestryPanel> CBioRegThemedFormWithAncestryPanels::PanelOfKey(int panelKey) const
{
    for (const auto& entry : m_panels)
    {
        if (entry->panelKey == panelKey)
            return entry->panel;
    }
    return {};
}

bool CBioRegThemedFormWithAncestryPanels::IsPanelBox(int boxId) const
{
    return !PanelOfKey(boxId).isNull();
}

// Either output pointer may be null. On a miss, the generation is set to -1 and the panel key to
// 0.
bool CBioRegThemedFormWithAncestryPanels::FindGenerationBox(const CCmnFormBoxEvent& event, int* pGeneration,
                                                            int* pPanelKey) const
{
    for (const auto& entry : m_panels)
    {
        int generation = -1;
        if (entry->panel->GenerationOfBox(event, &generation))
        {
            if (pGeneration)
                *pGeneration = generation;
            if (pPanelKey)
                *pPanelKey = entry->panelKey;
            return true;
        }
    }
    if (pGeneration)
        *pGeneration = -1;
    if (pPanelKey)
        *pPanelKey = 0;
    return false;
}

bool CBioRegThemedFormWithAncestryPanels::IsSubjectPanel(int panelKey) const
{
    for (const auto& entry : m_panels)
    {
        if (entry->panelKey == panelKey)
            return entry->fSubject;
    }
    return false;
}

bool CBioRegThemedFormWithAncestryPanels::ApplyTheme(const QString& eltName, const CCmnTheme& theme,
                                                     const CCmnTheme& defaults,
                                                     const CCmnThemedFormAutoParams* pAutoParams,
                                                     const QVariant& detail)
{
    // Elements the base form handles are not offered to the panels.
    if (CBioRegThemedForm::ApplyTheme(eltName, theme, defaults, pAutoParams, detail))
        return true;
    // An empty name or the default element name reapplies both panel elements for every panel.
    const bool fAll = eltName.isEmpty() || eltName == CmnThemeDefaultEltName;
    for (const auto& entry : m_panels)
    {
        if (fAll || eltName == m_panelLayoutElt)
            entry->grab.ApplyLayout(theme, defaults, m_panelLayoutElt, *this, entry->panelKey, BoxNames(),
                                    pAutoParams);
        if (fAll || eltName == m_panelDataElt)
            entry->grab.LoadData(theme, defaults, m_panelDataElt, BoxNames(), pAutoParams);
        // Returns at the first panel that claims the element, so the grabs of later panels are not
        // updated in that pass.
        if (Register()
            && entry->panel->ApplyTheme(*Register(), eltName, theme, defaults, pAutoParams, detail))
            return true;
    }
    return false;
}

void CBioRegThemedFormWithAncestryPanels::ApplyBoxData()
{
    CBioRegThemedForm::ApplyBoxData();
    for (const auto& entry : m_panels)
    {
        // The panel's own box gets its grab data first, then each non-null node writes into its
        // cell box.
        entry->grab.ApplyDataToBox(*this, entry->panelKey);
        for (const auto& node : entry->panel->Nodes())
        {
            if (node)
                node->grab.ApplyDataToBox(*this, node->cellBoxId);
        }
    }
}

void CBioRegThemedFormWithAncestryPanels::RefreshBoxData(int changeHint)
{
    // The panels are refreshed before the base refresh runs.
    if (Register())
    {
        for (const auto& entry : m_panels)
            entry->panel->RefreshAll(*Register());
    }
    CBioRegThemedForm::RefreshBoxData(changeHint);
}

void CBioRegThemedFormWithAncestryPanels::StoreBoxSplit(int boxId)
{
    CBioRegThemedForm::StoreBoxSplit(boxId);
    if (!m_panelSettings)
        return;
    // Each entry with this key stores its split under its own list index, matching the index that
    // AddAncestryPanel reads. A missing box stores the defaults.
    for (int i = 0; i < m_panels.size(); ++i)
    {
        if (m_panels[i]->panelKey != boxId)
            continue;
        const QSharedPointer<CCmnFormBox> box = Box(boxId);
        const CCmnFormBoxPropSplit split = box ? box->EffectiveSplit() : CCmnFormBoxPropSplit::Defaults();
        m_panelSettings->SetPanelSplit(i, split);
    }
}

void CBioRegThemedFormWithAncestryPanels::OnRegRecordNotification(int recNo, int kind)
{
    if (!Register())
        return;
    for (const auto& entry : m_panels)
        entry->panel->OnRegRecordNotification(*Register(), recNo, kind);
}

// The panel's FindCell writes the cell details; this method only sets the panel key, to 0 on a
// miss.
bool CBioRegThemedFormWithAncestryPanels::FindAncestorCell(const CCmnFormBoxEvent& event, int* pChildRecNo,
                                                           int* pRelation, int* pGeneration, int* pPathCode,
                                                           int* pPanelKey)
{
    for (const auto& entry : m_panels)
    {
        if (entry->panel->FindCell(event, pChildRecNo, pRelation, pGeneration, pPathCode))
        {
            if (pPanelKey)
                *pPanelKey = entry->panelKey;
            return true;
        }
    }
    if (pPanelKey)
        *pPanelKey = 0;
    return false;
}

// Both root-parent hooks report failure at this level and leave their outputs untouched.
bool CBioRegThemedFormWithAncestryPanels::RootParent(int, int, int*) const
{
    return false;
}

bool CBioRegThemedFormWithAncestryPanels::SetRootParent(int, int, int)
{
    return false;
}
