#pragma once

#include "toolkit/gestures/drag_details.h"
#include "toolkit/gestures/gesture_recognizer.h"
#include "toolkit/gestures/tap_gesture_recognizer.h"
#include "toolkit/rendering/hit_test_behavior.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <chrono>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace toolkit {

// How a detector makes one recogniser and sets it up from its latest component. Recognisers
// are kept by type across rebuilds, so a gesture in progress survives a rebuild; they are set up
// at each press, so that what they read from the tree (an enclosing scrollable) is current.
struct GestureFactory {
    using Configure = std::function<void(GestureRecognizer&, BuildContext&)>;

    std::type_index type = typeid(void);
    std::function<std::unique_ptr<GestureRecognizer>(GestureBinding&)> create;
    Configure configure;

    template <typename R>
    [[nodiscard]] static GestureFactory of(std::function<std::unique_ptr<R>(GestureBinding&)> make,
                                           std::function<void(R&, BuildContext&)> setup)
    {
        return {typeid(R), std::move(make),
                [setup = std::move(setup)](GestureRecognizer& recognizer, BuildContext& context) {
                    setup(static_cast<R&>(recognizer), context);
                }};
    }
};

// Offers every press on its child to the recognisers its factories make.
class RawGestureDetector final : public StatefulComponent {
public:
    RawGestureDetector(std::vector<GestureFactory> factories, ComponentPtr child,
                       HitTestBehavior behavior = HitTestBehavior::DeferToChild, Key key = {})
        : StatefulComponent(std::move(key)), m_factories(std::move(factories)),
          m_child(std::move(child)), m_behavior(behavior)
    {}

    [[nodiscard]] const std::vector<GestureFactory>& factories() const { return m_factories; }
    [[nodiscard]] const ComponentPtr& child() const { return m_child; }
    [[nodiscard]] HitTestBehavior behavior() const { return m_behavior; }
    [[nodiscard]] std::unique_ptr<State> createState() const override;

private:
    std::vector<GestureFactory> m_factories;
    ComponentPtr m_child;
    HitTestBehavior m_behavior;
};

// The common gestures by callback; a recogniser exists only for the callbacks given.
struct GestureCallbacks {
    std::function<void(const TapDetails&)> onTapDown;
    std::function<void(const TapDetails&)> onTapUp;
    std::function<void()> onTap;
    std::function<void()> onTapCancel;
    std::function<void()> onSecondaryTap;
    std::function<void()> onDoubleTap;
    std::function<void(const TapDetails&)> onLongPress;
    std::function<void(const DragStartDetails&)> onVerticalDragStart;
    std::function<void(const DragUpdateDetails&)> onVerticalDragUpdate;
    std::function<void(const DragEndDetails&)> onVerticalDragEnd;
    std::function<void(const DragStartDetails&)> onHorizontalDragStart;
    std::function<void(const DragUpdateDetails&)> onHorizontalDragUpdate;
    std::function<void(const DragEndDetails&)> onHorizontalDragEnd;
    std::function<void(const DragStartDetails&)> onPanStart;
    std::function<void(const DragUpdateDetails&)> onPanUpdate;
    std::function<void(const DragEndDetails&)> onPanEnd;
    // Inside a scrollable that can scroll, the press shows only after this delay, so that the
    // start of a scroll does not flash it.
    std::optional<std::chrono::milliseconds> scrollPressDelay;
};

class GestureDetector final : public StatelessComponent {
public:
    GestureDetector(GestureCallbacks callbacks, ComponentPtr child,
                    HitTestBehavior behavior = HitTestBehavior::DeferToChild, Key key = {})
        : StatelessComponent(std::move(key)), m_callbacks(std::move(callbacks)),
          m_child(std::move(child)), m_behavior(behavior)
    {}

    ComponentPtr build(BuildContext& context) const override;

private:
    GestureCallbacks m_callbacks;
    ComponentPtr m_child;
    HitTestBehavior m_behavior;
};

} // namespace toolkit
