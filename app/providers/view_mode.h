#pragma once

#include "app/enum/app_state_enums.h"
#include "app/providers/runtime_holders.h"

#include "reactive/provider.h"

namespace providers {

// Mobile up to 600 logical pixels, laptop up to 840, desktop beyond and for a width that is
// no number.
[[nodiscard]] models::ViewMode viewModeOf(double width);

inline const reactive::Provider<double> viewWidthProvider{
    [](reactive::Ref& ref) { return ref.watch(viewSizeProvider).width; }, reactive::Lifetime::Kept};
inline const reactive::Provider<models::ViewMode> viewModeProvider{
    [](reactive::Ref& ref) { return viewModeOf(ref.watch(viewWidthProvider)); },
    reactive::Lifetime::Kept};
inline const reactive::Provider<bool> isMobileViewProvider{
    [](reactive::Ref& ref) { return ref.watch(viewModeProvider) == models::ViewMode::Mobile; },
    reactive::Lifetime::Kept};

// Where overlays start below the window's own title bar, in logical pixels. The title bar has
// one height here whatever the view's size or mode and the platform's version.
inline constexpr double kOverlayTopOffset = 91;
inline const reactive::Provider<double> overlayTopOffsetProvider{
    [](reactive::Ref&) { return kOverlayTopOffset; }};

} // namespace providers
