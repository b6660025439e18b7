/*
 * Chooses physics by platform, wraps a scrollable in its optional decorations and decides when a
 * replaced behaviour matters to the subtree. ScrollConfiguration::of finds the behaviour for a
 * context, and behaviorChanged compares the old one with the new when the configuration is
 * rebuilt.
 */
#include "toolkit/widgets/scroll_behavior.h"

#include "toolkit/foundation/dynamic_type.h"
#include "toolkit/widgets/build_context.h"
#include "toolkit/widgets/scroll_notification.h"
#include "toolkit/widgets/standard_scroll_physics.h"

#include <typeinfo>

namespace toolkit {

TargetPlatform ScrollBehavior::platformOf(BuildContext&) const
{
    return platform;
}

ScrollPhysics::Ptr ScrollBehavior::physics(BuildContext& context) const
{
    switch (platformOf(context)) {
    case TargetPlatform::MacOS:
    case TargetPlatform::IOS:
        return std::make_shared<BouncingScrollPhysics>();
    case TargetPlatform::Windows:
    case TargetPlatform::Linux:
    case TargetPlatform::Android:
        break;
    }
    return std::make_shared<ClampingScrollPhysics>();
}

bool ScrollBehavior::updateShouldNotify(const ScrollBehavior&) const
{
    return true;
}

ComponentPtr ScrollBehavior::wrap(BuildContext& context, ComponentPtr child,
                                  const ScrollableDetails& details) const
{
    if (overscrollIndicatorBuilder)
        child = overscrollIndicatorBuilder(context, std::move(child), details);
    // Applied second, so the scrollbar's builder receives the child already wrapped by the
    // indicator.
    if (scrollbarBuilder)
        child = scrollbarBuilder(context, std::move(child), details);
    return child;
}

bool ScrollBehavior::notifies(const ScrollNotification& notification) const
{
    // A predicate replaces the depth test entirely; it does not narrow it.
    return notificationPredicate ? notificationPredicate(notification) : notification.depth() == 0;
}

bool ScrollConfiguration::behaviorChanged(const std::shared_ptr<const ScrollBehavior>& before,
                                          const std::shared_ptr<const ScrollBehavior>& after)
{
    if (before == after)
        return false;
    // Rules out null before the dereference and different classes before updateShouldNotify, so an
    // override may cast its argument to its own class.
    if (!before || !after || !sameDynamicType(*before, *after))
        return true;
    return after->updateShouldNotify(*before);
}

std::shared_ptr<const ScrollBehavior> ScrollConfiguration::of(BuildContext& context)
{
    if (const auto* scope = context.dependOnInherited<ScrollConfiguration>())
        return scope->behavior();
    // One shared instance, so two lookups that both fall back compare equal by pointer in
    // behaviorChanged.
    static const auto fallback = std::make_shared<const ScrollBehavior>();
    return fallback;
}

} // namespace toolkit
