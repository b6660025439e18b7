#pragma once

#include "app/models/record/json_codec.h"

#include <optional>
#include <string>
#include <string_view>

namespace records {

// The value of a scalar by its tag: "!" and !!str are text, !!int, !!float, !!bool and !!null
// convert or fail, and every other tag (plain scalars carry "?") follows the YAML 1.2 core
// schema: null and ~ are null, true and false (in their three spellings) booleans, decimal,
// 0o and 0x integers, decimal floats and .inf/.nan floats; everything else, including yes,
// on and no, is text. Integers within the signed 64-bit range are signed, larger ones
// unsigned. Returns nullopt when the text does not fit its tag.
[[nodiscard]] std::optional<Json> scalarValue(std::string_view tag, std::string text);

// Makes a scalar's bytes valid UTF-8 in place and tells whether it could. The underlying
// parser turns the escapes \N and \_ into the single bytes 0x85 and 0xA0 rather than their
// UTF-8 forms; every other character arrives complete, so such a byte where a character
// must start is one of those escapes and becomes U+0085 or U+00A0. Anything else that is
// not UTF-8 is refused.
[[nodiscard]] bool repairEscapes(std::string& text);

} // namespace records
