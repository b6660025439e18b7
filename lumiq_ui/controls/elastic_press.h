#pragma once

#include "lumiq_ui/motion/ticker_frame_clock.h"
#include "lumiq_ui/press/press_transform_box.h"

#include "lumiq_ui/motion/spring.h"

#include "toolkit/gestures/pointer_event.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <functional>
#include <memory>
#include <optional>

namespace lumiq {

class ElasticPressState;

struct ElasticPressOptions {
    // Off: its own presses, pressAt and hover are ignored; taps still reach the child.
    bool enabled = true;
    // Measure the pull from the nearest point of the surface, so there is none inside it;
    // otherwise from where the press began.
    bool pullFromEdges = false;
    // Pixels the longer side grows at full press (at most a quarter of it).
    double travel = 16.0;
    // The pull's soft limit; none: 0.21875 × the shorter side of the surface.
    std::optional<double> maxPull = {};
    // The visible surface inside the element's box; none: its bounds.
    SurfaceRectOf surfaceRectOf = {};
};

// Gives any pressable element the kit's elastic feel: it swells while a finger or the primary
// mouse button is down on it, leans and stretches towards the pointer within a soft limit, and
// springs back on release, always showing a full press first. It handles no gesture of its
// own, so taps still reach the child. Descendants can carry a press on from code (pressAt,
// trackTo, release) and report hovering (ElasticHover).
class ElasticPress final : public toolkit::StatefulComponent {
public:
    ElasticPress(ElasticPressOptions options, toolkit::ComponentPtr child, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_options(std::move(options)),
          m_child(std::move(child))
    {}

    [[nodiscard]] const ElasticPressOptions& options() const { return m_options; }
    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    // The state of the nearest enclosing elastic press, or none.
    [[nodiscard]] static ElasticPressState* maybeStateOf(toolkit::BuildContext& context);
    // Follows every press transform above `node`; see listenToPressTransforms.
    [[nodiscard]] static std::function<void()>
    listenToPressTransforms(toolkit::RenderObject& node, std::function<void()> listener)
    {
        return lumiq::listenToPressTransforms(node, std::move(listener));
    }

private:
    ElasticPressOptions m_options;
    toolkit::ComponentPtr m_child;
};

class ElasticPressState final : public toolkit::StateOf<ElasticPress> {
public:
    ElasticPressState() = default;

    toolkit::ComponentPtr build(toolkit::BuildContext& context) override;

    // Starts a press at a position in view coordinates; nothing when disabled.
    void pressAt(QPointF globalPosition);
    // Pulls towards a position in view coordinates, enabled or not, pressed or not.
    void trackTo(QPointF globalPosition);
    // Ends the press: the pull springs back, and the lift once it has shown a full press.
    void release();
    // Counts hovering descendants; any makes an enabled element swell slightly.
    void setHovered(bool entering);

    // The press amount the element is painted with: hover shows only while not pressed.
    [[nodiscard]] double pressAmount() const;
    [[nodiscard]] QPointF pull() const;
    // Dropped with the state, so holders can tell that it is gone.
    [[nodiscard]] std::weak_ptr<ElasticPressState> handle() const { return m_alive; }

protected:
    void dispose() override;

private:
    Spring& spring(std::unique_ptr<Spring>& slot);
    Spring& lift();
    void pressLocally(QPointF position);
    void trackLocally(QPointF position);
    void settle();
    void applyMotion();
    [[nodiscard]] PressTransformValues transformValues() const;
    [[nodiscard]] RenderPressTransform* transformBox() const;
    void handlePointerDown(const toolkit::PointerEvent& event);
    void handlePointerEnd(const toolkit::PointerEvent& event);

    TickerFrameClock m_clock{*this};
    std::unique_ptr<Spring> m_lift;
    std::unique_ptr<Spring> m_hover;
    std::unique_ptr<Spring> m_pullX;
    std::unique_ptr<Spring> m_pullY;
    std::optional<toolkit::PointerId> m_pointer;
    int m_hoverCount = 0;
    QPointF m_origin;
    bool m_releasePending = false;
    std::shared_ptr<ElasticPressState> m_alive{this, [](ElasticPressState*) {}};
};

// Tells the enclosing elastic press while the mouse is over its child, without hiding what lies
// behind from the mouse.
class ElasticHover final : public toolkit::StatefulComponent {
public:
    explicit ElasticHover(toolkit::ComponentPtr child, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_child(std::move(child))
    {}

    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    toolkit::ComponentPtr m_child;
};

// A kit button whose only press feedback is the elastic press: the buttons inside show no
// press look of their own.
class ElasticButton final : public toolkit::StatelessComponent {
public:
    ElasticButton(bool enabled, toolkit::ComponentPtr child)
        : m_enabled(enabled), m_child(std::move(child))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    bool m_enabled;
    toolkit::ComponentPtr m_child;
};

} // namespace lumiq
