/*
 * Builds and refreshes the pedigree form. Its header can hold title, details and photo boxes, and
 * one ancestry panel in the content box shows the subject's ancestors. The subject number comes
 * from the sticky state and is checked against the register on every read. The theme and refresh
 * methods act only on header boxes whose ids BuildBoxes allocated. Theme changes reach each header
 * box's grab by element name. Register notifications refill the panel and the header for the
 * subject, or the whole chart after a deletion that touches it.
 */
#include "breeding/pedigree/BioRegPedigree.h"

#include "breeding/pedigree/BioRegPedigreeSettings.h"
#include "breeding/pedigree/BioRegPedigreeStickyState.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegRecord.h"
#include "breeding/register/BioTerminology.h"
#include "common/forms/CmnFormBox.h"
#include "common/forms/CmnThemeEltGetters.h"
#include "common/text/CmnHtmlEscape.h"

namespace
{
// Theme element names for the header boxes' layout and data; ApplyTheme matches an incoming
// element name against them.
const QString kTitleLayout = QStringLiteral("PEDIGREE-TITLE-LAYOUT");
const QString kTitleData = QStringLiteral("PEDIGREE-TITLE-DATA");
const QString kDetailsLayout = QStringLiteral("PEDIGREE-DETAILS-LAYOUT");
const QString kDetailsData = QStringLiteral("PEDIGREE-DETAILS-DATA");
const QString kPicLayout = QStringLiteral("PEDIGREE-PIC-LAYOUT");
const QString kPicData = QStringLiteral("PEDIGREE-PIC-DATA");
} // namespace

CBioRegPedigree::CBioRegPedigree(const QPointF& origin, const QSizeF& size, const QSizeF& unitsPerInch,
                                 const QSharedPointer<CBioReg>& reg,
                                 const QSharedPointer<CBioRegPedigreeSettings>& settings,
                                 const QSharedPointer<CBioRegPedigreeStickyState>& stickyState, QWidget* pageWidget)
    : CBioRegThemedFormWithAncestryPanels(QStringLiteral("PEDIGREE-ANCESTORSPANEL0"), origin, size, unitsPerInch, reg,
                                          settings, stickyState, pageWidget),
      m_settings(settings), m_stickyState(stickyState)
{
    // The base's names are copied and then changed, so any name not set here keeps its base value,
    // and the right footer ornament is emptied.
    CCmnThemedFormBoxNames names = BoxNames();
    names.root = {QStringLiteral("Background"), QStringLiteral("PEDIGREE-ROOT-LAYOUT"),
                  QStringLiteral("PEDIGREE-ROOT-DATA")};
    names.fHeaderSectionUsed = true;
    names.leftHeaderOrnament = {QStringLiteral("Logo"), QStringLiteral("CMN-LEFTHEADERORNAMENT-LAYOUT"),
                                QStringLiteral("CMN-LEFTHEADERORNAMENT-DATA")};
    names.rightHeaderOrnament = {QStringLiteral("Right Logo"), QStringLiteral("CMN-RIGHTHEADERORNAMENT-LAYOUT"),
                                 QStringLiteral("CMN-RIGHTHEADERORNAMENT-DATA")};
    names.leftFooterOrnament = {QStringLiteral("Signature"), QStringLiteral("PEDIGREE-LEFTFOOTERORNAMENT-LAYOUT"),
                                QStringLiteral("PEDIGREE-LEFTFOOTERORNAMENT-DATA")};
    names.rightFooterOrnament = {};
    SetBoxNames(names);
}

CBioRegPedigree::~CBioRegPedigree() = default;

int CBioRegPedigree::Subject() const
{
    // Without sticky state the subject is 0.
    const int subject = m_stickyState ? m_stickyState->nSubjectRecNo : 0;
    // Every look-up is checked: a subject deleted since the last validation is none.
    if (subject < 1 || !Register() || !Register()->Animal(subject))
        return 0;
    return subject;
}

void CBioRegPedigree::BuildBoxes(const CCmnTheme& theme, const CCmnTheme& defaults,
                                 const CCmnThemedFormAutoParams* pAutoParams, QGraphicsItem* graphicsParent)
{
    // The base builds the form's own boxes first. The title, details and photo boxes are children
    // of the header box, so when settings or the header are missing, none of them is made.
    CBioRegThemedFormWithAncestryPanels::BuildBoxes(theme, defaults, graphicsParent);
    const QSharedPointer<CCmnFormBox> header = Box(HeaderBoxId());
    const int flags = CCmnForm::Child_Clickable | CCmnForm::Child_HoverShowing;
    if (m_settings && header)
    {
        if (m_settings->fHasTitle)
        {
            m_titleBoxId = AllocBoxId();
            NewChildBox(m_titleBoxId, 0, QStringLiteral("title"), flags, -1.0, header);
        }
        if (m_settings->fHasDetails)
        {
            m_detailsBoxId = AllocBoxId();
            NewChildBox(m_detailsBoxId, 0, QStringLiteral("details"), flags, -1.0, header);
        }
        if (m_settings->fHasPhoto)
        {
            m_photoBoxId = AllocBoxId();
            NewChildBox(m_photoBoxId, 0, QStringLiteral("pic"), flags, -1.0, header);
        }
    }
    // The ancestry panel goes into the content box, after the header children exist.
    AddAncestryPanel(theme, defaults, pAutoParams, ContentBoxId(), true);
}

void CBioRegPedigree::SetTitlePlaceholder(const QString& text)
{
    const QSharedPointer<CCmnFormBox> box = Box(m_titleBoxId);
    // An id of 0 means no title box was built, and the call then does nothing.
    if (m_titleBoxId != 0 && box)
        box->SetPlaceholderText(CmnHtmlEscape(text));
}

bool CBioRegPedigree::ApplyTheme(const QString& n, const CCmnTheme& theme, const CCmnTheme& defaults,
                                 const CCmnThemedFormAutoParams* pAutoParams, const QVariant& detail)
{
    // When the base reports that the form must be rebuilt, nothing more is applied here.
    if (CBioRegThemedFormWithAncestryPanels::ApplyTheme(n, theme, defaults, pAutoParams, detail))
        return true;
    // An empty name or the default element's name reaches every header box. The header element's
    // name lays out all three boxes again but reloads no data.
    const bool fAll = n.isEmpty() || n == CmnThemeDefaultEltName;
    const bool fHeader = BoxNames().fHeaderSectionUsed && n == CmnThemeHeaderEltName;
    const int subject = Subject();
    struct SBox
    {
        int id;
        CBioRegThemedFormBoxGrab& grab;
        const QString& layout;
        const QString& data;
    };
    const SBox boxes[] = {{m_titleBoxId, m_titleGrab, kTitleLayout, kTitleData},
                          {m_detailsBoxId, m_detailsGrab, kDetailsLayout, kDetailsData},
                          {m_photoBoxId, m_photoGrab, kPicLayout, kPicData}};
    for (const SBox& box : boxes)
    {
        if (box.id <= 0)
            continue;
        // Layout and data are handled apart: a layout element lays out only its own box, and a
        // data element reloads only its own box's data and record.
        if (fAll || fHeader || n == box.layout)
            box.grab.ApplyLayout(theme, defaults, box.layout, *this, box.id, BoxNames(), pAutoParams);
        if ((fAll || n == box.data) && Register())
        {
            box.grab.LoadData(theme, defaults, box.data, BoxNames(), pAutoParams);
            // SetRecord follows LoadData, so the reloaded data is tied to the current subject,
            // which may be 0.
            box.grab.SetRecord(*Register(), subject);
        }
    }
    // The pedigree itself never asks for a rebuild.
    return false;
}

void CBioRegPedigree::ApplyBoxData()
{
    CBioRegThemedFormWithAncestryPanels::ApplyBoxData();
    m_titleGrab.ApplyDataToBox(*this, m_titleBoxId);
    m_detailsGrab.ApplyDataToBox(*this, m_detailsBoxId);
    m_photoGrab.ApplyDataToBox(*this, m_photoBoxId);
}

void CBioRegPedigree::RefreshHeaderBoxes()
{
    if (!Register())
        return;
    const int subject = Subject();
    if (m_titleBoxId != 0)
    {
        m_titleGrab.SetRecord(*Register(), subject);
        m_titleGrab.ApplyDataToBox(*this, m_titleBoxId);
    }
    if (m_detailsBoxId != 0)
    {
        m_detailsGrab.SetRecord(*Register(), subject);
        m_detailsGrab.ApplyDataToBox(*this, m_detailsBoxId);
    }
    RefreshPhotoBox();
}

void CBioRegPedigree::RefreshBoxData(int changeHint)
{
    const QSharedPointer<CBioRegAncestryPanel> panel = Panel();
    if (Register() && panel)
    {
        const int subject = Subject();
        const CBioRegRecord* pRecord = subject > 0 ? Register()->Animal(subject) : nullptr;
        // Placeholders show only when there is a subject. The panel is not refreshed at this step
        // because the Fill call that follows refreshes it.
        panel->SetShowPlaceholders(*Register(), subject >= 1, false);
        // A subject of 0 or a missing record fills the panel with no parents.
        panel->Fill(*Register(), pRecord ? pRecord->Sire() : 0, pRecord ? pRecord->Dam() : 0, true);
    }
    RefreshHeaderBoxes();
    // The panel's cells were refreshed above; the base would refresh them once more.
    CBioRegThemedForm::RefreshBoxData(changeHint);
}

void CBioRegPedigree::RefreshPhotoBox()
{
    if (m_photoBoxId == 0 || !Register())
        return;
    const int subject = Subject();
    // The photo placeholder invites a click only when there is a subject; without one it is empty.
    const QString text = subject >= 1 ? QStringLiteral("Click to set %1's %2")
                                            .arg(BioTermText(BioTerm_Animal, BioTermFlag_Lower),
                                                 QStringLiteral("Photo").toLower())
                                      : QString();
    const QSharedPointer<CCmnFormBox> box = Box(m_photoBoxId);
    if (box)
        box->SetPlaceholderText(CmnHtmlEscape(text));
    // The grab is also given a subject of 0, as the title and details grabs are.
    m_photoGrab.SetRecord(*Register(), subject);
    m_photoGrab.ApplyDataToBox(*this, m_photoBoxId);
}

void CBioRegPedigree::OnRegRecordNotification(int recNo, int kind)
{
    const QSharedPointer<CBioRegAncestryPanel> panel = Panel();
    // A deleted animal shown anywhere (or the subject itself) leaves links that are
    // no longer whole: the chart is filled again from the subject.
    if (kind == CmnRegNotification_Deleted)
    {
        // The stored subject number is compared directly, because Subject() already returns 0 for
        // a record that has been deleted.
        const bool fSubject = m_stickyState && recNo == m_stickyState->nSubjectRecNo;
        if (fSubject || (panel && panel->ShowsRecord(recNo)))
            RefreshBoxData(StickyStateChangeHint_RecNoChange);
        // A deletion stops here, and the base's handling does not run for it.
        return;
    }
    // Other kinds of notification reach the base first, and the subject's header and panel are
    // updated after it.
    CBioRegThemedFormWithAncestryPanels::OnRegRecordNotification(recNo, kind);
    const int subject = Subject();
    switch (kind)
    {
    case CmnRegNotification_Changed:
        // A change to the subject's own record refreshes only the header boxes here.
        if (recNo == subject && subject > 0)
            RefreshHeaderBoxes();
        break;
    case CmnRegNotification_SireChanged:
    case CmnRegNotification_DamChanged:
        // Only a parent change of the subject itself refills the panel, on the side that changed,
        // with the record's current sire or dam, or 0 if the record is missing. The header is
        // refreshed on any parent change, even one of another animal.
        if (recNo == subject && subject > 0 && panel && Register())
        {
            const CBioRegRecord* pRecord = Register()->Animal(subject);
            const int relation = kind == CmnRegNotification_SireChanged ? 1 : 2;
            const int parent = pRecord ? (relation == 1 ? pRecord->Sire() : pRecord->Dam()) : 0;
            panel->FillParent(*Register(), relation, parent, true);
        }
        RefreshHeaderBoxes();
        break;
    default:
        break;
    }
}

bool CBioRegPedigree::FindAncestorCell(const CCmnFormBoxEvent& event, int* pChildRecNo, int* pRelation,
                                       int* pGeneration, int* pPathCode, int* pPanelKey)
{
    int generation = -1;
    int child = 0;
    const bool fFound =
        CBioRegThemedFormWithAncestryPanels::FindAncestorCell(event, &child, pRelation, &generation, pPathCode, pPanelKey);
    // In the pedigree, the child of a generation-0 cell is the subject. A click on the parents'
    // sire cell therefore reports the subject as child, with relation 1.
    if (fFound && generation == 0)
        child = Subject();
    if (pGeneration)
        *pGeneration = generation;
    // The child is written only when a cell was found, while the generation is always written and
    // is -1 when none was found.
    if (pChildRecNo && fFound)
        *pChildRecNo = child;
    return fFound;
}
