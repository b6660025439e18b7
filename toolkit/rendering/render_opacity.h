#pragma once

#include "toolkit/rendering/render_proxy_box.h"

namespace toolkit {

// Paints its child as one group at an opacity from 0 to 1; a fully transparent child is not
// painted at all but still takes part in layout and hit testing.
class RenderOpacity final : public RenderProxyBox {
public:
    explicit RenderOpacity(double opacity = 1.0) : m_opacity(opacity) {}

    [[nodiscard]] double opacity() const { return m_opacity; }
    void setOpacity(double opacity);
    void paint(PaintingContext& context, QPointF offset) override;

private:
    double m_opacity;
};

} // namespace toolkit
