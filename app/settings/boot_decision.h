#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace settings {

// What start-up does before it applies a profile. No recovery is ever ordered yet.
enum class BootRecovery { None };

// The boot guard's verdict on this start.
struct BootDecision {
    BootRecovery recovery = BootRecovery::None;
    // Failed starts counted so far.
    std::int64_t failures = 0;
    // The profile the recovery concerns.
    std::optional<std::int64_t> profile;
    bool confirmed = false;
    // The exit code start-up should end with instead of starting.
    std::optional<int> exit;

    // "BootDecision(none, failures: 0, profile: null, confirmed: false, exit: -)".
    [[nodiscard]] std::string toString() const;

    friend bool operator==(const BootDecision&, const BootDecision&) = default;
};

} // namespace settings
