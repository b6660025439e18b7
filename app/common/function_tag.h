#pragma once

#include <string_view>

namespace common {

// The keys of deferred calls: one pending debounce or throttle window per tag.
enum class FunctionTag {
    ApplyProfile,
    AutoLaunch,
    ChangeProxy,
    CoreErrorNotifier,
    DialerLoopNotifier,
    DnsQueries,
    LoadedProvider,
    Logs,
    NetworkChange,
    Requests,
    SavePreferences,
    Suspend,
    UpdateConfig,
    UpdateDelay,
    UpdateGroups,
};

// The tag's name as it appears in logs ("savePreferences").
[[nodiscard]] std::string_view functionTagName(FunctionTag tag);

} // namespace common
