#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

// Hashes that agree with record equality: a record's hash covers the same fields as its
// operator==, and order-insensitive containers hash order-insensitively.
namespace records {

[[nodiscard]] constexpr std::size_t hashCombine(std::size_t seed, std::size_t hash)
{
    return seed ^ (hash + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

// Spreads one element's hash before it is summed into an order-insensitive hash, so that
// equal multisets of small hashes do not collide by simple addition.
[[nodiscard]] constexpr std::size_t mixHash(std::size_t hash)
{
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdULL;
    hash ^= hash >> 33;
    return hash;
}

// Declared together so that each overload sees the others, whatever nests in what.
template <typename T>
[[nodiscard]] std::size_t hashValue(const T& value);
template <typename T>
[[nodiscard]] std::size_t hashValue(const std::optional<T>& value);
template <typename T>
[[nodiscard]] std::size_t hashValue(const std::vector<T>& values);

template <typename T>
concept HasFieldTable = requires(const T& value)
{
    T::fields().hash(value);
};

template <typename T>
concept HasHashMember = requires(const T& value)
{
    {
        value.hash()
        } -> std::convertible_to<std::size_t>;
};

template <typename T>
std::size_t hashValue(const std::optional<T>& value)
{
    return value ? hashCombine(1, hashValue(*value)) : 0;
}

template <typename T>
std::size_t hashValue(const std::vector<T>& values)
{
    std::size_t seed = values.size();
    for (const auto& value : values)
        seed = hashCombine(seed, hashValue(value));
    return seed;
}

template <typename T>
std::size_t hashValue(const T& value)
{
    if constexpr (HasFieldTable<T>)
        return T::fields().hash(value);
    else if constexpr (HasHashMember<T>)
        return value.hash();
    else
        return std::hash<T>{}(value);
}

// The hasher of unordered containers of records: std::unordered_set<Rule, records::Hasher>.
struct Hasher {
    template <typename T>
    std::size_t operator()(const T& value) const
    {
        return hashValue(value);
    }
};

} // namespace records
