/*
 * Turns a type entry into a finished text style by laying its metrics over a base style, given by
 * the caller or picked from the theme.
 */
#include "lumiq_ui/typography.h"

#include "lumiq_ui/theme.h"

namespace lumiq {

// Works on a copy of base: whatever the four assignments don't touch, such as a colour, carries
// over.
toolkit::TextStyle applyTextStyle(AppTextStyle entry, const toolkit::TextStyle& base,
                                  bool emphasized)
{
    const TypeMetrics metrics = typeMetrics(entry, emphasized);
    toolkit::TextStyle style = base;
    style.fontSize = metrics.fontSize;
    style.height = metrics.heightFactor;
    style.fontWeight = metrics.weight;
    style.letterSpacing = metrics.letterSpacing;
    return style;
}

toolkit::TextStyle resolveTextStyle(AppTextStyle entry, toolkit::BuildContext& context,
                                    bool emphasized)
{
    const ThemeData& theme = Theme::of(context);
    return applyTextStyle(entry,
                          usesDisplayBase(entry) ? theme.displayTextStyle() : theme.bodyTextStyle(),
                          emphasized);
}

} // namespace lumiq
