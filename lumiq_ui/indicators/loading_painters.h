#pragma once

#include "toolkit/foundation/merged_listenable.h"
#include "toolkit/painting/color.h"
#include "toolkit/rendering/custom_painter.h"
#include "toolkit/scheduler/animation.h"

#include <chrono>
#include <memory>

namespace lumiq {

class ClockLoop;

inline constexpr std::chrono::milliseconds kArcPeriod{3200};
inline constexpr std::chrono::milliseconds kRelayPeriod{1200};
inline constexpr std::chrono::milliseconds kRelayRise{240};
inline constexpr std::chrono::milliseconds kLoadingBarPeriod{1800};

// How far a relay loader has grown into view: ease-out-cubic over its first 240 ms, then 1
// for good. Read off its loop's clock, so it needs no ticker of its own.
class RelayRise final : public toolkit::DerivedAnimation<double> {
public:
    explicit RelayRise(ClockLoop& loop);

    [[nodiscard]] double value() const override;

private:
    const ClockLoop& m_loop;
    std::chrono::milliseconds m_start;
    mutable bool m_settled = false;
};

// A spinning arc over a faint ring whose length breathes twice a turn; under reduced motion a
// second ring that pulses instead.
class ArcPainter final : public toolkit::CustomPainter {
public:
    ArcPainter(toolkit::Animation<double>& progress, toolkit::Color color, bool reduceMotion)
        : CustomPainter(&progress), m_progress(progress), m_color(color),
          m_reduceMotion(reduceMotion)
    {}

    void paint(toolkit::Canvas& canvas, QSizeF size) const override;
    [[nodiscard]] bool shouldRepaint(const toolkit::CustomPainter& old) const override;

private:
    toolkit::Animation<double>& m_progress;
    toolkit::Color m_color;
    bool m_reduceMotion;
};

// Three shapes hopping in turn above three pads, grown from the centre by the rise and by the
// presence of the container they are switched in with; under reduced motion they pulse in
// place.
class RelayPainter final : public toolkit::CustomPainter {
public:
    // `repaint` merges the progress, the rise and the presence and outlives the painter.
    RelayPainter(toolkit::Listenable& repaint, toolkit::Animation<double>& progress,
                 const toolkit::Animation<double>* rise, const toolkit::Animation<double>* presence,
                 toolkit::Color color, bool reduceMotion)
        : CustomPainter(&repaint), m_progress(progress), m_rise(rise), m_presence(presence),
          m_color(color), m_reduceMotion(reduceMotion)
    {}

    void paint(toolkit::Canvas& canvas, QSizeF size) const override;
    [[nodiscard]] bool shouldRepaint(const toolkit::CustomPainter& old) const override;

private:
    toolkit::Animation<double>& m_progress;
    const toolkit::Animation<double>* m_rise;
    const toolkit::Animation<double>* m_presence;
    toolkit::Color m_color;
    bool m_reduceMotion;
};

// The loading bar's strip: a faint track and two sweeping segments, grown downwards from the top
// edge by the bar's height; under reduced motion a pulsing strip.
class LoadingBarPainter final : public toolkit::CustomPainter {
public:
    LoadingBarPainter(toolkit::Listenable& repaint, const toolkit::Animation<double>& height,
                      const toolkit::Animation<double>& loop, toolkit::Color color,
                      bool reduceMotion)
        : CustomPainter(&repaint), m_height(height), m_loop(loop), m_color(color),
          m_reduceMotion(reduceMotion)
    {}

    void paint(toolkit::Canvas& canvas, QSizeF size) const override;
    [[nodiscard]] bool shouldRepaint(const toolkit::CustomPainter& old) const override;

private:
    const toolkit::Animation<double>& m_height;
    const toolkit::Animation<double>& m_loop;
    toolkit::Color m_color;
    bool m_reduceMotion;
};

} // namespace lumiq
