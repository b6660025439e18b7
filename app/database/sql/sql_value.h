#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace database {

// One SQLite value as it crosses the layer: NULL, INTEGER, REAL or TEXT. Blobs are not used by
// any table and are read as text.
using SqlValue = std::variant<std::nullptr_t, std::int64_t, double, std::string>;

// Positional parameters, bound in order to the statement's "?" placeholders.
using SqlParams = std::vector<SqlValue>;

[[nodiscard]] inline bool isNull(const SqlValue& value)
{
    return std::holds_alternative<std::nullptr_t>(value);
}

// A value read where it is held: a text views storage the reader does not own.
using SqlValueView = std::variant<std::nullptr_t, std::int64_t, double, std::string_view>;

[[nodiscard]] inline bool isNull(const SqlValueView& value)
{
    return std::holds_alternative<std::nullptr_t>(value);
}

[[nodiscard]] inline SqlValueView viewOf(const SqlValue& value)
{
    return std::visit([](const auto& held) -> SqlValueView { return held; }, value);
}

[[nodiscard]] inline SqlValue valueOf(const SqlValueView& view)
{
    return std::visit(
        [](const auto& held) -> SqlValue {
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::string_view>)
                return std::string(held);
            else
                return held;
        },
        view);
}

} // namespace database
