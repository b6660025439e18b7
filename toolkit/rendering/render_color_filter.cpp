/*
 * Paints the child through the context's colour filter with the stored matrix; a different matrix
 * asks for a repaint but no layout, and without a child nothing is painted.
 */
#include "toolkit/rendering/render_color_filter.h"

#include "toolkit/rendering/painting_context.h"

namespace toolkit {

void RenderColorFilter::setMatrix(const ColorMatrix& matrix)
{
    if (matrix == m_matrix)
        return;
    m_matrix = matrix;
    markNeedsPaint();
}

void RenderColorFilter::paint(PaintingContext& context, QPointF offset)
{
    if (!child())
        return;
    context.pushColorFilter(offset, m_matrix, [this](PaintingContext& inner, QPointF at) {
        inner.paintChild(*child(), at);
    });
}

} // namespace toolkit
