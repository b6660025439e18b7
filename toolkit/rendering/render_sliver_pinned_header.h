#pragma once

#include "toolkit/rendering/render_box.h"
#include "toolkit/rendering/render_sliver.h"
#include "toolkit/rendering/render_with_one_child.h"

namespace toolkit {

// A sliver holding one box that scrolls in with the content but, once its start reaches the
// viewport's leading edge, stays there while the slivers after it scroll on beneath it. It
// scrolls (and lays out the next sliver) as far as its box is high, yet paints all of its box
// whatever the scroll offset; the viewport paints it above the other slivers and asks it first
// for hits. Below an earlier pinned header it starts where that one's box ends.
class RenderSliverPinnedHeader final : public RenderWithOneChild<RenderSliver, RenderBox> {
public:
    void paint(PaintingContext& context, QPointF offset) override;
    [[nodiscard]] bool isPinned() const override { return true; }

protected:
    void performLayout() override;
    bool hitTestChildren(HitTestResult& result, QPointF position) override;
};

} // namespace toolkit
