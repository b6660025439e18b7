#pragma once

#include "app/models/settings/theme_props.h"

#include "lumiq_ui/hct/argb.h"

#include <functional>

namespace reactive {
class Container;
}
namespace toolkit {
class BuildContext;
}

namespace views::theme {

// Opens the custom colour sheet from `context`: a bottom sheet on a phone's layout, else a side
// sheet. A confirmed colour reaches `onConfirmed` only once the sheet has left the screen;
// closing it any other way reports nothing.
void showCustomColorSheet(toolkit::BuildContext& context, reactive::Container& container,
                          lumiq::Argb initial, std::function<void(models::ArgbColor)> onConfirmed);

} // namespace views::theme
