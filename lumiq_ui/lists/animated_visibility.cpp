#include "lumiq_ui/lists/animated_visibility.h"

#include "lumiq_ui/motion/rest_curved_animation.h"

#include "toolkit/animation/curves.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/exclude_semantics.h"
#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/ticker_mode.h"
#include "toolkit/widgets/transitions.h"

#include <QPainterPath>

#include <algorithm>

namespace lumiq {

namespace {

constexpr std::chrono::milliseconds kVisibilityMotion{300};

struct MotionLook {
    toolkit::Axis axis;
    // The start component runs from -1 at the start edge, whichever way the text reads.
    double alignmentStart;
    double alignmentY;
    // Where the slide starts, in fractions of the child's size; not mirrored.
    QPointF offset;
};

MotionLook lookOf(VisibilityMotion motion)
{
    switch (motion) {
    case VisibilityMotion::Sidebar:
        return {toolkit::Axis::Horizontal, -1.0, -1.0, {-1.0, 0.0}};
    case VisibilityMotion::BottomNavigation:
        return {toolkit::Axis::Vertical, -1.0, 1.0, {0.0, 1.0}};
    }
    return {toolkit::Axis::Vertical, -1.0, 1.0, {0.0, 1.0}};
}

class AnimatedVisibilityState final : public toolkit::StateOf<AnimatedVisibility> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const bool visible = component().visible();
        toolkit::ComponentPtr shown = toolkit::ConstrainedBox::sized(0, 0);
        if (m_includeChild) {
            const MotionLook look = lookOf(component().motion());
            const bool rightToLeft =
                toolkit::DirectionScope::of(context) == toolkit::TextDirection::RightToLeft;
            const toolkit::Alignment alignment{
                rightToLeft ? -look.alignmentStart : look.alignmentStart, look.alignmentY};
            shown = std::make_shared<toolkit::ListenableBuilder>(
                *m_animation,
                [this, look, alignment, child = m_presentedChild](toolkit::BuildContext&) {
                    const double v = m_animation->value();
                    const double factor = std::max(0.0, v);
                    const bool horizontal = look.axis == toolkit::Axis::Horizontal;
                    toolkit::ComponentPtr moved = std::make_shared<toolkit::FractionalTranslation>(
                        look.offset * (1.0 - v),
                        std::make_shared<toolkit::Opacity>(std::clamp(v, 0.0, 1.0), child));
                    return std::make_shared<toolkit::ClipPath>(
                        [](QSizeF size) {
                            QPainterPath path;
                            path.addRect(QRectF(QPointF(), size));
                            return path;
                        },
                        std::make_shared<toolkit::Align>(
                            std::move(moved), alignment,
                            horizontal ? std::optional(factor) : std::nullopt,
                            horizontal ? std::nullopt : std::optional(factor)),
                        m_controller->isCompleted() ? toolkit::ClipBehavior::None
                                                    : toolkit::ClipBehavior::HardEdge);
                });
        }
        toolkit::FocusOptions focus;
        focus.canRequestFocus = false;
        focus.skipTraversal = true;
        focus.descendantsAreFocusable = visible;
        return std::make_shared<toolkit::ExcludeSemantics>(
            std::make_shared<toolkit::PointerBarrier>(
                visible ? toolkit::PointerPolicy::Pass : toolkit::PointerPolicy::Ignore,
                std::make_shared<toolkit::Focus>(focus, std::move(shown))),
            visible ? toolkit::Excluding::No : toolkit::Excluding::Yes);
    }

protected:
    void initState() override
    {
        m_presentedChild = component().child();
        m_includeChild = component().visible();
        toolkit::AnimationControllerOptions options;
        options.duration = kVisibilityMotion;
        options.reverseDuration = kVisibilityMotion;
        options.value = component().visible() ? 1.0 : 0.0;
        m_controller = toolkit::TickerMode::createAnimationController(context(), options);
        m_animation = std::make_unique<RestCurvedAnimation>(
            *m_controller, toolkit::curves::standardDecelerate(),
            toolkit::curves::standardAccelerate(), ReverseCurve::Flipped);
        m_statusListener = m_controller->addStatusListener([this] { statusChanged(); });
    }

    void didUpdateComponent(const toolkit::Component& old) override
    {
        const bool visible = component().visible();
        if (static_cast<const AnimatedVisibility&>(old).visible() == visible) {
            if (visible)
                m_presentedChild = component().child();
            return;
        }
        if (visible) {
            m_presentedChild = component().child();
            m_includeChild = true;
            m_controller->forward();
        } else if (m_controller->isDismissed()) {
            m_includeChild = false;
        } else {
            m_controller->reverse();
        }
    }

    void dispose() override
    {
        m_controller->removeStatusListener(m_statusListener);
        m_animation.reset();
        m_controller.reset();
    }

private:
    void statusChanged()
    {
        if (m_controller->isDismissed() && !component().visible() && m_includeChild)
            setState([this] { m_includeChild = false; });
    }

    std::unique_ptr<toolkit::AnimationController> m_controller;
    std::unique_ptr<RestCurvedAnimation> m_animation;
    toolkit::ListenerId m_statusListener = 0;
    toolkit::ComponentPtr m_presentedChild;
    bool m_includeChild = false;
};

} // namespace

std::unique_ptr<toolkit::State> AnimatedVisibility::createState() const
{
    return std::make_unique<AnimatedVisibilityState>();
}

} // namespace lumiq
