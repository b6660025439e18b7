#pragma once

#include "app/xboard/view_models/xb_conn_state.h"

#include "toolkit/painting/color.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <chrono>
#include <vector>

namespace xbpanel {

// One sonar wave: its radius as a share of the orb's radius, and its opacity.
struct XbSonarWave {
    double radiusFactor;
    double alpha;

    bool operator==(const XbSonarWave&) const = default;
};

// The waves at `phase` (0..1) of the sonar's period: two, half a period apart, each growing
// from 0.72 to 1.34 of the radius while fading out; a wave too faint to see is left out.
[[nodiscard]] std::vector<XbSonarWave> sonarWavesAt(double phase);

// Waves spreading out from the orb while it connects. They run from creation to disposal, so
// the orb shows the layer only while connecting; they stand still under reduced motion.
class XbSonarLayer final : public toolkit::StatefulComponent {
public:
    static constexpr std::chrono::milliseconds kPeriod{1800};

    XbSonarLayer(double size, toolkit::Color color) : m_size(size), m_color(color) {}

    [[nodiscard]] double size() const { return m_size; }
    [[nodiscard]] toolkit::Color color() const { return m_color; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    double m_size;
    toolkit::Color m_color;
};

// The quiet circle the progress ring runs on.
class XbTrackRing final : public toolkit::StatelessComponent {
public:
    XbTrackRing(double size, toolkit::Color color) : m_size(size), m_color(color) {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    double m_size;
    toolkit::Color m_color;
};

// Where the connection stands, on the track: a full circle once connected, a third of a turn
// spinning once a second while connecting (faded while booting), nothing otherwise. The spin
// runs only in those two states and stands still under reduced motion.
class XbProgressRing final : public toolkit::StatefulComponent {
public:
    static constexpr std::chrono::milliseconds kPeriod{1000};
    static constexpr double kStroke = 3.5;

    XbProgressRing(double size, XbConnState state, toolkit::Color color)
        : m_size(size), m_state(state), m_color(color)
    {}

    [[nodiscard]] double size() const { return m_size; }
    [[nodiscard]] XbConnState state() const { return m_state; }
    [[nodiscard]] toolkit::Color color() const { return m_color; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    double m_size;
    XbConnState m_state;
    toolkit::Color m_color;
};

} // namespace xbpanel
