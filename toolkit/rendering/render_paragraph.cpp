/*
 * Every measurement goes through painterFor, which builds and lays out a fresh text painter. Only
 * performLayout keeps the result, in m_painter, and painting, the baseline and the fit check read
 * it from there. Dry layout and the intrinsic queries use temporary painters, so they never
 * disturb what is on screen. New text or options therefore request layout, while a new selection
 * needs just a repaint.
 */
#include "toolkit/rendering/render_paragraph.h"

#include "toolkit/rendering/painting_context.h"

namespace toolkit {

RenderParagraph::RenderParagraph(TextSpan text, Options options)
    : m_text(std::move(text)), m_options(options)
{}

void RenderParagraph::setText(TextSpan text)
{
    if (text == m_text)
        return;
    m_text = std::move(text);
    markNeedsLayout();
}

void RenderParagraph::setOptions(const Options& options)
{
    if (options == m_options)
        return;
    m_options = options;
    markNeedsLayout();
}

void RenderParagraph::setSelection(TextRange range, Color color)
{
    if (range == m_selection && color == m_selectionColor)
        return;
    m_selection = range;
    m_selectionColor = color;
    markNeedsPaint();
}

TextPainter RenderParagraph::painterFor(double minWidth, double maxWidth) const
{
    TextPainter painter(m_text);
    painter.setAlign(m_options.align);
    painter.setDirection(m_options.direction);
    painter.setTextScale(m_options.textScale);
    painter.setMaxLines(m_options.maxLines);
    if (m_options.overflow == TextOverflow::Ellipsis)
        painter.setEllipsis(QString::fromUtf16(TextPainter::kEllipsis));
    // Ellipsis overflow keeps the width limit even with soft wrap off, since a line without a
    // limit would never run out of room. With clipping and no soft wrap, a maximum of 200 is
    // ignored and a long line keeps its full width.
    const bool wraps =
        m_options.softWrap == SoftWrap::Yes || m_options.overflow == TextOverflow::Ellipsis;
    painter.layout(minWidth, wraps ? maxWidth : std::numeric_limits<double>::infinity());
    return painter;
}

QSizeF RenderParagraph::computeDryLayout(const BoxConstraints& constraints)
{
    return constraints.constrain(painterFor(constraints.minWidth, constraints.maxWidth).size());
}

void RenderParagraph::performLayout()
{
    m_painter = painterFor(constraints().minWidth, constraints().maxWidth);
    setSize(constraints().constrain(m_painter.size()));
}

double RenderParagraph::computeMinIntrinsicWidth(double)
{
    return painterFor(0, std::numeric_limits<double>::infinity()).laidOut().minIntrinsicWidth();
}

double RenderParagraph::computeMaxIntrinsicWidth(double)
{
    return painterFor(0, std::numeric_limits<double>::infinity()).laidOut().maxIntrinsicWidth();
}

double RenderParagraph::computeMinIntrinsicHeight(double width)
{
    // Equal minimum and maximum ask for lines of exactly this width; the height follows from the
    // width, so the maximum query can share the result.
    return painterFor(width, width).height();
}

double RenderParagraph::computeMaxIntrinsicHeight(double width)
{
    return computeMinIntrinsicHeight(width);
}

std::optional<double> RenderParagraph::computeDistanceToBaseline()
{
    // Before the first layout the stored painter has no lines to measure, so no baseline is
    // reported.
    return m_painter.hasLayout() ? std::optional(m_painter.alphabeticBaseline()) : std::nullopt;
}

bool RenderParagraph::hitTestSelf(QPointF)
{
    return true;
}

// The first match wins: text that lost lines is reported as Elided or Clipped even if a word was
// also split.
TextFit RenderParagraph::fit() const
{
    if (m_painter.didExceedMaxLines())
        return m_painter.input().ellipsis ? TextFit::Elided : TextFit::Clipped;
    // Half a pixel of slack absorbs rounding: in a box 100 wide, text of 100.4 fits and text of
    // 100.6 does not.
    const bool pastBox =
        m_painter.width() > size().width() + 0.5 || m_painter.height() > size().height() + 0.5;
    if (pastBox && m_options.overflow != TextOverflow::Visible)
        return TextFit::Clipped;
    // Lines break inside a word only when the word alone is wider than the lines may be; the
    // widest word is measured rounded up, so a pixel of slack keeps a word that just fits whole.
    if (m_painter.laidOut().minIntrinsicWidth() > m_painter.input().maxWidth + 1.0)
        return TextFit::WordBroken;
    return TextFit::Whole;
}

void RenderParagraph::paint(PaintingContext& context, QPointF offset)
{
    Canvas& canvas = context.canvas();
    // Lines dropped without an ellipsis count as overflow too, even when the remaining lines fit
    // the box. The size tests use the same slack as fit().
    const bool overflows = m_painter.width() > size().width() + 0.5 ||
                           m_painter.height() > size().height() + 0.5 ||
                           (m_painter.didExceedMaxLines() && !m_painter.input().ellipsis);
    const bool clips = overflows && m_options.overflow != TextOverflow::Visible;
    if (clips) {
        canvas.save();
        canvas.clipRect(QRectF(offset, size()));
    }
    if (m_selection.isValid() && !m_selection.isCollapsed()) {
        // The boxes are relative to the paragraph, hence the translation; filling them before the
        // text keeps the glyphs on top.
        for (const QRectF& box : m_painter.laidOut().selectionBoxes(m_selection))
            canvas.fillRect(box.translated(offset), m_selectionColor);
    }
    m_painter.paint(canvas, offset);
    if (clips)
        canvas.restore();
}

} // namespace toolkit
