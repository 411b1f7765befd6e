/*
 * Builds a themed form's standard box tree and keeps it in step with the theme: a root box split
 * into an optional header row, the content box and an optional footer row, with up to two
 * ornaments in each row. A box id of 0 marks a box that was not built, and the later passes skip
 * it. ApplyTheme routes an element name to the grabs that use it; those grabs store data and mark
 * themselves changed, and ApplyBoxData then hands the changed data to the boxes. Split proportions
 * come from the settings, and split gaps come from the "CMN-DEFAULT" element.
 */
#include "common/forms/CmnThemedForm.h"

#include "common/forms/CmnThemeEltGetters.h"
#include "common/forms/CmnThemedFormSettings.h"
#include "common/forms/CmnThemedFormStickyState.h"
#include "common/text/CmnHtmlEscape.h"

CCmnThemedForm::CCmnThemedForm(const QPointF& origin, const QSizeF& size, const QSizeF& unitsPerInch,
                               const QSharedPointer<CCmnThemedFormSettings>& settings,
                               const QSharedPointer<CCmnThemedFormStickyState>& stickyState, QWidget* pageWidget)
    : CCmnForm(origin, size, unitsPerInch)
    , m_settings(settings)
    , m_stickyState(stickyState)
    , m_pPageWidget(pageWidget)
{
}

CCmnThemedForm::~CCmnThemedForm() = default;

QSharedPointer<CCmnFormBox> CCmnThemedForm::BuildOrnament(const CCmnThemedFormBoxName& name, bool fShown, int order,
                                                          const char* boxName,
                                                          const QSharedPointer<CCmnFormBox>& row)
{
    // No ornament is made when its row is null (no settings, or no ornament names for that
    // section), when its name is inactive, or when the settings hide it.
    if (!row || !name.IsActive() || !fShown)
        return QSharedPointer<CCmnFormBox>();
    // Orders follow the root's scheme of header -1, content 0 and footer 1: left ornaments take -1
    // and right ones take 1.
    QSharedPointer<CCmnFormBox> box =
        NewChildBox(AllocBoxId(), order, QString::fromLatin1(boxName),
                    CCmnForm::Child_Clickable | CCmnForm::Child_HoverShowing, -1.0, row);
    // For example, a display name "Left Logo" gives "Click to set left logo", with the name
    // escaped for HTML.
    box->SetPlaceholderText(QStringLiteral("Click to set %1").arg(CmnHtmlEscape(name.display.toLower())));
    return box;
}

void CCmnThemedForm::BuildBoxes(const CCmnTheme& theme, const CCmnTheme& defaults, QGraphicsItem* graphicsParent)
{
    // This gap is read without automatic parameters and replaces whatever gap the settings' splits
    // hold, for the root, header and footer alike.
    const CCmnMetricLength boxGap =
        CmnThemeEltBoxGap(theme, defaults, CmnThemeDefaultEltName, m_boxNames, nullptr, false);
    // A form without settings shows neither header nor footer row.
    const bool fHeader = m_settings && !m_settings->HeaderOrnamentBoxNames(m_boxNames).isEmpty();
    const bool fFooter = m_settings && !m_settings->FooterOrnamentBoxNames(m_boxNames).isEmpty();

    m_rootBoxId = AllocBoxId();
    const QSharedPointer<CCmnFormBox> root = NewRootBox(m_rootBoxId, graphicsParent, 1.0, 1.0, -1.0);
    // The settings hold the proportions that StoreBoxSplit wrote after a divider drag, so a drag
    // survives a rebuild; only the gap is replaced.
    CCmnFormBoxPropSplit split = m_settings ? m_settings->SectionSplit(m_boxNames) : CCmnFormBoxPropSplit();
    split.gap = boxGap;
    root->SetSplit(split);
    // Only ornaments are clickable; the root never highlights on hover, and the rows are created
    // with Child_HoverNever.
    root->SetContextMenu(true);
    root->SetHoverHighlightMode(CCmnFormBox::Hover_Never);
    root->MarkChanged();

    QSharedPointer<CCmnFormBox> header;
    if (fHeader)
    {
        m_headerBoxId = AllocBoxId();
        // A row that is not built keeps id 0 and a null pointer, which BuildOrnament takes to mean
        // no ornaments.
        header = NewChildBox(m_headerBoxId, -1, QStringLiteral("CCmnThemedForm-header"), CCmnForm::Child_HoverNever,
                             -1.0, root);
        CCmnFormBoxPropSplit headerSplit = m_settings->HeaderOrnamentSplit(m_boxNames);
        headerSplit.gap = boxGap;
        header->SetSplit(headerSplit);
        header->SetContextMenu(true);
        header->MarkChanged();
    }

    m_contentBoxId = AllocBoxId();
    NewChildBox(m_contentBoxId, 0, QStringLiteral("CCmnThemedForm-content"), 0, -1.0, root);

    QSharedPointer<CCmnFormBox> footer;
    if (fFooter)
    {
        m_footerBoxId = AllocBoxId();
        footer = NewChildBox(m_footerBoxId, 1, QStringLiteral("CCmnThemedForm-footer"), CCmnForm::Child_HoverNever,
                             -1.0, root);
        CCmnFormBoxPropSplit footerSplit = m_settings->FooterOrnamentSplit(m_boxNames);
        footerSplit.gap = boxGap;
        footer->SetSplit(footerSplit);
        footer->SetContextMenu(true);
        footer->MarkChanged();
    }

    if (!m_settings)
        return;
    QSharedPointer<CCmnFormBox> box;
    box = BuildOrnament(m_boxNames.leftHeaderOrnament, m_settings->fShowLeftHeaderOrnament, -1,
                        "CCmnThemedForm-leftheaderornament", header);
    // An ornament that is not built records id 0, which ApplyTheme and ApplyBoxData then skip.
    m_leftHeaderOrnamentBoxId = box ? box->Id() : 0;
    box = BuildOrnament(m_boxNames.rightHeaderOrnament, m_settings->fShowRightHeaderOrnament, 1,
                        "CCmnThemedForm-rightheaderornament", header);
    m_rightHeaderOrnamentBoxId = box ? box->Id() : 0;
    box = BuildOrnament(m_boxNames.leftFooterOrnament, m_settings->fShowLeftFooterOrnament, -1,
                        "CCmnThemedForm-leftfooterornament", footer);
    m_leftFooterOrnamentBoxId = box ? box->Id() : 0;
    box = BuildOrnament(m_boxNames.rightFooterOrnament, m_settings->fShowRightFooterOrnament, 1,
                        "CCmnThemedForm-rightfooterornament", footer);
    m_rightFooterOrnamentBoxId = box ? box->Id() : 0;
}

bool CCmnThemedForm::ApplyTheme(const QString& eltName, const CCmnTheme& theme, const CCmnTheme& defaults,
                                const CCmnThemedFormAutoParams* pAutoParams, const QVariant& detail)
{
    Q_UNUSED(detail)
    const bool fAll = eltName.isEmpty() || eltName == CmnThemeDefaultEltName;
    const bool fHeader = m_boxNames.fHeaderSectionUsed && eltName == CmnThemeHeaderEltName;
    const bool fFooter = m_boxNames.fFooterSectionUsed && eltName == CmnThemeFooterEltName;

    if (fAll)
    {
        // The gap between the sections and between the ornaments is the default
        // element's: a changed gap shows at once, not only in the next chart built.
        const CCmnMetricLength boxGap =
            CmnThemeEltBoxGap(theme, defaults, CmnThemeDefaultEltName, m_boxNames, nullptr, false);
        // Rows that were not built have id 0 and are skipped, as are boxes whose gap already
        // matches, so unchanged boxes are not marked for layout.
        for (const int boxId : {m_rootBoxId, m_headerBoxId, m_footerBoxId})
        {
            const QSharedPointer<CCmnFormBox> box = boxId > 0 ? Box(boxId) : QSharedPointer<CCmnFormBox>();
            if (!box || box->EffectiveSplit().gap == boxGap)
                continue;
            // Only the gap is replaced; the rest of the effective split, such as a dragged
            // position, stays as it is.
            CCmnFormBoxPropSplit split = box->EffectiveSplit();
            split.gap = boxGap;
            box->SetSplit(split);
            box->MarkChanged();
        }
    }

    const CCmnThemedFormBoxName& root = m_boxNames.root;
    if (root.IsActive())
    {
        // Layout and data are tested separately, so naming only the data element reloads picture
        // and text without re-applying the layout.
        if (fAll || eltName == root.layoutElt)
            m_rootGrab.ApplyLayout(theme, defaults, root.layoutElt, *this, m_rootBoxId, m_boxNames, pAutoParams);
        if (fAll || eltName == root.dataElt)
            m_rootGrab.LoadData(theme, defaults, root.dataElt, m_boxNames, pAutoParams);
    }

    struct SOrnament
    {
        int boxId;
        const CCmnThemedFormBoxName& name;
        CCmnThemedFormBoxGrab& grab;
        bool fSection;
    };
    // One table drives the four ornaments. fSection makes a change to a section element re-apply
    // the layout of that section's ornaments, whose getters fall back to it. Data reloads only for
    // the ornament's own data element or on a full pass.
    const SOrnament ornaments[] = {
        {m_leftHeaderOrnamentBoxId, m_boxNames.leftHeaderOrnament, m_leftHeaderOrnamentGrab, fHeader},
        {m_rightHeaderOrnamentBoxId, m_boxNames.rightHeaderOrnament, m_rightHeaderOrnamentGrab, fHeader},
        {m_leftFooterOrnamentBoxId, m_boxNames.leftFooterOrnament, m_leftFooterOrnamentGrab, fFooter},
        {m_rightFooterOrnamentBoxId, m_boxNames.rightFooterOrnament, m_rightFooterOrnamentGrab, fFooter},
    };
    for (const SOrnament& ornament : ornaments)
    {
        if (ornament.boxId <= 0)
            continue;
        if (fAll || ornament.fSection || eltName == ornament.name.layoutElt)
            ornament.grab.ApplyLayout(theme, defaults, ornament.name.layoutElt, *this, ornament.boxId, m_boxNames,
                                      pAutoParams);
        if (fAll || eltName == ornament.name.dataElt)
            ornament.grab.LoadData(theme, defaults, ornament.name.dataElt, m_boxNames, pAutoParams);
    }
    return false;
}

void CCmnThemedForm::ApplyBoxData()
{
    // A grab writes to its box only when it is marked changed and its id is at least 1, so an
    // unbuilt ornament does nothing and a repeated call does no work.
    m_rootGrab.ApplyDataToBox(*this, m_rootBoxId);
    m_leftHeaderOrnamentGrab.ApplyDataToBox(*this, m_leftHeaderOrnamentBoxId);
    m_rightHeaderOrnamentGrab.ApplyDataToBox(*this, m_rightHeaderOrnamentBoxId);
    m_leftFooterOrnamentGrab.ApplyDataToBox(*this, m_leftFooterOrnamentBoxId);
    m_rightFooterOrnamentGrab.ApplyDataToBox(*this, m_rightFooterOrnamentBoxId);
}

void CCmnThemedForm::RefreshBoxData(int changeHint)
{
    if (changeHint == 0)
        ApplyBoxData();
}

void CCmnThemedForm::StoreBoxSplit(int boxId)
{
    const QSharedPointer<CCmnFormBox> box = boxId > 0 ? Box(boxId) : QSharedPointer<CCmnFormBox>();
    if (!box || !m_settings)
        return;
    const CCmnFormBoxPropSplit split = box->EffectiveSplit();
    // The stored gap does not matter, since every build and every full ApplyTheme pass overwrites
    // it with the theme's gap.
    if (boxId == m_rootBoxId)
        m_settings->SetSectionSplit(m_boxNames, split);
    else if (boxId == m_headerBoxId)
        m_settings->SetHeaderOrnamentSplit(m_boxNames, split);
    else if (boxId == m_footerBoxId)
        m_settings->SetFooterOrnamentSplit(m_boxNames, split);
}
