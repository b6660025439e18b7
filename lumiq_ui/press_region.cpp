#include "lumiq_ui/press_region.h"

#include "lumiq_ui/theme.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/rendering/custom_painter.h"
#include "toolkit/rendering/render_object.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/actions.h"
#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/focusable_action_detector.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/semantics.h"
#include "toolkit/widgets/ticker_mode.h"

namespace lumiq {
namespace {

const std::shared_ptr<const toolkit::ShapeBorder>& rectangle()
{
    static const std::shared_ptr<const toolkit::ShapeBorder> kRectangle =
        std::make_shared<toolkit::RoundedSuperellipseBorder>();
    return kRectangle;
}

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

class OverlayPainter final : public toolkit::CustomPainter {
public:
    OverlayPainter(const OverlayFade& fade, std::shared_ptr<const toolkit::ShapeBorder> shape)
        : CustomPainter(fade.controller.get()), m_fade(fade), m_shape(std::move(shape)),
          m_color(fade.current())
    {}

    void paint(toolkit::Canvas& canvas, QSizeF size) const override
    {
        const toolkit::Color color = m_fade.current();
        if (color.isTransparent())
            return;
        canvas.fillPath(m_shape->outerPath(QRectF(QPointF(), size)), color);
    }

    [[nodiscard]] bool shouldRepaint(const CustomPainter& old) const override
    {
        const auto* previous = dynamic_cast<const OverlayPainter*>(&old);
        return !previous || previous->m_color != m_color || !previous->m_shape->equals(*m_shape);
    }

private:
    const OverlayFade& m_fade;
    std::shared_ptr<const toolkit::ShapeBorder> m_shape;
    toolkit::Color m_color;
};

class PressRegionState final : public toolkit::StateOf<PressRegion> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const PressRegionOptions& options = component().options();
        const bool enabled = static_cast<bool>(options.onTap);

        toolkit::FocusableActionOptions focus;
        focus.enabled = enabled;
        focus.actions = {toolkit::actionFor<toolkit::ActivateIntent>([this] { activate(); })};
        focus.cursor = options.cursor.value_or(enabled ? toolkit::MouseCursor::Click
                                                       : toolkit::MouseCursor::Defer);
        focus.onShowHoverHighlight = [this](bool hovered) {
            update(InteractionState::Hovered, hovered);
            if (component().options().onHover)
                component().options().onHover(hovered);
        };
        focus.onFocusChange = [this](bool focused) {
            update(InteractionState::Focused, focused);
            if (component().options().onFocusChange)
                component().options().onFocusChange(focused);
        };
        toolkit::ComponentPtr region = std::make_shared<toolkit::FocusableActionDetector>(
            std::move(focus), gestures(enabled, painted(context)));
        if (!options.focusable) {
            toolkit::FocusOptions excluded;
            excluded.canRequestFocus = false;
            excluded.skipTraversal = true;
            excluded.descendantsAreFocusable = false;
            region = std::make_shared<toolkit::Focus>(std::move(excluded), std::move(region));
        }
        if (options.excludeFromSemantics || !enabled)
            return region;
        toolkit::SemanticsData semantics;
        semantics.onTap = [this] { activate(); };
        return std::make_shared<toolkit::Semantics>(std::move(semantics), std::move(region));
    }

protected:
    void dispose() override { m_fade.controller.reset(); }

private:
    [[nodiscard]] toolkit::ComponentPtr gestures(bool enabled, toolkit::ComponentPtr child)
    {
        toolkit::GestureCallbacks callbacks;
        if (enabled) {
            callbacks.onTap = [this] { activate(); };
            callbacks.onTapDown = [this](const toolkit::TapDetails&) { setPressed(true); };
            callbacks.onTapUp = [this](const toolkit::TapDetails&) { setPressed(false); };
            callbacks.onTapCancel = [this] { setPressed(false); };
        }
        return std::make_shared<toolkit::GestureDetector>(std::move(callbacks), std::move(child),
                                                          toolkit::HitTestBehavior::Opaque);
    }

    [[nodiscard]] toolkit::ComponentPtr painted(toolkit::BuildContext& context)
    {
        const PressRegionOptions& options = component().options();
        const auto& shape = options.shape ? options.shape : rectangle();
        toolkit::ComponentPtr child = component().child();
        if (options.overlayColor) {
            fadeTo(overlayColor(context));
            child = std::make_shared<toolkit::CustomPaint>(
                std::make_shared<OverlayPainter>(m_fade, shape), std::move(child));
        }
        if (!options.color)
            return child;
        toolkit::ShapeDecoration background;
        background.color = options.color;
        background.shape = shape;
        return std::make_shared<toolkit::DecoratedBox>(std::move(background), std::move(child));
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
        if (component().options().onPressedChanged)
            component().options().onPressedChanged(pressed);
    }

    void activate()
    {
        if (!component().options().onTap)
            return;
        if (toolkit::RenderObject* box = context().findRenderObject())
            box->sendSemanticsEvent(toolkit::SemanticsEvent::Tap);
        component().options().onTap();
    }

    InteractionStateSet m_states;
    OverlayFade m_fade;
    bool m_fadeStarted = false;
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
