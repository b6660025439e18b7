#include "app/settings/boot_decision.h"

namespace settings {
namespace {

const char* recoveryName(BootRecovery recovery)
{
    switch (recovery) {
    case BootRecovery::None:
        return "none";
    }
    return "none";
}

} // namespace

std::string BootDecision::toString() const
{
    // Appended piece by piece: chained temporaries make GCC 12 warn falsely at -O2.
    std::string text = "BootDecision(";
    text.append(recoveryName(recovery)).append(", failures: ").append(std::to_string(failures));
    text.append(", profile: ").append(profile ? std::to_string(*profile) : "null");
    text.append(", confirmed: ").append(confirmed ? "true" : "false").append(", exit: -)");
    return text;
}

} // namespace settings
