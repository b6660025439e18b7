/*
 * Multiplies a length by the kit's half text scale, capped at 1.
 */
#include "app/ui/scaled_length.h"

#include "lumiq_ui/kit/context.h"

#include <algorithm>

namespace ui {

double scaledLength(double length, toolkit::BuildContext& context)
{
    return length * std::min(1.0, lumiq::halfTextScaleOf(context));
}

} // namespace ui
