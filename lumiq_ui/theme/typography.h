#pragma once

#include "lumiq_ui/theme/app_text_style.h"

#include "toolkit/painting/text_style.h"

namespace toolkit {
class BuildContext;
}

namespace lumiq {

// The base style with the entry's size, line height, weight and no letter spacing; colour,
// family, fallbacks and decoration stay the base's.
[[nodiscard]] toolkit::TextStyle applyTextStyle(AppTextStyle entry, const toolkit::TextStyle& base,
                                                bool emphasized = false);

// The entry as a concrete style under the context's theme: entries from title3 up sit on the
// display base, the rest on the body base. The context depends on the theme; the style is the
// theme's own and lives as long as it.
[[nodiscard]] const toolkit::TextStyle&
resolveTextStyle(AppTextStyle entry, toolkit::BuildContext& context, bool emphasized = false);

} // namespace lumiq
