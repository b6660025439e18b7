#pragma once

#include "app/models/record/json_codec.h"
#include "app/models/record/record_hash.h"

#include <initializer_list>
#include <unordered_map>
#include <vector>

namespace records {

// A set that iterates in insertion order and compares, like any set, by its members only:
// {a, b} == {b, a}. Lookups are constant-time; erasing is linear.
template <typename T>
class OrderedSet final {
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> values)
    {
        for (const auto& value : values)
            insert(value);
    }

    // Adds value at the end; false when it was already there (its place is kept).
    bool insert(T value)
    {
        if (m_positions.contains(value))
            return false;
        m_positions.emplace(value, m_values.size());
        m_values.push_back(std::move(value));
        return true;
    }

    bool erase(const T& value)
    {
        const auto it = m_positions.find(value);
        if (it == m_positions.end())
            return false;
        const std::size_t position = it->second;
        m_positions.erase(it);
        m_values.erase(m_values.begin() + static_cast<std::ptrdiff_t>(position));
        for (std::size_t i = position; i < m_values.size(); ++i)
            m_positions[m_values[i]] = i;
        return true;
    }

    [[nodiscard]] bool contains(const T& value) const { return m_positions.contains(value); }
    [[nodiscard]] std::size_t size() const { return m_values.size(); }
    [[nodiscard]] bool empty() const { return m_values.empty(); }
    [[nodiscard]] const_iterator begin() const { return m_values.begin(); }
    [[nodiscard]] const_iterator end() const { return m_values.end(); }
    // The members in insertion order.
    [[nodiscard]] const std::vector<T>& values() const { return m_values; }

    friend bool operator==(const OrderedSet& a, const OrderedSet& b)
    {
        if (a.size() != b.size())
            return false;
        for (const auto& value : a.m_values) {
            if (!b.contains(value))
                return false;
        }
        return true;
    }

    [[nodiscard]] std::size_t hash() const
    {
        std::size_t sum = m_values.size();
        for (const auto& value : m_values)
            sum += mixHash(hashValue(value));
        return sum;
    }

private:
    std::vector<T> m_values;
    std::unordered_map<T, std::size_t, Hasher> m_positions;
};

// A JSON list; a repeated member is kept once, at its first place.
template <typename T>
struct JsonCodec<OrderedSet<T>> {
    static OrderedSet<T> decode(const Json& json)
    {
        OrderedSet<T> result;
        for (auto& value : JsonCodec<std::vector<T>>::decode(json))
            result.insert(std::move(value));
        return result;
    }
    static Json encode(const OrderedSet<T>& values)
    {
        return JsonCodec<std::vector<T>>::encode(values.values());
    }
};

} // namespace records
