/*
 * Defines the code entries of the providers area as compile-time constants, with a table of
 * pointers to them.
 */
#pragma once

#include "app/models/record/code_entry.h"

namespace providers::codes {

using records::Audience;
using records::CodeEntry;

inline constexpr CodeEntry kGroupNotFound{"group_not_found", "providers", Audience::Internal};

inline constexpr CodeEntry kSetupAndPreloadFailed{"setup_and_preload_failed", "providers",
                                                  Audience::Internal};

// A new entry must be added here too, or a walk over the table misses it.
inline constexpr const CodeEntry* kAll[] = {
    &kGroupNotFound,
    &kSetupAndPreloadFailed,
};

} // namespace providers::codes
