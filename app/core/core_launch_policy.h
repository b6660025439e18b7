#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace l10n {
class AppLocalizations;
}

namespace core {

class HelperException;

enum class SmartAppControlState { Off, On, Evaluation, Unknown };

// Reads the machine's Smart App Control state; Unknown wherever it cannot be read (and on
// systems that have none).
[[nodiscard]] SmartAppControlState readSmartAppControlState();

// The reader the policy message consults; tests replace it.
[[nodiscard]] std::function<SmartAppControlState()>& smartAppControlStateReader();

// The operating-system error code of a failed core start: the cause of a lifecycle failure,
// recursively; the helper's "osError" (or "os error N" in its message) for a refused launch.
[[nodiscard]] std::optional<std::int64_t> coreLaunchErrorCode(std::exception_ptr error);
[[nodiscard]] std::optional<std::int64_t> helperOsErrorCode(const HelperException& exception);

// The start was refused by an application-control policy (codes 225, 577 and 1260).
[[nodiscard]] bool isCoreBlockedByPolicy(std::exception_ptr error);

// The sentence that explains a start blocked by policy; none for any other error.
[[nodiscard]] std::optional<std::string>
coreLaunchBlockMessage(std::exception_ptr error, const l10n::AppLocalizations& messages);

} // namespace core
