#pragma once

#include "toolkit/widgets/stateless_component.h"

namespace lumiq {

// Puts a key on a child that was made without one, so that the child's element and state go
// wherever the key goes.
class KeyedSubtree final : public toolkit::StatelessComponent {
public:
    KeyedSubtree(toolkit::Key key, toolkit::ComponentPtr child)
        : StatelessComponent(std::move(key)), m_child(std::move(child))
    {}

    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext&) const override
    {
        return m_child;
    }

private:
    toolkit::ComponentPtr m_child;
};

} // namespace lumiq
