#pragma once

#include "toolkit/painting/color.h"
#include "toolkit/painting/text_block_layout.h"
#include "toolkit/rendering/render_box.h"

#include <memory>
#include <optional>

namespace toolkit {

// The text of an editable field as a box: its selection behind the glyphs and its caret over
// them. A single-line field lays its text out on one line and scrolls sideways; a multi-line one
// wraps, grows with its text from minLines to maxLines and then scrolls. Either way the caret is
// kept in view. Positions are UTF-16 offsets of the shown text; coordinates are the box's.
class RenderEditable final : public RenderBox {
public:
    struct Options {
        TextAlign align = TextAlign::Start;
        TextDirection direction = TextDirection::LeftToRight;
        double textScale = 1.0;
        // Unset maxLines grows without bound.
        std::optional<int> maxLines = 1;
        std::optional<int> minLines;
        double cursorWidth = 2.0;

        bool operator==(const Options&) const = default;
    };
    struct Look {
        TextSelection selection;
        // No colour paints no selection.
        std::optional<Color> selectionColor;
        bool showCaret = false;
        Color caretColor = Color(0xFF000000);

        bool operator==(const Look&) const = default;
    };

    RenderEditable(TextSpan text, Options options);

    void setText(TextSpan text);
    [[nodiscard]] const TextSpan& text() const { return m_text; }
    void setOptions(const Options& options);
    void setLook(const Look& look);
    [[nodiscard]] const Look& look() const { return m_look; }

    // Valid after layout.
    [[nodiscard]] const TextBlockLayout& textLayout() const { return *m_layout; }
    [[nodiscard]] TextPosition positionAt(QPointF local) const;
    [[nodiscard]] QRectF caretRect(TextPosition position) const;
    [[nodiscard]] std::vector<QRectF> selectionBoxes(TextRange range) const;
    // How far the text is scrolled to keep the caret in view.
    [[nodiscard]] QPointF scrollOffset() const { return m_scroll; }
    [[nodiscard]] bool isMultiline() const { return m_options.maxLines != 1; }

    void paint(PaintingContext& context, QPointF offset) override;

protected:
    void performLayout() override;
    QSizeF computeDryLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicWidth(double height) override;
    double computeMaxIntrinsicWidth(double height) override;
    double computeMinIntrinsicHeight(double width) override;
    double computeMaxIntrinsicHeight(double width) override;
    std::optional<double> computeDistanceToBaseline() override;
    bool hitTestSelf(QPointF position) override;

private:
    [[nodiscard]] std::unique_ptr<TextBlockLayout> layoutFor(double width) const;
    [[nodiscard]] QSizeF sizeFor(const TextBlockLayout& layout,
                                 const BoxConstraints& constraints) const;
    void keepCaretInView();

    TextSpan m_text;
    Options m_options;
    Look m_look;
    std::unique_ptr<TextBlockLayout> m_layout;
    QPointF m_scroll;
};

} // namespace toolkit
