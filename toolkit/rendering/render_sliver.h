#pragma once

#include "toolkit/rendering/render_object.h"
#include "toolkit/rendering/sliver_constraints.h"
#include "toolkit/rendering/sliver_geometry.h"

namespace toolkit {

class HitTestResult;
class RenderBox;

// A render node of a scrolling viewport: a stretch of content along the viewport's main axis,
// laid out under sliver constraints (how far the viewport has scrolled into it, how much room is
// left) into a sliver geometry (how far it scrolls, how much it paints). Its own coordinates are
// those of the area it paints: the painted stretch starts at the origin, whichever way the axis
// runs, and each child's parent data holds the child's place in that area after layout.
class RenderSliver : public RenderObject {
public:
    void layout(const SliverConstraints& constraints,
                ParentUsesSize parentUsesSize = ParentUsesSize::No);
    [[nodiscard]] const SliverConstraints& constraints() const { return m_constraints; }
    [[nodiscard]] const SliverGeometry& geometry() const { return m_geometry; }

    [[nodiscard]] QRectF paintBounds() const override;

    // Adds this sliver (after any hit children) when the position is inside its hit-test extent
    // and a child or the sliver itself claims it.
    virtual bool hitTest(HitTestResult& result, QPointF position);

    // Where a child starts, as a scroll offset from this sliver's start.
    [[nodiscard]] virtual double childScrollOffset(const RenderObject& child) const;

    // Whether the sliver stays at the viewport's leading edge over the slivers after it, so
    // that the viewport paints it above them and asks it first for hits.
    [[nodiscard]] virtual bool isPinned() const { return false; }

    // The part of [from, to) (scroll offsets in this sliver) that falls in the painted area,
    // or in the cache area.
    [[nodiscard]] static double paintOffsetWithin(const SliverConstraints& constraints, double from,
                                                  double to);
    [[nodiscard]] static double cacheOffsetWithin(const SliverConstraints& constraints, double from,
                                                  double to);

protected:
    void setGeometry(const SliverGeometry& geometry) { m_geometry = geometry; }
    // From inside performLayout: the next layout runs even under the same constraints, for a
    // sliver whose answer (a scroll-offset correction, say) is not meant to stand.
    void layoutAgainUnderSameConstraints() { m_layoutAgain = true; }
    virtual bool hitTestSelf(QPointF position);
    virtual bool hitTestChildren(HitTestResult& result, QPointF position);
    // Places a box child, `mainAxisPosition` from the painted area's leading edge, in this
    // sliver's coordinates (which run from the top left whatever the axis direction).
    void placeChild(RenderBox& child, double mainAxisPosition) const;
    [[nodiscard]] double mainAxisExtentOf(const RenderBox& child) const;

private:
    SliverConstraints m_constraints;
    SliverGeometry m_geometry;
    bool m_layoutAgain = false;
};

} // namespace toolkit
