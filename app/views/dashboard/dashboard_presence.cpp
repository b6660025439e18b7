/*
 * Animates one card of the dashboard editor in and out on a single controller whose progress
 * drives two curves in turn: the first opens the card's room, the second fades and scales it. Each
 * tick rebuilds the wrappers around the child and, while an entering card is being followed,
 * schedules a scroll for the end of the frame. startFollowing picks where that scroll ends once
 * the first frame has laid the card out, and follow moves the position in step with the room. When
 * a run reaches either end, reportSettled passes that on through onSettled.
 */
#include "app/views/dashboard/dashboard_presence.h"

#include "app/ui/screen_state.h"

#include "toolkit/animation/curves.h"
#include "toolkit/animation/interval.h"
#include "toolkit/rendering/render_box.h"
#include "toolkit/rendering/revealing_viewport.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/scheduler/curved_animation.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/enclosing_scrollable.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/scroll_position.h"
#include "toolkit/widgets/ticker_mode.h"

#include <algorithm>
#include <cmath>

namespace views::dashboard {
namespace {

using toolkit::ComponentPtr;

// Scroll distances below this many logical pixels count as rounding, so no following starts for
// them.
constexpr double kSmallestScroll = 1e-10;

class DashboardPresenceState final : public ui::ScreenState<DashboardPresence> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        // Keyed so that the card keeps its state whichever way the wrappers change.
        ComponentPtr card = std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets{}, component().child(), m_cardKey.key());
        const double appear = m_appear->value();
        // The scale rises from 0.92 to 1 together with the fade: at an appear value of 0.5 the
        // card is drawn at 0.96.
        const double scale = 0.92 + 0.08 * appear;
        // The card is laid out at its full height throughout; only the height it takes in the list
        // follows m_room, so a card 120 high takes 30 at a room value of 0.25. A leaving card
        // ignores the pointer from the start of its run.
        return std::make_shared<toolkit::Align>(
            std::make_shared<toolkit::PointerBarrier>(
                component().options().leaving ? toolkit::PointerPolicy::Ignore
                                              : toolkit::PointerPolicy::Pass,
                std::make_shared<toolkit::Opacity>(
                    appear, std::make_shared<toolkit::Transform>(
                                QTransform::fromScale(scale, scale), std::move(card)))),
            toolkit::Alignment::topLeft, std::nullopt, std::max(m_room->value(), 0.0));
    }

protected:
    void initState() override
    {
        const DashboardPresence::Options& options = component().options();
        toolkit::AnimationControllerOptions motion;
        motion.duration = toolkit::MediaScope::disableAnimationsOf(context())
                              ? std::chrono::milliseconds(0)
                              : DashboardPresence::kMotion;
        // A card that is not entering starts at the far end, shown in full, with no run and so
        // nothing to report.
        motion.value = options.entering ? 0 : 1;
        m_controller = toolkit::TickerMode::createAnimationController(context(), motion);
        m_room =
            std::make_unique<toolkit::CurvedAnimation>(*m_controller, m_roomForward, &m_roomBack);
        m_appear = std::make_unique<toolkit::CurvedAnimation>(*m_controller, m_appearCurve);
        (void)m_controller->addStatusListener([this] { reportSettled(); });
        (void)m_controller->addListener([this] {
            setState();
            follow();
        });
        if (options.entering) {
            // Set ahead of forward(), because reportSettled drops a status change that arrives
            // while this is false.
            m_running = true;
            m_controller->forward();
            // The scroll target depends on sizes that exist only after the first layout, so
            // choosing it waits for the end of the frame. The state may be disposed by then, hence
            // the alive check.
            context().scheduler().addPostFrameCallback([this, alive = alive()](toolkit::FrameTime) {
                if (alive.isAlive())
                    startFollowing();
            });
        }
    }
    void didUpdateComponent(const toolkit::Component& old) override
    {
        const bool wasLeaving = static_cast<const DashboardPresence&>(old).options().leaving;
        const bool leaving = component().options().leaving;
        // Only a change of leaving starts a run here; entering is read once, in initState. A card
        // called back while it leaves turns round on the same controller.
        if (wasLeaving == leaving)
            return;
        m_running = true;
        if (leaving)
            m_controller->reverse();
        else
            m_controller->forward();
    }
    void dispose() override
    {
        m_following = false;
        // The curved animations were built on the controller, so they are released before it.
        m_appear.reset();
        m_room.reset();
        m_controller.reset();
    }

private:
    void reportSettled()
    {
        if (!m_running || m_controller->isRunning())
            return;
        if (!m_controller->isCompleted() && !m_controller->isDismissed())
            return;
        // Cleared before the callback runs, so that one run is reported once even if the callback
        // sets off another status change.
        m_running = false;
        if (isMounted() && component().options().onSettled)
            component().options().onSettled();
    }

    // The offsets that show the whole card, with the list's padding around it, at the top and
    // at the bottom of the viewport; the scroll goes from where it is to the nearer one, at the
    // pace the card grows, so the growing card is seen whole unless it is taller than the view.
    void startFollowing()
    {
        toolkit::RenderBox* box = context().findRenderBox();
        // The keyed Padding has the card's full height even while its room is still closed, so the
        // target is reckoned from this box's height at the position of the outer one.
        auto* card = dynamic_cast<toolkit::RenderBox*>(
            m_cardKey.currentContext() ? m_cardKey.currentContext()->findRenderObject() : nullptr);
        toolkit::ScrollPosition* position = nullptr;
        toolkit::EnclosingScrollable::visitEnclosing(
            context(), [&position](toolkit::EnclosingScrollable& scrollable) {
                position = scrollable.scrollPosition();
                return false;
            });
        const toolkit::RevealingViewport* viewport = nullptr;
        for (toolkit::RenderObject* above = box ? box->parent() : nullptr; above && !viewport;
             above = above->parent())
            viewport = dynamic_cast<const toolkit::RevealingViewport*>(above);
        if (!box || !card || !position || !viewport || !position->hasContentDimensions())
            return;
        const DashboardPresence::Options& options = component().options();
        const double height = card->size().height();
        const QRectF room(0, -options.paddingTop, box->size().width(),
                          height + options.paddingTop + options.paddingBottom);
        const double atTop = viewport->offsetToReveal(*box, 0, room).offset;
        const double atBottom = viewport->offsetToReveal(*box, 1, room).offset;
        const double now = position->pixels();
        // If the card fits, atBottom is the smaller offset and the scroll moves only as far as it
        // must: between 300 and 700, a position of 100 goes to 300, 900 goes to 700 and 500 stays.
        // If it is taller than the view the order flips, and its top is shown.
        double target = atBottom > atTop ? atTop : std::clamp(now, atBottom, atTop);
        // The list will still grow by the part of the card that has no room yet, so the limit
        // counts it in: with an extent of 400, a height of 120 and a closed room, the target may
        // reach 520.
        target = std::clamp(target, position->minScrollExtent(),
                            position->maxScrollExtent() + height * (1 - m_room->value()));
        if (std::abs(target - now) < kSmallestScroll)
            return;
        m_followFrom = now;
        m_followTo = target;
        m_following = true;
    }

    void follow()
    {
        if (!m_following)
            return;
        // Following ends with the tick that opens the room fully, but that tick still schedules
        // its jump below, which lands exactly on m_followTo.
        if (m_room->value() >= 1)
            m_following = false;
        // The jump waits until the frame's layout has given the list the new height; before that,
        // the target could lie beyond the scroll extent.
        context().scheduler().addPostFrameCallback([this, alive = alive()](toolkit::FrameTime) {
            if (!alive.isAlive())
                return;
            toolkit::EnclosingScrollable::visitEnclosing(
                context(), [this](toolkit::EnclosingScrollable& scrollable) {
                    // The position is interpolated from the start, not added to: from 100 to 300,
                    // a room value of 0.25 gives 150. If the card begins to leave before its room
                    // is full, the same formula takes the scroll back toward m_followFrom.
                    if (toolkit::ScrollPosition* position = scrollable.scrollPosition())
                        position->jumpTo(m_followFrom +
                                         (m_followTo - m_followFrom) * m_room->value());
                    return false;
                });
        });
    }

    // The intervals are declared ahead of the animations that use them, and m_room is handed the
    // address of m_roomBack, so they must outlive both.
    toolkit::Interval m_roomForward{0, DashboardPresence::kRoomShare,
                                    toolkit::curves::easeOutCubic()};
    toolkit::Interval m_roomBack{0, DashboardPresence::kRoomShare, toolkit::curves::easeInCubic()};
    // Starts where the room's interval ends, so the card stays invisible until its room is open;
    // in reverse it fades out before the room closes.
    toolkit::Interval m_appearCurve{DashboardPresence::kRoomShare, 1,
                                    toolkit::curves::easeOutCubic()};
    std::unique_ptr<toolkit::AnimationController> m_controller;
    std::unique_ptr<toolkit::CurvedAnimation> m_room;
    std::unique_ptr<toolkit::CurvedAnimation> m_appear;
    toolkit::GlobalKey m_cardKey;
    // Whether a run that should be reported is under way.
    bool m_running = false;
    bool m_following = false;
    double m_followFrom = 0;
    double m_followTo = 0;
};

} // namespace

std::unique_ptr<toolkit::State> DashboardPresence::createState() const
{
    return std::make_unique<DashboardPresenceState>();
}

} // namespace views::dashboard
