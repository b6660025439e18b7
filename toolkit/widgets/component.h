#pragma once

#include "toolkit/widgets/key.h"

#include <memory>
#include <typeinfo>

namespace toolkit {

class Component;
class Element;

using ComponentPtr = std::shared_ptr<const Component>;

// An immutable description of part of the interface. Screens build new components from state
// on every change; the element tree keeps what lives longer (state, render boxes) and updates it
// from a new component of the same type and key.
class Component {
public:
    explicit Component(Key key = {}) : m_key(std::move(key)) {}
    virtual ~Component() = default;

    [[nodiscard]] const Key& key() const { return m_key; }
    [[nodiscard]] virtual std::unique_ptr<Element> createElement() const = 0;

    // Whether an element showing `current` may take `next` instead of being replaced.
    [[nodiscard]] static bool canUpdate(const Component& current, const Component& next)
    {
        return typeid(current) == typeid(next) && current.key() == next.key();
    }

private:
    Key m_key;
};

} // namespace toolkit
