/*
 * Copies one of the theme's two base styles and overwrites its size, height, weight and letter
 * spacing; colour and font family stay the theme's.
 */
#include "lumiq_ui/theme/kit_text_style.h"

#include "lumiq_ui/theme/app_text_style.h"
#include "lumiq_ui/theme/theme.h"

namespace lumiq {

toolkit::TextStyle kitTextStyleOf(toolkit::BuildContext& context, int weight, double lineHeight,
                                  double size)
{
    const ThemeData& theme = Theme::of(context);
    toolkit::TextStyle style = size >= typeScaleEntry(AppTextStyle::Title3).size
                                   ? theme.displayTextStyle()
                                   : theme.bodyTextStyle();
    style.fontSize = size;
    // Height is a multiple of the font size: 30 pixels at size 24 give 1.25.
    style.height = lineHeight / size;
    style.fontWeight = weight;
    style.letterSpacing = 0.0;
    return style;
}

} // namespace lumiq
