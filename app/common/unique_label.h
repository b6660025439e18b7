#pragma once

#include <functional>
#include <optional>
#include <string>

namespace common {

// Labels of one list (profiles, rule providers, scripts) never repeat and stay within 64
// UTF-16 code units. The base is the label trimmed, or the fallback trimmed when the label is
// blank, cut to 64 code units without splitting a surrogate pair, and trimmed again. When
// isTaken answers true for it, the first free "stem(n)" follows, counting on from a trailing
// "(n)" of one to nine ASCII digits the base already has; the stem is cut so that the counter
// fits.
[[nodiscard]] std::string uniqueLabel(const std::string& label,
                                      const std::optional<std::string>& fallback,
                                      const std::function<bool(const std::string&)>& isTaken);

} // namespace common
