#pragma once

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

    [[nodiscard]] bool isNull() const { return std::holds_alternative<std::monostate>(m_value); }
    [[nodiscard]] GlobalKeySlot* globalSlot() const;

    bool operator==(const Key&) const = default;

private:
    friend class GlobalKey;
    using Storage =
        std::variant<std::monostate, long long, std::string, std::shared_ptr<GlobalKeySlot>>;
    explicit Key(Storage value) : m_value(std::move(value)) {}

    Storage m_value;
};

} // namespace toolkit
