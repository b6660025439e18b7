/*
 * Defines the presentation code entries and collects their addresses in kAll.
 */
#pragma once

#include "app/models/record/code_entry.h"

namespace presentation::codes {

using records::Audience;
using records::CodeEntry;

// The string repeats the one in AgeSecretKeyRequiredException, so both change together.
inline constexpr CodeEntry kAgeSecretKeyRequired{"age_secret_key_required", "presentation",
                                                 Audience::Shown};

inline constexpr const CodeEntry* kAll[] = {&kAgeSecretKeyRequired};

} // namespace presentation::codes
