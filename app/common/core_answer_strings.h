#pragma once

#include "app/models/record/json_codec.h"

#include <string>
#include <vector>

namespace common {

// A core answer that is a list of texts (the share links of encoded proxies), in order,
// repeats kept. Throws records::JsonTypeError for an answer that is no list, naming the
// position of an element that is no text.
[[nodiscard]] std::vector<std::string> coreAnswerStrings(const records::Json& answer);

} // namespace common
