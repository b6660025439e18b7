#pragma once

#include "toolkit/painting/color.h"
#include "toolkit/painting/text_painter.h"
#include "toolkit/rendering/render_box.h"

namespace toolkit {

enum class SoftWrap { No, Yes };

// How much of its text a laid-out paragraph shows.
enum class TextFit {
    // Every glyph, no word split across lines.
    Whole,
    // A word wider than the box, split across lines.
    WordBroken,
    // The lines past the maximum replaced by an ellipsis.
    Elided,
    // Lines past the maximum left out, or glyphs past the box's edge cut off there.
    Clipped
};

// A paragraph of styled text as a box: as wide as its longest line within the constraints, as
// tall as its lines, with its first line's alphabetic baseline. Text past the maximum lines or
// the width is cut at the box's edge, ends in an ellipsis, or is drawn past the box, as the
// overflow says. A selected range, when set, is painted behind the glyphs.
class RenderParagraph final : public RenderBox {
public:
    struct Options {
        TextAlign align = TextAlign::Start;
        TextDirection direction = TextDirection::LeftToRight;
        double textScale = 1.0;
        std::optional<int> maxLines;
        TextOverflow overflow = TextOverflow::Clip;
        SoftWrap softWrap = SoftWrap::Yes;

        bool operator==(const Options&) const = default;
    };

    RenderParagraph(TextSpan text, Options options);

    void setText(TextSpan text);
    void setOptions(const Options& options);
    [[nodiscard]] const TextSpan& text() const { return m_text; }
    [[nodiscard]] const Options& options() const { return m_options; }

    // The range shown selected and its colour; an invalid range shows none.
    void setSelection(TextRange range, Color color);
    [[nodiscard]] TextRange selection() const { return m_selection; }

    // The painter as laid out; valid after layout.
    [[nodiscard]] const TextPainter& painter() const { return m_painter; }
    // Whether the text as laid out shows whole; the worst cut when it does not. Valid after
    // layout.
    [[nodiscard]] TextFit fit() const;

    void paint(PaintingContext& context, QPointF offset) override;
    [[nodiscard]] QString semanticsText() const override { return m_text.toPlainText(); }

protected:
    QSizeF computeDryLayout(const BoxConstraints& constraints) override;
    void performLayout() override;
    double computeMinIntrinsicWidth(double height) override;
    double computeMaxIntrinsicWidth(double height) override;
    double computeMinIntrinsicHeight(double width) override;
    double computeMaxIntrinsicHeight(double width) override;
    std::optional<double> computeDistanceToBaseline() override;
    bool hitTestSelf(QPointF position) override;

private:
    [[nodiscard]] TextPainter painterFor(double minWidth, double maxWidth) const;

    TextSpan m_text;
    Options m_options;
    TextPainter m_painter;
    TextRange m_selection;
    Color m_selectionColor;
};

} // namespace toolkit
