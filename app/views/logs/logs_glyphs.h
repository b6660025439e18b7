#pragma once

#include "lumiq_ui/icons/glyph.h"

namespace views::logs {

// A tray with an arrow rising out of it, on the kit's 24-unit square: exports the log.
[[nodiscard]] const lumiq::GlyphPtr& exportLogsGlyph();

} // namespace views::logs
