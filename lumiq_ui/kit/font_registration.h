#pragma once

namespace lumiq {

// Tells Qt which installed family draws each family the kit names. Called once, after the
// application object exists and before anything is laid out: by the program's start, the kit
// gallery and every test main that shows components.
void registerFontSubstitutions();

} // namespace lumiq
