#pragma once

#include "toolkit/painting/text_layout.h"

#include <memory>

namespace toolkit {

class Canvas;

// Lays out and paints a paragraph, inside the tree or outside it (to measure text before
// building anything). Set the text and options, call layout(), then ask for sizes and
// positions, or paint. The layout comes from the shared cache, so measuring a text and then
// showing it shapes it once.
class TextPainter final {
public:
    TextPainter() = default;
    explicit TextPainter(TextSpan span) { m_input.span = std::move(span); }

    void setText(TextSpan span) { m_input.span = std::move(span); }
    void setAlign(TextAlign align) { m_input.align = align; }
    void setDirection(TextDirection direction) { m_input.direction = direction; }
    void setTextScale(double scale) { m_input.textScale = scale; }
    void setMaxLines(std::optional<int> lines) { m_input.maxLines = lines; }
    void setEllipsis(std::optional<QString> ellipsis) { m_input.ellipsis = std::move(ellipsis); }
    [[nodiscard]] const TextLayoutInput& input() const { return m_input; }

    // Lays out the text for widths between the two; the default is one unbounded line per hard
    // line break.
    void layout(double minWidth = 0.0, double maxWidth = std::numeric_limits<double>::infinity());
    [[nodiscard]] bool hasLayout() const { return m_layout != nullptr; }
    // Valid after layout().
    [[nodiscard]] const TextLayout& laidOut() const { return *m_layout; }

    [[nodiscard]] QSizeF size() const { return m_layout->size(); }
    [[nodiscard]] double width() const { return size().width(); }
    [[nodiscard]] double height() const { return size().height(); }
    [[nodiscard]] double alphabeticBaseline() const { return m_layout->alphabeticBaseline(); }
    [[nodiscard]] bool didExceedMaxLines() const { return m_layout->didExceedMaxLines(); }

    void paint(Canvas& canvas, QPointF offset) const { m_layout->paint(canvas, offset); }

    static constexpr const char16_t* kEllipsis = u"\u2026";

private:
    TextLayoutInput m_input;
    std::shared_ptr<const TextLayout> m_layout;
};

} // namespace toolkit
