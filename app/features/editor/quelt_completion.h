#pragma once

#include "app/features/editor/completion_request.h"
#include "app/features/editor/document_names.h"
#include "app/features/editor/rule_completion.h"
#include "app/features/editor/yaml_schema.h"

#include <cstdint>
#include <optional>

namespace features::editor {

// Completion of a YAML core configuration: keys, allowed values, the names the document
// defines, rule lines, and words of the document when nothing else fits. It reads only the
// lines around the caret; the name index is the one whole-document pass, kept across edits
// that cannot change a name. One source serves one editor.
class QueltCompletionSource final {
public:
    explicit QueltCompletionSource(const YamlSchema& root) : m_root(&root) {}

    [[nodiscard]] std::optional<Completion> operator()(const CompletionRequest& request);

    // The name index for the request's version, updated or rebuilt as needed.
    [[nodiscard]] const DocumentNames& documentNames(const CompletionRequest& request);

private:
    [[nodiscard]] std::optional<Completion> complete(const CompletionRequest& request);
    [[nodiscard]] std::optional<Completion> valueCompletion(const CompletionRequest& request,
                                                            const YamlSchema& node,
                                                            std::string_view typed);

    const YamlSchema* m_root;
    std::int64_t m_namesVersion = -1;
    DocumentNames m_names;
};

} // namespace features::editor
