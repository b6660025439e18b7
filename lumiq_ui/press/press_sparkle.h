#pragma once

#include "toolkit/foundation/listenable.h"
#include "toolkit/painting/color.h"

#include <QPointF>
#include <QSizeF>

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace toolkit {
class AnimationController;
class BuildContext;
class Canvas;
} // namespace toolkit

namespace lumiq {

class FragmentProgram;

inline constexpr std::chrono::milliseconds kSparkleDuration{617};
inline constexpr std::size_t kSparkleUniformCount = 28;

// The sparkle program of one process: requested once, on the first sparkle; a failure is
// reported once under "lumiq_ui" and never retried, so sparkles then paint nothing.
class SparkleProgram final {
public:
    [[nodiscard]] static SparkleProgram& shared();

    // Starts the load if none was started yet.
    void request();
    [[nodiscard]] const FragmentProgram* program() const { return m_program.get(); }

private:
    bool m_requested = false;
    std::shared_ptr<const FragmentProgram> m_program;
};

// Everything a sparkle hands its program at progress t (0 to 1) over a shape of `size`:
// colour, fades, radius scale, centre, maximum radius, scales, noise phase, turbulence circles
// and rotations, in the program's order. `origin` is the touch in the shape's rectangle; none
// grows from the centre. The centre moves from the touch to the middle during the first half of
// the growth.
[[nodiscard]] std::array<float, kSparkleUniformCount> sparkleUniforms(double t, double seed,
                                                                      std::optional<QPointF> origin,
                                                                      QSizeF size,
                                                                      toolkit::Color ink);

// The running sparkles of one press surface, in start order (the first started is painted
// first). Listeners are told on every frame of any sparkle and when one ends, so that only the
// surface's render box repaints.
class PressSparkles final : public toolkit::ChangeNotifier {
public:
    // Without a seed, one is drawn when the first sparkle starts: most surfaces never sparkle.
    explicit PressSparkles(SparkleProgram& program = SparkleProgram::shared(),
                           std::optional<std::uint32_t> seed = std::nullopt);
    ~PressSparkles() override;
    PressSparkles(const PressSparkles&) = delete;
    PressSparkles& operator=(const PressSparkles&) = delete;

    // Starts a sparkle at a local position of the render box (none: from the centre). It runs
    // for the kit's sparkle time through motionDurationOf, on a ticker that follows the
    // context's ticker mode; with animations off it ends at once.
    void addSparkle(std::optional<QPointF> origin, toolkit::BuildContext& context);
    // Stops and forgets every sparkle (the surface was hidden), telling listeners once.
    void dropAll();

    [[nodiscard]] std::size_t count() const { return m_sparkles.size(); }
    [[nodiscard]] bool isEmpty() const { return m_sparkles.empty(); }
    // Where each running sparkle started, in start order.
    [[nodiscard]] std::vector<std::optional<QPointF>> origins() const;

    // Draws every sparkle over a rectangle of `size` whose top-left is the canvas origin;
    // `toRect` maps local positions of the render box into it. Nothing without a program.
    void paint(toolkit::Canvas& canvas, QSizeF size, QPointF toRect, toolkit::Color ink) const;

private:
    struct Sparkle;
    void finish(Sparkle* sparkle);

    [[nodiscard]] double nextSeed();

    SparkleProgram& m_program;
    std::optional<std::uint32_t> m_seed;
    // Several kilobytes of state, made on the first sparkle.
    std::unique_ptr<std::mt19937> m_random;
    std::vector<std::unique_ptr<Sparkle>> m_sparkles;
    // Sparkles that ended inside their own controller's callback, freed at the next change.
    std::vector<std::unique_ptr<Sparkle>> m_finished;
};

} // namespace lumiq
