/*
 * Lays out a tree of boxes inside a form area whose units per inch are given for x and y, and
 * turns presses and context menus on the boxes' hover items into signals carrying the box's id.
 * Boxes are made by NewRootBox and NewChildBox and registered by id. UpdateLayout lays out every
 * box marked changed, but only once none of its ancestors is still marked. A laid-out box places
 * its children side by side or stacked, using its split's fractions and gap, and marks them
 * changed in turn. Design mode sorts children by their order and adds draggable dividers; moving
 * one rewrites the split's fractions and lays the box out again.
 */
#include "common/forms/CmnForm.h"

#include <algorithm>
#include <cmath>

#include <QBrush>
#include <QVarLengthArray>
#include <QCursor>
#include <QPen>

#include "common/forms/CmnGraphicsRectItemEx.h"

// Origin and size are in form units; the units per inch convert insets, gaps and divider thickness
// given in inches (x through m_ux, y through m_uy).
CCmnForm::CCmnForm(const QPointF& origin, const QSizeF& size, const QSizeF& unitsPerInch)
    : m_x0(origin.x())
    , m_y0(origin.y())
    , m_width(size.width())
    , m_height(size.height())
    , m_ux(unitsPerInch.width())
    , m_uy(unitsPerInch.height())
{
}

CCmnForm::~CCmnForm() = default;

// ---- Boxes --------------------------------------------------------------------

void CCmnForm::InitBox(const QSharedPointer<CCmnFormBox>& box)
{
    // The hover item calls these slots by name, and they find the box again by comparing hover
    // items.
    box->HoverItem()->SetClickNotify(this, "Slot_box_mousePressEvent");
    box->HoverItem()->SetContextMenuNotify(this, "Slot_box_contextMenuEvent");
    m_boxes.insert(box->Id(), box);
}

QSharedPointer<CCmnFormBox> CCmnForm::NewRootBox(int id, QGraphicsItem* graphicsParent, double fw, double fh, double z)
{
    // A negative z is clamped to 0. fw and fh are fractions of the form's size, and LayOutBox
    // centres the root box in the form with them.
    QSharedPointer<CCmnFormBox> box(new CCmnFormBox(this, id, graphicsParent, z < 0.0 ? 0.0 : z));
    box->m_fw = fw;
    box->m_fh = fh;
    InitBox(box);
    return box;
}

QSharedPointer<CCmnFormBox> CCmnForm::NewChildBox(int id, int order, const QString& name, int flags, double z,
                                                  const QSharedPointer<CCmnFormBox>& parent)
{
    Q_UNUSED(name)
    if (!parent || parent->m_pForm != this)
        return QSharedPointer<CCmnFormBox>();
    // A child draws under its parent's graphics parent where there is one, else under the parent's
    // own root item.
    QGraphicsItem* graphicsParent = parent->m_pGraphicsParent ? parent->m_pGraphicsParent : parent->m_pOwnRoot;
    // A z below -0.5 (such as -1) puts the child one level above its parent.
    if (z < -0.5)
        z = parent->m_z + 1.0;
    QSharedPointer<CCmnFormBox> box(new CCmnFormBox(this, id, graphicsParent, z));
    box->m_parent = parent;
    box->m_fRoot = false;
    // A clickable child also forwards context menus.
    if (flags & Child_Clickable)
    {
        box->m_fClickable = true;
        box->m_fContextMenu = true;
    }
    // Child_HoverShowing takes precedence where both hover flags are set.
    if (flags & Child_HoverShowing)
        box->m_hoverMode = CCmnFormBox::Hover_WhenShowing;
    else if (flags & Child_HoverNever)
        box->m_hoverMode = CCmnFormBox::Hover_Never;
    // Children stay in the order they were added until SetDesignMode sorts them by this order
    // value.
    parent->m_children.append({box, order});
    InitBox(box);
    return box;
}

// ---- Modes --------------------------------------------------------------------

void CCmnForm::SetDesignMode(bool fOn)
{
    m_fDesignMode = fOn;
    for (const QSharedPointer<CCmnFormBox>& box : qAsConst(m_boxes))
    {
        // The sort is stable, so children with equal orders keep the order they were added in.
        std::stable_sort(box->m_children.begin(), box->m_children.end(),
                         [](const CCmnFormBox::SChild& a, const CCmnFormBox::SChild& b) { return a.order < b.order; });
    }
    if (fOn)
    {
        for (const QSharedPointer<CCmnFormBox>& box : qAsConst(m_boxes))
        {
            const CCmnFormBoxPropSplit& split = box->EffectiveSplit();
            const int n = box->m_children.size();
            // Dividers are made only for a split with movable dividers and at least two children:
            // n − 1 of them, one between each neighbouring pair. They start hidden until
            // PlaceDividers shows them, and are drawn 20 levels above the box.
            if (!split.fMovableDividers || n < 2)
                continue;
            // Dividers are made once per form, however often design mode is switched.
            const bool fMade = std::any_of(m_dividers.cbegin(), m_dividers.cend(),
                                           [&box](const SDivider& d) { return d.boxId == box->Id(); });
            if (fMade)
                continue;
            QGraphicsItem* graphicsParent = box->m_pGraphicsParent ? box->m_pGraphicsParent : box->m_pOwnRoot;
            for (int j = 0; j < n - 1; ++j)
            {
                auto* item = new CCmnGraphicsRectItemEx(graphicsParent);
                item->setZValue(box->m_z + 20.0);
                item->setOpacity(0.5);
                item->setBrush(QBrush(split.dividerColor, Qt::SolidPattern));
                item->setPen(Qt::NoPen);
                item->setVisible(false);
                item->SetLiveDrag(split.fLiveDividers);
                item->SetMovedNotify(this, "Slot_divider_moved");
                m_dividers.append({box->Id(), j, item});
            }
        }
    }
    else
    {
        // Leaving design mode hides the dividers but keeps them, so switching it on again reuses
        // them.
        for (const SDivider& divider : qAsConst(m_dividers))
            divider.pItem->setVisible(false);
    }
    for (const QSharedPointer<CCmnFormBox>& box : qAsConst(m_boxes))
        UpdateHoverState(*box);
}

void CCmnForm::SetShowPlaceholders(bool fOn)
{
    // Marking every box changed makes the next UpdateLayout lay them all out again, passing the
    // new flag to UpdateItems.
    m_fShowPlaceholders = fOn;
    for (const QSharedPointer<CCmnFormBox>& box : qAsConst(m_boxes))
        box->m_fChanged = true;
}

void CCmnForm::SetClicksDisabled(bool fOn)
{
    m_fClicksDisabled = fOn;
    for (const QSharedPointer<CCmnFormBox>& box : qAsConst(m_boxes))
        UpdateHoverState(*box);
}

void CCmnForm::UpdateHoverState(CCmnFormBox& box)
{
    // Disabling clicks stops click forwarding only: context menus are still forwarded.
    const bool fClickable = box.m_fClickable && !m_fClicksDisabled;
    bool fShows = true;
    if (box.m_hoverMode == CCmnFormBox::Hover_Never)
        fShows = false;
    else if (box.m_hoverMode == CCmnFormBox::Hover_WhenShowing)
        fShows = !box.m_text.isEmpty() || box.HasPixmap()
                 || (box.m_fShowPlaceholder && !box.m_placeholderText.isEmpty());
    CCmnGraphicsRectItemEx* hover = box.m_pHover;
    hover->SetHighlightOnHover(fShows);
    hover->SetClickForwarding(fClickable);
    hover->SetContextMenuForwarding(box.m_fContextMenu);
    const bool fReacts = fClickable || box.m_fContextMenu;
    // The arrow cursor and hover events are taken only by a box that forwards clicks or context
    // menus.
    if (fReacts)
        hover->setCursor(Qt::ArrowCursor);
    else
        hover->unsetCursor();
    hover->setAcceptHoverEvents(fReacts);
}

// ---- Layout -------------------------------------------------------------------

QVector<double> CCmnForm::LayoutFractions(const CCmnFormBoxPropSplit& split, int n)
{
    QVector<double> fractions;
    // No children give no fractions; equal parts give 1/n each.
    if (n <= 0)
        return fractions;
    if (split.fEqualParts)
        return QVector<double>(n, 1.0 / n);
    auto usable = [](double f) { return std::isfinite(f) && f >= 0.0 && f <= 1.0; };
    bool fAllUsable = split.fractions.size() >= n;
    for (int i = 0; fAllUsable && i < n; ++i)
        fAllUsable = usable(split.fractions.at(i));
    // When the first n stored fractions all lie within [0, 1], they are returned as stored,
    // without being normalized.
    if (fAllUsable)
        return split.fractions.mid(0, n);

    // Parts without a usable share are automatic: they share what the others leave.
    CCmnFormBoxPropSplit resolved = split;
    // Extra fractions are dropped, and unusable ones become -1 so that Normalize treats them as
    // automatic.
    resolved.fractions.resize(std::min(resolved.fractions.size(), n));
    for (double& f : resolved.fractions)
    {
        if (!usable(f))
            f = -1.0;
    }
    // A minimum share that n parts cannot all have is dropped. For example, 0.4 with n = 3 needs
    // 1.2, so it becomes 0.
    if (!std::isfinite(resolved.minimumFraction) || resolved.minimumFraction < 0.0
        || resolved.minimumFraction * n > 1.0)
        resolved.minimumFraction = 0.0;
    resolved.Normalize(n);
    fractions = resolved.fractions;
    const bool fSound = fractions.size() == n && std::all_of(fractions.cbegin(), fractions.cend(), usable);
    // When normalizing does not give n usable shares, the parts are made equal; with n = 4 that is
    // 0.25 each.
    return fSound ? fractions : QVector<double>(n, 1.0 / n);
}

bool CCmnForm::HasChangedAncestor(const CCmnFormBox& box) const
{
    // Parents are held weakly, so the walk ends at the first parent that no longer exists.
    QSharedPointer<CCmnFormBox> parent = box.m_parent.toStrongRef();
    while (parent)
    {
        if (parent->m_fChanged)
            return true;
        parent = parent->m_parent.toStrongRef();
    }
    return false;
}

double CCmnForm::SplitGap(CCmnFormBox& box, const QVector<double>& fractions) const
{
    // Cleared on every call, and set again only when a child's two-line height is measured below,
    // so UpdateLayout knows to recompute this box's gap when a child changes.
    box.m_fGapFollowsText = false;
    const CCmnFormBoxPropSplit& split = box.EffectiveSplit();
    const bool fHorizontal = split.fSideBySide;
    const double configured = split.gap.ToUnits(fHorizontal ? m_ux : m_uy);
    double g = configured;
    const int n = box.m_children.size();
    // Only a vertical stack of at least two children, with a positive gap that gives way to text,
    // can narrow its gap; otherwise the configured gap is used.
    if (!box.m_fGapYieldsToText || fHorizontal || n < 2 || !(g > 0.0))
        return g;
    const double innerW = box.m_w - box.LeftInset(m_ux) - box.RightInset(m_ux);
    const double innerH = box.m_h - box.TopInset(m_uy) - box.BottomInset(m_uy);
    // The gap narrows as far as every child needs to hold one line of its text at the
    // legible size: child i is f(i) × (innerH − (n − 1) × gap) high.
    // The children mostly share one font: it is read again only where it changes.
    CCmnFormBox::SLegibleFont font;
    for (int i = 0; i < n; ++i)
    {
        const double f = fractions.at(i);
        // A child with no share cannot be helped by the gap and is skipped.
        if (!(f > 0.0))
            continue;
        const CCmnFormBox& child = *box.m_children.at(i).box;
        child.ReadLegibleFont(m_uy, &font);
        const double frame = child.VerticalFrame(m_uy);
        double need = frame + font.lineHeight;
        // A text too wide for one line at the legible size takes a second line where
        // the padding and the gap make room for it: its lines are laid out only
        // where the gap decides whether two lines fit, a little either side of the
        // height two lines of its font take.
        const double two = frame + 2 * font.lineHeight;
        // Two lines are laid out only in a window: when the configured gap leaves less than 1.05
        // times the two-line height, yet a zero gap leaves more than 0.95 times it. The taller
        // need counts only if the measured two lines fit at a zero gap.
        if (f * (innerH - (n - 1) * configured) < 1.05 * two && f * innerH > 0.95 * two)
        {
            box.m_fGapFollowsText = true;
            const double textWidth = innerW - child.LeftInset(m_ux) - child.RightInset(m_ux);
            const double lines = child.LegibleTwoLinesBoxHeight(m_uy, textWidth, font);
            if (lines <= f * innerH)
                need = std::max(need, lines);
        }
        // This solves f × (innerH − (n − 1)g) ≥ need for g, never below 0. For example, innerH =
        // 100, n = 2, f = 0.5 and need = 45 give (100 − 90) / 1 = 10, so a configured gap of 20
        // shrinks to 10.
        g = std::min(g, std::max(0.0, (innerH - need / f) / (n - 1)));
    }
    return g;
}

void CCmnForm::LayOutBox(CCmnFormBox& box)
{
    // The flag is cleared first, so this box's children, which are marked below, no longer see a
    // changed ancestor.
    box.m_fChanged = false;
    if (box.m_fRoot)
    {
        // A root box is centred. For example, fw = 0.8 and m_width = 10 give w = 8 and x = m_x0 +
        // 1. A child box keeps the place its parent's layout gave it.
        box.m_x = m_x0 + (1.0 - box.m_fw) * m_width * 0.5;
        box.m_y = m_y0 + (1.0 - box.m_fh) * m_height * 0.5;
        box.m_w = box.m_fw * m_width;
        box.m_h = box.m_fh * m_height;
    }

    const int n = box.m_children.size();
    if (n >= 1)
    {
        const CCmnFormBoxPropSplit& split = box.EffectiveSplit();
        const bool fHorizontal = split.fSideBySide;
        const QVector<double> fractions = LayoutFractions(split, n);
        const double g = SplitGap(box, fractions);
        // Stored so that UpdateLayout can tell whether a recomputed gap differs from the one laid
        // out.
        box.m_splitGap = g;
        const double left = box.m_x + box.LeftInset(m_ux);
        const double top = box.m_y + box.TopInset(m_uy);
        const double innerW = box.m_w - box.LeftInset(m_ux) - box.RightInset(m_ux);
        const double innerH = box.m_h - box.TopInset(m_uy) - box.BottomInset(m_uy);
        double c = fHorizontal ? left : top;
        for (int i = 0; i < n; ++i)
        {
            CCmnFormBox& child = *box.m_children.at(i).box;
            if (fHorizontal)
            {
                child.m_x = c;
                child.m_y = top;
                // Each child takes its fraction of the inner extent left after the n − 1 gaps. The
                // cursor c then moves past the child and one gap.
                child.m_w = fractions.at(i) * (innerW - (n - 1) * g);
                child.m_h = innerH;
                c += child.m_w + g;
            }
            else
            {
                child.m_x = left;
                child.m_y = c;
                child.m_w = innerW;
                child.m_h = fractions.at(i) * (innerH - (n - 1) * g);
                c += child.m_h + g;
            }
            // Marked so that a later visit in UpdateLayout lays out the child's own children.
            child.m_fChanged = true;
        }
    }

    box.UpdateItems(QPointF(box.m_x, box.m_y), QSizeF(box.m_w, box.m_h), QSizeF(m_ux, m_uy), m_fShowPlaceholders);
    UpdateHoverState(box);
}

int CCmnForm::UpdateLayout()
{
    // A gap that gives way to the text of the children follows their text: a child
    // whose text changed may need another, which moves the other children too.
    QVarLengthArray<CCmnFormBox*, 8> followers;
    for (const QSharedPointer<CCmnFormBox>& box : qAsConst(m_boxes))
    {
        if (!box->m_fChanged)
            continue;
        const QSharedPointer<CCmnFormBox> parent = box->m_parent.toStrongRef();
        // Only parents that are not already changed are collected; a changed parent is laid out
        // again anyway.
        if (parent && parent->m_fGapFollowsText && !parent->m_fChanged && !followers.contains(parent.data()))
            followers.append(parent.data());
    }
    // The gaps are compared exactly: any difference marks the parent changed, which places all of
    // its children again.
    for (CCmnFormBox* parent : followers)
        if (SplitGap(*parent, LayoutFractions(parent->EffectiveSplit(), parent->m_children.size()))
            != parent->m_splitGap)
            parent->m_fChanged = true;

    QList<CCmnFormBox*> laidOut;
    // A box is laid out once its ancestors are, so the passes are at most one more
    // than the depth of the deepest box; the bound only guards that promise.
    const int maxPasses = m_boxes.size() + 1;
    for (int pass = 0; pass < maxPasses; ++pass)
    {
        int count = 0;
        for (const QSharedPointer<CCmnFormBox>& box : qAsConst(m_boxes))
        {
            // A box waits while any ancestor is still marked, so parents are always laid out
            // before their children.
            if (!box->m_fChanged || HasChangedAncestor(*box))
                continue;
            LayOutBox(*box);
            laidOut.append(box.data());
            ++count;
        }
        // A pass that lays out nothing ends the loop; the return value counts every layout done.
        if (count == 0)
            break;
    }
    if (m_fDesignMode)
        PlaceDividers(laidOut);
    return laidOut.size();
}

void CCmnForm::PlaceDividers(const QList<CCmnFormBox*>& laidOut)
{
    // Positioning dividers moves them, and this flag makes Slot_divider_moved ignore those moves.
    m_fPlacingDividers = true;
    for (CCmnFormBox* box : laidOut)
    {
        const CCmnFormBoxPropSplit& split = box->EffectiveSplit();
        const int n = box->m_children.size();
        if (!split.fMovableDividers || n < 2)
            continue;
        const bool fHorizontal = split.fSideBySide;
        const double u = fHorizontal ? m_ux : m_uy;
        // The split's configured gap is used here, not the gap SplitGap may have narrowed.
        const double g = split.gap.ToUnits(u);
        const double t = 0.05 * u;
        // The minimum share is taken of the box's full extent, not of its inner extent. Adding
        // half a gap keeps each neighbour at least that large while dragging.
        const double a = split.minimumFraction * (fHorizontal ? box->m_w : box->m_h);
        const double b = g / 2;
        for (const SDivider& divider : qAsConst(m_dividers))
        {
            if (divider.boxId != box->Id() || divider.index < 0 || divider.index + 1 >= n)
                continue;
            const CCmnFormBox& L = *box->m_children.at(divider.index).box;
            const CCmnFormBox& R = *box->m_children.at(divider.index + 1).box;
            CCmnGraphicsRectItemEx* item = divider.pItem;
            if (fHorizontal)
            {
                item->SetMoveHorizontally(L.m_x + a + b, R.m_x + R.m_w - a - b, L.m_y);
                item->setRect(-t / 2, 0.0, t, R.m_h);
                // The divider sits in the middle of the gap before the right-hand child. For
                // example, L at 0 with width 4, a gap of 1 and R at 5 put it at 4.5.
                item->setPos(R.m_x - b, L.m_y);
            }
            else
            {
                item->SetMoveVertically(L.m_y + a + b, R.m_y + R.m_h - a - b, L.m_x);
                item->setRect(0.0, -t / 2, R.m_w, t);
                item->setPos(L.m_x, R.m_y - b);
            }
            item->setVisible(true);
        }
    }
    m_fPlacingDividers = false;
}

// ---- Slots --------------------------------------------------------------------

void CCmnForm::Slot_divider_moved(QGraphicsItem* pItem, QPointF ptItemF)
{
    if (!m_fDesignMode || m_fPlacingDividers)
        return;
    const auto it = std::find_if(m_dividers.cbegin(), m_dividers.cend(),
                                 [pItem](const SDivider& d) { return d.pItem == pItem; });
    // Box id 0 is not handled.
    if (it == m_dividers.cend() || it->boxId == 0)
        return;
    const int j = it->index;
    const QSharedPointer<CCmnFormBox> box = Box(it->boxId);
    if (!box)
        return;
    // A box whose split cannot be edited ignores the move.
    CCmnFormBoxPropSplit* split = box->SetSplitForEdit();
    const int n = box->m_children.size();
    if (!split || j < 0 || j + 1 >= n)
        return;

    const bool fHorizontal = split->fSideBySide;
    double E;
    double s;
    double p;
    double g;
    if (fHorizontal)
    {
        E = box->m_w - box->LeftInset(m_ux) - box->RightInset(m_ux);
        s = box->m_children.at(j).box->m_x;
        p = ptItemF.x();
        g = split->gap.ToUnits(m_ux);
    }
    else
    {
        E = box->m_h - box->TopInset(m_uy) - box->BottomInset(m_uy);
        s = box->m_children.at(j).box->m_y;
        p = ptItemF.y();
        g = split->gap.ToUnits(m_uy);
    }

    // A box with no room between its gaps has no share to give: the divider goes back
    // to where the split puts it, and nothing is stored.
    const double room = E - (n - 1) * g;
    QVector<double> fractions = LayoutFractions(*split, n);
    const double oldF = fractions.at(j);
    const double oldNext = fractions.at(j + 1);
    // The share is the distance from the left child's start to the gap's near edge, over the room.
    // For example, E = 10, n = 2 and g = 1 give room 9; with s = 0 and p = 4.5 that is 4 / 9, a
    // child 4 wide.
    double newF = room > 0.0 ? (p - s - g / 2) / room : std::nan("");
    const bool fApplied = std::isfinite(newF);
    if (fApplied)
    {
        // Neither neighbour can take more than the two had together.
        newF = std::min(std::max(newF, 0.0), oldF + oldNext);
        // All current shares are stored first, so the other children keep their places.
        split->fractions = fractions;
        split->SetFraction(j, newF);
        split->SetFraction(j + 1, oldNext - (newF - oldF));
    }
    // The box is laid out even when nothing was applied, which puts the divider back where the
    // split places it.
    box->m_fChanged = true;
    UpdateLayout();
    if (fApplied)
        emit SignalDividerMoved(box->Id(), j);
}

CCmnFormBox* CCmnForm::BoxOfHoverItem(QGraphicsItem* pItem) const
{
    // A linear search over all boxes; returns null when the item belongs to none.
    for (const QSharedPointer<CCmnFormBox>& box : m_boxes)
    {
        if (static_cast<QGraphicsItem*>(box->m_pHover) == pItem)
            return box.data();
    }
    return nullptr;
}

void CCmnForm::Slot_box_mousePressEvent(QGraphicsItem* pItem, QGraphicsSceneMouseEvent* pEvent)
{
    const CCmnFormBox* box = BoxOfHoverItem(pItem);
    if (!box)
        return;
    // The event lives on the stack, so it exists only until the signal returns.
    CCmnFormBoxEvent event;
    event.kind = CCmnFormBoxEvent::Kind_MousePress;
    event.boxId = box->Id();
    event.pMouseEvent = pEvent;
    emit SignalBoxEvent(&event);
}

void CCmnForm::Slot_box_contextMenuEvent(QGraphicsItem* pItem, QGraphicsSceneContextMenuEvent* pEvent)
{
    const CCmnFormBox* box = BoxOfHoverItem(pItem);
    if (!box)
        return;
    // The event lives on the stack, so it exists only until the signal returns.
    CCmnFormBoxEvent event;
    event.kind = CCmnFormBoxEvent::Kind_ContextMenu;
    event.boxId = box->Id();
    event.pContextMenuEvent = pEvent;
    emit SignalBoxEvent(&event);
}
