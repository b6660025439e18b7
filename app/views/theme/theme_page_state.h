#pragma once

#include "reactive/provider.h"

// What the theme page's miniatures read beside the settings.
namespace views::theme {

// Whether the miniatures draw glass: any glass setting but none.
extern const reactive::Provider<bool> liquidGlassProvider;

// The platform's text scale factor, before the application's bounds. Linux offers none, so it
// is 1; tests put their own in its place.
extern const reactive::Provider<double> systemTextScaleProvider;

} // namespace views::theme
