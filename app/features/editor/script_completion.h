#pragma once

#include "app/features/editor/completion_request.h"

#include <optional>

namespace features::editor {

// Completion in override scripts, which receive the configuration as `config`. It does not
// parse the script: it reads the caret line up to the caret (and, to tell an object literal
// from a block, up to 200 lines above) and knows the configuration's keys and values from the
// schema.
class ScriptCompletionSource final {
public:
    [[nodiscard]] std::optional<Completion> operator()(const CompletionRequest& request) const;
};

} // namespace features::editor
