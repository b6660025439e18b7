#pragma once

#include "app/models/record/code_entry.h"

namespace models::codes {

using records::Audience;
using records::CodeEntry;

inline constexpr CodeEntry kIconSetFormat{"icon_set_format", "models", Audience::Internal};
// Its message is written for the user and shown as it stands.
inline constexpr CodeEntry kOverrideFormat{"override_format", "models", Audience::Shown};
inline constexpr CodeEntry kIpInfoFormat{"ip_info_format", "models", Audience::Internal};
inline constexpr CodeEntry kCustomImportUnreadable{"custom_import_unreadable", "models",
                                                   Audience::Internal};
inline constexpr CodeEntry kCustomImportRuleType{"custom_import_rule_type", "models",
                                                 Audience::Internal};
inline constexpr CodeEntry kCustomImportEntry{"custom_import_entry", "models", Audience::Internal};

inline constexpr const CodeEntry* kAll[] = {
    &kIconSetFormat,          &kOverrideFormat,       &kIpInfoFormat,
    &kCustomImportUnreadable, &kCustomImportRuleType, &kCustomImportEntry,
};

} // namespace models::codes
