#include "lumiq_ui/theme/typography.h"

#include "lumiq_ui/theme/theme.h"

namespace lumiq {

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

const toolkit::TextStyle& resolveTextStyle(AppTextStyle entry, toolkit::BuildContext& context,
                                           bool emphasized)
{
    return Theme::of(context).textStyle(entry, emphasized);
}

} // namespace lumiq
