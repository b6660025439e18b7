#pragma once

#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/rendering/render_box.h"
#include "toolkit/rendering/render_decorated_box.h"

#include <vector>

namespace lumiq::testing {

// Every box of type T below `node`, in paint order.
template <typename T>
void collectRender(toolkit::RenderObject& node, std::vector<T*>& found)
{
    if (auto* match = dynamic_cast<T*>(&node))
        found.push_back(match);
    node.visitChildren([&found](toolkit::RenderObject& child) { collectRender(child, found); });
}

// Where a box lies in the view.
[[nodiscard]] inline QRectF globalRect(const toolkit::RenderBox& box)
{
    return box.transformTo(nullptr).mapRect(QRectF(QPointF(), box.size()));
}

// The decorated boxes of the view after the page's own background, in paint order.
[[nodiscard]] inline std::vector<QRectF> decoratedRects(toolkit::HeadlessView& view)
{
    std::vector<toolkit::RenderDecoratedBox*> boxes;
    collectRender(view.root().renderView(), boxes);
    std::vector<QRectF> rects;
    for (std::size_t i = 1; i < boxes.size(); ++i)
        rects.push_back(globalRect(*boxes[i]));
    return rects;
}

} // namespace lumiq::testing
