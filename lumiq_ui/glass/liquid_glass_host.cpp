/*
 * Builds the render host of a glass subtree from the enabled flag and two values looked up in the
 * context, the device pixel ratio and the glass quality. They are read at build time and carried
 * by GlassHostBox to RenderLiquidGlassHost, by constructor at first and by setters afterwards.
 */
#include "lumiq_ui/glass/liquid_glass_host.h"

#include "lumiq_ui/glass/liquid_glass_scope.h"
#include "lumiq_ui/glass/render_liquid_glass_host.h"

#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/render_component.h"

namespace lumiq {

namespace {

class GlassHostBox final : public toolkit::RenderComponent {
public:
    GlassHostBox(bool enabled, double devicePixelRatio, LiquidGlassQuality quality,
                 toolkit::ComponentPtr child)
        : RenderComponent(toolkit::onlyChild(std::move(child))), m_enabled(enabled),
          m_devicePixelRatio(devicePixelRatio), m_quality(quality)
    {}

    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext&) const override
    {
        return std::make_unique<RenderLiquidGlassHost>(m_enabled, m_devicePixelRatio, m_quality);
    }
    void updateRenderBox(toolkit::BuildContext&, toolkit::RenderBox& box) const override
    {
        // The setters cover everything the constructor takes; a value added to one but not the
        // other would go stale on a box that is updated.
        auto& host = static_cast<RenderLiquidGlassHost&>(box);
        host.setEnabled(m_enabled);
        host.setDevicePixelRatio(m_devicePixelRatio);
        host.setQuality(m_quality);
    }

private:
    bool m_enabled;
    double m_devicePixelRatio;
    LiquidGlassQuality m_quality;
};

} // namespace

toolkit::ComponentPtr LiquidGlassHost::build(toolkit::BuildContext& context) const
{
    return std::make_shared<GlassHostBox>(m_enabled,
                                          toolkit::MediaScope::devicePixelRatioOf(context),
                                          LiquidGlassScope::qualityOf(context), m_child);
}

} // namespace lumiq
