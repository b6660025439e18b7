/*
 * Turns the scroll notifications of the wrapped view into a small state machine that pulls a disc
 * down, runs the refresh callback and sends the disc away again. Notifications move the pull
 * controller, and the disc layer rebuilds from that controller and the scale controller without
 * rebuilding the child. The mode decides which notifications count, so it is set before each
 * animation or callback that depends on it. The refresh itself runs as a detached coroutine, which
 * checks that the state still lives before it touches it.
 */
#include "app/xboard/widgets/xb_refresh_indicator.h"

#include "app/xboard/widgets/xb_page_push.h"
#include "app/xboard/widgets/xb_refresh_disc.h"

#include "lumiq_ui/theme/theme.h"

#include "reactive/lifetime_token.h"
#include "reactive/spawn.h"

#include "toolkit/animation/curves.h"
#include "toolkit/foundation/merged_listenable.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/notification.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/scroll_notification.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/standard_scroll_physics.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/ticker_mode.h"

#include <QPainterPath>

#include <algorithm>
#include <exception>

namespace xbpanel {
namespace {

// The pull as a multiple of the arming distance: 1 fills the ring, and the disc follows the
// pull no further than half as far again.
constexpr double kXbRefreshPullLimit = 1.5;

// Where the disc's top stands, below the top edge, at a pull: from just above the edge down to
// its resting place as the ring fills, then on by at most another half of that.
double xbRefreshDiscTop(double pull)
{
    // With a size and a resting place of 40 each, a pull of 0 gives -40 (just hidden), 0.5 gives
    // 0, 1 gives 40 and the limit of 1.5 gives 60. Both branches give 40 at 1, so the disc does
    // not jump there.
    const double size = XbRefreshDisc::kSize;
    const double rest = XbRefreshIndicator::kDisplacement;
    if (pull <= 1)
        return -size + (rest + size) * std::max(pull, 0.0);
    return rest + (pull - 1) * rest;
}

class XbRefreshIndicatorState final : public toolkit::StateOf<XbRefreshIndicator> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        // Android's pull refreshes without a disc.
        const bool drawn = lumiq::Theme::of(context).platform() != lumiq::TargetPlatform::Android;
        // The child is the first layer in every mode, so the disc coming and going leaves its
        // place in the stack alone. The disc's layer ignores the pointer, as it covers the whole
        // view and would otherwise take the drag that moves it.
        std::vector<toolkit::ComponentPtr> layers{component().child()};
        if (drawn && m_mode != Mode::Idle)
            layers.push_back(toolkit::Positioned::fill(std::make_shared<toolkit::PointerBarrier>(
                toolkit::PointerPolicy::Ignore,
                std::make_shared<toolkit::ListenableBuilder>(
                    *m_motion, [this](toolkit::BuildContext&) { return disc(); }))));
        return std::make_shared<toolkit::NotificationListener<toolkit::ScrollNotification>>(
            [this](toolkit::ScrollNotification& notification) { return handle(notification); },
            std::make_shared<toolkit::Stack>(std::move(layers), toolkit::Alignment::topLeft,
                                             toolkit::StackFit::Passthrough));
    }

protected:
    void initState() override
    {
        // The range has to reach past 1, since pullBy stores values up to the limit in this
        // controller.
        toolkit::AnimationControllerOptions pull;
        pull.upperBound = kXbRefreshPullLimit;
        m_pull = toolkit::TickerMode::createAnimationController(context(), pull);
        toolkit::AnimationControllerOptions scale;
        scale.value = 1;
        m_scale = toolkit::TickerMode::createAnimationController(context(), scale);
        // The disc depends on both controllers, so its builder listens to one merged source. That
        // source holds plain pointers to them.
        m_motion = std::make_unique<toolkit::MergedListenable>(
            std::vector<toolkit::Listenable*>{m_pull.get(), m_scale.get()});
        // Either animation may be the last to end, so both report to settleIfGone, which waits
        // until neither runs.
        m_pullStatus = m_pull->addStatusListener([this] { settleIfGone(); });
        m_scaleStatus = m_scale->addStatusListener([this] { settleIfGone(); });
    }
    // The listeners go first, as they call into this state, then the merged source, and only then
    // the controllers it points to.
    void dispose() override
    {
        m_pull->removeStatusListener(m_pullStatus);
        m_scale->removeStatusListener(m_scaleStatus);
        m_motion.reset();
        m_pull.reset();
        m_scale.reset();
    }

private:
    // A pull goes from Idle to Drag, and to Armed once the ring is full. Letting go leads from
    // Armed through Refreshing to Leaving, and from Drag straight to Leaving; scrolling back into
    // the content leads from either to Leaving. Leaving ends in Idle, the only mode in which a new
    // pull can begin.
    enum class Mode { Idle, Drag, Armed, Refreshing, Leaving };

    [[nodiscard]] toolkit::ComponentPtr disc()
    {
        const double pull = m_pull->value();
        // Leaving is reached with and without a refresh. After one the spinner stays while the
        // disc shrinks; after an abandoned pull the ring empties as the disc goes up.
        const bool spinning = m_mode == Mode::Refreshing || (m_mode == Mode::Leaving && m_ran);
        toolkit::ComponentPtr shown = std::make_shared<XbRefreshDisc>(pull, spinning);
        if (m_scale->value() < 1) {
            shown = std::make_shared<toolkit::Transform>(
                QTransform::fromScale(m_scale->value(), m_scale->value()), std::move(shown));
        }
        // Pinned to both sides, the Align gets the full width to centre the disc in, and its
        // height factor of 1 keeps it as tall as the disc.
        toolkit::Positioned::Edges edges;
        edges.left = 0;
        edges.right = 0;
        edges.top = xbRefreshDiscTop(pull);
        // Kept inside the scroll view: the disc never covers what lies above its top edge.
        return std::make_shared<toolkit::ClipPath>(
            [](QSizeF size) {
                QPainterPath path;
                path.addRect(QRectF(QPointF(), size));
                return path;
            },
            std::make_shared<toolkit::Stack>(
                std::vector<toolkit::ComponentPtr>{std::make_shared<toolkit::Positioned>(
                    edges, std::make_shared<toolkit::Align>(std::move(shown),
                                                            toolkit::Alignment::topCenter,
                                                            std::nullopt, 1.0))}),
            toolkit::ClipBehavior::HardEdge);
    }

    bool handle(toolkit::ScrollNotification& notification)
    {
        const toolkit::ScrollMetrics& metrics = notification.metrics();
        // Each path returns false: the notifications are watched here, not claimed.
        if (!component().accepts(notification) ||
            metrics.axisDirection != toolkit::AxisDirection::Down)
            return false;
        // Taken before the branches change the mode. The checks for Armed further down read the
        // mode again, since pullBy may just have armed it and leave may just have ended the pull.
        const bool pulling = m_mode == Mode::Drag || m_mode == Mode::Armed;
        if (auto* start = dynamic_cast<toolkit::ScrollStartNotification*>(&notification)) {
            // A start without drag details comes from no finger, and one with content above the
            // viewport began away from the top; neither begins a pull.
            if (m_mode == Mode::Idle && start->dragDetails && metrics.extentBefore() == 0)
                begin();
        } else if (auto* update = dynamic_cast<toolkit::ScrollUpdateNotification*>(&notification)) {
            // Scrolled back into the content: the pull is off.
            if (pulling && metrics.extentBefore() > 0)
                leave();
            else if (pulling)
                pullBy(-update->scrollDelta, metrics);
            // Let go past the edge, bouncing physics springs back without ending the scroll
            // first: the move that no finger drives is the release.
            if (m_mode == Mode::Armed && !update->dragDetails)
                refresh();
        } else if (auto* over = dynamic_cast<toolkit::OverscrollNotification*>(&notification)) {
            // A view that stops at its edge reports the pull as overscroll instead of a move.
            // Pulling down past the top counts as negative there, so the sign is turned to make
            // the pull grow.
            if (pulling)
                pullBy(-over->overscroll, metrics);
        } else if (dynamic_cast<toolkit::ScrollEndNotification*>(&notification)) {
            // In Refreshing the end does nothing, so a release already seen as an update does not
            // start a second refresh.
            if (m_mode == Mode::Armed)
                refresh();
            else if (m_mode == Mode::Drag)
                leave();
        }
        return false;
    }

    void begin()
    {
        // The values are reset while the mode is still Idle, so a status call they might set off
        // finds nothing to settle.
        m_dragOffset = 0;
        m_ran = false;
        m_pull->setValue(0);
        m_scale->setValue(1);
        setState([this] { m_mode = Mode::Drag; });
    }

    void pullBy(double delta, const toolkit::ScrollMetrics& metrics)
    {
        // The sum itself is not clamped, so a finger that went far past the limit has to come back
        // as far before the disc moves.
        m_dragOffset += delta;
        // A viewport 600 high arms at 100: an offset of 50 gives a pull of 0.5, 100 fills the ring
        // and 150 or more gives 1.5. The floor of 1 keeps a viewport without height from dividing
        // by zero.
        const double arming =
            std::max(metrics.viewportDimension * XbRefreshIndicator::kArmingShare, 1.0);
        double pull = std::clamp(m_dragOffset / arming, 0.0, kXbRefreshPullLimit);
        // Once full the ring stays full: letting go anywhere then refreshes.
        if (m_mode == Mode::Armed)
            pull = std::max(pull, 1.0);
        m_pull->setValue(pull);
        if (m_mode == Mode::Drag && pull >= 1)
            setState([this] { m_mode = Mode::Armed; });
    }

    void refresh()
    {
        // The mode changes before the callback runs, so notifications that arrive meanwhile find
        // neither Drag nor Armed and cannot start it again.
        setState([this] {
            m_mode = Mode::Refreshing;
            m_ran = true;
        });
        // Brings a disc pulled beyond its resting place back to it, from 60 to 40 at the furthest.
        m_pull->animateTo(1, motion(), &toolkit::curves::easeOut());
        // The callback is passed by value, so the coroutine keeps its own copy even if the
        // component is replaced while it waits.
        reactive::spawn(awaitRefresh(component().onRefresh()), "XbRefreshIndicator refresh");
    }

    // Member coroutine: after its wait it touches the state only while the state lives.
    QCoro::Task<void> awaitRefresh(XbRefreshIndicator::OnRefresh onRefresh)
    {
        // Taken before the wait, because afterwards this state may be gone. The check below asks
        // the watch first and reads the mode only if it is alive.
        const reactive::LifetimeToken::Watch watch = m_lifetime.watch();
        std::exception_ptr failure;
        try {
            // An empty callback counts as a refresh that ends at once.
            if (onRefresh) {
                QCoro::Task<void> refresh = onRefresh();
                co_await std::move(refresh);
            }
        } catch (...) {
            // The failure is held back until the disc has been sent off, so that a failed refresh
            // does not leave the spinner standing, and is then thrown on to the spawned task.
            failure = std::current_exception();
        }
        if (watch.isAlive() && m_mode == Mode::Refreshing) {
            setState([this] { m_mode = Mode::Leaving; });
            m_scale->animateTo(0, motion(), &toolkit::curves::easeIn());
            // Called directly as well, so that a leave with nothing left to animate, as with a
            // duration of zero, does not depend on a status change to end.
            settleIfGone();
        }
        if (failure)
            std::rethrow_exception(failure);
    }

    // A pull let go short of the full ring: the disc goes back up.
    void leave()
    {
        setState([this] { m_mode = Mode::Leaving; });
        m_pull->animateTo(0, motion(), &toolkit::curves::easeOut());
        settleIfGone();
    }

    void settleIfGone()
    {
        // A quick refresh can end while the pull is still settling, so both controllers must be at
        // rest. Further calls do nothing once the mode is Idle.
        if (m_mode != Mode::Leaving || m_pull->isRunning() || m_scale->isRunning())
            return;
        setState([this] { m_mode = Mode::Idle; });
    }

    [[nodiscard]] std::chrono::milliseconds motion()
    {
        // With animations disabled the same steps run with no duration, so the modes pass in the
        // same order.
        return xbAnimationsDisabled(context()) ? std::chrono::milliseconds(0)
                                               : XbRefreshIndicator::kMotion;
    }

    Mode m_mode = Mode::Idle;
    // The pull so far in scroll distance, before it is divided by the arming distance.
    double m_dragOffset = 0;
    // This pull ran the callback: the disc leaves with its spinner.
    bool m_ran = false;
    std::unique_ptr<toolkit::AnimationController> m_pull;
    std::unique_ptr<toolkit::AnimationController> m_scale;
    // Declared after the controllers it points to, so it is also destroyed before them.
    std::unique_ptr<toolkit::MergedListenable> m_motion;
    toolkit::ListenerId m_pullStatus{};
    toolkit::ListenerId m_scaleStatus{};
    // Last: it dies first.
    reactive::LifetimeToken m_lifetime;
};

} // namespace

bool XbRefreshIndicator::accepts(const toolkit::ScrollNotification& notification) const
{
    // Depth 0 is the scroll view directly inside; a view nested within it counts only if a
    // predicate lets it.
    return m_accepts ? m_accepts(notification) : notification.depth() == 0;
}

std::unique_ptr<toolkit::State> XbRefreshIndicator::createState() const
{
    return std::make_unique<XbRefreshIndicatorState>();
}

toolkit::ScrollableOptions xbPullableScrolling()
{
    toolkit::ScrollableOptions options;
    options.physics = std::make_shared<toolkit::AlwaysScrollableScrollPhysics>();
    return options;
}

} // namespace xbpanel
