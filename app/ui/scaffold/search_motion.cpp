/*
 * Computes, from the seconds elapsed in a move, the values a bar search shows as it opens or
 * closes. SearchMotion::start asks the current move for its successor, resets the controller to 0
 * and runs it with a SearchClock, so the controller's value is plain time. Readers go through
 * frame(), which evaluates the move and caches the result for all channels. Timed values run
 * through fixed windows, mostly starting from the frame the previous move had reached, while
 * progress follows a spring that inherits position and velocity.
 */
#include "app/ui/scaffold/search_motion.h"

#include "toolkit/animation/cubic_bezier.h"
#include "toolkit/animation/curves.h"
#include "toolkit/physics/simulation.h"
#include "toolkit/scheduler/animation_controller.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ui {
namespace {

// The controller's value is a time, so its range must hold any move; one that has not settled
// in this long is left where it is.
constexpr double kLongestMoveSeconds = 3600.0;

const toolkit::Tolerance kSearchTolerance{0.001, 0.001, 0.001};

enum class Ease { Linear, Out, InOut };

double eased(Ease ease, double t)
{
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::Out:
        return toolkit::curves::easeOut().transform(t);
    case Ease::InOut:
        return toolkit::curves::easeInOut().transform(t);
    }
    return t;
}

// From `from` towards `to` as the time passes from `begin` to `end`.
double towards(double from, double to, double time, double begin, double end,
               Ease ease = Ease::Linear)
{
    // Needs begin < end, as the width is the divisor. The clamp holds `from` before the window and
    // `to` after it, which is what lets calls be nested. From 0.4 to 1 over 0 to 0.05, time 0.02
    // gives t = 0.4 and, when linear, 0.64.
    const double t = std::clamp((time - begin) / (end - begin), 0.0, 1.0);
    return from + (to - from) * eased(ease, t);
}

// When a value moves, in seconds of the move.
struct SearchSpan {
    double begin;
    double end;
};

// A value's span in each return, in the order of SearchReturn: group, morph, droplet, pinch.
using SearchSpans = std::array<SearchSpan, 4>;

double towards(double from, double to, double time, const SearchSpans& spans, SearchReturn kind)
{
    // The enum's value is the index, so reordering SearchReturn means reordering each span table.
    // For barGlass, Morph picks {0.62, 0.70}: at 0.66 the fade is half done.
    const SearchSpan& span = spans[static_cast<std::size_t>(kind)];
    return towards(from, to, time, span.begin, span.end);
}

constexpr SearchSpans kSearchBarGlassFades{
    {{0.19, 0.29}, {0.62, 0.70}, {0.02, 0.12}, {0.19, 0.29}}};
constexpr SearchSpans kSearchEdgeFades{{{0.11, 0.20}, {0.11, 0.20}, {0, 0.03}, {0, 0.03}}};
constexpr SearchSpans kSearchGlyphReturns{{{0.30, 0.46}, {0, 0.02}, {0.30, 0.50}, {0.14, 0.30}}};
constexpr SearchSpans kSearchLeadReturns{{{0.18, 0.26}, {0.61, 0.62}, {0, 0.02}, {0, 0.02}}};

// 0 up to u = 0, then a peak of 1 at u = 1 that falls away; k sets how sharp it is.
double bump(double u, double k)
{
    // A negative base with a fractional k, such as 5.7, would make pow return NaN.
    if (u <= 0)
        return 0;
    // The slope of the logarithm is k / u - k, zero at u = 1 for any k, so changing the sharpness
    // moves neither the peak nor its height.
    return std::pow(u, k) * std::exp(k * (1 - u));
}

// The droplet's own spring from rest at 0 to 1.
double drop(double time)
{
    // Takes nothing from a move, so one instance serves them all.
    static const toolkit::SpringSimulation droplet(search_springs::droplet(), 0, 1, 0,
                                                   kSearchTolerance, toolkit::SnapToEnd::Yes);
    return droplet.x(std::max(time, 0.0));
}

// Drives the controller with the elapsed time until the move is done.
class SearchClock final : public toolkit::Simulation {
public:
    explicit SearchClock(SearchMove move) : Simulation(kSearchTolerance), m_move(std::move(move)) {}
    [[nodiscard]] double x(double time) const override { return time; }
    [[nodiscard]] double dx(double) const override { return 1; }
    // x grows without limit, so the end has to come from the move's own rule.
    [[nodiscard]] bool isDone(double time) const override { return m_move.isDone(time); }

private:
    SearchMove m_move;
};

// Leaves progress for frameAt to fill in. Each window ends by 0.29, the minimum duration of an
// opening; a longer one would be cut off with a jump.
SearchFrame openingFrame(const SearchFrame& f, double t)
{
    SearchFrame r;
    r.leadCollapse = towards(f.leadCollapse, 1, t, 0, 0.08, Ease::Out);
    r.barGlass = towards(f.barGlass, 1, t, 0, 0.05);
    r.titleOpacity = towards(f.titleOpacity, 0, t, 0, 0.08);
    r.actionsOpacity = towards(f.actionsOpacity, 0, t, 0.02, 0.08);
    r.edgeOpacity = towards(f.edgeOpacity, 1, t, 0.08, 0.20);
    r.fieldContent = towards(f.fieldContent, 1, t, 0.07, 0.22);
    r.glyphOpacity = towards(f.glyphOpacity, 0, t, 0, 0.03);
    r.groupPulse = towards(f.groupPulse, 0, t, 0, 0.10);
    r.leadingOpacity = towards(f.leadingOpacity, 0, t, 0, 0.02);
    r.pinch = towards(f.pinch, 0, t, 0, 0.08);
    // The inner call rises to 1 by 0.12 and holds; from 0.16 the outer call takes that held value
    // down to 0 at 0.29.
    r.swell = towards(towards(f.swell, 1, t, 0.02, 0.12, Ease::Out), 0, t, 0.16, 0.29, Ease::InOut);
    r.leadOpacity = towards(f.leadOpacity, 0, t, 0.02, 0.08);
    r.fieldGlyph = towards(f.fieldGlyph, 0, t, 0, 0.03);
    r.landingSwell = towards(f.landingSwell, 0, t, 0, 0.10);
    r.slide = towards(f.slide, 0, t, 0, 0.05);
    r.dropScale = towards(f.dropScale, 1, t, 0, 0.05);
    r.edgeScale = towards(f.edgeScale, 1, t, 0, 0.05);
    return r;
}

SearchFrame closingFrame(const SearchFrame& f, SearchReturn kind, double t)
{
    const bool morph = kind == SearchReturn::Morph;
    const bool droplet = kind == SearchReturn::Droplet;
    const bool pinch = kind == SearchReturn::Pinch;
    const bool dropsIn = droplet || pinch;
    SearchFrame r;
    // Shared by every return.
    r.leadCollapse = towards(f.leadCollapse, 0, t, 0.17, 0.33, Ease::InOut);
    r.titleOpacity = towards(f.titleOpacity, 1, t, 0.08, 0.19);
    r.actionsOpacity = towards(f.actionsOpacity, 1, t, 0.18, 0.26);
    r.fieldContent = towards(f.fieldContent, 0, t, 0, 0.04);
    r.leadingOpacity = towards(f.leadingOpacity, 1, t, 0.16, 0.19);
    // Holds at 1 from 0.08 to 0.40, then drops to 0 within 0.01.
    r.pinch = towards(towards(f.pinch, 1, t, 0, 0.08), 0, t, 0.40, 0.41);

    r.barGlass = towards(f.barGlass, 0, t, kSearchBarGlassFades, kind);
    r.edgeOpacity = towards(f.edgeOpacity, 0, t, kSearchEdgeFades, kind);
    r.glyphOpacity = towards(f.glyphOpacity, 1, t, kSearchGlyphReturns, kind);
    // Group peaks at 0.36 and is back at 0 at 0.55, just when that return may end. Morph fades any
    // leftover pulse by 0.10 and adds a bump that starts at 0.25, reaches 0.8 at 0.25 + 0.26 =
    // 0.51 and is down to about 0.006 at 0.75.
    if (kind == SearchReturn::Group)
        r.groupPulse = towards(towards(f.groupPulse, 1, t, 0.27, 0.36, Ease::Out), 0, t, 0.36, 0.55,
                               Ease::InOut);
    else if (morph)
        r.groupPulse = towards(f.groupPulse, 0, t, 0, 0.10) + 0.8 * bump((t - 0.25) / 0.26, 18);
    else
        r.groupPulse = towards(f.groupPulse, 0, t, 0, 0.10);
    r.swell = (morph || droplet) ? towards(f.swell, 0, t, 0, 0.10)
                                 : towards(towards(f.swell, 1, t, 0.06, 0.16, Ease::Out), 0, t,
                                           0.21, 0.32, Ease::InOut);
    r.leadOpacity = towards(f.leadOpacity, 1, t, kSearchLeadReturns, kind);
    r.fieldGlyph =
        morph ? towards(f.fieldGlyph, 1, t, 0.33, 0.45) : towards(f.fieldGlyph, 0, t, 0, 0.03);
    // Reuses groupPulse, so it must come after the branches that set it.
    r.landingSwell = morph ? r.groupPulse : towards(f.landingSwell, 0, t, 0, 0.10);
    if (droplet) {
        // Slide and scale of the two dropping returns start from fixed values, not from `f`. Here
        // slide is 0.25 at time 0, and the bump takes off a further 0.25 * 0.71, about 0.18, at
        // its peak at 0.19.
        r.slide = 0.25 * (1 - drop(t) - 0.71 * bump(t / 0.19, 5.7));
        // Stays at 0.25 until 0.31, then the same spring, started late, carries it to 1.
        r.dropScale = 0.25 + 0.75 * drop(std::max(0.0, t - 0.31));
    } else if (pinch) {
        r.slide = 0.46 * (1 - drop(t));
        r.dropScale = drop(t);
    } else {
        r.slide = towards(f.slide, 0, t, 0, 0.05);
        r.dropScale = towards(f.dropScale, 1, t, 0, 0.05);
    }
    // A dropping return shrinks the edge to 0 although the closed frame has 1; edgeOpacity is
    // already 0 from 0.03 on, before the scale gets there.
    r.edgeScale =
        dropsIn ? towards(f.edgeScale, 0, t, 0, 0.05) : towards(f.edgeScale, 1, t, 0, 0.05);
    return r;
}

} // namespace

// Sets just the fields that differ from the closed defaults. They must equal the ends of
// openingFrame's windows, because frameAt switches to this frame when an opening is done.
SearchFrame SearchFrame::open()
{
    SearchFrame frame;
    frame.progress = 1;
    frame.leadCollapse = 1;
    frame.barGlass = 1;
    frame.titleOpacity = 0;
    frame.actionsOpacity = 0;
    frame.edgeOpacity = 1;
    frame.fieldContent = 1;
    frame.glyphOpacity = 0;
    frame.leadingOpacity = 0;
    frame.leadOpacity = 0;
    return frame;
}

namespace search_springs {

// Built on first use, and the reference stays valid afterwards. The damping, 29.6, is below the
// critical 2 * sqrt(390), about 39.5, so the spring overshoots its target.
const toolkit::SpringDescription& open()
{
    static const toolkit::SpringDescription spring{1, 390, 29.622626487197245};
    return spring;
}

const toolkit::SpringDescription& morph()
{
    static const toolkit::SpringDescription spring{1, 241, 23.907229032240437};
    return spring;
}

const toolkit::SpringDescription& close()
{
    static const toolkit::SpringDescription spring{1, 600, 36.742346141747674};
    return spring;
}

const toolkit::SpringDescription& droplet()
{
    static const toolkit::SpringDescription spring{1, 165, 20.55237212586421};
    return spring;
}

} // namespace search_springs

// Must cover the last window of the matching frame function: 0.29 is where an opening's swell
// ends, 0.55 where Group's pulse does.
double SearchMove::minimumDuration() const
{
    if (opening)
        return 0.29;
    switch (kind) {
    case SearchReturn::Group:
        return 0.55;
    case SearchReturn::Morph:
        return 0.75;
    case SearchReturn::Droplet:
        return 0.80;
    case SearchReturn::Pinch:
        return 0.70;
    }
    return 0.55;
}

double SearchMove::position(double time) const
{
    // A default or jumped move has no spring and rests at its end.
    if (!spring)
        return opening ? 1 : 0;
    // Until the delay has passed the spring is read at 0, so progress waits at its starting
    // position.
    return spring->x(std::max(0.0, time - delay));
}

double SearchMove::velocity(double time) const
{
    if (!spring || time < delay)
        return 0;
    return spring->dx(time - delay);
}

bool SearchMove::springIsMoving(double time) const
{
    // A spring still waiting out its delay is judged at its time 0, so it counts as moving if it
    // has a distance to cover.
    return spring && !spring->isDone(std::max(0.0, time - delay));
}

bool SearchMove::isDone(double time) const
{
    return time >= minimumDuration() && !springIsMoving(time);
}

SearchFrame SearchMove::frameAt(double time) const
{
    // Returns the exact resting frame, dropping what a return leaves over, such as Morph's
    // fieldGlyph of 1 or a spring's last small offset.
    if (isDone(time))
        return opening ? SearchFrame::open() : SearchFrame::closed();
    SearchFrame frame = opening ? openingFrame(from, time) : closingFrame(from, kind, time);
    frame.progress = position(time);
    return frame;
}

SearchMove SearchMove::followedBy(double time, bool towardsOpen, SearchReturn returnKind) const
{
    // Group and Pinch share the close spring; an opening uses its own whatever the return kind.
    const toolkit::SpringDescription& description =
        towardsOpen                           ? search_springs::open()
        : returnKind == SearchReturn::Morph   ? search_springs::morph()
        : returnKind == SearchReturn::Droplet ? search_springs::droplet()
                                              : search_springs::close();
    SearchMove next;
    next.opening = towardsOpen;
    next.kind = returnKind;
    next.from = frameAt(time);
    next.spring = std::make_shared<toolkit::SpringSimulation>(
        description, position(time), towardsOpen ? 1.0 : 0.0, velocity(time), kSearchTolerance,
        toolkit::SnapToEnd::Yes);
    // A delay would freeze progress in mid-flight, so a moving spring is succeeded at once. From
    // rest, an opening waits 0.05: at 0.03 progress is still at its start while the windows
    // already run.
    if (springIsMoving(time))
        next.delay = 0;
    else if (towardsOpen)
        next.delay = 0.05;
    else
        next.delay =
            returnKind == SearchReturn::Group || returnKind == SearchReturn::Pinch ? 0.04 : 0.0;
    return next;
}

toolkit::AnimationControllerOptions SearchMotion::controllerOptions()
{
    toolkit::AnimationControllerOptions options;
    options.upperBound = kLongestMoveSeconds;
    return options;
}

SearchMotion::SearchMotion(std::unique_ptr<toolkit::AnimationController> controller)
    : m_controller(std::move(controller))
{}

SearchMotion::~SearchMotion() = default;

const SearchFrame& SearchMotion::frame() const
{
    const double time = m_controller->value();
    // Time alone can't identify a frame, since each move starts again at 0; the generation tells
    // two moves apart. The returned reference is to the cache, which a later call may overwrite.
    if (!m_cachedAt || m_cachedAt->first != m_generation || m_cachedAt->second != time) {
        m_cached = m_move.frameAt(time);
        m_cachedAt = std::pair(m_generation, time);
    }
    return m_cached;
}

void SearchMotion::start(bool opening, SearchReturn kind)
{
    // Must be worked out before the value is reset, as it reads where the old move stands.
    SearchMove next = m_move.followedBy(m_controller->value(), opening, kind);
    m_restarting = true;
    m_controller->setValue(0);
    m_move = next;
    ++m_generation;
    // The clock gets its own move object, which shares the spring with m_move.
    m_controller->animateWith(std::make_shared<SearchClock>(std::move(next)),
                              toolkit::AnimationDirection::Forward);
    m_restarting = false;
}

void SearchMotion::jump(bool opening)
{
    m_restarting = true;
    // Group matters when closing: at time 0 it yields `from` unchanged, while Droplet would show a
    // slide of 0.25 and Pinch 0.46.
    m_move = SearchMove{.opening = opening,
                        .kind = SearchReturn::Group,
                        .from = opening ? SearchFrame::open() : SearchFrame::closed()};
    ++m_generation;
    // Comes after the new move and generation, so whoever reacts to the change reads the new
    // frame.
    m_controller->setValue(0);
    m_restarting = false;
}

bool SearchMotion::isAnimating() const
{
    return m_controller->isRunning();
}

toolkit::Animation<double>& SearchMotion::clock()
{
    return *m_controller;
}

toolkit::ListenerId SearchMotion::addSettleListener(std::function<void()> listener)
{
    return m_controller->addStatusListener([this, listener = std::move(listener)] {
        // start and jump raise m_restarting around their own changes to the controller, which
        // hides those from the listener; the second test drops the status change of a move that
        // begins.
        if (!m_restarting && !m_controller->isRunning())
            listener();
    });
}

void SearchMotion::removeSettleListener(toolkit::ListenerId id)
{
    m_controller->removeStatusListener(id);
}

toolkit::AnimationStatus SearchMotion::Channel::status() const
{
    // Channels hold no status or listeners of their own, so all channels of one motion start and
    // stop together, and the ids they hand out belong to the controller.
    return m_motion.m_controller->status();
}

toolkit::ListenerId SearchMotion::Channel::addListener(std::function<void()> listener)
{
    return m_motion.m_controller->addListener(std::move(listener));
}

void SearchMotion::Channel::removeListener(toolkit::ListenerId id)
{
    m_motion.m_controller->removeListener(id);
}

toolkit::ListenerId SearchMotion::Channel::addStatusListener(std::function<void()> listener)
{
    return m_motion.m_controller->addStatusListener(std::move(listener));
}

void SearchMotion::Channel::removeStatusListener(toolkit::ListenerId id)
{
    m_motion.m_controller->removeStatusListener(id);
}

} // namespace ui
