/*
 * Turns values into text by recursion over their types. textOf hands each value to detail::TextOf,
 * whose specialisations print containers by calling textOf again for every element. A record with
 * a field table goes through the table's text method, which fills a RecordText, and that in turn
 * calls textOf for each field that is not secret. A type without a matching form stops the build.
 */
#pragma once

#include "app/models/record/json_codec.h"
#include "app/models/record/json_value.h"
#include "app/models/record/ordered_map.h"
#include "app/models/record/ordered_set.h"
#include "app/models/record/wire_enum.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// The text form of records, for logs and test output: "Name(field: value, ...)". Texts print
// as they are, absent values as "null", enumerations by their wire text, lists as [a, b],
// sets as {a, b}, maps as {key: value}, and secrets always as "***".
namespace records {

inline constexpr std::string_view kSecretText = "***";

template <typename T>
concept HasTextMember = requires(const T& value)
{
    {
        value.text()
        } -> std::convertible_to<std::string>;
};

// Declared ahead of the helpers because they call it for nested values, while its definition needs
// TextOf complete with its specialisations.
template <typename T>
[[nodiscard]] std::string textOf(const T& value);

[[nodiscard]] std::string numberText(double value);

namespace detail {

// The separator goes before each element but the first, so an empty range gives just the brackets,
// "[]" or "{}".
template <typename Range>
std::string joinedText(const Range& values, char open, char close)
{
    std::string text(1, open);
    bool first = true;
    for (const auto& value : values) {
        if (!first)
            text += ", ";
        first = false;
        text += textOf(value);
    }
    text += close;
    return text;
}

// A class template, since function templates cannot be partially specialised as the container
// forms below require.
template <typename T>
struct TextOf {
    static std::string of(const T& value)
    {
        // The first match wins, so the order matters. A field table goes before a text member, and
        // bool must be tested before the integral types, or true would print as 1. The final
        // assertion depends on T, so it fires only when a type reaches that branch.
        if constexpr (requires { T::fields().text(value); })
            return T::fields().text(value);
        else if constexpr (HasTextMember<T>)
            return value.text();
        else if constexpr (std::is_same_v<T, bool>)
            return value ? "true" : "false";
        else if constexpr (WireEnum<T>)
            return std::string(toWire(value));
        else if constexpr (std::is_integral_v<T>)
            return std::to_string(value);
        else if constexpr (std::is_floating_point_v<T>)
            return numberText(value);
        else if constexpr (std::is_convertible_v<const T&, std::string_view>)
            return std::string(std::string_view(value));
        else if constexpr (std::is_same_v<T, Json>)
            return value.dump();
        else
            static_assert(sizeof(T) == 0, "no text form for this type");
    }
};

template <typename T>
struct TextOf<std::optional<T>> {
    // An empty optional and an optional text holding "null" print alike, so this form cannot be
    // read back.
    static std::string of(const std::optional<T>& value) { return value ? textOf(*value) : "null"; }
};

template <typename T>
struct TextOf<std::vector<T>> {
    static std::string of(const std::vector<T>& values) { return joinedText(values, '[', ']'); }
};

template <typename T>
struct TextOf<OrderedSet<T>> {
    static std::string of(const OrderedSet<T>& values) { return joinedText(values, '{', '}'); }
};

template <typename K, typename V>
struct TextOf<OrderedMap<K, V>> {
    static std::string of(const OrderedMap<K, V>& map)
    {
        std::string text = "{";
        bool first = true;
        for (const auto& [key, value] : map) {
            if (!first)
                text += ", ";
            first = false;
            text += textOf(key) + ": " + textOf(value);
        }
        return text + "}";
    }
};

// JsonValue wraps its JSON in a struct that matches none of the general branches, so it needs a
// form of its own.
template <>
struct TextOf<JsonValue> {
    static std::string of(const JsonValue& json) { return json.value.dump(); }
};

} // namespace detail

template <typename T>
std::string textOf(const T& value)
{
    return detail::TextOf<T>::of(value);
}

// Builds the text form of a record field by field, for records that write it by hand:
//
//     return records::RecordText("Proxy").add("name", name).secret("password").str();
class RecordText final {
public:
    explicit RecordText(std::string_view name);

    template <typename T>
    RecordText& add(std::string_view field, const T& value)
    {
        return addText(field, textOf(value));
    }
    // Takes only the field's name, so the secret value never enters the builder.
    RecordText& secret(std::string_view field) { return addText(field, kSecretText); }
    RecordText& addText(std::string_view field, std::string_view text);

    // The closing bracket goes on a copy, so more fields can be added after a call and str can be
    // called again.
    [[nodiscard]] std::string str() const { return m_text + ")"; }

private:
    std::string m_text;
    // Tracks whether a field was added; m_text cannot tell, as it holds the name and opening
    // bracket from the start.
    bool m_empty = true;
};

} // namespace records
