#pragma once

#include "app/models/record/json_codec.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// A proxy definition is the core's own map of one proxy ("name", "type", "server",
// "ws-opts", ...). These operations read and edit it by key path.
namespace models {

using KeyPath = std::span<const std::string_view>;

// The value at path, or nullptr when a step is missing or crosses a value that is not a map.
// Each step matches its key exactly, else the first key equal to it ignoring case, so that
// "Host" finds an existing "host".
[[nodiscard]] const records::Json* valueAtPath(const records::Json& definition, KeyPath path);

// A copy with value stored at path. A null value, "" or an empty map removes the key instead,
// and a nested map left empty disappears from its parent. The path must not be empty.
[[nodiscard]] records::Json withValueAtPath(const records::Json& definition, KeyPath path,
                                            const records::Json& value);

// The definition in a form that compares by content: keys as texts, numbers as their text,
// so a port of 443 equals a port of "443".
[[nodiscard]] records::Json comparableForm(const records::Json& value);
// A text equal for deeply equal values: map entries sorted by key, whatever their order; lists
// in order.
[[nodiscard]] std::string canonicalText(const records::Json& value);

[[nodiscard]] records::Json withoutName(const records::Json& definition);
[[nodiscard]] records::Json withoutDialerProxy(const records::Json& definition);

// The text form of a scalar: texts as they are, numbers and booleans as written; none for
// null, lists and maps.
[[nodiscard]] std::optional<std::string> scalarText(const records::Json& value);
// The scalar text of value, or its JSON text when it is null, a list or a map.
[[nodiscard]] std::string textForm(const records::Json& value);
// The text form of map[key], or empty when it is absent or null.
[[nodiscard]] std::string textFormAt(const records::Json& map, std::string_view key);
// The whole text read as a decimal integer; none for anything else.
[[nodiscard]] std::optional<std::int64_t> integerOfText(std::string_view text);

// Link decoding and imports leave some proxies without a real name: an empty one, or "-"
// followed by digits.
[[nodiscard]] bool isUnnamed(std::string_view name);

// The trimmed "name", or for an unnamed definition the text of its "server", else of its "type".
[[nodiscard]] std::string proxyDisplayName(const records::Json& definition);

} // namespace models
