#pragma once

#include "app/widgets/code_editor/code_line_styler.h"
#include "app/widgets/code_editor/highlight_token.h"
#include "app/widgets/code_editor/incremental_highlighter.h"

#include <QHash>

#include <memory>

namespace widgets {

class CodeDocument;

// The style of each highlight class, by its class name ("keyword", "string", ...); classes it
// leaves out keep the code's base style.
using HighlightStyles = QHash<QString, toolkit::TextStyle>;

// A plain palette of the common classes, for a light or a dark background.
[[nodiscard]] HighlightStyles defaultHighlightStyles(bool dark);

// Colours the lines of one document in its language, keeping the highlighter in step with
// every edit so that an edit reruns lines only until their states agree again.
class HighlightedLineStyler final : public CodeLineStyler {
public:
    // The document must outlive the styler.
    HighlightedLineStyler(CodeDocument& document, code_editor::CodeLanguage language,
                          HighlightStyles styles);
    ~HighlightedLineStyler() override;
    HighlightedLineStyler(const HighlightedLineStyler&) = delete;
    HighlightedLineStyler& operator=(const HighlightedLineStyler&) = delete;

    [[nodiscard]] toolkit::TextSpan styledLine(std::int64_t line, const QString& text,
                                               const toolkit::TextStyle& base) const override;

    // The lines run through the tokeniser so far, which is what an edit costs.
    [[nodiscard]] std::uint64_t highlightedLines() const
    {
        return m_highlighter->highlightedLines();
    }
    [[nodiscard]] code_editor::HighlightTokens tokensOf(std::int64_t line) const;

private:
    class Lines;

    CodeDocument& m_document;
    std::unique_ptr<Lines> m_lines;
    HighlightStyles m_styles;
    // Brought up to the lines asked for as they are drawn.
    std::unique_ptr<code_editor::IncrementalHighlighter> m_highlighter;
    int m_listener = 0;
};

} // namespace widgets
