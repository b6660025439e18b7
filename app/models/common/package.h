#pragma once

#include <string>

namespace models {

// An application installed on the device, as per-application proxying lists it. Desktop
// platforms list none.
struct Package {
    std::string packageName;
    std::string label;

    friend bool operator==(const Package&, const Package&) = default;
};

} // namespace models
