#pragma once

#include "app/models/record/code_entry.h"

namespace features::form::codes {

using records::Audience;
using records::CodeEntry;

// The editor stays open without a word: the user was told already, or backed out.
inline constexpr CodeEntry kQuickEditCancelled{"quick_edit_cancelled", "form", Audience::Internal};

inline constexpr const CodeEntry* kAll[] = {
    &kQuickEditCancelled,
};

} // namespace features::form::codes
