#pragma once

#include "toolkit/painting/text_style.h"

#include <QString>

namespace toolkit {
class BuildContext;
}

namespace lumiq {

// The width of the text on one unbroken line, as the kit would draw it at the context: bold
// when the platform asks for bold text, emoji in the ambient emoji font, at the ambient text
// direction and text scale. For sizing menus and strips before building them.
[[nodiscard]] double measureTextWidth(toolkit::BuildContext& context, const QString& text,
                                      const toolkit::TextStyle& style);

} // namespace lumiq
