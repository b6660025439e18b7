#pragma once

#include "app/features/editor/quelt_schema.h"

#include <optional>
#include <string>
#include <string_view>

namespace features::editor {

// Rewrites a loosely written configuration fragment into well-formed YAML shaped by the
// schema of `root`: tab, ideographic and no-break space indentation, full-width colons and
// commas, «key:value», keys in another case, comma lists where a list is wanted, a leading
// section header. Blank and comment lines are dropped; the result ends with a line break.
// Gives nothing for roots that are not mappings (rules, share links).
//
// A recovery step: callers try the text as written first and retry with this only when that
// fails.
[[nodiscard]] std::optional<std::string> relaxYaml(std::string_view text, EditorSchema root);

} // namespace features::editor
