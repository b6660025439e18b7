#pragma once

#include "toolkit/foundation/target_platform.h"
#include "toolkit/gestures/pointer_event.h"
#include "toolkit/widgets/inherited_component.h"
#include "toolkit/widgets/scroll_physics.h"

#include <functional>
#include <memory>
#include <set>

namespace toolkit {

class BuildContext;
class ScrollController;
class ScrollNotification;
class ScrollPosition;

// What a scrollbar or an overscroll indicator builder gets to know of the scrollable it wraps.
struct ScrollableDetails {
    AxisDirection axisDirection = AxisDirection::Down;
    ScrollPosition* position = nullptr;
    ScrollController* controller = nullptr;
};

// How the scrollables of a subtree behave unless they say otherwise: their physics (by the
// platform: clamping on Windows and Linux, bouncing on Apple's), the pointer kinds that drag
// them (the mouse drags like a finger, as on a touch screen), the scrollbar and overscroll
// indicator wrapped around them, and which scroll notifications those react to (by default only
// their own scrollable's, at depth 0).
class ScrollBehavior {
public:
    using Builder =
        std::function<ComponentPtr(BuildContext&, ComponentPtr child, const ScrollableDetails&)>;

    ScrollBehavior() = default;
    virtual ~ScrollBehavior() = default;

    TargetPlatform platform = hostPlatform();
    std::set<PointerDeviceKind> dragDevices{PointerDeviceKind::Touch, PointerDeviceKind::Stylus,
                                            PointerDeviceKind::Mouse, PointerDeviceKind::Trackpad};
    // None means no scrollbar, or no indicator.
    Builder scrollbarBuilder;
    Builder overscrollIndicatorBuilder;
    std::function<bool(const ScrollNotification&)> notificationPredicate;

    // The platform whose conventions hold at the context: `platform`, unless a subclass reads it
    // from the tree (a theme that pretends to be another platform).
    [[nodiscard]] virtual TargetPlatform platformOf(BuildContext& context) const;
    // By the platform at the context.
    [[nodiscard]] virtual ScrollPhysics::Ptr physics(BuildContext& context) const;
    // Whether the scrollables under a new behaviour must follow it, against the one it replaces
    // (always of the same class): a behaviour remade on every build need not cost its scrollables
    // their positions.
    [[nodiscard]] virtual bool updateShouldNotify(const ScrollBehavior& old) const;
    [[nodiscard]] ComponentPtr wrap(BuildContext& context, ComponentPtr child,
                                    const ScrollableDetails& details) const;
    [[nodiscard]] bool notifies(const ScrollNotification& notification) const;
};

// Gives its subtree a scroll behaviour.
class ScrollConfiguration final : public InheritedComponent {
public:
    ScrollConfiguration(std::shared_ptr<const ScrollBehavior> behavior, ComponentPtr child)
        : InheritedComponent(std::move(child)), m_behavior(std::move(behavior))
    {}

    [[nodiscard]] const std::shared_ptr<const ScrollBehavior>& behavior() const
    {
        return m_behavior;
    }
    // The behaviour around the context, or the default one.
    [[nodiscard]] static std::shared_ptr<const ScrollBehavior> of(BuildContext& context);
    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        return behaviorChanged(static_cast<const ScrollConfiguration&>(old).m_behavior, m_behavior);
    }
    // Whether `after` decides anything differently from `before`.
    [[nodiscard]] static bool behaviorChanged(const std::shared_ptr<const ScrollBehavior>& before,
                                              const std::shared_ptr<const ScrollBehavior>& after);

private:
    std::shared_ptr<const ScrollBehavior> m_behavior;
};

} // namespace toolkit
