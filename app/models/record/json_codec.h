#pragma once

#include "app/models/record/record_errors.h"
#include "app/models/record/wire_enum.h"

#include <nlohmann/json.hpp>

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

// How each field type reads from and writes to JSON. Records get their codec from their own
// fromJson/toJson; every other field type has a JsonCodec specialisation. Reading is strict:
// a value of the wrong type throws JsonTypeError, never converts.
namespace records {

// Key order is kept and 64-bit integers stay exact; never route ids through double.
using Json = nlohmann::ordered_json;

template <typename T>
struct JsonCodec;

template <typename T>
concept JsonRecord = requires(const T& record, const Json& json)
{
    {
        T::fromJson(json)
        } -> std::same_as<T>;
    {
        record.toJson()
        } -> std::same_as<Json>;
};

template <typename T>
[[nodiscard]] T decodeJson(const Json& json)
{
    return JsonCodec<T>::decode(json);
}

template <typename T>
[[nodiscard]] Json encodeJson(const T& value)
{
    return JsonCodec<T>::encode(value);
}

// "a text", "an integer", ...: how error messages name the kind of a JSON value.
[[nodiscard]] std::string jsonKindName(const Json& json);
[[nodiscard]] JsonTypeError wrongKind(std::string_view expected, const Json& actual);

// An integer value of any JSON number: integers as they are, floating-point numbers truncated
// toward zero. A non-finite float or one outside the 64-bit range is a type error.
[[nodiscard]] std::int64_t readSignedInteger(const Json& json);
[[nodiscard]] std::uint64_t readUnsignedInteger(const Json& json);
[[nodiscard]] JsonTypeError integerOutOfRange(const Json& json, std::string_view range);

template <>
struct JsonCodec<bool> {
    static bool decode(const Json& json)
    {
        if (!json.is_boolean())
            throw wrongKind("a boolean", json);
        return json.get<bool>();
    }
    static Json encode(bool value) { return value; }
};

template <std::integral T>
requires(!std::same_as<T, bool>) struct JsonCodec<T> {
    using Limits = std::numeric_limits<T>;

    static T decode(const Json& json)
    {
        if constexpr (std::is_signed_v<T>) {
            const std::int64_t value = readSignedInteger(json);
            if (value < static_cast<std::int64_t>(Limits::min()) ||
                value > static_cast<std::int64_t>(Limits::max()))
                throw integerOutOfRange(json, range());
            return static_cast<T>(value);
        } else {
            const std::uint64_t value = readUnsignedInteger(json);
            if (value > static_cast<std::uint64_t>(Limits::max()))
                throw integerOutOfRange(json, range());
            return static_cast<T>(value);
        }
    }
    static Json encode(T value) { return value; }

private:
    static std::string range()
    {
        return std::to_string(Limits::min()) + " to " + std::to_string(Limits::max());
    }
};

template <std::floating_point T>
struct JsonCodec<T> {
    static T decode(const Json& json)
    {
        if (!json.is_number())
            throw wrongKind("a number", json);
        return json.get<T>();
    }
    static Json encode(T value) { return value; }
};

template <>
struct JsonCodec<std::string> {
    static std::string decode(const Json& json)
    {
        if (!json.is_string())
            throw wrongKind("a text", json);
        return json.get<std::string>();
    }
    static Json encode(const std::string& value) { return value; }
};

template <WireEnum E>
struct JsonCodec<E> {
    static E decode(const Json& json)
    {
        if (!json.is_string())
            throw wrongKind("a text", json);
        return fromWire<E>(json.get_ref<const std::string&>());
    }
    static Json encode(E value) { return std::string(toWire(value)); }
};

// Raw JSON fields take any value as it stands.
template <>
struct JsonCodec<Json> {
    static Json decode(const Json& json) { return json; }
    static Json encode(const Json& value) { return value; }
};

// Null reads as absent; absent writes as null.
template <typename T>
struct JsonCodec<std::optional<T>> {
    static std::optional<T> decode(const Json& json)
    {
        if (json.is_null())
            return std::nullopt;
        return JsonCodec<T>::decode(json);
    }
    static Json encode(const std::optional<T>& value)
    {
        return value ? JsonCodec<T>::encode(*value) : Json();
    }
};

template <typename T>
struct JsonCodec<std::vector<T>> {
    static std::vector<T> decode(const Json& json)
    {
        if (!json.is_array())
            throw wrongKind("a list", json);
        std::vector<T> result;
        result.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            try {
                result.push_back(JsonCodec<T>::decode(json[i]));
            } catch (const JsonTypeError& error) {
                throw error.atIndex(i);
            }
        }
        return result;
    }
    static Json encode(const std::vector<T>& values)
    {
        Json json = Json::array();
        for (const auto& value : values)
            json.push_back(JsonCodec<T>::encode(value));
        return json;
    }
};

template <JsonRecord T>
struct JsonCodec<T> {
    static T decode(const Json& json) { return T::fromJson(json); }
    static Json encode(const T& value) { return value.toJson(); }
};

} // namespace records
