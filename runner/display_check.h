#pragma once

#include <optional>
#include <string>

namespace runner {

// Why no window can be shown here, or none when one can. Qt ends the process when it finds no
// display, so the runner asks first and says why in one line.
[[nodiscard]] std::optional<std::string> missingDisplay();

} // namespace runner
