#pragma once

#include <string>

namespace providers {

// Measures text as the current view would lay it out. The theme manager installs one bound to
// the current view context on each build; the state layer only asks it.
class Measure {
public:
    virtual ~Measure() = default;

    // Width and height in logical pixels of one line of text at the given font size.
    [[nodiscard]] virtual double textWidth(const std::string& text, double fontSize) const = 0;
    [[nodiscard]] virtual double textHeight(const std::string& text, double fontSize) const = 0;
};

} // namespace providers
