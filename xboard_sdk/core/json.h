#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace xboard {

// Wire JSON keeps the panel's key order and exact 64-bit integers.
using Json = nlohmann::ordered_json;

// Compact JSON text; invalid UTF-8 from a raw body is replaced instead of throwing.
[[nodiscard]] inline std::string dumpJson(const Json& value)
{
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The text form of a JSON value as it would be shown: texts without quotes, everything
// else in its compact JSON form.
[[nodiscard]] inline std::string textOf(const Json& value)
{
    return value.is_string() ? value.get<std::string>() : dumpJson(value);
}

} // namespace xboard
