/*
 * Defines the error codes of the plugin layer as compile-time constants and gathers pointers to
 * them in one array. Each entry joins the code's text with the area "plugins" and an internal
 * audience. Code that needs a single failure names its constant, while code that has to go through
 * the whole set walks the array.
 */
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

// Failures the native sides answer method calls with.
inline constexpr CodeEntry kBadResult{"bad_result", "plugins", Audience::Internal};
// The texts differ in letter case from code to code, so a comparison with them has to keep the
// exact spelling.
inline constexpr CodeEntry kInvalidPermissionState{"INVALID_PERMISSION_STATE", "plugins",
                                                   Audience::Internal};
inline constexpr CodeEntry kInvalidArguments{"INVALID_ARGUMENTS", "plugins", Audience::Internal};
inline constexpr CodeEntry kStartProxyFailed{"START_PROXY_FAILED", "plugins", Audience::Internal};
inline constexpr CodeEntry kStopProxyFailed{"STOP_PROXY_FAILED", "plugins", Audience::Internal};
inline constexpr CodeEntry kNoWindow{"no_window", "plugins", Audience::Internal};
inline constexpr CodeEntry kUnknownWindow{"unknown_window", "plugins", Audience::Internal};

// Holds addresses, not copies, in the order of the definitions above. A new code is reached
// through this array only once it is added here by hand.
inline constexpr const CodeEntry* kAll[] = {
    &kMissingPlugin,      &kProxySnapshotFailed, &kGsettingsFailed,
    &kNetworksetupFailed, &kBadResult,           &kInvalidPermissionState,
    &kInvalidArguments,   &kStartProxyFailed,    &kStopProxyFailed,
    &kNoWindow,           &kUnknownWindow,
};

} // namespace plugins::codes
