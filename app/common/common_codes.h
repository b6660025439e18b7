#pragma once

#include "app/models/record/code_entry.h"

namespace common::codes {

using records::Audience;
using records::CodeEntry;

inline constexpr CodeEntry kProviderPathOutside{"provider_path_outside", "common",
                                                Audience::Internal};
inline constexpr CodeEntry kWrongType{"wrong_type", "preferences", Audience::Internal};

inline constexpr const CodeEntry* kAll[] = {&kProviderPathOutside, &kWrongType};

} // namespace common::codes
