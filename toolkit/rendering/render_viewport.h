#pragma once

#include "toolkit/foundation/listenable.h"
#include "toolkit/rendering/render_box.h"
#include "toolkit/rendering/revealing_viewport.h"
#include "toolkit/rendering/viewport_offset.h"

#include <optional>

namespace toolkit {

class RenderSliver;

// A box that shows a window of its slivers, which follow each other along its main axis, at the
// offset its ViewportOffset gives. It fills its constraints. Slivers near the window, within
// the cache extent on both sides, are laid out (and so built) too, but not painted.
//
// A pinned sliver stays at the leading edge while the later slivers scroll beneath it: each
// sliver is told how much of its start the slivers before it paint over, and the pinned ones
// are painted last and hit first.
//
// Layout settles in the same frame: a sliver's scroll-offset correction shifts the offset and
// lays out again, and so does the offset's refusal of the content's extents.
class RenderViewport final : public RenderBox, public RevealingViewport {
public:
    static constexpr double kDefaultCacheExtent = 250.0;
    // More rounds than this means slivers and offset disagree for good; the last one stands.
    static constexpr int kMaxLayoutRounds = 10;

    explicit RenderViewport(ViewportOffset& offset,
                            AxisDirection axisDirection = AxisDirection::Down);
    ~RenderViewport() override;

    [[nodiscard]] ViewportOffset& offset() const { return *m_offset; }
    void setOffset(ViewportOffset& offset);
    [[nodiscard]] AxisDirection axisDirection() const { return m_axisDirection; }
    void setAxisDirection(AxisDirection direction);
    [[nodiscard]] Axis axis() const { return axisOf(m_axisDirection); }
    [[nodiscard]] double cacheExtent() const { return m_cacheExtent; }
    void setCacheExtent(double extent);
    // The device pixels to a logical one where the viewport is shown; 0 where unknown.
    void setDevicePixelRatio(double ratio);

    [[nodiscard]] const std::vector<RenderSliver*>& slivers() const { return m_slivers; }
    void visitChildren(const std::function<void(RenderObject&)>& visitor) override;
    // Pinned slivers first: they sit at the leading edge, above whatever scrolls beneath them.
    void visitChildrenForSemantics(const std::function<void(RenderObject&)>& visitor) override;
    void paint(PaintingContext& context, QPointF offset) override;

    // The layout rounds of the last layout: one, plus one per correction or refusal.
    [[nodiscard]] int lastLayoutRounds() const { return m_lastLayoutRounds; }
    [[nodiscard]] double mainAxisExtent() const;

    [[nodiscard]] RevealedOffset
    offsetToReveal(const RenderObject& target, double alignment,
                   std::optional<QRectF> rect = std::nullopt) const override;

protected:
    void replaceChildren(const std::vector<RenderObject*>& children) override;
    bool sizedByParent() const override { return true; }
    QSizeF computeDryLayout(const BoxConstraints& constraints) override;
    void performLayout() override;
    bool hitTestChildren(HitTestResult& result, QPointF position) override;

private:
    // The scroll offset the slivers are laid out at: the offset on a whole device pixel, so that
    // a scrolling list moves its rows by whole pixels, and what each row draws lands on the
    // pixels the same way from frame to frame (a drawing kept of one frame serves the next).
    [[nodiscard]] double layoutScrollOffset() const;
    // Lays out every sliver from the scroll offset; returns a correction when one asked for it.
    std::optional<double> layoutSlivers(double scrollOffset);
    void placeSliver(RenderSliver& sliver, double mainAxisPosition) const;
    [[nodiscard]] bool hasOverflow() const;
    // The slivers bottom first: the pinned ones after the rest, each kind in order.
    [[nodiscard]] std::vector<RenderSliver*> sliversInPaintOrder() const;

    ViewportOffset* m_offset;
    ListenerSubscription m_offsetSubscription;
    AxisDirection m_axisDirection;
    double m_cacheExtent = kDefaultCacheExtent;
    double m_devicePixelRatio = 0.0;
    std::vector<RenderSliver*> m_slivers;
    double m_maxScrollExtent = 0.0;
    int m_lastLayoutRounds = 0;
};

} // namespace toolkit
