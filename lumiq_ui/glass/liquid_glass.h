#pragma once

#include "lumiq_ui/controls/button_style.h"
#include "lumiq_ui/glass/liquid_glass_glow.h"
#include "lumiq_ui/glass/liquid_glass_style.h"

#include "toolkit/painting/border_radius.h"
#include "toolkit/painting/box_shadow.h"
#include "toolkit/widgets/stateful_component.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lumiq {

class LiquidGlassClipper;

struct LiquidGlassOptions {
    LiquidGlassStyle style;
    // A rectangle in local coordinates that the backdrop capture keeps covering while the pane
    // moves or morphs.
    std::optional<QRectF> hold = {};
    // Keep the blur constant on screen under a scaling transform.
    bool steadyFrost = false;
    // None: every corner is half the shorter side, a pill or a circle.
    std::optional<toolkit::BorderRadius> borderRadius = {};
    // Replaces the rounded corners by the clipper's outline.
    std::shared_ptr<const LiquidGlassClipper> clipper = {};
    // Painted outside the pane only.
    std::vector<toolkit::BoxShadow> shadows = {};
    // Lights the glass around the pointer while set.
    bool pressed = false;
    // An explicit glow; the press glow is not used with one.
    std::optional<LiquidGlassGlow> glow = {};
};

// Glass of the component's own size behind its child: the backdrop is captured and refracted
// by the glass host above it, and a glow follows the pointer while the glass is pressed.
class LiquidGlass final : public toolkit::StatefulComponent {
public:
    LiquidGlass(LiquidGlassOptions options, toolkit::ComponentPtr child = nullptr,
                toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_options(std::move(options)),
          m_child(std::move(child))
    {}

    [[nodiscard]] const LiquidGlassOptions& options() const { return m_options; }
    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    // A button background of glass in the style the function gives for the button's states,
    // pressed while the states hold the pressed state.
    [[nodiscard]] static ButtonBackgroundBuilder
    backgroundBuilder(std::function<LiquidGlassStyle(const InteractionStateSet&)> style);

private:
    LiquidGlassOptions m_options;
    toolkit::ComponentPtr m_child;
};

} // namespace lumiq
