#pragma once

#include "toolkit/foundation/text_direction.h"
#include "toolkit/painting/line_metrics.h"
#include "toolkit/painting/text_align.h"
#include "toolkit/painting/text_position.h"
#include "toolkit/painting/text_span.h"

#include <QGlyphRun>
#include <QRectF>
#include <QSizeF>

#include <limits>
#include <memory>
#include <optional>
#include <vector>

class QTextLayout;

namespace toolkit {

class Canvas;

// What a paragraph is laid out from.
struct TextLayoutInput {
    TextSpan span;
    TextAlign align = TextAlign::Start;
    TextDirection direction = TextDirection::LeftToRight;
    double textScale = 1.0;
    std::optional<int> maxLines;
    // Ends the last line when text is left over past maxLines; none cuts it off.
    std::optional<QString> ellipsis;
    double minWidth = 0.0;
    double maxWidth = std::numeric_limits<double>::infinity();

    bool operator==(const TextLayoutInput&) const = default;
};

// A paragraph of styled text shaped and broken into lines by QTextLayout, immutable once made,
// so that one layout can be shared by every painter that asks for the same input. Positions are
// UTF-16 offsets of the span's plain text; coordinates are the paragraph's, with the first line
// at the top and lines placed across `size().width()` by the alignment.
class TextLayout final {
public:
    explicit TextLayout(const TextLayoutInput& input);
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    [[nodiscard]] const TextLayoutInput& input() const { return m_input; }
    [[nodiscard]] const QString& plainText() const { return m_text; }

    [[nodiscard]] QSizeF size() const { return m_size; }
    // The widest line as laid out, and the width the text takes on one line per hard break.
    [[nodiscard]] double longestLine() const { return m_longestLine; }
    [[nodiscard]] double maxIntrinsicWidth() const;
    // The widest piece that cannot be broken (a word).
    [[nodiscard]] double minIntrinsicWidth() const;
    // Whether text was left out to keep within maxLines.
    [[nodiscard]] bool didExceedMaxLines() const { return m_exceeded; }
    [[nodiscard]] const std::vector<LineMetrics>& lines() const { return m_lines; }
    // The first line's alphabetic baseline, from the top.
    [[nodiscard]] double alphabeticBaseline() const;
    // The height of capital letters of the first run's font.
    [[nodiscard]] double capHeight() const;

    // The caret's rectangle before the position, one logical pixel wide and a line box tall.
    [[nodiscard]] QRectF caretRect(TextPosition position) const;
    // The boxes that cover the range, one per line it touches.
    [[nodiscard]] std::vector<QRectF> selectionBoxes(TextRange range) const;
    // The caret position closest to a point.
    [[nodiscard]] TextPosition positionAt(QPointF point) const;
    // The word (a run of letters, or the spaces between words) around an offset.
    [[nodiscard]] TextRange wordAt(qsizetype offset) const;
    // The line, as laid out, that holds an offset (without its line break).
    [[nodiscard]] TextRange lineAt(qsizetype offset) const;
    // The offset one grapheme cluster before or after an offset.
    [[nodiscard]] qsizetype previousCaretStop(qsizetype offset) const;
    [[nodiscard]] qsizetype nextCaretStop(qsizetype offset) const;
    // The offset one word before or after an offset, as Ctrl+arrows move.
    [[nodiscard]] qsizetype previousWordStop(qsizetype offset) const;
    [[nodiscard]] qsizetype nextWordStop(qsizetype offset) const;

    // Records glyph runs and decorations at the offset.
    void paint(Canvas& canvas, QPointF offset) const;

private:
    [[nodiscard]] int lineIndexOf(qsizetype offset, TextAffinity affinity) const;
    [[nodiscard]] double widestLineAt(double width) const;
    void layOut();
    void placeLines(int count);
    void cutWithEllipsis(int lastLine);

    TextLayoutInput m_input;
    QString m_text;
    std::vector<TextSpan::Run> m_runs;
    std::unique_ptr<QTextLayout> m_layout;
    std::vector<LineMetrics> m_lines;
    QSizeF m_size;
    double m_longestLine = 0.0;
    // Measured on first use: most callers never ask.
    mutable std::optional<double> m_maxIntrinsicWidth;
    mutable std::optional<double> m_minIntrinsicWidth;
    mutable std::optional<double> m_capHeight;
    // Each line's glyph runs for each styled run, shaped on first paint: a row recorded again
    // on every update of its record paints layouts that did not change, and shaping their
    // glyph runs anew cost as much as recording them.
    mutable std::optional<std::vector<std::vector<QGlyphRun>>> m_glyphRuns;
    // Where the shown text stops when an ellipsis replaced the rest.
    qsizetype m_shownLength = 0;
    bool m_exceeded = false;
};

} // namespace toolkit
