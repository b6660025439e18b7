#pragma once

#include "app/models/record/code_entry.h"

namespace profile_build::codes {

using records::Audience;
using records::CodeEntry;

// A subscription answered with a document that holds nothing of a configuration.
inline constexpr CodeEntry kNoProxyFound{"no_proxy_found", "profile build", Audience::Shown};

inline constexpr const CodeEntry* kAll[] = {&kNoProxyFound};

} // namespace profile_build::codes
