#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <QString>

#include <chrono>
#include <functional>

namespace views::dashboard {

struct CountryBadgeOptions {
    // Empty: a globe.
    QString countryCode;
    double size = 48;
    bool running = false;
    // While the exit address is looked up: the badge turns and cannot be pressed.
    bool busy = false;
    std::function<void()> onRetry = {};
};

// The exit address's country on a four-leaf clover, and the button that looks it up again. It
// turns while busy and, once not, finishes on the next quarter turn: the clover's four-fold
// symmetry makes it rest upright.
class CountryBadge final : public toolkit::StatefulComponent {
public:
    static constexpr std::chrono::milliseconds kTurn{1500};

    explicit CountryBadge(CountryBadgeOptions options) : m_options(std::move(options)) {}

    [[nodiscard]] const CountryBadgeOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    // The turn (in whole turns) a badge turned to `turns` comes to rest at.
    [[nodiscard]] static double restingTurn(double turns);

private:
    CountryBadgeOptions m_options;
};

} // namespace views::dashboard
