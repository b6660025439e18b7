#pragma once

#include "lumiq_ui/glass/liquid_glass_quality.h"

#include "toolkit/rendering/render_proxy_box.h"

#include <memory>

namespace lumiq {

class LiquidGlassHostLayer;

// Paints its child inside a glass host layer while enabled, and directly otherwise. A host that
// stops capturing (disabled or gone) starts a new capture pass number, so the panes it stamped
// fall back to their bodies at once instead of showing a backdrop nobody keeps up.
class RenderLiquidGlassHost final : public toolkit::RenderProxyBox {
public:
    RenderLiquidGlassHost(bool enabled, double devicePixelRatio, LiquidGlassQuality quality);
    ~RenderLiquidGlassHost() override;

    void setEnabled(bool enabled);
    void setDevicePixelRatio(double ratio);
    void setQuality(LiquidGlassQuality quality);

    // The layer of the last enabled paint; none while disabled.
    [[nodiscard]] const std::shared_ptr<LiquidGlassHostLayer>& hostLayer() const
    {
        return m_hostLayer;
    }

    void paint(toolkit::PaintingContext& context, QPointF offset) override;

private:
    void dropHostLayer();

    bool m_enabled;
    double m_devicePixelRatio;
    LiquidGlassQuality m_quality;
    std::shared_ptr<LiquidGlassHostLayer> m_hostLayer;
};

} // namespace lumiq
