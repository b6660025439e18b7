#pragma once

#include "app/features/editor/completion_request.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace editor_test {

// A document held as lines, for requests built in tests.
class TextDocument final : public features::editor::DocumentLines {
public:
    explicit TextDocument(std::string_view text)
    {
        std::size_t start = 0;
        while (true) {
            const std::size_t end = text.find('\n', start);
            m_lines.emplace_back(text.substr(start, end - start));
            if (end == std::string_view::npos)
                break;
            start = end + 1;
        }
    }

    int lineCount() const override { return static_cast<int>(m_lines.size()); }
    std::string_view line(int index) const override { return m_lines[index]; }
    std::vector<std::string>& lines() { return m_lines; }

    // The words of the document: runs of letters, digits, "_" and "-".
    std::vector<std::string> words() const
    {
        std::set<std::string> words;
        for (const std::string& line : m_lines) {
            std::string word;
            for (const char c : line + ' ') {
                if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-') {
                    word += c;
                } else if (!word.empty()) {
                    words.insert(word);
                    word.clear();
                }
            }
        }
        return {words.begin(), words.end()};
    }

private:
    std::vector<std::string> m_lines;
};

// A document whose caret is marked by "|", and the request for it.
struct CaretDocument {
    explicit CaretDocument(std::string_view marked)
        : caretLine(static_cast<int>(
              std::count(marked.begin(), marked.begin() + marked.find('|'), '\n'))),
          document(withoutCaret(marked))
    {
        const std::size_t caret = marked.find('|');
        const std::size_t lineStart = marked.rfind('\n', caret);
        column = caret - (lineStart == std::string_view::npos ? 0 : lineStart + 1);
    }

    features::editor::CompletionRequest request(std::int64_t version = 1) const
    {
        features::editor::CompletionRequest request;
        request.document = &document;
        request.version = version;
        request.caretLine = caretLine;
        request.caretLineText = std::string(document.line(caretLine));
        request.caretColumn = column;
        request.words = document.words();
        return request;
    }

    int caretLine;
    std::size_t column = 0;
    TextDocument document;

private:
    static std::string withoutCaret(std::string_view marked)
    {
        std::string text(marked);
        text.erase(text.find('|'), 1);
        return text;
    }
};

inline std::vector<std::string>
labelsOf(const std::optional<features::editor::Completion>& completion)
{
    std::vector<std::string> labels;
    if (completion) {
        for (const auto& suggestion : completion->suggestions)
            labels.push_back(suggestion.label);
    }
    return labels;
}

} // namespace editor_test
