#pragma once

#include "lumiq_ui/hct/brightness.h"
#include "lumiq_ui/press/interaction_states.h"

#include "toolkit/gestures/mouse_cursor.h"
#include "toolkit/painting/color.h"
#include "toolkit/painting/shape_border.h"
#include "toolkit/widgets/stateful_component.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace lumiq {

// The kit's standard overlay colours of rows and small controls. The focus overlay shows
// whatever the flags say; hover and press overlays only where asked for.
struct StateOverlay {
    bool hovered = true;
    bool pressed = true;

    [[nodiscard]] std::optional<toolkit::Color> resolve(const InteractionStateSet& states,
                                                        Brightness brightness) const;

    bool operator==(const StateOverlay&) const = default;
};

// An overlay colour chosen by the application for a state set; none paints nothing.
using StateColor = std::function<std::optional<toolkit::Color>(const InteractionStateSet&)>;

struct PressRegionOptions {
    // None disables the region: no taps, no activation, no cursor of its own.
    std::function<void()> onTap = {};
    std::function<void(bool)> onHover = {};
    // True at the press's down, false at its release or cancel.
    std::function<void(bool)> onPressedChanged = {};
    std::function<void(bool)> onFocusChange = {};
    // Of the background and the overlay; none is a rectangle.
    std::shared_ptr<const toolkit::ShapeBorder> shape = {};
    // Painted in the shape under the overlay, also while disabled.
    std::optional<toolkit::Color> color = {};
    // None paints no overlay, and then state changes rebuild nothing.
    std::optional<std::variant<StateOverlay, StateColor>> overlayColor = {};
    // Used instead when hovered is the only state.
    std::optional<toolkit::Color> hoverColor = {};
    // False keeps the region and everything in it out of focus.
    bool focusable = true;
    // True leaves out the accessibility tap.
    bool excludeFromSemantics = false;
    // None is the click cursor while enabled, else whatever lies below decides.
    std::optional<toolkit::MouseCursor> cursor = {};
};

// A light pressable area for rows, menu entries and small inline controls: tappable, focusable
// and activated by keys, reporting hover, focus and press, and painting an overlay colour for its
// states behind the child, cross-fading between them in 50 ms. It has no press animation and no
// layout of its own.
class PressRegion final : public toolkit::StatefulComponent {
public:
    PressRegion(PressRegionOptions options, toolkit::ComponentPtr child, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_options(std::move(options)),
          m_child(std::move(child))
    {}

    [[nodiscard]] const PressRegionOptions& options() const { return m_options; }
    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    PressRegionOptions m_options;
    toolkit::ComponentPtr m_child;
};

inline constexpr std::chrono::milliseconds kOverlayFadeDuration{50};

} // namespace lumiq
