#pragma once

#include "toolkit/painting/text_layout.h"

#include <memory>
#include <optional>
#include <vector>

namespace toolkit {

// Text of many paragraphs laid out one paragraph at a time, each from the shared layout cache,
// so that an edit in one paragraph of a long text shapes only that paragraph again. Offsets are
// UTF-16 offsets of the whole text, whose paragraphs are separated by one newline each;
// coordinates are the whole text's, paragraphs stacked from the top.
class TextBlockLayout final {
public:
    // Lays out the span's plain text split at newlines, each paragraph in the styles of the runs
    // it holds.
    TextBlockLayout(const TextSpan& span, const TextLayoutInput& options);

    [[nodiscard]] QSizeF size() const { return m_size; }
    [[nodiscard]] int paragraphCount() const { return int(m_blocks.size()); }
    [[nodiscard]] const QString& plainText() const { return m_text; }
    [[nodiscard]] int lineCount() const { return m_lineCount; }
    // The height of one line of the first paragraph.
    [[nodiscard]] double firstLineHeight() const;
    [[nodiscard]] double alphabeticBaseline() const;

    [[nodiscard]] QRectF caretRect(TextPosition position) const;
    // The boxes of the range in the paragraphs that cross the visible band (all without one).
    [[nodiscard]] std::vector<QRectF> selectionBoxes(TextRange range,
                                                     std::optional<QRectF> visible = {}) const;
    [[nodiscard]] TextPosition positionAt(QPointF point) const;
    [[nodiscard]] TextRange wordAt(qsizetype offset) const;
    [[nodiscard]] TextRange lineAt(qsizetype offset) const;
    [[nodiscard]] qsizetype previousCaretStop(qsizetype offset) const;
    [[nodiscard]] qsizetype nextCaretStop(qsizetype offset) const;
    [[nodiscard]] qsizetype previousWordStop(qsizetype offset) const;
    [[nodiscard]] qsizetype nextWordStop(qsizetype offset) const;

    // Paints the paragraphs that cross the visible band, in the text's coordinates.
    void paint(Canvas& canvas, QPointF offset, std::optional<QRectF> visible = {}) const;

private:
    struct Block {
        qsizetype start = 0;
        double top = 0.0;
        std::shared_ptr<const TextLayout> layout;
    };
    [[nodiscard]] const Block& blockAt(qsizetype offset) const;
    [[nodiscard]] qsizetype length(const Block& block) const;
    [[nodiscard]] static bool crosses(const Block& block, const std::optional<QRectF>& visible);

    QString m_text;
    std::vector<Block> m_blocks;
    QSizeF m_size;
    int m_lineCount = 0;
};

} // namespace toolkit
