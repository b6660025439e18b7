#pragma once

#include "app/models/record/record_errors.h"

#include <array>
#include <cassert>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

// Enumerations travel as fixed texts. Each enumeration declares its table once, next to the
// type, as a constexpr function found by argument-dependent lookup:
//
//     enum class LogLevel { Debug, Info, Warning, Error, Silent };
//     constexpr auto wireTable(LogLevel)
//     {
//         using enum LogLevel;
//         return records::wires<LogLevel>(
//             {{Debug, "debug"}, {Info, "info"}, {Warning, "warning"}, {Error, "error"},
//              {Silent, "silent"}});
//     }
//
// A second argument to wires() names the value that unknown texts read as. Without one, an
// unknown text fails with an ArgumentError. A value may appear more than once to accept
// older texts; it is written with its first.
namespace records {

template <typename E>
struct WireEntry {
    E value;
    std::string_view text;
};

template <typename E, std::size_t N>
struct WireTable {
    std::array<WireEntry<E>, N> entries;
    std::optional<E> fallback;
};

template <typename E, std::size_t N>
constexpr WireTable<E, N> wires(const WireEntry<E> (&entries)[N],
                                std::optional<E> fallback = std::nullopt)
{
    WireTable<E, N> table{{}, fallback};
    for (std::size_t i = 0; i < N; ++i)
        table.entries[i] = entries[i];
    return table;
}

template <typename E>
concept WireEnum = std::is_enum_v<E> && requires
{
    wireTable(E{});
};

template <WireEnum E>
inline constexpr auto kWireTable = wireTable(E{});

// The error for a text that is none of the supported ones, with the exact message users see:
// the value between backquotes, then the supported texts joined with ", ".
[[nodiscard]] ArgumentError unsupportedValue(std::string_view value,
                                             std::span<const std::string_view> supported);

template <WireEnum E>
[[nodiscard]] constexpr std::string_view toWire(E value)
{
    for (const auto& entry : kWireTable<E>.entries) {
        if (entry.value == value)
            return entry.text;
    }
    assert(!"enumeration value missing from its wire table");
    return {};
}

template <WireEnum E>
[[nodiscard]] constexpr std::optional<E> tryFromWire(std::string_view text)
{
    for (const auto& entry : kWireTable<E>.entries) {
        if (entry.text == text)
            return entry.value;
    }
    return std::nullopt;
}

// The value of a wire text, the table's fallback for an unknown one, or ArgumentError.
template <WireEnum E>
[[nodiscard]] E fromWire(std::string_view text)
{
    if (const auto value = tryFromWire<E>(text))
        return *value;
    if (kWireTable<E>.fallback)
        return *kWireTable<E>.fallback;
    constexpr auto& entries = kWireTable<E>.entries;
    std::array<std::string_view, entries.size()> texts;
    for (std::size_t i = 0; i < entries.size(); ++i)
        texts[i] = entries[i].text;
    throw unsupportedValue(text, texts);
}

} // namespace records
