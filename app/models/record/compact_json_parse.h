#pragma once

#include "app/models/record/json_codec.h"

#include <string_view>

namespace records {

// parseJson's result, reached several times faster for the text this program stores itself
// (proxy and group definitions, read back tens of thousands at a time): strings of plain ASCII
// without escapes, integers, literals and small objects. Text outside that form, malformed
// text included, goes to parseJson, so the value (or the parse error) is always parseJson's.
[[nodiscard]] Json parseCompactJson(std::string_view text);

} // namespace records
