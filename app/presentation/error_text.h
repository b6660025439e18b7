#pragma once

#include "app/models/record/json_codec.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace l10n {
class AppLocalizations;
}

namespace presentation {

// What the error texts read of core control, which knows how a start of the core failed and
// whether the platform's app control policy is on. The composition root holds the run's and
// hands it to the dialogs; while its functions are empty, no start is reported as refused.
struct CoreStartInspection {
    // The operating system's error code of a failed core start (a process-start failure, a
    // helper "processLaunchFailed" or a core-start failure wrapping either), none otherwise.
    std::function<std::optional<std::int64_t>(const std::exception_ptr&)> osErrorOfStart;
    // Smart App Control is on or evaluating.
    std::function<bool()> smartAppControlActive;
};

// The operating system's error code of a helper "processLaunchFailed" reply: the details'
// integer "osError", else the number after "os error " in the message.
[[nodiscard]] std::optional<std::int64_t>
launchFailureOsError(const std::optional<records::Json>& details, const std::string& message);

// The log file that sentences send the user to, in the platform's separators.
[[nodiscard]] std::string shownLogFileName();

// What the user reads when the core refused a configuration for `coreReason`: the core's
// reasons are in English, so the reason goes to the log and the sentence points there.
[[nodiscard]] std::string configRejectedText(const std::string& coreReason,
                                             const l10n::AppLocalizations& messages);

// The one sentence the user sees for a failure. A refused core start is told apart only where
// `coreStart` can inspect it.
[[nodiscard]] std::string localizedErrorText(const std::exception_ptr& error,
                                             const l10n::AppLocalizations& messages,
                                             const CoreStartInspection& coreStart = {});

// The short form of a failure used in log lines.
[[nodiscard]] std::string describeError(const std::exception_ptr& error);

} // namespace presentation
