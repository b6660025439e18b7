/*
 * Computes the sizes and positions of the completion popup without drawing anything.
 * measureCompletionPopup finds the width of each label and of the widest row, and
 * layOutCompletionPopup fits that result into the width on offer. The remaining functions work out
 * row height, detail style, placement around the caret and scroll offset from their arguments
 * alone, with no state kept between calls.
 */
#include "app/features/editor/completion_popup_layout.h"

#include "toolkit/painting/text_style.h"

#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace features::editor {

namespace {

// Gives the line as many columns as the text has characters, so it never wraps and the natural
// width covers all of it. Rounding up keeps a label from being cut off by a fraction of a pixel in
// a box of this width.
double lineWidth(QTextLayout& layout, const QString& text, const QFont& font)
{
    layout.setText(text);
    layout.setFont(font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    double width = 0.0;
    if (line.isValid()) {
        line.setNumColumns(int(text.size()));
        width = line.naturalTextWidth();
    }
    layout.endLayout();
    return std::ceil(width);
}

} // namespace

toolkit::TextStyle completionDetailStyle(const toolkit::TextStyle& style)
{
    toolkit::TextStyle detail = style;
    detail.fontSize =
        style.fontSize.value_or(toolkit::TextStyle::kDefaultFontSize) * kCompletionDetailScale;
    return detail;
}

CompletionPopupMeasure measureCompletionPopup(const std::vector<CompletionSuggestion>& suggestions,
                                              const toolkit::TextStyle& style, double textScale)
{
    const QFont labelFont = style.font(textScale);
    const QFont detailFont = completionDetailStyle(style).font(textScale);
    CompletionPopupMeasure measure;
    measure.labelWidths.reserve(suggestions.size());
    double widest = 0.0;
    QTextLayout layout;
    layout.setCacheEnabled(false);
    for (const CompletionSuggestion& suggestion : suggestions) {
        const double label = lineWidth(layout, QString::fromStdString(suggestion.label), labelFont);
        measure.labelWidths.push_back(label);
        double content = label;
        // A label of 120 with a detail of 60 needs 120 + 16 + 60 = 196, which makes a natural
        // width of 232 with the insets.
        if (suggestion.detail && !suggestion.detail->empty())
            content += kCompletionDetailGap +
                       lineWidth(layout, QString::fromStdString(*suggestion.detail), detailFont);
        widest = std::max(widest, content);
    }
    measure.naturalWidth = widest + kCompletionPopupInsets;
    return measure;
}

CompletionPopupLayout layOutCompletionPopup(const CompletionPopupMeasure& measure,
                                            double availableWidth)
{
    const double available = std::max(0.0, availableWidth);
    // The lower bound is itself capped at the available width because std::clamp needs its bounds
    // in order. With 120 available, both bounds are 120 and the label column becomes 120 - 36 =
    // 84.
    const double width =
        std::clamp(measure.naturalWidth, std::min(kCompletionPopupMinWidth, available), available);
    return {width, std::max(0.0, width - kCompletionPopupInsets)};
}

double completionRowHeight(const toolkit::TextStyle& style)
{
    return style.fontSize ? 2 * *style.fontSize + 4 : 32.0;
}

bool completionDetailFits(double labelColumn, double labelWidth)
{
    // Strictly greater, since a rest of exactly the gap would leave the detail no width.
    return labelColumn - std::min(labelWidth, labelColumn) > kCompletionDetailGap;
}

QRectF completionPopupPlacement(QRectF caret, QSizeF area, int rows, double rowHeight)
{
    const double wanted =
        std::min(rows, kCompletionVisibleRows) * rowHeight + kCompletionListInsets;
    const double below = area.height() - caret.bottom() - kCompletionCaretGap;
    const double above = caret.top() - kCompletionCaretGap;
    // Ten rows of 32 want 8 * 32 + 12 = 268. In an area 400 high with the caret from 300 to 320,
    // 76 is free below and 296 above, so the popup goes up, with its top at 300 - 4 - 268 = 28.
    const bool upwards = below < wanted && above > below;
    const double height = std::max(0.0, std::min(wanted, upwards ? above : below));
    const double left =
        std::clamp(caret.left(), 0.0, std::max(0.0, area.width() - kCompletionPopupMinWidth));
    const double top =
        upwards ? caret.top() - kCompletionCaretGap - height : caret.bottom() + kCompletionCaretGap;
    return {left, top, area.width() - left, height};
}

std::optional<double> completionScrollTarget(int index, double rowHeight, double offset,
                                             double viewportHeight, double maxOffset)
{
    const double top = index * rowHeight;
    // The inner minimum scrolls up to a row above the view, the outer maximum down to one below
    // it. With rows of 32 and a viewport of 268 at offset 0, index 7 gives 224 + 44 - 268 = 0 and
    // stays, while index 8 gives 32.
    const double target = std::clamp(
        std::max(std::min(offset, top), top + rowHeight + kCompletionListInsets - viewportHeight),
        0.0, std::max(0.0, maxOffset));
    if (target == offset)
        return std::nullopt;
    return target;
}

} // namespace features::editor
