/*
 * Turns scroll notifications into follow and unfollow signals for the owner, and carries out the
 * jump when following is switched on. The state never changes the following flag itself: it calls
 * the owner back, and the owner passes new options down. An update that turns the flag on then
 * schedules one jump to the end.
 */
#include "lumiq_ui/scroll/scroll_to_end_box.h"

#include "lumiq_ui/scroll/follow_end_scroll_physics.h"

#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/notification.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_notification.h"
#include "toolkit/widgets/scroll_position.h"
#include "toolkit/widgets/state_lifetime.h"

namespace lumiq {

namespace {

class ScrollToEndBoxState final : public toolkit::StateLifetime<ScrollToEndBox> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        return std::make_shared<toolkit::NotificationListener<toolkit::ScrollNotification>>(
            [this](toolkit::ScrollNotification& notification) {
                // Returning false lets the notification carry on to listeners further up.
                handle(notification);
                return false;
            },
            component().child());
    }

protected:
    void didUpdateComponent(const toolkit::Component& old) override
    {
        // Only the change from not following to following triggers a jump; other rebuilds leave
        // the position alone.
        if (static_cast<const ScrollToEndBox&>(old).options().following ||
            !component().options().following)
            return;
        // Waits for the frame to finish so that the extent includes rows laid out in it. The alive
        // token keeps the callback from touching a state that has gone by then.
        scheduler().addPostFrameCallback([this, alive = alive()](toolkit::FrameTime) {
            if (alive.isAlive())
                jumpToEnd();
        });
    }

private:
    void handle(toolkit::ScrollNotification& notification) const
    {
        // Scrollables nested inside the feed also send notifications up, at a greater depth, and
        // say nothing about the feed's own place.
        if (notification.depth() != 0)
            return;
        const ScrollToEndBoxOptions& options = component().options();
        if (auto* user = dynamic_cast<toolkit::UserScrollNotification*>(&notification)) {
            // Forward is the content moving towards its start.
            if (user->direction == toolkit::ScrollDirection::Forward && options.onEndLeft)
                options.onEndLeft();
            return;
        }
        if (!dynamic_cast<toolkit::ScrollEndNotification*>(&notification))
            return;
        const bool atEnd = isAtScrollEnd(notification.metrics());
        // Reports only a mismatch between the flag and the resting place, so a following feed that
        // stops at its end causes no call.
        if (options.following && !atEnd && options.onEndLeft)
            options.onEndLeft();
        else if (!options.following && atEnd && options.onEndReached)
            options.onEndReached();
    }

    void jumpToEnd() const
    {
        // Options are read again because the owner may have turned following off since the
        // callback was scheduled. A single attached position is required, as position() names just
        // one.
        const ScrollToEndBoxOptions& options = component().options();
        toolkit::ScrollController* controller = options.controller;
        if (!isMounted() || !options.following || !controller ||
            controller->positions().size() != 1)
            return;
        toolkit::ScrollPosition& position = controller->position();
        if (!isAtScrollEnd(position.metrics()))
            position.jumpTo(position.maxScrollExtent());
    }
};

} // namespace

std::unique_ptr<toolkit::State> ScrollToEndBox::createState() const
{
    return std::make_unique<ScrollToEndBoxState>();
}

} // namespace lumiq
