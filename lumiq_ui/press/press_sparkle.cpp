/*
 * Runs the sparkles of a press surface and computes the numbers their shader is drawn with.
 * addSparkle gives each sparkle its own animation controller, whose ticks notify the listeners;
 * paint then reads every running controller's progress, turns it into uniforms and draws the
 * shared program with them. A sparkle that completes moves from the running list to the finished
 * one and is freed by the next addSparkle or dropAll. The program is requested by addSparkle, so
 * paint has nothing to draw with before that.
 */
#include "lumiq_ui/press/press_sparkle.h"

#include "lumiq_ui/glass/fragment_program.h"
#include "lumiq_ui/motion/motion_duration.h"

#include "toolkit/animation/curves.h"
#include "toolkit/foundation/error_reporter.h"
#include "toolkit/painting/canvas.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/ticker_mode.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumiq {
namespace {

constexpr const char* kSparkleAsset = "packages/lumiq_ui/shaders/ink_sparkle.frag";

// A rise over [0, up], a hold until `hold`, a fall to the end; fractions of the sparkle's life.
double rampHoldFall(double t, double up, double hold)
{
    if (t < up)
        return t / up;
    if (t < hold)
        return 1.0;
    // `hold` must stay below 1, or this divides by zero at the end of the life. With `hold` at
    // 0.40, t = 0.70 gives 1 - 0.30 / 0.60 = 0.5.
    return std::max(0.0, 1.0 - (t - hold) / (1.0 - hold));
}

// The glow: rises over 13 % of the life, holds for 27 %, fades over the last 60 %.
double glowAlpha(double t)
{
    return rampHoldFall(t, 0.13, 0.40);
}

// The sparkle dots: the same rise and hold over a life of 90 parts, fading over the last 50.
double sparkleAlpha(double t)
{
    return rampHoldFall(t, 13.0 / 90.0, 40.0 / 90.0);
}

// The radius grows with a decelerating ease over the first three quarters, then holds.
double radiusScale(double t)
{
    // The ease is given t rescaled to 0 to 1: t = 0.375 asks for its midpoint. The test keeps its
    // input below 1.
    return t >= 0.75 ? 1.0 : toolkit::curves::fastOutSlowIn().transform(t / 0.75);
}

} // namespace

SparkleProgram& SparkleProgram::shared()
{
    static SparkleProgram program;
    return program;
}

void SparkleProgram::request()
{
    if (m_requested)
        return;
    // Set before the outcome is known, so a failed load counts as requested too.
    m_requested = true;
    FragmentProgramLoad load = loadFragmentProgram(kSparkleAsset);
    if (load.program)
        m_program = std::move(load.program);
    else
        toolkit::reportError("lumiq_ui", load.error);
}

std::array<float, kSparkleUniformCount> sparkleUniforms(double t, double seed,
                                                        std::optional<QPointF> origin, QSizeF size,
                                                        toolkit::Color ink)
{
    using std::numbers::pi;
    const double w = size.width();
    const double h = size.height();
    const double r = radiusScale(t);
    QPointF centre(w / 2, h / 2);
    // Follows the eased radius, not time. With a width of 100, a touch at x = 20 and r = 0.25, the
    // centre is at 20 + 30 * 0.5 = 35; from r = 0.5 on it stays in the middle.
    if (origin)
        centre = *origin + (centre - *origin) * std::min(2 * r, 1.0);
    // Grows by just 1 over a whole life, so the pattern drifts slightly while the seed sets where
    // it starts.
    const double phase = seed + r;
    const double theta1 = 1.7 * pi + phase * pi / 128;
    const double theta2 = 2 * pi - phase * pi / 128;
    const double theta3 = 2.75 * pi + phase * pi / 128;
    // The position of each value is its meaning to the shader, so an entry can't be moved alone.
    // Width and height must not be zero because of the divisions; paint turns such sizes away
    // first. The maximum radius is 2.3 times half the diagonal: 57.5 for 30 by 40.
    const std::array<double, kSparkleUniformCount> values{
        ink.red() / 255.0,
        ink.green() / 255.0,
        ink.blue() / 255.0,
        ink.alpha() / 255.0,
        glowAlpha(t),
        sparkleAlpha(t),
        1.0,
        r,
        centre.x(),
        centre.y(),
        std::hypot(w, h) / 2 * 2.3,
        1 / w,
        1 / h,
        2.1 / w,
        2.1 / h,
        phase / 1000,
        0.75 + 0.01 * phase * std::cos(0.825),
        0.75 + 0.01 * phase * std::sin(0.825),
        0.3 - 0.0066 * phase * std::cos(0.675),
        0.3 - 0.0066 * phase * std::sin(0.675),
        1.5 - 0.0066 * phase * std::cos(0.525),
        1.5 - 0.0066 * phase * std::sin(0.525),
        std::cos(theta1),
        std::sin(theta1),
        std::cos(theta2),
        std::sin(theta2),
        std::cos(theta3),
        std::sin(theta3),
    };
    std::array<float, kSparkleUniformCount> uniforms{};
    std::transform(values.begin(), values.end(), uniforms.begin(),
                   [](double value) { return float(value); });
    return uniforms;
}

struct PressSparkles::Sparkle {
    std::optional<QPointF> origin;
    double seed = 0;
    std::unique_ptr<toolkit::AnimationController> controller;
    // Declared after the controller so that it is destroyed first, unsubscribing while the
    // controller still exists.
    toolkit::ListenerSubscription ticks;
    toolkit::ListenerId status = 0;
};

PressSparkles::PressSparkles(SparkleProgram& program, std::optional<std::uint32_t> seed)
    : m_program(program), m_seed(seed)
{}

// Defined here because freeing the lists needs the complete Sparkle type, which the header only
// declares.
PressSparkles::~PressSparkles() = default;

double PressSparkles::nextSeed()
{
    // The generator is kept between sparkles, so a given seed yields a repeatable sequence, not
    // the same value each time.
    if (!m_random)
        m_random = std::make_unique<std::mt19937>(m_seed ? *m_seed : std::random_device{}());
    return std::uniform_real_distribution<double>(0.0, 1.0)(*m_random) * 1000;
}

void PressSparkles::addSparkle(std::optional<QPointF> origin, toolkit::BuildContext& context)
{
    m_finished.clear();
    m_program.request();
    auto sparkle = std::make_unique<Sparkle>();
    sparkle->origin = origin;
    sparkle->seed = nextSeed();
    const auto duration = motionDurationOf(context, kSparkleDuration);
    // With no duration the sparkle is dropped before it has a controller or a place in the list,
    // and listeners hear nothing.
    if (duration.count() == 0)
        return;
    toolkit::AnimationControllerOptions life;
    life.duration = duration;
    sparkle->controller = toolkit::TickerMode::createAnimationController(context, life);
    sparkle->ticks =
        toolkit::ListenerSubscription(*sparkle->controller, [this] { notifyListeners(); });
    // Stays valid after the move below and when the vector grows, since only the owning pointers
    // move, not the Sparkle.
    Sparkle* running = sparkle.get();
    sparkle->status = sparkle->controller->addStatusListener([this, running] {
        if (running->controller->isCompleted())
            finish(running);
    });
    // Listed before it starts, so that finish can find it whenever completion is reported.
    m_sparkles.push_back(std::move(sparkle));
    running->controller->forward(0.0);
}

void PressSparkles::finish(Sparkle* sparkle)
{
    const auto it = std::find_if(m_sparkles.begin(), m_sparkles.end(),
                                 [sparkle](const auto& entry) { return entry.get() == sparkle; });
    if (it == m_sparkles.end())
        return;
    (*it)->ticks.reset();
    // Moved, not destroyed: this runs inside the status callback of the sparkle's own controller,
    // which must outlive the call. The erase then removes the emptied entry and keeps the start
    // order of the rest.
    m_finished.push_back(std::move(*it));
    m_sparkles.erase(it);
    notifyListeners();
}

void PressSparkles::dropAll()
{
    m_finished.clear();
    // Listeners are left alone when nothing was running, as the picture doesn't change.
    if (m_sparkles.empty())
        return;
    m_sparkles.clear();
    notifyListeners();
}

std::vector<std::optional<QPointF>> PressSparkles::origins() const
{
    std::vector<std::optional<QPointF>> result;
    for (const auto& sparkle : m_sparkles)
        result.push_back(sparkle->origin);
    return result;
}

void PressSparkles::paint(toolkit::Canvas& canvas, QSizeF size, QPointF toRect,
                          toolkit::Color ink) const
{
    const FragmentProgram* program = m_program.program();
    if (!program || size.width() <= 0 || size.height() <= 0)
        return;
    for (const auto& sparkle : m_sparkles) {
        // Shifted at each paint, as the stored origin is in the render box's coordinates: (10, 10)
        // with a `toRect` of (-4, -2) becomes (6, 8). An absent origin stays absent and means the
        // centre.
        const std::optional<QPointF> origin =
            sparkle->origin ? std::optional(*sparkle->origin + toRect) : std::nullopt;
        const auto uniforms =
            sparkleUniforms(sparkle->controller->value(), sparkle->seed, origin, size, ink);
        program->draw(canvas, QRectF(QPointF(), size), uniforms, {});
    }
}

} // namespace lumiq
