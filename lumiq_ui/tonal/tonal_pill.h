#pragma once

#include "toolkit/widgets/component.h"

namespace toolkit {
class BuildContext;
}

namespace lumiq {

// The child on a pill filled with the raised surface colour of the context: the shared
// background of tonal buttons that paint none themselves.
[[nodiscard]] toolkit::ComponentPtr onTonalPill(toolkit::BuildContext& context,
                                                toolkit::ComponentPtr child);

} // namespace lumiq
