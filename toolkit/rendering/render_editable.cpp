/*
 * Lays out, scrolls and paints the text of a field. Layout builds the text block, sizes the box
 * from it and then adjusts the scroll offset, in that order, because scrolling needs both the text
 * and the box size. Queries and painting convert between box and text coordinates with that one
 * offset: a box point plus the scroll is a text point. A change of look keeps the text layout and
 * at most moves the scroll.
 */
#include "toolkit/rendering/render_editable.h"

#include "toolkit/rendering/painting_context.h"

#include <algorithm>
#include <cmath>

namespace toolkit {

RenderEditable::RenderEditable(TextSpan text, Options options)
    : m_text(std::move(text)), m_options(options)
{}

void RenderEditable::setText(TextSpan text)
{
    if (text == m_text)
        return;
    m_text = std::move(text);
    markNeedsLayout();
}

void RenderEditable::setOptions(const Options& options)
{
    if (options == m_options)
        return;
    m_options = options;
    markNeedsLayout();
}

void RenderEditable::setLook(const Look& look)
{
    if (look == m_look)
        return;
    // Compared before m_look is overwritten; afterwards the two selections would be equal.
    const bool selectionMoved = look.selection != m_look.selection;
    m_look = look;
    // The caret may have moved out of view; the text stays laid out as it is.
    if (selectionMoved && m_layout && hasSize())
        keepCaretInView();
    markNeedsPaint();
}

std::unique_ptr<TextBlockLayout> RenderEditable::layoutFor(double width) const
{
    TextLayoutInput options;
    options.align = m_options.align;
    options.direction = m_options.direction;
    options.textScale = m_options.textScale;
    // Room for the caret after the last character.
    const double wrapWidth = std::max(0.0, width - m_options.cursorWidth);
    // For width 200 and cursor width 2, a multi-line field wraps at 198, while a single-line one
    // has no maximum. Both get 198 as minimum width, so short text is still laid out across the
    // box.
    options.maxWidth =
        isMultiline() && std::isfinite(width) ? wrapWidth : std::numeric_limits<double>::infinity();
    options.minWidth = std::isfinite(width) ? wrapWidth : 0.0;
    return std::make_unique<TextBlockLayout>(m_text, options);
}

QSizeF RenderEditable::sizeFor(const TextBlockLayout& layout,
                               const BoxConstraints& constraints) const
{
    const double lineHeight = layout.firstLineHeight();
    double height = layout.size().height();
    if (m_options.maxLines)
        height = std::min(height, lineHeight * *m_options.maxLines);
    if (m_options.minLines)
        height = std::max(height, lineHeight * *m_options.minLines);
    // A bounded field takes the full width on offer, however short its text; an unbounded one fits
    // the text plus the caret.
    const double width = std::isfinite(constraints.maxWidth)
                             ? constraints.maxWidth
                             : layout.size().width() + m_options.cursorWidth;
    return constraints.constrain({width, std::ceil(height)});
}

QSizeF RenderEditable::computeDryLayout(const BoxConstraints& constraints)
{
    // Works on a temporary layout, so m_layout and the scroll offset stay those of the last real
    // layout.
    return sizeFor(*layoutFor(constraints.maxWidth), constraints);
}

void RenderEditable::performLayout()
{
    m_layout = layoutFor(constraints().maxWidth);
    setSize(sizeFor(*m_layout, constraints()));
    keepCaretInView();
}

// Needs m_layout and a size. Starts from the current scroll and moves it just far enough, so a
// caret already in view leaves the text still.
void RenderEditable::keepCaretInView()
{
    if (!m_look.selection.isValid()) {
        m_scroll = {};
        return;
    }
    const QRectF caret = m_layout->caretRect({m_look.selection.extent});
    const QSizeF content = m_layout->size();
    const QSizeF view = size();
    QPointF scroll = m_scroll;
    if (isMultiline()) {
        scroll.setX(0);
        // In a view 100 high with scroll 0, a caret from 110 to 130 gives scroll 30. The top is
        // tested second, so a caret taller than the view shows its top.
        if (caret.bottom() - scroll.y() > view.height())
            scroll.setY(caret.bottom() - view.height());
        if (caret.top() < scroll.y())
            scroll.setY(caret.top());
        // Pulls the text back after it has shrunk: content 120 in a view of 100 allows at most 20.
        scroll.setY(std::clamp(scroll.y(), 0.0, std::max(0.0, content.height() - view.height())));
    } else {
        scroll.setY(0);
        // The caret's own width is kept free at the right edge: with view 100 and cursor 2, a
        // caret at 150 scrolls to 52 and is drawn from 98 to 100.
        const double room = view.width() - m_options.cursorWidth;
        if (caret.left() - scroll.x() > room)
            scroll.setX(caret.left() - room);
        if (caret.left() < scroll.x())
            scroll.setX(caret.left());
        scroll.setX(
            std::clamp(scroll.x(), 0.0,
                       std::max(0.0, content.width() + m_options.cursorWidth - view.width())));
    }
    m_scroll = scroll;
}

double RenderEditable::computeMinIntrinsicWidth(double)
{
    // A field can be narrower than its text, because it clips and scrolls.
    return 0.0;
}

double RenderEditable::computeMaxIntrinsicWidth(double)
{
    return layoutFor(std::numeric_limits<double>::infinity())->size().width() +
           m_options.cursorWidth;
}

double RenderEditable::computeMinIntrinsicHeight(double width)
{
    return sizeFor(*layoutFor(width),
                   BoxConstraints(0, width, 0, std::numeric_limits<double>::infinity()))
        .height();
}

double RenderEditable::computeMaxIntrinsicHeight(double width)
{
    // The height follows from the width alone, so minimum and maximum agree.
    return computeMinIntrinsicHeight(width);
}

std::optional<double> RenderEditable::computeDistanceToBaseline()
{
    if (!m_layout)
        return std::nullopt;
    return m_layout->alphabeticBaseline() - m_scroll.y();
}

bool RenderEditable::hitTestSelf(QPointF)
{
    // The whole box takes the pointer, including the empty area beside or below the text.
    return true;
}

TextPosition RenderEditable::positionAt(QPointF local) const
{
    return m_layout->positionAt(local + m_scroll);
}

QRectF RenderEditable::caretRect(TextPosition position) const
{
    QRectF caret = m_layout->caretRect(position).translated(-m_scroll);
    caret.setWidth(m_options.cursorWidth);
    return caret;
}

std::vector<QRectF> RenderEditable::selectionBoxes(TextRange range) const
{
    // The visible part is passed in text coordinates; the boxes that come back are then shifted
    // into the box's own.
    std::vector<QRectF> boxes = m_layout->selectionBoxes(range, QRectF(m_scroll, size()));
    for (QRectF& box : boxes)
        box.translate(-m_scroll);
    return boxes;
}

void RenderEditable::paint(PaintingContext& context, QPointF offset)
{
    Canvas& canvas = context.canvas();
    canvas.save();
    // Scrolled text reaches past the box and would otherwise paint over its neighbours.
    canvas.clipRect(QRectF(offset, size()));
    const TextSelection& selection = m_look.selection;
    if (m_look.selectionColor && selection.isValid() && !selection.isCollapsed()) {
        for (const QRectF& box : selectionBoxes(selection.range()))
            canvas.fillRect(box.translated(offset), *m_look.selectionColor);
    }
    m_layout->paint(canvas, offset - m_scroll, QRectF(m_scroll, size()));
    if (m_look.showCaret && selection.isValid() && selection.isCollapsed())
        canvas.fillRect(caretRect({selection.extent, selection.affinity}).translated(offset),
                        m_look.caretColor);
    canvas.restore();
}

} // namespace toolkit
