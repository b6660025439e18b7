#pragma once

#include "reactive/provider.h"

// What the theme page's miniatures read beside the settings.
namespace views {

// Whether the miniatures draw glass: any glass setting but none.
extern const reactive::Provider<bool> liquidGlassProvider;

} // namespace views
