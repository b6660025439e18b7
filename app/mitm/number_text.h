#pragma once

#include "app/models/record/json_codec.h"

#include <optional>
#include <string_view>

namespace mitm {

// The JSON number an integer or decimal text (blanks around it allowed) stands for.
[[nodiscard]] std::optional<records::Json> numberOf(std::string_view text);

} // namespace mitm
