#pragma once

#include "app/features/editor/completion_request.h"
#include "app/features/editor/quelt_schema.h"

#include <optional>
#include <string_view>

namespace features::editor {

// The completion function for the editor's language: "yaml" completes against the schema's
// root, "javaScript" completes override scripts; other languages have none. Each call makes a
// new source, to be kept by one editor.
[[nodiscard]] std::optional<CompletionSource> completionSourceFor(std::string_view language,
                                                                  EditorSchema schema);

} // namespace features::editor
