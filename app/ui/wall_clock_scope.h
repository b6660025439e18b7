#pragma once

#include "toolkit/widgets/inherited_component.h"

#include <cstdint>
#include <functional>

namespace ui {

// The wall clock the views below read "now" from: expiry colours and how-long-ago texts. A
// tree without one reads the system clock; tests and the gallery put one on their own clock so
// that the same scene gives the same texts on any day.
class WallClockScope final : public toolkit::InheritedComponent {
public:
    // Milliseconds since the epoch.
    using Clock = std::function<std::int64_t()>;

    WallClockScope(Clock clock, toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_clock(std::move(clock))
    {}

    // The current time of the nearest scope's clock, else of the system clock. Reading it
    // makes nobody a dependant: time moves on without rebuilds, and views that must follow it
    // tick on their own.
    [[nodiscard]] static std::int64_t nowMsOf(toolkit::BuildContext& context);

    [[nodiscard]] bool updateShouldNotify(const InheritedComponent&) const override
    {
        return false;
    }
    [[nodiscard]] toolkit::ComponentPtr wrap(toolkit::ComponentPtr child) const override
    {
        return std::make_shared<WallClockScope>(m_clock, std::move(child));
    }

private:
    Clock m_clock;
};

} // namespace ui
