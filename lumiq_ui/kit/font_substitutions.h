#pragma once

#include <span>

namespace lumiq {

// A family the kit asks for and the installed family that draws it on this system.
struct FontSubstitution {
    const char* family;
    const char* substitute;
};

// The pairs for the system the program is built for. The kit names its fonts as on Windows;
// elsewhere each of those names is drawn by an installed family of the same kind.
[[nodiscard]] std::span<const FontSubstitution> fontSubstitutions();

} // namespace lumiq
