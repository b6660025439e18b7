#pragma once

#include "app/models/core/service_check.h"

#include "lumiq_ui/icons/glyph.h"

#include <QString>

namespace views::dashboard {

// How a checked service is named and marked: its label and a simple mark of our own on the
// kit's 24-unit square, drawn in the current colour.
[[nodiscard]] QString serviceTargetLabel(models::ServiceTarget target);
[[nodiscard]] const lumiq::GlyphPtr& serviceMark(models::ServiceTarget target);

} // namespace views::dashboard
