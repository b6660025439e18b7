#include "app/features/editor/completion_source_for.h"

#include "app/features/editor/quelt_completion.h"
#include "app/features/editor/script_completion.h"

#include <memory>

namespace features::editor {

std::optional<CompletionSource> completionSourceFor(std::string_view language, EditorSchema schema)
{
    if (language == "yaml") {
        // The source keeps its caches between calls, so the function shares one instance.
        auto source = std::make_shared<QueltCompletionSource>(schemaFor(schema));
        return CompletionSource(
            [source](const CompletionRequest& request) { return (*source)(request); });
    }
    if (language == "javaScript")
        return CompletionSource(ScriptCompletionSource{});
    return std::nullopt;
}

} // namespace features::editor
