#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <QPainterPath>

#include <chrono>
#include <functional>

namespace views::dashboard {

struct StartToggleOptions {
    double size = 104;
    // Off without profiles: there is nothing to start.
    bool enabled = true;
    bool running = false;
    bool suspended = false;
    std::function<void()> onPressed = {};
};

// The dashboard's start button: a circle with a play mark while stopped that swells and turns
// into a nine-sided cookie with two bars while running. It is never busy: every tap asks for the
// opposite of the running state at that moment, so a tap while starting asks for a stop.
class StartToggle final : public toolkit::StatefulComponent {
public:
    static constexpr std::chrono::milliseconds kMorph{450};

    explicit StartToggle(StartToggleOptions options) : m_options(std::move(options)) {}

    [[nodiscard]] const StartToggleOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    // The play mark at 0, the bars at 1, turned by t quarter turns, in a 24-unit box.
    [[nodiscard]] static QPainterPath playPauseIcon(double t);

private:
    StartToggleOptions m_options;
};

} // namespace views::dashboard
