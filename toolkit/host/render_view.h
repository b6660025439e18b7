#pragma once

#include "toolkit/rendering/render_proxy_box.h"

namespace toolkit {

// The root of a render tree: exactly the size of the view, in logical pixels, with its child
// filling it. It is a repaint boundary, so its layer is the whole picture.
class RenderView final : public RenderProxyBox {
public:
    [[nodiscard]] bool isRepaintBoundary() const override { return true; }
};

} // namespace toolkit
