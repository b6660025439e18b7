#include "lumiq_ui/press/press_region.h"

#include "lumiq_ui/shapes/superellipse_shape.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/gestures/pointer_target.h"
#include "toolkit/gestures/tap_gesture_recognizer.h"
#include "toolkit/painting/canvas.h"
#include "toolkit/painting/shape_decoration.h"
#include "toolkit/rendering/painting_context.h"
#include "toolkit/rendering/render_hit_test_proxy_box.h"
#include "toolkit/rendering/semantics_data.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/actions.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/render_component.h"
#include "toolkit/widgets/ticker_mode.h"
#include "toolkit/widgets/view_scope.h"

namespace lumiq {
namespace {

// The overlay shown now: a linear fade from the colour shown when the target last changed.
struct OverlayFade {
    toolkit::Color from;
    toolkit::Color to;
    std::unique_ptr<toolkit::AnimationController> controller;

    [[nodiscard]] toolkit::Color current() const
    {
        return controller ? toolkit::Color::lerp(from, to, controller->value()) : to;
    }
};

// What a press region's box is told of its state: the pointer going down on it, the mouse
// entering or leaving it, and the accessibility tap.
class RegionHandler {
public:
    virtual void regionPointerDown(const toolkit::PointerEvent& event) = 0;
    virtual void regionHovered(bool hovered) = 0;
    virtual void regionTapped() = 0;

protected:
    ~RegionHandler() = default;
};

struct RegionLook {
    std::shared_ptr<const toolkit::ShapeBorder> shape;
    std::optional<toolkit::Color> background;
    // None paints no overlay; the fade belongs to the region's state, which outlives the box.
    const OverlayFade* fade = nullptr;
    // The overlay's colour when built: a change repaints.
    toolkit::Color overlay;
    toolkit::MouseCursor cursor = toolkit::MouseCursor::Defer;
    bool enabled = false;
    bool inSemantics = false;
    toolkit::TextDirection direction = toolkit::TextDirection::LeftToRight;
};

// The background, the overlay, the hit area, the hover region and the accessibility node of a
// press region in one box: rows carry many regions, and each box less is one element less to
// build and one layer less to lay out and paint.
class RenderPressRegion final : public toolkit::RenderHitTestProxyBox {
public:
    RenderPressRegion(RegionHandler& handler, RegionLook look)
        : RenderHitTestProxyBox(toolkit::HitTestBehavior::Opaque), m_look(std::move(look)),
          m_background(backgroundOf(m_look)), m_input(std::make_shared<Input>(handler))
    {
        m_semantics.onTap = [input = m_input] {
            if (input->handler)
                input->handler->regionTapped();
        };
        m_input->enabled = m_look.enabled;
        m_input->shape = m_look.cursor;
        listenToFade();
    }

    ~RenderPressRegion() override { m_input->handler = nullptr; }

    void setLook(RegionLook look)
    {
        toolkit::ShapeDecoration background = backgroundOf(look);
        const bool repaint = background != m_background || look.direction != m_look.direction ||
                             look.fade != m_look.fade || look.overlay != m_look.overlay ||
                             !look.shape->equals(*m_look.shape) || look.cursor != m_look.cursor ||
                             look.inSemantics != m_look.inSemantics;
        m_background = std::move(background);
        m_look = std::move(look);
        m_input->enabled = m_look.enabled;
        m_input->shape = m_look.cursor;
        listenToFade();
        // Semantics and the cursor are settled after paint, so their changes ask for a frame.
        if (repaint)
            markNeedsPaint();
    }

    void paint(toolkit::PaintingContext& context, QPointF offset) override
    {
        if (m_look.background)
            m_background.paint(context.canvas(), QRectF(offset, size()), m_look.direction);
        if (m_look.fade) {
            const toolkit::Color color = m_look.fade->current();
            if (!color.isTransparent()) {
                toolkit::Canvas& canvas = context.canvas();
                canvas.save();
                canvas.translate(offset);
                canvas.fillPath(m_look.shape->outerPath(QRectF(QPointF(), size())), color);
                canvas.restore();
            }
        }
        RenderHitTestProxyBox::paint(context, offset);
    }

    [[nodiscard]] std::shared_ptr<toolkit::PointerTarget> pointerTarget() const override
    {
        return m_input;
    }
    [[nodiscard]] std::shared_ptr<toolkit::MouseRegionTarget> mouseRegion() const override
    {
        return m_input;
    }
    [[nodiscard]] const toolkit::SemanticsData* semantics() const override
    {
        return m_look.inSemantics ? &m_semantics : nullptr;
    }

private:
    class Input final : public toolkit::PointerTarget, public toolkit::MouseRegionTarget {
    public:
        explicit Input(RegionHandler& handler) : handler(&handler) {}

        void handlePointerEvent(const toolkit::PointerEvent& event) override
        {
            if (handler && enabled && event.type == toolkit::PointerEventType::Down)
                handler->regionPointerDown(event);
        }
        void mouseEnter(const toolkit::PointerEvent&) override { hover(true); }
        void mouseHover(const toolkit::PointerEvent&) override {}
        void mouseExit(const toolkit::PointerEvent&) override { hover(false); }
        [[nodiscard]] toolkit::MouseCursor cursor() const override { return shape; }

        // Cleared when the box goes: the view may still hold this input for a moment.
        RegionHandler* handler;
        bool enabled = false;
        toolkit::MouseCursor shape = toolkit::MouseCursor::Defer;

    private:
        void hover(bool hovered)
        {
            if (handler)
                handler->regionHovered(hovered);
        }
    };

    [[nodiscard]] static toolkit::ShapeDecoration backgroundOf(const RegionLook& look)
    {
        toolkit::ShapeDecoration background;
        if (look.background) {
            background.color = look.background;
            background.shape = look.shape;
        }
        return background;
    }

    void listenToFade()
    {
        toolkit::AnimationController* controller =
            m_look.fade ? m_look.fade->controller.get() : nullptr;
        if (controller == m_listened)
            return;
        m_listened = controller;
        m_fadeSubscription =
            controller ? toolkit::ListenerSubscription(*controller, [this] { markNeedsPaint(); })
                       : toolkit::ListenerSubscription();
    }

    RegionLook m_look;
    toolkit::ShapeDecoration m_background;
    toolkit::SemanticsData m_semantics;
    std::shared_ptr<Input> m_input;
    toolkit::AnimationController* m_listened = nullptr;
    toolkit::ListenerSubscription m_fadeSubscription;
};

class PressRegionBox final : public toolkit::RenderComponent {
public:
    PressRegionBox(RegionHandler& handler, RegionLook look, toolkit::ComponentPtr child)
        : RenderComponent(toolkit::onlyChild(std::move(child))), m_handler(handler),
          m_look(std::move(look))
    {}

    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext& context) const override
    {
        return std::make_unique<RenderPressRegion>(m_handler, withDirection(context));
    }
    void updateRenderBox(toolkit::BuildContext& context, toolkit::RenderBox& box) const override
    {
        static_cast<RenderPressRegion&>(box).setLook(withDirection(context));
    }

private:
    // Only a background's shape may depend on the direction.
    [[nodiscard]] RegionLook withDirection(toolkit::BuildContext& context) const
    {
        RegionLook look = m_look;
        if (look.background)
            look.direction = toolkit::DirectionScope::of(context);
        return look;
    }

    RegionHandler& m_handler;
    RegionLook m_look;
};

class PressRegionState final : public toolkit::StateOf<PressRegion>, private RegionHandler {
public:
    // The focus node carries the actions rather than going through the general detectors, and
    // the hit area, hover region, paint and accessibility node share one box: rows carry many
    // regions, and every element a region adds is built again whenever its row is.
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const PressRegionOptions& options = component().options();
        const bool enabled = isEnabled();

        RegionLook look;
        look.shape = options.shape ? options.shape : squareShape();
        look.background = options.color;
        if (options.overlayColor) {
            fadeTo(overlayColor(context));
            look.fade = &m_fade;
            look.overlay = m_fade.current();
        }
        look.cursor = enabled ? options.cursor.value_or(toolkit::MouseCursor::Click)
                              : toolkit::MouseCursor::Defer;
        look.enabled = enabled;
        look.inSemantics = enabled && !options.excludeFromSemantics;
        toolkit::ComponentPtr region = std::make_shared<PressRegionBox>(
            static_cast<RegionHandler&>(*this), std::move(look), component().child());

        // A region kept out of focus keeps everything in it out too.
        toolkit::FocusOptions focus;
        focus.canRequestFocus = enabled && options.focusable;
        if (!options.focusable) {
            focus.skipTraversal = true;
            focus.descendantsAreFocusable = false;
        }
        focus.debugLabel = "press region";
        focus.onFocusChange = [this](bool focused) {
            update(InteractionState::Focused, focused);
            run(component().options().onFocusChange, focused);
        };
        if (enabled)
            focus.actions = m_actions;
        return std::make_shared<toolkit::Focus>(std::move(focus), std::move(region));
    }

protected:
    void initState() override
    {
        m_actions = std::make_shared<const toolkit::ActionMap>(
            toolkit::ActionMap{toolkit::actionFor<toolkit::ActivateIntent>([this] { tapped(); })});
    }

    // The hover look follows the region being enabled as well as the mouse.
    void didUpdateComponent(const toolkit::Component&) override { reportHover(); }

    void dispose() override
    {
        m_tap.reset();
        m_fade.controller.reset();
    }

private:
    void regionPointerDown(const toolkit::PointerEvent& event) override
    {
        // Made on the first press: most regions of a page are never pressed.
        if (!m_tap) {
            m_tap = std::make_unique<toolkit::TapGestureRecognizer>(
                *toolkit::ViewScope::of(context()).gestures);
            m_tap->onTap = [this] { tapped(); };
            m_tap->onTapDown = [this](const toolkit::TapDetails&) { setPressed(true); };
            m_tap->onTapUp = [this](const toolkit::TapDetails&) { setPressed(false); };
            m_tap->onTapCancel = [this] { setPressed(false); };
        }
        m_tap->addPointer(event);
    }
    void regionHovered(bool hovered) override { setHovering(hovered); }
    void regionTapped() override { tapped(); }

    [[nodiscard]] bool isEnabled() const { return static_cast<bool>(component().options().onTap); }

    void setHovering(bool hovering)
    {
        m_hovering = hovering;
        reportHover();
    }

    void reportHover()
    {
        const bool shown = m_hovering && isEnabled();
        if (shown == m_showingHover)
            return;
        m_showingHover = shown;
        update(InteractionState::Hovered, shown);
        run(component().options().onHover, shown);
    }

    [[nodiscard]] std::optional<toolkit::Color> overlayColor(toolkit::BuildContext& context) const
    {
        const PressRegionOptions& options = component().options();
        if (options.hoverColor && m_states == InteractionStateSet{InteractionState::Hovered})
            return options.hoverColor;
        if (const auto* overlay = std::get_if<StateOverlay>(&*options.overlayColor))
            return overlay->resolve(m_states, colorSchemeOf(context).brightness);
        return std::get<StateColor>(*options.overlayColor)(m_states);
    }

    // Fading in from nothing, or out to nothing, changes only the alpha: a fade through
    // transparent black would darken the region on the way.
    void fadeTo(std::optional<toolkit::Color> target)
    {
        const toolkit::Color shown = m_fade.current();
        const toolkit::Color to = target.value_or(shown.withAlpha(0));
        if (!m_fadeStarted) {
            m_fadeStarted = true;
            m_fade.from = m_fade.to = to;
            return;
        }
        if (to == m_fade.to)
            return;
        m_fade.from = shown.isTransparent() ? to.withAlpha(0) : shown;
        m_fade.to = to;
        if (!m_fade.controller) {
            toolkit::AnimationControllerOptions fade;
            fade.duration = kOverlayFadeDuration;
            m_fade.controller = toolkit::TickerMode::createAnimationController(context(), fade);
        }
        m_fade.controller->forward(0.0);
    }

    void update(InteractionState state, bool present)
    {
        if (!m_states.set(state, present) || !component().options().overlayColor)
            return;
        setState();
    }

    void setPressed(bool pressed)
    {
        update(InteractionState::Pressed, pressed);
        run(component().options().onPressedChanged, pressed);
    }

    void tapped()
    {
        if (!component().options().onTap)
            return;
        if (toolkit::RenderObject* box = context().findRenderObject())
            box->sendSemanticsEvent(toolkit::SemanticsEvent::Tap);
        run(component().options().onTap);
    }

    // Runs a copy: an owner that rebuilds at once replaces the options the callback lives in.
    template <typename... Args>
    static void run(const std::function<void(Args...)>& callback, Args... args)
    {
        const std::function<void(Args...)> copy = callback;
        if (copy)
            copy(args...);
    }

    std::unique_ptr<toolkit::TapGestureRecognizer> m_tap;
    std::shared_ptr<const toolkit::ActionMap> m_actions;
    InteractionStateSet m_states;
    OverlayFade m_fade;
    bool m_fadeStarted = false;
    bool m_hovering = false;
    bool m_showingHover = false;
};

} // namespace

std::optional<toolkit::Color> StateOverlay::resolve(const InteractionStateSet& states,
                                                    Brightness brightness) const
{
    const bool dark = brightness == Brightness::Dark;
    if (pressed && states.contains(InteractionState::Pressed))
        return toolkit::Color(dark ? 0x40CCCCCC : 0x66BCBCBC);
    if (states.contains(InteractionState::Focused))
        return toolkit::Color(dark ? 0x1FFFFFFF : 0x1F000000);
    if (hovered && states.contains(InteractionState::Hovered))
        return toolkit::Color(dark ? 0x0AFFFFFF : 0x0A000000);
    return std::nullopt;
}

std::unique_ptr<toolkit::State> PressRegion::createState() const
{
    return std::make_unique<PressRegionState>();
}

} // namespace lumiq
