/*
 * Works out how high a sheet with detents stands and moves it by drag, fling and wheel. One
 * activity holds the motion: resting at a detent, settling towards one on a spring, or held at a
 * position. Detent extents are recomputed from the viewport, keyboard inset and content height on
 * each query, so layout() stores those first. Movement below the first detent is handed to the
 * route's own animation. Extents leave out the keyboard inset; values named height in the drag
 * code include it.
 */
#include "lumiq_ui/sheet/sheet_model.h"

#include "lumiq_ui/motion/frame_clock.h"
#include "lumiq_ui/sheet/sheet_corners.h"
#include "lumiq_ui/sheet/sheet_spring.h"

#include <algorithm>
#include <cmath>

namespace lumiq {
namespace {

constexpr double kEpsilon = 1e-10;
// The gap kept above a fully grown sheet.
constexpr double kTopGap = 10.0;
// Also the keyboard inset at which detachment() reaches 0.
constexpr double kMaxKnee = 120.0;
constexpr double kMaxStretch = 100.0;
// A fling's reach: the velocity projected over 0.99 / (1 − 0.99) / 1000 seconds, for a
// deceleration rate of 0.99 per millisecond.
constexpr double kProjection = 0.09899999999999992;
const toolkit::Tolerance kSettleTolerance{0.5, 0.001, 10.0};

// The floating sheet's margin from the viewport's sides and bottom at its first detent.
constexpr double kFloatingMargin = 8.0;

// A smoothed max(x, 0) with half-width w.
double softRamp(double x, double w)
{
    // The curve meets 0 at x = −w and x itself at x = w; with w = 120, x = 0 gives 120² / 480 =
    // 30. With w = 0 the first or last return is taken, so nothing is divided by zero.
    if (x >= w)
        return x;
    if (x > -w)
        return (x + w) * (x + w) / (4 * w);
    return 0.0;
}

// The visible stretch nears the room but does not reach it: an overdrag of 100 in a room of 100
// shows 100 × (1 − 1 / 1.55) ≈ 35.5. hold() contains the inverse and must change together with
// this formula.
double rubberBandOf(double overdrag, double room)
{
    if (overdrag > 0 && room > 0)
        return room * (1 - 1 / (0.55 * overdrag / room + 1));
    return 0.0;
}

} // namespace

SheetModel::SheetModel(SheetRoute& route, FrameClock& clock)
    : m_route(route), m_clock(clock), m_detents(route.detents()),
      m_fitsContent(route.fitsContent()),
      m_ticker(clock.createTicker([this](std::chrono::microseconds) { tick(); })),
      m_routeListener(route.addAnimationListener([this] { syncLift(); }))
{}

// The route's listener and the ticker's callback capture this object, so both are cut off here;
// the route must still be alive at this point.
SheetModel::~SheetModel()
{
    m_route.removeAnimationListener(m_routeListener);
    m_ticker->stop();
    m_ticker.reset();
    m_listeners.clear();
}

void SheetModel::setViewport(double height, double width, double keyboardInset)
{
    m_viewportHeight = height;
    m_viewportWidth = width;
    m_keyboardInset = keyboardInset;
}

// The ceiling for the sheet's height, keyboard included. For a viewport of 800 and a last detent
// of 0.5 the gap is 790 − 400 = 390: without a keyboard the ceiling is 400, at an inset of 300 it
// is 790 − 210² / 480 ≈ 698, and from 510 on it is 790. An infinite viewport makes the gap NaN,
// which std::clamp would pass on into the knee.
double SheetModel::maxExtent() const
{
    const double top = std::max(m_viewportHeight - kTopGap, 0.0);
    const double gap = top - m_detents.back() * m_viewportHeight;
    const double knee = std::isnan(gap) ? kMaxKnee : std::clamp(gap, 0.0, kMaxKnee);
    return top - softRamp(gap - m_keyboardInset, knee);
}

std::vector<double> SheetModel::detentExtents() const
{
    const double h0 = m_detents.front() * m_viewportHeight;
    const double c = m_contentHeight;
    const double k = m_keyboardInset;
    const double ceiling = maxExtent();
    std::vector<double> extents;
    extents.reserve(m_detents.size());
    for (double detent : m_detents) {
        // Detents are capped by a short content but never drop below the first detent.
        double h = h0;
        if (!(h > c)) {
            h = detent * m_viewportHeight;
            if (!(c > h) && !std::isnan(c))
                h = c;
        }
        // A keyboard first uses up the slack between a short content and the detent.
        const double slack = h - std::min(c, h);
        // With a detent height of 400 and a content of 300 the slack is 100. An inset of 50 then
        // adds nothing and leaves an extent of 350, while one of 300 adds 200 and leaves 300, just
        // the content.
        h += softRamp(k - slack, slack / 2);
        // The floor at the inset keeps the extent from going negative when the keyboard is higher
        // than the ceiling.
        h = std::max(std::min(h, ceiling), k);
        extents.push_back(h - k);
    }
    return extents;
}

double SheetModel::stretchRoom(double extent) const
{
    const double room = std::max(m_viewportHeight - kTopGap, 0.0) - m_keyboardInset - extent;
    return std::isnan(room) ? kMaxStretch : std::clamp(room, 0.0, kMaxStretch);
}

double SheetModel::currentExtent() const
{
    const std::vector<double> extents = detentExtents();
    if (const auto* resting = std::get_if<SheetResting>(&m_activity))
        return extents[resting->index];
    if (const auto* settling = std::get_if<SheetSettling>(&m_activity))
        return extents[settling->index] + settling->offset;
    const auto& holding = std::get<SheetHolding>(m_activity);
    // Clamped again on reading, because the detents may have moved since the position was stored.
    return std::clamp(holding.position, extents.front(), extents.back()) +
           rubberBandOf(holding.overdrag, stretchRoom(extents.back()));
}

// Measured between the raw detent heights and not the capped extents, so a sheet held low by a
// short content does not count as fully expanded. With detents at 400 and 800, an extent of 500
// gives 0.25. With a single height the result is either 0 or 1.
double SheetModel::expansionProgress() const
{
    const double low = m_detents.front() * m_viewportHeight;
    const double high = m_detents.back() * m_viewportHeight;
    const double extent = currentExtent();
    if (high - low >= kEpsilon)
        return std::clamp((extent - low) / (high - low), 0.0, 1.0);
    return extent >= high - kEpsilon ? 1.0 : 0.0;
}

double SheetModel::detachment() const
{
    return (1 - expansionProgress()) * (1 - std::clamp(m_keyboardInset / kMaxKnee, 0.0, 1.0));
}

double SheetModel::dragScale() const
{
    // A viewport 400 wide at full detachment gives 1 − 16 / 400 = 0.96; an unknown width counts as
    // unscaled.
    return m_viewportWidth > 0 ? 1 - 16 * detachment() / m_viewportWidth : 1.0;
}

// Judges a settling sheet by the detent it is heading for, so the answer changes when the motion
// starts and not when it ends.
bool SheetModel::isExpanded() const
{
    const std::vector<double> extents = detentExtents();
    double target = 0.0;
    if (const auto* resting = std::get_if<SheetResting>(&m_activity))
        target = extents[resting->index];
    else if (const auto* settling = std::get_if<SheetSettling>(&m_activity))
        target = extents[settling->index];
    else
        target = std::get<SheetHolding>(m_activity).position;
    return target >= extents.back() - kEpsilon;
}

double SheetModel::topDetentExtent() const
{
    return std::min(m_detents.back() * m_viewportHeight, maxExtent() - m_keyboardInset);
}

void SheetModel::settleTo(std::size_t index, double velocity)
{
    // The offset is the present extent less the target's, so a sheet below its target has a
    // negative one and the spring travels −offset.
    const double offset = currentExtent() - detentExtents()[index];
    if (std::abs(offset) < 0.5 && std::abs(velocity) < 10) {
        rest(index);
        return;
    }
    const FlingStart start = flingDamping(-offset, velocity, LightBounce::Yes);
    m_activity = SheetSettling{index, offset, start.velocity, start.dampingRatio};
    noteMeasureDemand();
    m_settling.setValue(true);
    // A ticker already running keeps its last tick time, so re-aiming in mid-flight does not skip
    // the time since the previous frame.
    if (!m_ticker->isTicking()) {
        m_lastTickTime = m_clock.currentFrameTimeStamp();
        m_ticker->start();
    }
    notifyChanged();
}

void SheetModel::tick()
{
    auto* settling = std::get_if<SheetSettling>(&m_activity);
    if (!settling) {
        stop();
        return;
    }
    const std::chrono::microseconds now = m_clock.currentFrameTimeStamp();
    const double dt = double((now - m_lastTickTime.value_or(now)).count()) / 1e6;
    m_lastTickTime = now;
    // Re-integrated from the current state every frame with a one-frame step.
    const SheetSpring spring(0.0, settling->dampingRatio, settling->offset, settling->velocity,
                             kSettleTolerance);
    if (spring.isDone(dt)) {
        // rest() replaces the activity that `settling` points into, so nothing may use the pointer
        // afterwards.
        rest(settling->index);
        return;
    }
    settling->offset = spring.x(dt);
    settling->velocity = spring.dx(dt);
    notifyChanged();
}

void SheetModel::rest(std::size_t index)
{
    stop();
    m_activity = SheetResting{index};
    notifyChanged();
}

void SheetModel::stop()
{
    if (m_ticker->isTicking())
        m_ticker->stop();
    m_lastTickTime.reset();
    m_settling.setValue(false);
}

void SheetModel::notifyChanged()
{
    // Iterates over a copy, since a listener may add or remove listeners; one removed during the
    // round is still called in it.
    const auto listeners = m_listeners;
    for (const auto& [id, listener] : listeners)
        listener();
    updateExpanded();
}

void SheetModel::updateExpanded()
{
    if (!m_clock.isInPersistentCallbacks()) {
        m_expanded.setValue(isExpanded());
        return;
    }
    // Watchers must not change during layout and paint; publish after the frame.
    if (m_expandedUpdatePending || m_expanded.value() == isExpanded())
        return;
    m_expandedUpdatePending = true;
    m_clock.addPostFrameCallback([this, alive = m_lifetime.watch()] {
        if (!alive.isAlive())
            return;
        m_expandedUpdatePending = false;
        // Evaluated again here, because the sheet may have moved on since the callback was queued.
        // The pending flag keeps further calls from queuing a second one.
        m_expanded.setValue(isExpanded());
    });
}

void SheetModel::hold(bool interactive)
{
    if (const auto* holding = std::get_if<SheetHolding>(&m_activity);
        holding && holding->interactive == interactive)
        return;
    // The extent is read before the activity is replaced, so the sheet is caught where it is seen,
    // even in the middle of settling.
    const double extent = currentExtent();
    stop();
    const double last = detentExtents().back();
    const double room = stretchRoom(last);
    double excess = extent - last;
    double overdrag = 0.0;
    if (excess > 0 && room > 0) {
        // The inverse of the rubber band, so the visible extent does not jump.
        excess = std::min(excess, 0.99 * room);
        // With a room of 100 and an excess of 50 this gives 100 / 0.55 × 50 / 50 ≈ 181.8, which
        // rubberBandOf() turns back into 50. The cap at 0.99 of the room keeps the divisor above
        // zero.
        overdrag = room / 0.55 * excess / (room - excess);
    }
    m_activity = SheetHolding{std::min(extent, last), overdrag, interactive};
    if (interactive)
        noteMeasureDemand();
}

double SheetModel::capturedScale() const
{
    return m_dragScaleAtDown.value_or(dragScale());
}

// Takes and returns distances in the caller's scaled units. At a scale of 0.96 a delta of 10
// applies 9.6; if the sheet uses 4.8 of that and the scale stays, the rest is 4.8 / 0.96 = 5 and 5
// is returned. The rest is divided by the scale after the move, which the move itself may have
// changed.
double SheetModel::dragBy(double delta, bool stretches)
{
    const double scale = capturedScale();
    const double consumed = applyDrag(stretches, scale * delta);
    return delta - (scale * delta - consumed) / dragScale();
}

// Moves the sheet by a distance, positive upwards, and returns the part used. While the route is
// popping the drag is swallowed whole without moving anything.
double SheetModel::applyDrag(bool stretches, double delta)
{
    if (m_route.isPopping())
        return delta;
    hold(true);
    const std::vector<double> extents = detentExtents();
    const double first = extents.front();
    const double last = extents.back();
    auto& holding = std::get<SheetHolding>(m_activity);
    holding.position = std::clamp(holding.position, first, last);
    const double firstHeight = first + m_keyboardInset;

    double rest = 0.0;
    if (delta > 0) {
        // A partly dismissed sheet is first pulled back in.
        const double t = m_route.animationValue();
        rest = delta;
        if (t < 1 && firstHeight > 0) {
            // With a first height of 400 and the route at 0.9, a delta of 60 spends 40 on bringing
            // the route to 1 and leaves 20 for the sheet.
            const double gained = std::min(delta / firstHeight, 1 - t);
            m_route.setAnimationValue(t + gained);
            rest = delta - gained * firstHeight;
        }
        const double move = std::min(rest, std::max(last - holding.position, 0.0));
        holding.position += move;
        rest -= move;
        // Without stretching, or without room for it, the remainder stays unused and is reported
        // back to the caller.
        if (stretches && stretchRoom(last) > 0) {
            holding.overdrag += rest;
            rest = 0.0;
        }
    } else if (delta < 0) {
        // The stretch is released first.
        const double take = std::max(delta, -holding.overdrag);
        // Both bounds are zero or less, so the larger is the shorter move: an overdrag of 30 and a
        // delta of −50 release 30 and leave −20 for the sheet.
        holding.overdrag += take;
        rest = delta - take;
        const double move = std::max(rest, std::min(first - holding.position, 0.0));
        holding.position += move;
        rest -= move;
        // Below the first detent the drag pulls the whole route out, pixel for pixel.
        if (rest < 0 && firstHeight > 0) {
            // From here on syncLift() publishes a lift; until a drag has reached the route, its
            // opening animation must not produce one.
            m_routeDragged = true;
            const double t = m_route.animationValue();
            m_route.setAnimationValue(std::max(t + rest / firstHeight, 0.0));
            rest = 0.0;
        }
    }
    notifyChanged();
    return delta - rest;
}

void SheetModel::release(double velocity)
{
    releaseScaled(velocity * capturedScale());
}

void SheetModel::releaseScaled(double velocity)
{
    const auto* holding = std::get_if<SheetHolding>(&m_activity);
    if (!holding || !holding->interactive)
        return;
    if (m_route.isPopping()) {
        hold(false);
        return;
    }
    const std::vector<double> extents = detentExtents();
    const double t = m_route.animationValue();
    const double firstHeight = extents.front() + m_keyboardInset;
    // A partly dismissed route shows just a share of the first detent's height, so that share is
    // what the fling starts from.
    const double height = t >= 1 ? m_keyboardInset + currentExtent() : firstHeight * t;
    const double projected = height + kProjection * velocity;

    // Ties keep the earlier candidate, so a tie with dismissal dismisses.
    std::optional<std::size_t> nearest;
    // Dismissal is the candidate at height 0. With one detent at 400 and the sheet at 300, a
    // velocity of −1200 projects to about 181, nearer to 0 than to 400, and dismisses; a velocity
    // of 0 returns to the detent.
    double bestDistance = std::abs(projected);
    for (std::size_t i = 0; i < extents.size(); ++i) {
        const double distance = std::abs(extents[i] + m_keyboardInset - projected);
        if (distance < bestDistance) {
            bestDistance = distance;
            nearest = i;
        }
    }
    if (!nearest) {
        dismiss(velocity, firstHeight);
    } else if (t >= 1) {
        settleTo(*nearest, velocity);
    } else {
        // The route springs back and the sheet returns to its first detent.
        rest(0);
        // The route's animation runs from 0 to 1 over the first height, so 800 px/s over 400 px
        // becomes 2 per second.
        m_route.springToShown(firstHeight > 0 ? velocity / firstHeight : 0.0);
    }
}

void SheetModel::dismiss(double velocity, double firstHeight)
{
    if (m_route.animationValue() >= 1 && currentExtent() > detentExtents().front() + kEpsilon)
        settleTo(0, 0.0);
    else
        rest(0);
    m_route.dismissWithVelocity(firstHeight > 0 ? velocity / firstHeight : 0.0);
}

// Fixes the scale for a drag, so that later deltas and the release velocity are converted alike
// although dragScale() changes as the sheet expands.
double SheetModel::captureDragScale()
{
    m_dragScaleAtDown = dragScale();
    return *m_dragScaleAtDown;
}

double SheetModel::rescaleDrag(double value) const
{
    // Carries a value from the captured scale to the present one: 100 at 0.96 becomes 96 once the
    // scale is 1.
    return value * capturedScale() / dragScale();
}

void SheetModel::stepBy(double wheelDelta)
{
    const double extent = currentExtent();
    const std::vector<double> extents = detentExtents();
    std::size_t chosen = 0;
    if (wheelDelta > 0) {
        // The top detent stands when none is higher. The epsilon keeps rounding from making the
        // detent the sheet is on count as the next one.
        chosen = extents.size() - 1;
        for (std::size_t i = 0; i < extents.size(); ++i) {
            if (extents[i] > extent + kEpsilon) {
                chosen = i;
                break;
            }
        }
    } else if (wheelDelta < 0) {
        for (std::size_t i = extents.size(); i-- > 0;) {
            if (extents[i] < extent - kEpsilon) {
                chosen = i;
                break;
            }
        }
    }
    std::optional<std::size_t> current;
    if (const auto* resting = std::get_if<SheetResting>(&m_activity))
        current = resting->index;
    else if (const auto* settling = std::get_if<SheetSettling>(&m_activity))
        current = settling->index;
    // Extents are compared and not indexes, since a short content can cap several detents to the
    // same extent.
    if (current && extents[*current] == extents[chosen])
        return;
    settleTo(chosen, 0.0);
}

void SheetModel::syncLift()
{
    if (m_route.isPopping())
        return;
    const double firstHeight = detentExtents().front() + m_keyboardInset;
    // With a first height of 400 and the route dragged to 0.9 the lift is 40. During a pop the
    // last lift is kept.
    m_lift.setValue(m_routeDragged ? (1 - m_route.animationValue()) * firstHeight : 0.0);
}

void SheetModel::handleRouteReverse()
{
    // The sheet freezes where it is while the route slides it out.
    if (std::holds_alternative<SheetSettling>(m_activity)) {
        hold(false);
        notifyChanged();
    }
}

bool SheetModel::setContentHeight(double height)
{
    if (height == m_contentHeight)
        return false;
    m_filledHeight = 0.0;
    // Must be read under the old content height: retarget() turns it into an offset from the
    // detent's new extent.
    const double before = currentExtent();
    m_contentHeight = height;
    retarget(before);
    return true;
}

void SheetModel::retarget(double extentBefore)
{
    auto* settling = std::get_if<SheetSettling>(&m_activity);
    if (!settling)
        return;
    // The sheet does not jump: it re-aims at its detent's new extent.
    settling->offset = extentBefore - detentExtents()[settling->index];
    // The distance left has changed, so the velocity and damping are worked out afresh for it.
    const FlingStart start = flingDamping(-settling->offset, settling->velocity, LightBounce::Yes);
    settling->velocity = start.velocity;
    settling->dampingRatio = start.dampingRatio;
}

double SheetModel::layout(double height, double width, double keyboardInset)
{
    setViewport(height, width, keyboardInset);
    const std::vector<double> extents = detentExtents();
    const double current = currentExtent();
    std::optional<std::size_t> resting;
    if (current >= extents.back() - kEpsilon)
        resting = extents.size() - 1;
    else if (const auto* rest = std::get_if<SheetResting>(&m_activity))
        resting = rest->index;
    // The content is not laid out lower than the first detent; below that the route moves the
    // sheet as a whole.
    double result = std::max(current, extents.front());
    // A sheet that fits its content offers it the detent's full height, so that its natural
    // height can be seen.
    if (resting && m_fitsContent)
        result = std::max(
            std::min(m_detents[*resting] * m_viewportHeight, maxExtent() - m_keyboardInset),
            current);
    // Kept even when the old layout height is returned below, so that adoptLayoutExtent() can
    // switch to it once the content has been laid out.
    m_desiredLayoutExtent = result;
    // A short content keeps its layout height.
    if (m_fitsContent && m_contentChildHeight < std::min(result, m_layoutExtent) - kEpsilon)
        return m_layoutExtent;
    m_layoutExtent = result;
    return m_layoutExtent;
}

bool SheetModel::adoptLayoutExtent()
{
    if (m_layoutExtent == m_desiredLayoutExtent)
        return false;
    // A content shorter than both heights would look the same in either, so the switch is skipped.
    if (m_contentChildHeight < std::min(m_layoutExtent, m_desiredLayoutExtent) - kEpsilon)
        return false;
    m_layoutExtent = m_desiredLayoutExtent;
    return true;
}

void SheetModel::syncContentHeight()
{
    // A child that leaves space free shows its natural height. One that fills 400 could be higher:
    // a known height of 600 is kept, but a known 300 is out of date and becomes infinity, meaning
    // not yet known.
    if (m_contentChildHeight < m_layoutExtent - kEpsilon)
        setContentHeight(m_contentChildHeight);
    else
        setContentHeight(m_contentHeight >= m_layoutExtent - kEpsilon
                             ? m_contentHeight
                             : std::numeric_limits<double>::infinity());
}

void SheetModel::measured(double height, double offered)
{
    const bool fills = height >= offered - kEpsilon;
    setContentHeight(fills ? std::numeric_limits<double>::infinity() : height);
    // Set after setContentHeight(), which clears it on a change. It records the offer that was
    // filled, so noteMeasureDemand() does not ask for the same measurement again.
    if (fills)
        m_filledHeight = offered;
}

void SheetModel::noteMeasureDemand()
{
    // Measured once at the top detent's height before the sheet can move there.
    if (!m_fitsContent || std::isfinite(m_contentHeight))
        return;
    const double top = topDetentExtent();
    if (m_layoutExtent < top - kEpsilon && m_filledHeight < top - kEpsilon)
        m_requestedMeasureExtent = top;
}

double SheetModel::contentPadding(double extent) const
{
    const double progress = expansionProgress();
    const double scale =
        m_viewportWidth > 0 ? 1 - 2 * kFloatingMargin * (1 - progress) / m_viewportWidth : 1.0;
    // What scaling takes off the height, less the floating margin, in unscaled units. For a width
    // and extent of 400 at the first detent the scale is 0.96, giving (16 − 8) / 0.96 ≈ 8.3; a low
    // extent would go negative and yields 0.
    return std::max((extent * (1 - scale) - kFloatingMargin * (1 - progress)) / scale, 0.0);
}

void SheetModel::afterLayout(const std::optional<toolkit::BorderRadius>& displayCorners)
{
    syncLift();
    updateExpanded();
    updateCorners(displayCorners);
}

void SheetModel::updateCorners(const std::optional<toolkit::BorderRadius>& displayCorners)
{
    if (m_cornersUpdatePending || sheetCorners(displayCorners, detachment()) == m_corners.value())
        return;
    m_cornersUpdatePending = true;
    m_clock.addPostFrameCallback([this, displayCorners, alive = m_lifetime.watch()] {
        if (!alive.isAlive())
            return;
        m_cornersUpdatePending = false;
        // The detachment is read anew after the frame, while the display's corners are those of
        // the call that queued the update.
        m_corners.setValue(sheetCorners(displayCorners, detachment()));
    });
}

SheetModel::ListenerId SheetModel::addListener(std::function<void()> listener)
{
    m_listeners.emplace_back(m_nextListener, std::move(listener));
    // Ids count up and are not handed out again after a removal, so an old id cannot remove a
    // later listener.
    return m_nextListener++;
}

void SheetModel::removeListener(ListenerId id)
{
    std::erase_if(m_listeners, [id](const auto& entry) { return entry.first == id; });
}

} // namespace lumiq
