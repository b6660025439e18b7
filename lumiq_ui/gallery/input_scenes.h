#pragma once

#include "toolkit/widgets/component.h"

namespace lumiq::gallery {

// Text fields with a hint, focused, in error, disabled, filled, dense, with affix texts and over
// their length limit.
[[nodiscard]] toolkit::ComponentPtr textFieldScene();
// Search fields empty, with text and with a trailing part.
[[nodiscard]] toolkit::ComponentPtr searchFieldScene();
// Input dialogs: a focused name with its text selected, a number with a unit that reads Reset,
// and a hidden password.
[[nodiscard]] toolkit::ComponentPtr inputDialogScene();
// Error banners with a short and a wrapped message.
[[nodiscard]] toolkit::ComponentPtr errorBannerScene();

} // namespace lumiq::gallery
