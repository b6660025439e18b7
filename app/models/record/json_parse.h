#pragma once

#include "app/models/record/json_codec.h"

#include <string_view>

namespace records {

// Parses JSON text in time linear in its size. Json::parse inserts every object key with a
// scan of the keys before it, which takes seconds for objects of tens of thousands of keys
// (the core's proxy listing); this reader indexes large objects while it builds them. The
// result is the same: key order kept, a repeated key keeps its first place and its last
// value. Throws Json::parse_error for malformed text.
[[nodiscard]] Json parseJson(std::string_view text);

} // namespace records
