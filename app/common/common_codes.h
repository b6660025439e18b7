#pragma once

#include "app/models/record/code_entry.h"

namespace common::codes {

using records::Audience;
using records::CodeEntry;

inline constexpr CodeEntry kProviderPathOutside{"provider_path_outside", "common",
                                                Audience::Internal};
inline constexpr CodeEntry kWrongType{"wrong_type", "preferences", Audience::Internal};

inline constexpr CodeEntry kApplicationSupportUnavailable{"application_support_unavailable",
                                                          "app path", Audience::Internal};
inline constexpr CodeEntry kApplicationCacheUnavailable{"application_cache_unavailable", "app path",
                                                        Audience::Internal};
inline constexpr CodeEntry kTemporaryDirectoryFailed{"temporary_directory_failed", "app path",
                                                     Audience::Internal};

// A file could not be written because the disk, or the user's share of it, is full; the file
// keeps what it held before.
inline constexpr CodeEntry kDiskFull{"disk_full", "common", Audience::Shown};
inline constexpr CodeEntry kPreferencesNotSaved{"preferences_not_saved", "preferences",
                                                Audience::Internal};
inline constexpr CodeEntry kPreferencesNotVerified{"preferences_not_verified", "preferences",
                                                   Audience::Internal};
inline constexpr CodeEntry kPreferencesUnopened{"preferences_unopened", "preferences",
                                                Audience::Internal};

// Its message is already the sentence the user sees.
inline constexpr CodeEntry kShownMessage{"shown_message", "common", Audience::Shown};
// Start-up shows its message on the error screen.
inline constexpr CodeEntry kSettingsMigrationFailed{"settings_migration_failed", "common",
                                                    Audience::Shown};
// Nothing the program keeps can be written, so start-up ends with a sentence naming the folder.
inline constexpr CodeEntry kDataFolderUnwritable{"data_folder_unwritable", "start-up",
                                                 Audience::Shown};
// A captured body or a file of the earlier edition that is not in the form it must have.
inline constexpr CodeEntry kMitmBodyNotBase64{"mitm_body_not_base64", "mitm", Audience::Internal};
inline constexpr CodeEntry kLegacySettingsMalformed{"legacy_settings_malformed",
                                                    "settings migration", Audience::Internal};
// The system would not tell this process's resident memory.
inline constexpr CodeEntry kProcessMemoryUnreadable{"process_memory_unreadable", "common",
                                                    Audience::Internal};
inline constexpr CodeEntry kCoreHomeUnready{"core_home_unready", "common", Audience::Internal};
inline constexpr CodeEntry kRuleLineType{"rule_line_type", "common", Audience::Internal};
inline constexpr CodeEntry kMalformedHeaderValue{"malformed_header_value", "common",
                                                 Audience::Internal};
inline constexpr CodeEntry kOrderKeyInvalid{"order_key_invalid", "common", Audience::Internal};
inline constexpr CodeEntry kRegistryFailed{"registry_failed", "common", Audience::Internal};

inline constexpr const CodeEntry* kAll[] = {
    &kProviderPathOutside,
    &kWrongType,
    &kApplicationSupportUnavailable,
    &kApplicationCacheUnavailable,
    &kTemporaryDirectoryFailed,
    &kDiskFull,
    &kPreferencesNotSaved,
    &kPreferencesNotVerified,
    &kPreferencesUnopened,
    &kShownMessage,
    &kSettingsMigrationFailed,
    &kDataFolderUnwritable,
    &kMitmBodyNotBase64,
    &kLegacySettingsMalformed,
    &kCoreHomeUnready,
    &kRuleLineType,
    &kMalformedHeaderValue,
    &kOrderKeyInvalid,
    &kRegistryFailed,
};

} // namespace common::codes
