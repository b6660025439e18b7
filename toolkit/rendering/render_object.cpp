/*
 * Carries the marks for layout and paint through the tree. A mark climbs from the changed node to
 * the nearest boundary or the root, which is scheduled with the pipeline owner if the tree is
 * attached. Layout then starts with prepareLayout(), which decides whether there is work and where
 * the boundary lies, and goes on in runLayout(), which compares footprints from before and after
 * to decide on a repaint. Adopting and dropping children keeps parents, depths, owners and
 * boundaries in step with the tree.
 */
#include "toolkit/rendering/render_object.h"

#include "toolkit/painting/offset_layer.h"
#include "toolkit/rendering/pipeline_owner.h"

#include <cassert>

namespace toolkit {

RenderObject::~RenderObject()
{
    if (m_owner)
        m_owner->forget(*this);
}

void RenderObject::attach(PipelineOwner& owner)
{
    m_owner = &owner;
    // A subtree that changed while detached still owes its layout and paint.
    if (m_needsLayout && m_relayoutBoundary) {
        // The mark is taken off first because a node already marked can stop the climb at once,
        // and would then never be scheduled with the new owner. The same holds for the paint mark
        // below.
        m_needsLayout = false;
        markNeedsLayout();
    }
    if (m_needsPaint && (isRepaintBoundary() || !m_parent)) {
        m_needsPaint = false;
        markNeedsPaint();
    }
    visitChildren([&owner](RenderObject& child) { child.attach(owner); });
}

void RenderObject::detach()
{
    if (m_owner)
        m_owner->forget(*this);
    m_owner = nullptr;
    visitChildren([](RenderObject& child) { child.detach(); });
}

void RenderObject::visitChildren(const std::function<void(RenderObject&)>&) {}

void RenderObject::replaceChildren(const std::vector<RenderObject*>& children)
{
    assert(children.empty() && "a leaf render node takes no children");
    (void)children;
}

void RenderObject::adoptChild(RenderObject& child)
{
    assert(child.m_parent == nullptr);
    setupParentData(child);
    child.m_parent = this;
    child.m_depth = m_depth + 1;
    // Children's depths derive from their parent's, so the walk goes top down: a child adopted at
    // depth 4 puts its own children at 5. It runs before attach(), which may schedule these nodes.
    std::function<void(RenderObject&)> redepth = [&redepth](RenderObject& node) {
        node.m_depth = node.m_parent->m_depth + 1;
        node.visitChildren(redepth);
    };
    child.visitChildren(redepth);
    if (m_owner)
        child.attach(*m_owner);
    markNeedsLayout();
}

void RenderObject::dropChild(RenderObject& child)
{
    assert(child.m_parent == this);
    child.m_parent = nullptr;
    // A boundary inherited from above belongs to the tree the child is leaving. A child that is
    // its own boundary keeps it, so attach() can schedule it again.
    child.clearInheritedRelayoutBoundary();
    if (child.isAttached())
        child.detach();
    markNeedsLayout();
}

void RenderObject::setupParentData(RenderObject& child)
{
    child.ensureParentData<ParentData>();
}

bool RenderObject::prepareLayout(ParentUsesSize parentUsesSize, bool constraintsAreTight,
                                 bool constraintsChanged)
{
    const bool isBoundary = parentUsesSize == ParentUsesSize::No || sizedByParent() ||
                            constraintsAreTight || m_parent == nullptr;
    // The parent is read only when this node is no boundary, which rules out a null parent.
    RenderObject* boundary = isBoundary ? this : m_parent->m_relayoutBoundary;
    if (!m_needsLayout && m_hasConstraints && !constraintsChanged) {
        // Moved under another parent (a list's item reordered), a subtree keeps its layout: only
        // the boundary its marks stop at is its new parent's.
        if (boundary != m_relayoutBoundary) {
            m_relayoutBoundary = boundary;
            visitChildren([](RenderObject& child) { child.takeParentsRelayoutBoundary(); });
        }
        return false;
    }
    m_hasConstraints = true;
    if (constraintsChanged)
        m_repaintAfterLayout = true;
    // Descendants that inherited the old boundary forget it, and take up the new one when they
    // pass through here themselves.
    if (m_relayoutBoundary && m_relayoutBoundary != boundary)
        visitChildren([](RenderObject& child) { child.clearInheritedRelayoutBoundary(); });
    m_relayoutBoundary = boundary;
    return true;
}

void RenderObject::runLayout()
{
    // Taken before performResize(), which may already change the painted area.
    const std::optional<Footprint> before = footprintToKeep();
    if (sizedByParent())
        performResize();
    layoutWithoutResize(before);
}

void RenderObject::layoutWithoutResize()
{
    layoutWithoutResize(footprintToKeep());
}

void RenderObject::layoutWithoutResize(const std::optional<Footprint>& before)
{
    performLayout();
    m_needsLayout = false;
    // A relayout that only passed through (a text below changed, its box kept its size) leaves
    // what this node paints as it was; repainting it anyway would repaint every boundary above.
    const bool repaint = m_repaintAfterLayout || !before || footprint() != *before;
    m_repaintAfterLayout = false;
    if (repaint)
        markNeedsPaint();
}

std::optional<RenderObject::Footprint> RenderObject::footprintToKeep()
{
    // The flag starts out true and is cleared only after a layout, so no footprint is measured
    // before there has been one.
    if (m_repaintAfterLayout)
        return std::nullopt;
    return footprint();
}

RenderObject::Footprint RenderObject::footprint()
{
    // The node's own area comes first, then one entry for each child visited. A child moved from
    // (0, 0) to (0, 10), added or removed makes the lists differ.
    Footprint result{{QPointF(), paintBounds()}};
    visitChildren([&result](RenderObject& child) {
        result.push_back(
            {child.parentData() ? child.parentData()->offset : QPointF(), child.paintBounds()});
    });
    return result;
}

void RenderObject::takeParentsRelayoutBoundary()
{
    // Stopping where the boundaries already agree spares the walk through the rest of the subtree.
    if (m_relayoutBoundary == this || m_relayoutBoundary == m_parent->m_relayoutBoundary)
        return;
    m_relayoutBoundary = m_parent->m_relayoutBoundary;
    visitChildren([](RenderObject& child) { child.takeParentsRelayoutBoundary(); });
}

void RenderObject::clearInheritedRelayoutBoundary()
{
    if (m_relayoutBoundary == this || m_relayoutBoundary == nullptr)
        return;
    m_relayoutBoundary = nullptr;
    visitChildren([](RenderObject& child) { child.clearInheritedRelayoutBoundary(); });
}

void RenderObject::markNeedsLayout()
{
    // Set on this node alone; the ancestors are reached through passNeedsLayoutUp(), which leaves
    // their flag as it is.
    m_repaintAfterLayout = true;
    passNeedsLayoutUp();
}

void RenderObject::passNeedsLayoutUp()
{
    markNeedsSemanticsUpdate();
    const bool hadCaches = dropLayoutCaches();
    // A marked node has already passed its mark on. If it was measured again since, though, a
    // parent may have read those caches, so the mark climbs once more.
    if (m_needsLayout && !hadCaches)
        return;
    m_needsLayout = true;
    const bool parentMayListen = m_parent && !m_parent->m_inLayoutCallback;
    if (m_relayoutBoundary == this || !m_parent) {
        if (m_owner)
            m_owner->scheduleLayout(*this);
        // A boundary normally ends the climb, but a parent that may have used the dropped
        // measurements has to lay out again too.
        if (hadCaches && parentMayListen)
            m_parent->passNeedsLayoutUp();
        return;
    }
    if (parentMayListen)
        m_parent->passNeedsLayoutUp();
}

void RenderObject::invokeLayoutCallback(const std::function<void()>& callback)
{
    // While this is set, a mark from a child stops below this node, because passNeedsLayoutUp()
    // checks the flag on the parent.
    m_inLayoutCallback = true;
    callback();
    m_inLayoutCallback = false;
}

void RenderObject::paint(PaintingContext&, QPointF) {}

void RenderObject::sendSemanticsEvent(SemanticsEvent event)
{
    if (m_owner)
        m_owner->semanticsEvent(*this, event);
}

void RenderObject::markNeedsSemanticsUpdate()
{
    if (m_owner)
        m_owner->semanticsMayHaveChanged(*this);
}

void RenderObject::markNeedsPaint()
{
    // Before the early return: a box left unpainted (under a transparent parent) keeps its mark,
    // yet what it announces may still move. Only this box's: a repaint below changes nothing the
    // boxes above announce.
    markNeedsSemanticsUpdate();
    passNeedsPaintUp();
}

void RenderObject::passNeedsPaintUp()
{
    // A mark already here has climbed to its boundary or root before, so there is nothing to add.
    if (m_needsPaint)
        return;
    m_needsPaint = true;
    if (isRepaintBoundary() || !m_parent) {
        if (m_owner)
            m_owner->schedulePaint(*this);
        return;
    }
    m_parent->passNeedsPaintUp();
}

void RenderObject::applyPaintTransform(const RenderObject& child, QTransform& transform) const
{
    const QPointF offset = child.parentData() ? child.parentData()->offset : QPointF();
    transform *= QTransform::fromTranslate(offset.x(), offset.y());
}

QTransform RenderObject::transformTo(const RenderObject* ancestor) const
{
    QTransform transform;
    // Works from this node outwards, each parent's mapping applied after the ones below it: a node
    // at (5, 0) in a parent at (10, 20) under the root maps its origin to (15, 20). An ancestor
    // that is not on the path is never met, and the result then maps into the root.
    for (const RenderObject* node = this; node->m_parent && node != ancestor; node = node->m_parent)
        node->m_parent->applyPaintTransform(*node, transform);
    return transform;
}

} // namespace toolkit
