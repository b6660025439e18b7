#pragma once

#include "app/models/record/code_entry.h"

namespace providers::codes {

using records::Audience;
using records::CodeEntry;

inline constexpr CodeEntry kGroupNotFound{"group_not_found", "providers", Audience::Internal};

inline constexpr const CodeEntry* kAll[] = {&kGroupNotFound};

} // namespace providers::codes
