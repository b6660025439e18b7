#pragma once

#include "app/features/editor/completion_suggestion.h"

#include <QRectF>
#include <QSizeF>

#include <optional>
#include <vector>

namespace toolkit {
struct TextStyle;
}

namespace features::editor {

// The suggestions of one build of the popup, measured in its text style.
struct CompletionPopupMeasure {
    // One per suggestion, in order, raised to whole pixels.
    std::vector<double> labelWidths;
    // The widest content (label, and a detail after its gap) plus the row's and list's insets.
    double naturalWidth = 0.0;
};

// The popup laid out for the width it may take.
struct CompletionPopupLayout {
    double width = 0.0;
    // What the labels may take of a row.
    double labelColumn = 0.0;
};

inline constexpr double kCompletionPopupMinWidth = 160.0;
// A row's 10 of inner space on each side and the list's 8.
inline constexpr double kCompletionPopupInsets = 36.0;
inline constexpr double kCompletionDetailGap = 16.0;
inline constexpr double kCompletionDetailScale = 0.85;
// The list's inset above and below together.
inline constexpr double kCompletionListInsets = 12.0;
inline constexpr double kCompletionCaretGap = 4.0;
inline constexpr int kCompletionVisibleRows = 8;

// Measures every label (and detail) with one text layout object, released before returning.
[[nodiscard]] CompletionPopupMeasure
measureCompletionPopup(const std::vector<CompletionSuggestion>& suggestions,
                       const toolkit::TextStyle& style, double textScale = 1.0);

// The wanted width held between the smaller of 160 and the available width, and the available
// width.
[[nodiscard]] CompletionPopupLayout layOutCompletionPopup(const CompletionPopupMeasure& measure,
                                                          double availableWidth);

// Twice the style's font size plus 4; 32 when the style sets no size.
[[nodiscard]] double completionRowHeight(const toolkit::TextStyle& style);
// The detail's style: the text style at 0.85 of its size (of 14 when it sets none).
[[nodiscard]] toolkit::TextStyle completionDetailStyle(const toolkit::TextStyle& style);

// Whether a detail shows beside a label of the measured width in the label column.
[[nodiscard]] bool completionDetailFits(double labelColumn, double labelWidth);

// Where the popup of `rows` suggestions goes in an editor's area: under the caret, or above it
// when there is more room there and too little below; at most eight rows tall, and kept at least
// 160 wide inside the area.
[[nodiscard]] QRectF completionPopupPlacement(QRectF caret, QSizeF area, int rows,
                                              double rowHeight);

// The offset that shows the selected row: its top at the top when it is above the view, its
// bottom plus the list's insets at the bottom when below; none when it shows already.
[[nodiscard]] std::optional<double> completionScrollTarget(int index, double rowHeight,
                                                           double offset, double viewportHeight,
                                                           double maxOffset);

} // namespace features::editor
