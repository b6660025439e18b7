#pragma once

#include "app/features/editor/completion_suggestion.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace features::editor {

// The lines of the document being edited, read without copying.
class DocumentLines {
public:
    virtual ~DocumentLines() = default;
    [[nodiscard]] virtual int lineCount() const = 0;
    [[nodiscard]] virtual std::string_view line(int index) const = 0;
};

// What an edit changed: from firstLine, a region of linesBefore lines became linesNow lines.
struct LineChange {
    int firstLine = 0;
    int linesNow = 0;
    int linesBefore = 0;
};

// One completion call of the code editor.
struct CompletionRequest {
    const DocumentLines* document = nullptr;
    // Changes with every edit.
    std::int64_t version = 0;
    // The change since an earlier version, or nothing when the editor cannot tell.
    std::function<std::optional<LineChange>(std::int64_t sinceVersion)> changeSince;
    int caretLine = 0;
    std::string caretLineText;
    // A byte offset into caretLineText.
    std::size_t caretColumn = 0;
    std::vector<std::string> words;

    [[nodiscard]] std::string_view textBeforeCaret() const
    {
        return std::string_view(caretLineText).substr(0, caretColumn);
    }
    [[nodiscard]] std::string_view textAfterCaret() const
    {
        return std::string_view(caretLineText).substr(std::min(caretColumn, caretLineText.size()));
    }
};

// What the editor shows: the text before the caret that a chosen suggestion replaces.
struct Completion {
    std::string replaced;
    std::vector<CompletionSuggestion> suggestions;

    bool operator==(const Completion&) const = default;
};

using CompletionSource = std::function<std::optional<Completion>(const CompletionRequest&)>;

} // namespace features::editor
