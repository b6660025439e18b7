#pragma once

#include "lumiq_ui/glass/liquid_glass_glow.h"
#include "lumiq_ui/glass/liquid_glass_style.h"

#include "toolkit/foundation/listenable.h"
#include "toolkit/painting/border_radius.h"
#include "toolkit/painting/box_shadow.h"
#include "toolkit/rendering/render_hit_test_proxy_box.h"
#include "toolkit/scheduler/animation.h"

#include <memory>
#include <optional>
#include <vector>

namespace lumiq {

class LiquidGlassClipper;
class LiquidGlassLayer;
class LiquidGlassPane;

// Paints a glass pane of its size and then its child. The press glow follows the press
// animation and the pointer without any rebuild.
class RenderLiquidGlass final : public toolkit::RenderHitTestProxyBox {
public:
    struct Look {
        LiquidGlassStyle style;
        std::optional<QRectF> hold;
        bool steadyFrost = false;
        const void* group = nullptr;
        std::optional<toolkit::BorderRadius> borderRadius;
        std::vector<toolkit::BoxShadow> shadows;
        std::optional<LiquidGlassGlow> glow;
    };

    RenderLiquidGlass();
    ~RenderLiquidGlass() override;

    void setLook(Look look);
    void setClipper(std::shared_ptr<const LiquidGlassClipper> clipper);
    // The press amount (0 to 1) and whether the press is being let go; none is no press.
    void setPress(toolkit::Animation<double>* press, bool releasing);

    // The glass layer of the last paint; none after an empty one.
    [[nodiscard]] std::shared_ptr<LiquidGlassLayer> glassLayer() const;

    void paint(toolkit::PaintingContext& context, QPointF offset) override;
    [[nodiscard]] std::shared_ptr<toolkit::PointerTarget> pointerTarget() const override;

private:
    class Pointer;

    [[nodiscard]] double pressAmount() const { return m_press ? m_press->value() : 0.0; }
    void pressChanged();
    [[nodiscard]] LiquidGlassGlow pressGlow() const;

    Look m_look;
    std::shared_ptr<const LiquidGlassClipper> m_clipper;
    std::optional<QPainterPath> m_clipPath;
    QSizeF m_clipSize;
    toolkit::Animation<double>* m_press = nullptr;
    bool m_releasing = false;
    toolkit::ListenerSubscription m_pressSubscription;
    std::shared_ptr<Pointer> m_pointer;
    std::unique_ptr<LiquidGlassPane> m_pane;
};

} // namespace lumiq
