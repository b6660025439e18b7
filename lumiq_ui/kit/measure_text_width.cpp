/*
 * Puts the text into a span tree and lays it out on one line with a painter of its own, taking
 * bold, emoji font, direction and scale from the context. Nothing is cached here, so each call
 * costs a layout.
 */
#include "lumiq_ui/kit/measure_text_width.h"

#include "lumiq_ui/kit/emoji_font.h"

#include "toolkit/painting/text_painter.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/media_scope.h"

namespace lumiq {

double measureTextWidth(toolkit::BuildContext& context, const QString& text,
                        const toolkit::TextStyle& style)
{
    toolkit::TextStyle base = style;
    // Replaces whatever weight the style asked for: styles of 400 and of 900 are both measured at
    // 700.
    if (toolkit::MediaScope::boldTextOf(context))
        base.fontWeight = 700;
    toolkit::TextSpan span;
    span.style = base;
    span.children.push_back(buildEmojiSpan(text, std::nullopt, EmojiFont::maybeOf(context)));

    toolkit::TextPainter painter(std::move(span));
    painter.setDirection(
        toolkit::DirectionScope::maybeOf(context).value_or(toolkit::TextDirection::LeftToRight));
    painter.setTextScale(toolkit::MediaScope::textScaleOf(context));
    painter.setMaxLines(1);
    painter.layout();
    return painter.width();
}

} // namespace lumiq
