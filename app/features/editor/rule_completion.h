#pragma once

#include "app/features/editor/completion_request.h"
#include "app/features/editor/document_names.h"

#include <optional>
#include <string_view>
#include <vector>

namespace features::editor {

enum class WithTarget { No, Yes };
enum class WithGlobal { No, Yes };

// The proxies and groups of the document (groups first, each with its type as detail), then
// the built-in targets that no group shadows; "GLOBAL" only with WithGlobal::Yes.
[[nodiscard]] std::vector<CompletionSuggestion> policyNames(const DocumentNames& names,
                                                            WithGlobal withGlobal);

// Completes a rule line field by field: type, payload, target (WithTarget::Yes, for "rules"
// and sub-rule sets; provider payloads have none) and options, also inside the parentheses of
// AND, OR and NOT.
[[nodiscard]] std::optional<Completion>
ruleCompletion(const DocumentNames& names, std::string_view text, WithTarget withTarget);

} // namespace features::editor
