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
    return std::string("BootDecision(") + recoveryName(recovery) +
           ", failures: " + std::to_string(failures) +
           ", profile: " + (profile ? std::to_string(*profile) : "null") +
           ", confirmed: " + (confirmed ? "true" : "false") + ", exit: -)";
}

} // namespace settings
