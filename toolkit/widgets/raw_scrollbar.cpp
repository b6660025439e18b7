/*
 * Draws a scrollbar over a scroll view and turns pointer input on it into scrolling. Notifications
 * from the content feed their metrics to one painter and drive a fade controller and a timer. A
 * press on the thumb goes to a drag recognizer, one beside it to trackTap, and both act on the
 * position that onePosition finds. The thumb drag, the hover flag and the thumbVisibility option
 * each hold back the fade-out, so whoever clears one of them calls scheduleFade afterwards.
 */
#include "toolkit/widgets/raw_scrollbar.h"

#include "toolkit/animation/curves.h"
#include "toolkit/gestures/drag_gesture_recognizer.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/notification.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/primary_scroll_controller.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_drag_controller.h"
#include "toolkit/widgets/scroll_notification.h"
#include "toolkit/widgets/scroll_position.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/ticker_mode.h"

#include <algorithm>

namespace toolkit {

namespace {

constexpr std::chrono::milliseconds kTrackPageDuration{100};
// A press on the track pages by this share of the viewport.
constexpr double kTrackPageShare = 0.8;

// Takes a press on the thumb at once and follows it in both directions, so that the kit can
// read the sideways travel too.
class ThumbDragRecognizer final : public DragGestureRecognizer {
public:
    explicit ThumbDragRecognizer(GestureBinding& binding)
        : DragGestureRecognizer(binding, DragAxis::Free)
    {}

    // Set while the gesture detector is configured in build; as long as it is empty, the
    // recognizer refuses pointers.
    std::function<bool(const PointerEvent& down)> takesPointer;

protected:
    bool isPointerAllowed(const PointerEvent& down) const override
    {
        return DragGestureRecognizer::isPointerAllowed(down) && takesPointer && takesPointer(down);
    }
    // The smallest movement is enough, whatever the device, so the thumb follows without a dead
    // zone first.
    bool hasSufficientDistanceToAccept(QPointF travelled, PointerDeviceKind) const override
    {
        return !travelled.isNull();
    }
};

[[nodiscard]] double along(Axis axis, QPointF point)
{
    return axis == Axis::Vertical ? point.y() : point.x();
}

} // namespace

std::unique_ptr<State> RawScrollbar::createState() const
{
    return std::make_unique<RawScrollbarState>();
}

RawScrollbarState::~RawScrollbarState() = default;

void RawScrollbarState::initState()
{
    const RawScrollbarOptions& options = component().options();
    AnimationControllerOptions fade;
    fade.duration = options.fadeDuration;
    // A thumb that is to stay visible starts fully opaque instead of fading in.
    fade.value = options.thumbVisibility ? 1.0 : 0.0;
    m_fade = TickerMode::createAnimationController(context(), fade);
    (void)m_fade->addListener([this] { updateScrollbarPainter(); });
    // The scroll view inside has not been laid out yet, so its extents can be read only after the
    // frame.
    readMetricsAfterFrame();
}

void RawScrollbarState::didChangeDependencies()
{
    m_painter->setPadding(MediaScope::paddingOf(context()));
}

void RawScrollbarState::didUpdateComponent(const Component& old)
{
    const RawScrollbarOptions& before = static_cast<const RawScrollbar&>(old).options();
    const RawScrollbarOptions& now = component().options();
    m_fade->setDuration(now.fadeDuration);
    // Only a change of the option acts here; an unrelated rebuild must not restart the fade timer.
    if (before.thumbVisibility != now.thumbVisibility) {
        if (now.thumbVisibility) {
            // A fade-out may still be pending from the last scroll and would hide a thumb that now
            // has to stay.
            m_fadeTimer.cancel();
            show();
        } else {
            scheduleFade();
        }
    }
    // No scroll notification comes from merely swapping controllers, so the new position's metrics
    // are fetched.
    if (before.controller != now.controller)
        readMetricsAfterFrame();
}

void RawScrollbarState::dispose()
{
    m_fadeTimer.cancel();
    // The member is emptied before the call, because the drag's own callback writes to it too.
    if (auto* drag = std::exchange(m_thumbDrag, nullptr))
        drag->cancel();
    *m_alive = false;
    m_fade.reset();
}

ComponentPtr RawScrollbarState::build(BuildContext&)
{
    // New options arrive with a rebuild, and this virtual call also lets a derived state apply its
    // own look.
    updateScrollbarPainter();
    PointerListenerCallbacks presses;
    presses.onDown = [this](const PointerEvent& down) { trackTap(down); };
    const auto thumb = GestureFactory::of<ThumbDragRecognizer>(
        [](GestureBinding& binding) { return std::make_unique<ThumbDragRecognizer>(binding); },
        [this](ThumbDragRecognizer& drag, BuildContext&) {
            drag.takesPointer = [this](const PointerEvent& down) {
                // Both conditions are evaluated at the press, so a change of options or of the
                // thumb's place counts at once.
                return enableGestures() && m_painter->hitsThumb(down.localPosition(), down.kind);
            };
            drag.onStart = [this](const DragStartDetails& details) {
                handleThumbPressStart(details.localPosition);
            };
            drag.onUpdate = [this](const DragUpdateDetails& details) {
                handleThumbPressUpdate(details.localPosition);
            };
            drag.onEnd = [this](const DragEndDetails& details) {
                // The end position handed on is the last one seen while dragging, or the origin if
                // no drag had started.
                const QPointF at = m_lastThumbPosition.value_or(QPointF());
                handleThumbPressEnd(
                    at, along(axis().value_or(Axis::Vertical), details.velocity.pixelsPerSecond));
            };
            drag.onCancel = [this] {
                // The position is set only once a press start was accepted, so a cancel before
                // that does nothing. After it, the drag ends with zero velocity and does not
                // fling.
                if (m_lastThumbPosition)
                    handleThumbPressEnd(*m_lastThumbPosition, 0.0);
            };
        });
    // The listener reports presses on the thumb as well; trackTap sorts those out itself.
    ComponentPtr bar = std::make_shared<RawGestureDetector>(
        std::vector<GestureFactory>{thumb},
        std::make_shared<Listener>(std::move(presses), std::make_shared<CustomPaint>(m_painter)));
    ComponentPtr content = std::make_shared<NotificationListener<ScrollNotification>>(
        [this](ScrollNotification& notification) { return handleNotification(notification); },
        component().child());
    MouseRegionCallbacks hover;
    hover.onHover = [this](const PointerEvent& event) { handleHover(event); };
    hover.onExit = [this](const PointerEvent& event) { handleHoverExit(event); };
    // The bar comes second to lie above the content. It fills the stack, so hover positions
    // reported for the whole region can be tested against the painter unchanged.
    return std::make_shared<MouseRegion>(std::move(hover), MouseCursor::Defer,
                                         std::make_shared<Stack>(std::vector<ComponentPtr>{
                                             std::move(content), Positioned::fill(std::move(bar))}),
                                         HitTestBehavior::Translucent);
}

void RawScrollbarState::updateScrollbarPainter()
{
    const RawScrollbarOptions& options = component().options();
    m_painter->setColor(options.thumbColor);
    m_painter->setThickness(options.thickness);
    m_painter->setMinThumbLength(options.minThumbLength);
    m_painter->setMainAxisMargin(options.mainAxisMargin);
    m_painter->setCrossAxisMargin(options.crossAxisMargin);
    m_painter->setInteractive(enableGestures());
    // Without a fade controller, as before initState and after dispose, the thumb is fully
    // transparent.
    m_painter->setFadeOpacity(m_fade ? m_fade->value() : 0.0);
}

ScrollController* RawScrollbarState::scrollController() const
{
    if (ScrollController* own = component().options().controller)
        return own;
    return PrimaryScrollController::of(context());
}

// Dragging and paging need one unambiguous target: without a controller, with no view attached or
// with several sharing the controller, the result is null and callers do nothing.
ScrollPosition* RawScrollbarState::onePosition() const
{
    ScrollController* controller = scrollController();
    return controller && controller->positions().size() == 1 ? controller->positions().front()
                                                             : nullptr;
}

std::optional<Axis> RawScrollbarState::axis() const
{
    const auto& metrics = m_painter->metrics();
    return metrics ? std::optional<Axis>(metrics->axis()) : std::nullopt;
}

bool RawScrollbarState::isPointerOverScrollbar(QPointF position, PointerDeviceKind kind,
                                               bool forHover) const
{
    return enableGestures() && m_painter->hitsTrack(position, kind, forHover);
}

void RawScrollbarState::readMetricsAfterFrame()
{
    scheduler().addPostFrameCallback([this, alive = std::weak_ptr<bool>(m_alive)](FrameTime) {
        if (!alive.lock())
            return;
        // Extents exist only once the view has been laid out; until then the painter keeps what it
        // has.
        if (ScrollPosition* position = onePosition(); position && position->hasContentDimensions())
            m_painter->update(position->metrics());
    });
}

bool RawScrollbarState::handleNotification(ScrollNotification& notification)
{
    const auto& predicate = component().options().notificationPredicate;
    if (predicate ? !predicate(notification) : notification.depth() != 0)
        return false;
    const ScrollMetrics& metrics = notification.metrics();
    // This comes before the extent check, so the painter also learns when the content has shrunk
    // to fit.
    m_painter->update(metrics);
    // There is nothing to scroll when the range is empty, so the thumb is not brought up.
    if (metrics.maxScrollExtent <= metrics.minScrollExtent)
        return false;
    if (dynamic_cast<ScrollEndNotification*>(&notification)) {
        // While the thumb is held the fade waits; handleThumbPressEnd schedules it on release.
        if (!m_thumbDrag)
            scheduleFade();
    } else if (dynamic_cast<ScrollUpdateNotification*>(&notification) ||
               dynamic_cast<OverscrollNotification*>(&notification)) {
        m_fadeTimer.cancel();
        show();
    }
    return false;
}

void RawScrollbarState::show()
{
    // A fade-in that is running or finished is left alone. A fade-out under way is neither, so it
    // turns back.
    if (m_fade->status() != AnimationStatus::Forward && !m_fade->isCompleted())
        m_fade->forward();
}

void RawScrollbarState::scheduleFade()
{
    // Callers need not check these themselves: an always visible thumb, a held thumb and a hovered
    // bar each keep the thumb shown.
    if (component().options().thumbVisibility || m_thumbDrag || m_hoverShown)
        return;
    m_fadeTimer = scheduler().timers().schedule(component().options().timeToFade, [this] {
        if (m_fade)
            m_fade->reverse();
    });
}

void RawScrollbarState::trackTap(const PointerEvent& down)
{
    const QPointF at = down.localPosition();
    ScrollPosition* position = onePosition();
    const auto thumb = m_painter->thumbRect();
    // The bar covers the whole view, so presses on the content arrive here too and are dropped, as
    // are those on the thumb, which belong to the drag recognizer.
    if (!position || !thumb || !enableGestures() || m_painter->hitsThumb(at, down.kind) ||
        !m_painter->hitsTrack(at, down.kind, false))
        return;
    const ScrollMetrics metrics = position->metrics();
    const Axis barAxis = metrics.axis();
    // Compares the press with the thumb's leading edge, the top or the left one. A press on the
    // thumb has already been ruled out, so whatever is not before it lies after it.
    const bool before =
        along(barAxis, at) < (barAxis == Axis::Vertical ? thumb->top() : thumb->left());
    // The thumb of a reversed view runs the other way.
    const bool towardStart = before != isReversed(metrics.axisDirection);
    // With a viewport of 500 a page is 400. From offset 100, a press towards the start aims at
    // -300, which is clamped to a minimum extent of 0.
    const double page = kTrackPageShare * metrics.viewportDimension;
    const double target = std::clamp(metrics.pixels + (towardStart ? -page : page),
                                     metrics.minScrollExtent, metrics.maxScrollExtent);
    // Already at the end of the range, there is no distance to animate.
    if (target != metrics.pixels)
        position->animateTo(target, kTrackPageDuration, curves::easeInOut());
}

void RawScrollbarState::handleThumbPressStart(QPointF position)
{
    ScrollPosition* scrolled = onePosition();
    // A second start during a drag is ignored. With no single position or no metrics yet,
    // m_lastThumbPosition stays unset, so the updates that follow are ignored as well.
    if (!scrolled || !axis() || m_thumbDrag)
        return;
    m_fadeTimer.cancel();
    show();
    m_lastThumbPosition = position;
    DragStartDetails start;
    start.localPosition = start.globalPosition = position;
    // The position may end the drag on its own account; the callback then clears the pointer, so
    // later updates do not reach a finished drag.
    m_thumbDrag = &scrolled->drag(start, [this] { m_thumbDrag = nullptr; });
}

void RawScrollbarState::handleThumbPressUpdate(QPointF position)
{
    if (!m_thumbDrag || !m_lastThumbPosition || !axis())
        return;
    const double moved = along(*axis(), position - *m_lastThumbPosition);
    // Stored even when the movement was purely sideways, so the next difference is measured from
    // the latest point.
    m_lastThumbPosition = position;
    if (moved == 0.0)
        return;
    // The content runs against the thumb: a thumb moved down scrolls it up.
    const double contentDelta = -moved * m_painter->scrollPerThumbPixel();
    // With 5 content pixels per thumb pixel, a thumb moved down by 10 gives a delta of -50, the
    // same as a finger pushing the content up by 50.
    DragUpdateDetails update;
    update.delta =
        *axis() == Axis::Vertical ? QPointF(0.0, contentDelta) : QPointF(contentDelta, 0.0);
    update.primaryDelta = contentDelta;
    update.localPosition = update.globalPosition = position;
    m_thumbDrag->update(update);
}

void RawScrollbarState::handleThumbPressEnd(QPointF, double velocity)
{
    m_lastThumbPosition.reset();
    // Emptied before end() runs, since the drag's callback may write to the member, and before
    // scheduleFade, which returns early while a drag is set.
    if (auto* drag = std::exchange(m_thumbDrag, nullptr)) {
        // Scaled and negated like the movement in handleThumbPressUpdate, so a fling carries on at
        // the speed and in the direction of the drag.
        const double content = -velocity * m_painter->scrollPerThumbPixel();
        DragEndDetails end;
        end.primaryVelocity = content;
        end.velocity.pixelsPerSecond = axis().value_or(Axis::Vertical) == Axis::Vertical
                                           ? QPointF(0.0, content)
                                           : QPointF(content, 0.0);
        drag->end(end);
    }
    scheduleFade();
}

void RawScrollbarState::handleHover(const PointerEvent& event)
{
    // The region spans the content too, so moving from the bar onto the content comes through here
    // and not through handleHoverExit.
    if (isPointerOverScrollbar(event.localPosition(), event.kind, true)) {
        m_hoverShown = true;
        m_fadeTimer.cancel();
        show();
    } else if (m_hoverShown) {
        // Cleared first, because scheduleFade does nothing while the flag is set.
        m_hoverShown = false;
        scheduleFade();
    }
}

void RawScrollbarState::handleHoverExit(const PointerEvent&)
{
    // Leaving from the content, without having touched the bar, must not start the fade timer
    // afresh.
    if (!m_hoverShown)
        return;
    m_hoverShown = false;
    scheduleFade();
}

} // namespace toolkit
