/*
 * Maps each tag to a fixed name; the returned views point at string literals, so they stay valid
 * for the whole run.
 */
#include "app/common/function_tag.h"

namespace common {

std::string_view functionTagName(FunctionTag tag)
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a new tag without a name.
    switch (tag) {
    case FunctionTag::ApplyProfile:
        return "applyProfile";
    case FunctionTag::AutoLaunch:
        return "autoLaunch";
    case FunctionTag::ChangeProxy:
        return "changeProxy";
    case FunctionTag::CoreErrorNotifier:
        return "coreErrorNotifier";
    case FunctionTag::DialerLoopNotifier:
        return "dialerLoopNotifier";
    case FunctionTag::DnsQueries:
        return "dnsQueries";
    case FunctionTag::LoadedProvider:
        return "loadedProvider";
    case FunctionTag::Logs:
        return "logs";
    case FunctionTag::NetworkChange:
        return "networkChange";
    case FunctionTag::Requests:
        return "requests";
    case FunctionTag::SavePreferences:
        return "savePreferences";
    case FunctionTag::Suspend:
        return "suspend";
    case FunctionTag::UpdateConfig:
        return "updateConfig";
    case FunctionTag::UpdateDelay:
        return "updateDelay";
    case FunctionTag::UpdateGroups:
        return "updateGroups";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "unknown";
}

} // namespace common
