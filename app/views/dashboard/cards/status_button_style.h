#pragma once

#include "toolkit/painting/color.h"

#include <memory>
#include <optional>

namespace lumiq {
struct ButtonStyle;
}
namespace toolkit {
class BuildContext;
}

namespace views::dashboard {

// The look of the page's status buttons: a state's own colours without a press look, and inside
// a glass group a glass pane tinted with the background instead of the flat fill. Without a
// background the kit's default colours stay.
[[nodiscard]] std::shared_ptr<const lumiq::ButtonStyle>
statusButtonStyle(toolkit::BuildContext& context, std::optional<toolkit::Color> background,
                  std::optional<toolkit::Color> foreground);

} // namespace views::dashboard
