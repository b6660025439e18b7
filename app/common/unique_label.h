#pragma once

#include <functional>
#include <string>

namespace common {

// The label (or the fallback when it is blank), cut to 64 code points and trimmed; when that
// is taken, the first free "base(n)", counting on from a trailing "(n)" the label already has.
[[nodiscard]] std::string uniqueLabel(const std::string& label, const std::string& fallback,
                                      const std::function<bool(const std::string&)>& isTaken);

} // namespace common
