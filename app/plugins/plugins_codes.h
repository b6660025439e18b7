#pragma once

#include "app/models/record/code_entry.h"

namespace plugins::codes {

using records::Audience;
using records::CodeEntry;

inline constexpr CodeEntry kMissingPlugin{"missing_plugin", "plugins", Audience::Internal};
inline constexpr CodeEntry kProxySnapshotFailed{"proxy_snapshot_failed", "plugins",
                                                Audience::Internal};
inline constexpr CodeEntry kGsettingsFailed{"gsettings_failed", "plugins", Audience::Internal};
inline constexpr CodeEntry kNetworksetupFailed{"networksetup_failed", "plugins",
                                               Audience::Internal};

inline constexpr const CodeEntry* kAll[] = {
    &kMissingPlugin,
    &kProxySnapshotFailed,
    &kGsettingsFailed,
    &kNetworksetupFailed,
};

} // namespace plugins::codes
