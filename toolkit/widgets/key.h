#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <variant>

namespace toolkit {

class Element;

// Where a global key's element currently is; shared by every copy of the key.
struct GlobalKeySlot {
    Element* element = nullptr;
};

// Identifies a component among its siblings, so that a reordered or re-filtered list keeps each
// child's element and state. A value key compares by value; a global key is unique in the whole
// tree and compares by identity.
class Key final {
public:
    Key() = default;
    [[nodiscard]] static Key value(long long value) { return Key(Storage(value)); }
    [[nodiscard]] static Key value(std::string value) { return Key(Storage(std::move(value))); }

    [[nodiscard]] bool isNull() const { return !m_value; }
    [[nodiscard]] GlobalKeySlot* globalSlot() const;
    // Equal keys hash alike, so keys can index a hash map; a global key hashes by identity.
    [[nodiscard]] std::size_t hash() const;

    bool operator==(const Key& other) const
    {
        if (m_value == other.m_value)
            return true;
        return m_value && other.m_value && *m_value == *other.m_value;
    }

private:
    friend class GlobalKey;
    using Storage = std::variant<long long, std::string, std::shared_ptr<GlobalKeySlot>>;
    explicit Key(Storage value) : m_value(std::make_shared<const Storage>(std::move(value))) {}

    // Every component carries a key and few have one: an absent key is a null pointer, which
    // keeps components small and makes comparing two absent keys one test.
    std::shared_ptr<const Storage> m_value;
};

// For hash maps keyed by components' keys.
struct KeyHash {
    [[nodiscard]] std::size_t operator()(const Key& key) const { return key.hash(); }
};

} // namespace toolkit
