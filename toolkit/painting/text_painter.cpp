/*
 * Writes both widths into the input before the cache lookup, since they are part of its key.
 */
#include "toolkit/painting/text_painter.h"

#include "toolkit/painting/text_layout_cache.h"

namespace toolkit {

void TextPainter::layout(double minWidth, double maxWidth)
{
    m_input.minWidth = minWidth;
    m_input.maxWidth = maxWidth;
    m_layout = TextLayoutCache::shared().layout(m_input);
}

} // namespace toolkit
