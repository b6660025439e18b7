#pragma once

#include "app/models/record/json_codec.h"
#include "app/models/record/record_hash.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace records {

// A map that iterates in insertion order and compares, like any map, by its entries only:
// {a: 1, b: 2} == {b: 2, a: 1}. Lookups are constant-time, also for thousands of keys;
// erasing is linear.
template <typename K, typename V>
class OrderedMap final {
public:
    using Entry = std::pair<K, V>;
    using value_type = Entry;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries)
    {
        for (const auto& [key, value] : entries)
            set(key, value);
    }

    // Replaces the value of a present key in its place, or adds the key at the end.
    void set(K key, V value)
    {
        if (V* existing = find(key)) {
            *existing = std::move(value);
            return;
        }
        m_positions.emplace(key, m_entries.size());
        m_entries.emplace_back(std::move(key), std::move(value));
    }

    bool erase(const K& key)
    {
        const auto it = m_positions.find(key);
        if (it == m_positions.end())
            return false;
        const std::size_t position = it->second;
        m_positions.erase(it);
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(position));
        for (std::size_t i = position; i < m_entries.size(); ++i)
            m_positions[m_entries[i].first] = i;
        return true;
    }

    // The value of key, or nullptr when the key is absent.
    [[nodiscard]] const V* find(const K& key) const
    {
        const auto it = m_positions.find(key);
        return it == m_positions.end() ? nullptr : &m_entries[it->second].second;
    }
    [[nodiscard]] V* find(const K& key)
    {
        const auto it = m_positions.find(key);
        return it == m_positions.end() ? nullptr : &m_entries[it->second].second;
    }
    // The value of a key that must be present; throws std::out_of_range otherwise.
    [[nodiscard]] const V& at(const K& key) const
    {
        if (const V* value = find(key))
            return *value;
        throw std::out_of_range("key not in map");
    }

    [[nodiscard]] bool contains(const K& key) const { return m_positions.contains(key); }
    [[nodiscard]] std::size_t size() const { return m_entries.size(); }
    [[nodiscard]] bool empty() const { return m_entries.empty(); }
    [[nodiscard]] const_iterator begin() const { return m_entries.begin(); }
    [[nodiscard]] const_iterator end() const { return m_entries.end(); }
    // The entries in insertion order.
    [[nodiscard]] const std::vector<Entry>& entries() const { return m_entries; }

    friend bool operator==(const OrderedMap& a, const OrderedMap& b)
    {
        if (a.size() != b.size())
            return false;
        for (const auto& [key, value] : a.m_entries) {
            const V* other = b.find(key);
            if (!other || !(*other == value))
                return false;
        }
        return true;
    }

    [[nodiscard]] std::size_t hash() const
    {
        std::size_t sum = m_entries.size();
        for (const auto& [key, value] : m_entries)
            sum += mixHash(hashCombine(hashValue(key), hashValue(value)));
        return sum;
    }

private:
    std::vector<Entry> m_entries;
    std::unordered_map<K, std::size_t, Hasher> m_positions;
};

// A JSON object whose keys are texts, or the wire texts of an enumeration.
template <typename K, typename V>
requires std::same_as<K, std::string> || WireEnum<K>
struct JsonCodec<OrderedMap<K, V>> {
    static OrderedMap<K, V> decode(const Json& json)
    {
        if (!json.is_object())
            throw wrongKind("an object", json);
        OrderedMap<K, V> result;
        for (const auto& [key, value] : json.get_ref<const Json::object_t&>()) {
            try {
                result.set(keyOf(key), JsonCodec<V>::decode(value));
            } catch (const JsonTypeError& error) {
                throw error.underKey(key);
            }
        }
        return result;
    }
    static Json encode(const OrderedMap<K, V>& map)
    {
        Json json = Json::object();
        auto& object = json.get_ref<Json::object_t&>();
        object.reserve(map.size());
        for (const auto& [key, value] : map)
            object.emplace_back(textOf(key), JsonCodec<V>::encode(value));
        return json;
    }

private:
    static K keyOf(const std::string& text)
    {
        if constexpr (WireEnum<K>)
            return fromWire<K>(text);
        else
            return text;
    }
    static std::string textOf(const K& key)
    {
        if constexpr (WireEnum<K>)
            return std::string(toWire(key));
        else
            return key;
    }
};

} // namespace records
