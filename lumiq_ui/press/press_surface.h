#pragma once

#include "lumiq_ui/press/focus_border_side.h"
#include "lumiq_ui/press/press_look.h"

#include "toolkit/painting/shape_border.h"
#include "toolkit/painting/text_style.h"
#include "toolkit/rendering/box_constraints.h"
#include "toolkit/widgets/focus_node.h"
#include "toolkit/widgets/stateful_component.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace lumiq {

class InteractionStatesController;

struct PressSurfaceOptions {
    // The background of the shape; none paints none.
    std::optional<toolkit::Color> color = {};
    std::shared_ptr<const toolkit::ShapeBorder> shape = {};
    PressLook pressLook = PressLook::Ink;
    // Drawn while no focus ring shows; none for no border.
    toolkit::BorderSide side = toolkit::BorderSide::none();
    // Replaces the colour of the focus ring.
    std::optional<toolkit::Color> focusColor = {};
    RingStandsOff ringStandsOff = RingStandsOff::No;
    // Given to the icons and text of the content.
    std::optional<toolkit::Color> foregroundColor = {};
    // The ink and sparkle colour; else the foreground colour, else the scheme's on-surface.
    std::optional<toolkit::Color> inkColor = {};
    std::optional<double> iconSize = {};
    // The content's default text style; its colour becomes the foreground colour. Shared rather
    // than held: a style is large, and a surface handed the same style object again compares a
    // pointer instead of the whole style.
    std::shared_ptr<const toolkit::TextStyle> textStyle = {};
    toolkit::EdgeInsets padding = {};
    // Size limits of the painted surface.
    toolkit::BoxConstraints constraints = {};
    // The least size of the hit area; the shape keeps its own size, centred in it.
    QSizeF minTapSize = {};
    // None disables the surface.
    std::function<void()> onPressed = {};
    // Disables the surface even with onPressed.
    bool disabled = false;
    bool selected = false;
    InteractionStatesController* statesController = nullptr;
    bool reportsHover = true;
    // An on-surface tint at alpha 0.04 while hovered and enabled, unless the look is none.
    bool showHoverTint = true;
    toolkit::FocusNode::KeyHandler onKeyEvent = {};
    // True lays the content out with the inner constraints as they are; false loosens them, so
    // the content takes its natural size and is centred.
    bool tightChild = false;
    bool clipChild = false;
    // Whether keyboard focus covers the shape rather than the content.
    bool focusOnShape = false;
};

// The kit's pressable surface, the engine under every button and card: a shaped background
// that shows hover, the keyboard focus ring and presses, and invokes its callback on a tap, an
// activate key or the accessibility tap. A press inside a scrollable that can scroll waits
// 150 ms (a scroll may win it); an ink press with a mouse shows from the pointer's down. Its
// render box (CardSurface) paints every frame from animations, so nothing is rebuilt while a
// press, a hover or a change of background runs; a change of the content's foreground rebuilds
// the surface on each of its frames.
class PressSurface final : public toolkit::StatefulComponent {
public:
    PressSurface(PressSurfaceOptions options, toolkit::ComponentPtr child, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_options(std::move(options)),
          m_child(std::move(child))
    {}

    [[nodiscard]] const PressSurfaceOptions& options() const { return m_options; }
    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] bool isEnabled() const { return m_options.onPressed && !m_options.disabled; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    PressSurfaceOptions m_options;
    toolkit::ComponentPtr m_child;
};

// How long a press waits inside a scrollable, and how long presses and colour changes run.
inline constexpr std::chrono::milliseconds kScrollPressDelay{150};
inline constexpr std::chrono::milliseconds kPressFadeDuration{200};
inline constexpr std::chrono::milliseconds kTintFadeDuration{250};
inline constexpr std::chrono::milliseconds kStyleTransitionDuration{200};

} // namespace lumiq
