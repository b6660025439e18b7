#pragma once

#include "toolkit/rendering/render_proxy_box.h"

namespace toolkit {

// Keeps its subtree's painting in a layer of its own, so that the subtree and its surroundings
// repaint independently.
class RenderRepaintBoundary final : public RenderProxyBox {
public:
    [[nodiscard]] bool isRepaintBoundary() const override { return true; }
};

} // namespace toolkit
