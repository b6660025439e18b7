#pragma once

#include "toolkit/physics/spring_description.h"
#include "toolkit/physics/spring_simulation.h"
#include "toolkit/scheduler/animation.h"

#include <functional>
#include <memory>
#include <optional>

namespace toolkit {
class AnimationController;
struct AnimationControllerOptions;
} // namespace toolkit

namespace ui {

// How a closing search field flies back: into the button group it grew from, morphing into a
// lone button on a wide bar, dropping back in as a droplet on a compact bar, or pinched towards
// the back button beside it.
enum class SearchReturn { Group, Morph, Droplet, Pinch };

// Every value the bar search's views follow, at one instant of the morph.
struct SearchFrame {
    double progress = 0;
    double leadCollapse = 0;
    double barGlass = 0;
    double titleOpacity = 1;
    double actionsOpacity = 1;
    double edgeOpacity = 0;
    double fieldContent = 0;
    double glyphOpacity = 1;
    double groupPulse = 0;
    double leadingOpacity = 1;
    double pinch = 0;
    double swell = 0;
    double leadOpacity = 1;
    double fieldGlyph = 0;
    double landingSwell = 0;
    double slide = 0;
    double dropScale = 1;
    double edgeScale = 1;

    bool operator==(const SearchFrame&) const = default;

    [[nodiscard]] static SearchFrame closed() { return {}; }
    [[nodiscard]] static SearchFrame open();
};

// One run of the morph in one direction. Times are seconds since the run began; the spring
// starts after `delay`.
struct SearchMove {
    bool opening = false;
    SearchReturn kind = SearchReturn::Group;
    SearchFrame from = {};
    std::shared_ptr<const toolkit::SpringSimulation> spring = {};
    double delay = 0;

    // No run is done sooner, however early its spring settles.
    [[nodiscard]] double minimumDuration() const;
    [[nodiscard]] bool isDone(double time) const;
    // The spring's position (not clamped: it overshoots) and velocity; without a spring, the
    // end the run went to, at rest.
    [[nodiscard]] double position(double time) const;
    [[nodiscard]] double velocity(double time) const;
    [[nodiscard]] bool springIsMoving(double time) const;
    // What the views show at the time.
    [[nodiscard]] SearchFrame frameAt(double time) const;
    // The move that starts at `time` of this one, towards the other end or the same: it carries
    // on from this one's values, position and velocity, at once when the spring still moved.
    [[nodiscard]] SearchMove followedBy(double time, bool opening, SearchReturn kind) const;
};

// The springs of the morph (mass 1).
namespace search_springs {
[[nodiscard]] const toolkit::SpringDescription& open();
[[nodiscard]] const toolkit::SpringDescription& morph();
[[nodiscard]] const toolkit::SpringDescription& close();
[[nodiscard]] const toolkit::SpringDescription& droplet();
} // namespace search_springs

// The clock of the bar search's morph: a controller whose value is the time since the current
// move began, and the frame computed from it once per tick. It holds no views; they follow
// channels of single values. A move that replaces a running one starts from where that one is.
class SearchMotion final {
public:
    // The controller must be made with these options: its value is a time in seconds, so its
    // range reaches far past one second.
    [[nodiscard]] static toolkit::AnimationControllerOptions controllerOptions();
    explicit SearchMotion(std::unique_ptr<toolkit::AnimationController> controller);
    ~SearchMotion();
    SearchMotion(const SearchMotion&) = delete;
    SearchMotion& operator=(const SearchMotion&) = delete;

    [[nodiscard]] const SearchFrame& frame() const;
    [[nodiscard]] const SearchMove& move() const { return m_move; }
    void start(bool opening, SearchReturn kind);
    // Shows that end at once, with no spring left.
    void jump(bool opening);
    [[nodiscard]] bool isAnimating() const;
    [[nodiscard]] toolkit::Animation<double>& clock();
    // Told when a move completes; not when a jump lands or a move replaces another.
    [[nodiscard]] toolkit::ListenerId addSettleListener(std::function<void()> listener);
    void removeSettleListener(toolkit::ListenerId id);

    // One value of the frame as an animation that notifies on every tick.
    class Channel final : public toolkit::Animation<double> {
    public:
        Channel(SearchMotion& motion, double SearchFrame::*member)
            : m_motion(motion), m_member(member)
        {}
        [[nodiscard]] double value() const override { return m_motion.frame().*m_member; }
        [[nodiscard]] toolkit::AnimationStatus status() const override;
        [[nodiscard]] toolkit::ListenerId addListener(std::function<void()> listener) override;
        void removeListener(toolkit::ListenerId id) override;
        [[nodiscard]] toolkit::ListenerId
        addStatusListener(std::function<void()> listener) override;
        void removeStatusListener(toolkit::ListenerId id) override;

    private:
        SearchMotion& m_motion;
        double SearchFrame::*m_member;
    };
    [[nodiscard]] std::unique_ptr<Channel> channel(double SearchFrame::*member)
    {
        return std::make_unique<Channel>(*this, member);
    }

private:
    std::unique_ptr<toolkit::AnimationController> m_controller;
    SearchMove m_move;
    unsigned m_generation = 0;
    bool m_restarting = false;
    mutable std::optional<std::pair<unsigned, double>> m_cachedAt;
    mutable SearchFrame m_cached;
};

} // namespace ui
