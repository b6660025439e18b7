#pragma once

#include "xboard_sdk/core/json.h"

#include <QDateTime>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

// Hashes that agree with the models' equality: a model hashes the fields its operator==
// compares, reals and JSON numbers by value, lists and JSON objects in order.
namespace xboard::model_hash {

[[nodiscard]] constexpr std::size_t combine(std::size_t seed, std::size_t hash)
{
    return seed ^ (hash + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

[[nodiscard]] std::size_t realHash(double value);
[[nodiscard]] std::size_t dateHash(const QDateTime& value);
[[nodiscard]] std::size_t jsonHash(const Json& value);

template <typename T>
[[nodiscard]] std::size_t of(const T& value);

template <typename T>
struct Of {
    static std::size_t of(const T& value)
    {
        if constexpr (requires { value.hash(); })
            return value.hash();
        else if constexpr (std::is_floating_point_v<T>)
            return realHash(value);
        else if constexpr (std::is_same_v<T, QDateTime>)
            return dateHash(value);
        else if constexpr (std::is_same_v<T, Json>)
            return jsonHash(value);
        else
            return std::hash<T>{}(value);
    }
};

template <typename T>
struct Of<std::optional<T>> {
    static std::size_t of(const std::optional<T>& value)
    {
        return value ? combine(1, model_hash::of(*value)) : 0;
    }
};

template <typename T>
struct Of<std::vector<T>> {
    static std::size_t of(const std::vector<T>& values)
    {
        std::size_t seed = values.size();
        for (const T& value : values)
            seed = combine(seed, model_hash::of(value));
        return seed;
    }
};

template <typename T>
std::size_t of(const T& value)
{
    return Of<T>::of(value);
}

// The hash of a model's fields, given in declaration order.
template <typename... Fields>
[[nodiscard]] std::size_t fields(const Fields&... values)
{
    std::size_t seed = 0;
    ((seed = combine(seed, model_hash::of(values))), ...);
    return seed;
}

} // namespace xboard::model_hash
