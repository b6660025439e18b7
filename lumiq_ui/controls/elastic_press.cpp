#include "lumiq_ui/controls/elastic_press.h"

#include "lumiq_ui/controls/button_theme.h"

#include "lumiq_ui/motion/spring_presets.h"

#include "toolkit/widgets/build_context.h"
#include "toolkit/widgets/inherited_component.h"
#include "toolkit/widgets/pointer_components.h"

#include <algorithm>

namespace lumiq {
namespace {

// Below this the lift has not yet shown a full press.
constexpr double kFullLift = 0.975;
constexpr double kHoverSwell = 0.4;
// The pull's default soft limit as a share of the surface's shorter side.
constexpr double kPullShare = 0.21875;

// Lets descendants find the press they sit in, without depending on it.
class ElasticPressScope final : public toolkit::InheritedComponent {
public:
    ElasticPressScope(ElasticPressState& state, toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_state(state)
    {}

    [[nodiscard]] ElasticPressState& state() const { return m_state; }
    [[nodiscard]] bool updateShouldNotify(const toolkit::InheritedComponent&) const override
    {
        return false;
    }

private:
    ElasticPressState& m_state;
};

class ElasticHoverState final : public toolkit::StateOf<ElasticHover> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        toolkit::MouseRegionCallbacks callbacks;
        callbacks.onEnter = [this](const toolkit::PointerEvent&) { enter(); };
        callbacks.onExit = [this](const toolkit::PointerEvent&) { leave(); };
        return std::make_shared<toolkit::MouseRegion>(
            std::move(callbacks), toolkit::MouseCursor::Defer, component().child(),
            toolkit::HitTestBehavior::Translucent);
    }

protected:
    void dispose() override { leave(); }

private:
    void enter()
    {
        if (!m_held.expired())
            return;
        if (ElasticPressState* press = ElasticPress::maybeStateOf(context())) {
            press->setHovered(true);
            m_held = press->handle();
        }
    }

    void leave()
    {
        if (const std::shared_ptr<ElasticPressState> press = m_held.lock())
            press->setHovered(false);
        m_held.reset();
    }

    std::weak_ptr<ElasticPressState> m_held;
};

} // namespace

std::unique_ptr<toolkit::State> ElasticPress::createState() const
{
    return std::make_unique<ElasticPressState>();
}

ElasticPressState* ElasticPress::maybeStateOf(toolkit::BuildContext& context)
{
    const auto* scope = context.findInherited<ElasticPressScope>();
    return scope ? &scope->state() : nullptr;
}

toolkit::ComponentPtr ElasticPressState::build(toolkit::BuildContext&)
{
    toolkit::PointerListenerCallbacks callbacks;
    callbacks.onDown = [this](const toolkit::PointerEvent& event) { handlePointerDown(event); };
    callbacks.onMove = [this](const toolkit::PointerEvent& event) {
        if (isMounted() && event.pointer == m_pointer)
            trackLocally(event.localPosition());
    };
    callbacks.onUp = [this](const toolkit::PointerEvent& event) { handlePointerEnd(event); };
    callbacks.onCancel = [this](const toolkit::PointerEvent& event) { handlePointerEnd(event); };
    return std::make_shared<ElasticPressScope>(
        *this, std::make_shared<PressTransform>(
                   transformValues(),
                   std::make_shared<toolkit::Listener>(std::move(callbacks), component().child())));
}

void ElasticPressState::dispose()
{
    m_alive.reset();
    m_lift.reset();
    m_hover.reset();
    m_pullX.reset();
    m_pullY.reset();
}

Spring& ElasticPressState::spring(std::unique_ptr<Spring>& slot)
{
    if (!slot) {
        slot = std::make_unique<Spring>(m_clock);
        static_cast<void>(slot->addListener([this] { applyMotion(); }));
    }
    return *slot;
}

Spring& ElasticPressState::lift()
{
    if (!m_lift) {
        spring(m_lift);
        static_cast<void>(m_lift->addListener([this] { settle(); }));
    }
    return *m_lift;
}

double ElasticPressState::pressAmount() const
{
    const double lifted = m_lift ? m_lift->value() : 0.0;
    const double hovered = m_hover ? m_hover->value() : 0.0;
    return lifted + (1 - lifted) * hovered;
}

QPointF ElasticPressState::pull() const
{
    return {m_pullX ? m_pullX->value() : 0.0, m_pullY ? m_pullY->value() : 0.0};
}

PressTransformValues ElasticPressState::transformValues() const
{
    const ElasticPressOptions& options = component().options();
    return {pressAmount(), m_lift ? m_lift->value() : 0.0, pull(), options.travel,
            options.surfaceRectOf};
}

RenderPressTransform* ElasticPressState::transformBox() const
{
    return isMounted() ? dynamic_cast<RenderPressTransform*>(context().findRenderObject())
                       : nullptr;
}

// The springs drive the render box directly: a moving press repaints, it does not rebuild.
void ElasticPressState::applyMotion()
{
    RenderPressTransform* box = transformBox();
    if (!box)
        return;
    const PressTransformValues values = transformValues();
    box->setPress(values.press);
    box->setLift(values.lift);
    box->setPull(values.pull);
}

void ElasticPressState::handlePointerDown(const toolkit::PointerEvent& event)
{
    if (!component().options().enabled || m_pointer ||
        (event.buttons & toolkit::buttons::kPrimary) == 0)
        return;
    m_pointer = event.pointer;
    pressLocally(event.localPosition());
}

void ElasticPressState::handlePointerEnd(const toolkit::PointerEvent& event)
{
    if (isMounted() && event.pointer == m_pointer)
        release();
}

void ElasticPressState::pressAt(QPointF globalPosition)
{
    RenderPressTransform* box = transformBox();
    if (!component().options().enabled || !box)
        return;
    pressLocally(box->transformTo(nullptr).inverted().map(globalPosition));
}

void ElasticPressState::trackTo(QPointF globalPosition)
{
    if (RenderPressTransform* box = transformBox())
        trackLocally(box->transformTo(nullptr).inverted().map(globalPosition));
}

void ElasticPressState::pressLocally(QPointF position)
{
    m_origin = position;
    m_releasePending = false;
    lift().animateTo(springs::press(), 1.0);
}

void ElasticPressState::trackLocally(QPointF position)
{
    const RenderPressTransform* box = transformBox();
    if (!box || !box->hasSize())
        return;
    const ElasticPressOptions& options = component().options();
    const QRectF surface =
        options.surfaceRectOf ? options.surfaceRectOf(*box) : QRectF(QPointF(), box->size());
    const double limit =
        options.maxPull.value_or(kPullShare * std::min(surface.width(), surface.height()));
    const QPointF anchor = options.pullFromEdges
                               ? QPointF(std::clamp(position.x(), surface.left(), surface.right()),
                                         std::clamp(position.y(), surface.top(), surface.bottom()))
                               : m_origin;
    const QPointF distance = position - anchor;
    spring(m_pullX).animateTo(springs::track(), rubberBand(distance.x(), limit));
    spring(m_pullY).animateTo(springs::track(), rubberBand(distance.y(), limit));
}

void ElasticPressState::release()
{
    m_pointer.reset();
    spring(m_pullX).animateTo(springs::press(), 0.0);
    spring(m_pullY).animateTo(springs::press(), 0.0);
    m_releasePending = true;
    settle();
}

// A tap shorter than the press motion still shows the full press before springing back.
void ElasticPressState::settle()
{
    if (!m_releasePending || !m_lift || m_lift->value() < kFullLift)
        return;
    m_releasePending = false;
    m_lift->animateTo(springs::press(), 0.0);
}

void ElasticPressState::setHovered(bool entering)
{
    if (!isMounted())
        return;
    m_hoverCount = std::max(0, m_hoverCount + (entering ? 1 : -1));
    const bool swell = component().options().enabled && m_hoverCount > 0;
    spring(m_hover).animateTo(springs::settle(), swell ? kHoverSwell : 0.0);
}

std::unique_ptr<toolkit::State> ElasticHover::createState() const
{
    return std::make_unique<ElasticHoverState>();
}

toolkit::ComponentPtr ElasticButton::build(toolkit::BuildContext&) const
{
    ButtonStyle noLook;
    noLook.pressLook = PressLook::None;
    return std::make_shared<ElasticPress>(
        ElasticPressOptions{.enabled = m_enabled},
        std::make_shared<MergedButtonTheme>(ButtonThemeData{noLook, noLook, noLook, noLook},
                                            m_child));
}

} // namespace lumiq
