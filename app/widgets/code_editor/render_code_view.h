#pragma once

#include "app/widgets/code_editor/code_viewport.h"
#include "toolkit/painting/color.h"
#include "toolkit/painting/text_style.h"
#include "toolkit/rendering/render_box.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace toolkit {
class Canvas;
class TextLayout;
} // namespace toolkit

namespace widgets {

class CodeEditorController;
class CodeLineStyler;

// How the code view looks: text and gutter styles and the colours of what it draws over them.
struct CodeViewLook {
    toolkit::TextStyle text;
    toolkit::TextStyle gutter;
    toolkit::Color selection = toolkit::Color(0x663F6FD8);
    toolkit::Color caret = toolkit::Color(0xFF3F6FD8);
    toolkit::Color findMatch = toolkit::Color(0x55E0B000);
    toolkit::Color currentFindMatch = toolkit::Color(0xAAE08000);
    bool showCaret = false;
    bool wordWrap = false;
    double textScale = 1.0;
    bool operator==(const CodeViewLook&) const = default;
};

// The code editor's text as a box: a gutter of line numbers and the lines in view, each laid
// out on its own (through the shared layout cache) only while it is in view or just beside it,
// with the selection behind the glyphs and the caret over them. The scroll position is the
// viewport's, which keeps the top line put as wrapped lines are measured.
class RenderCodeView final : public toolkit::RenderBox {
public:
    static constexpr double kGutterPadding = 12.0;
    static constexpr double kTextPadding = 8.0;
    // Lines laid out beyond each edge of the view, so a small scroll shapes nothing new.
    static constexpr int kMarginLines = 2;

    RenderCodeView(CodeEditorController& controller, const CodeLineStyler& styler,
                   CodeViewLook look);

    void setLook(const CodeViewLook& look);
    void setStyler(const CodeLineStyler& styler);
    // The text changed from firstLine on: those lines are measured afresh.
    void linesChanged(std::int64_t firstLine, std::int64_t linesBefore, std::int64_t linesNow);
    // Styles changed (highlighting moved on): repaint with the same layout positions.
    void restyle();

    [[nodiscard]] CodeViewport& viewport() { return m_viewport; }
    [[nodiscard]] const CodeViewport& viewport() const { return m_viewport; }
    [[nodiscard]] double lineHeight() const { return m_lineHeight; }
    [[nodiscard]] double gutterWidth() const { return m_gutterWidth; }
    [[nodiscard]] double horizontalOffset() const { return m_scrollX; }
    [[nodiscard]] double viewHeight() const { return hasSize() ? size().height() : 0.0; }
    // Scrolls by pixels; returns whether anything moved.
    bool scrollBy(QPointF pixels);
    // Scrolls the least that shows the offset's caret.
    void reveal(std::uint64_t offset);

    // Told at the end of every layout.
    void setOnLaidOut(std::function<void()> onLaidOut) { m_onLaidOut = std::move(onLaidOut); }

    // Every line layout asked for so far, for tests and benchmarks to count.
    [[nodiscard]] std::uint64_t lineLayoutCount() const { return m_lineLayouts; }
    // The lines laid out by the last layout, first to last.
    [[nodiscard]] std::int64_t firstShownLine() const;
    [[nodiscard]] std::int64_t lastShownLine() const;

    // Valid after layout; coordinates are the box's.
    [[nodiscard]] std::uint64_t offsetAt(QPointF local);
    [[nodiscard]] QRectF caretRect(std::uint64_t offset);
    // The caret stop a line up or down (count lines), keeping the column's x.
    [[nodiscard]] std::uint64_t verticalTarget(std::uint64_t offset, int lines);
    // The layout of a line as drawn now.
    [[nodiscard]] std::shared_ptr<const toolkit::TextLayout> layoutOf(std::int64_t line);

    void paint(toolkit::PaintingContext& context, QPointF offset) override;

protected:
    void performLayout() override;
    bool hitTestSelf(QPointF position) override;

private:
    struct ShownLine {
        std::int64_t line = 0;
        // From the top of the box.
        double top = 0.0;
        std::shared_ptr<const toolkit::TextLayout> layout;
    };

    [[nodiscard]] double textLeft() const { return m_gutterWidth + kTextPadding; }
    [[nodiscard]] double textWidth() const;
    [[nodiscard]] std::shared_ptr<const toolkit::TextLayout> layOutLine(std::int64_t line);
    [[nodiscard]] double lineTopInView(std::int64_t line) const;
    void measureFont();
    void paintGutter(toolkit::Canvas& canvas, QPointF origin) const;
    void paintRange(toolkit::Canvas& canvas, QPointF origin, std::uint64_t start, std::uint64_t end,
                    toolkit::Color color) const;
    void paintFindMatches(toolkit::Canvas& canvas, QPointF origin) const;
    void clampHorizontal();

    CodeEditorController& m_controller;
    const CodeLineStyler* m_styler;
    CodeViewLook m_look;
    CodeViewport m_viewport;
    std::vector<ShownLine> m_shown;
    double m_lineHeight = 0.0;
    double m_digitWidth = 0.0;
    double m_gutterWidth = 0.0;
    double m_scrollX = 0.0;
    double m_widestShown = 0.0;
    double m_laidOutWidth = -1.0;
    std::uint64_t m_lineLayouts = 0;
    std::function<void()> m_onLaidOut;
};

} // namespace widgets
