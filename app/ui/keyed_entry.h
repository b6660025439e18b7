#pragma once

#include "toolkit/widgets/stateless_component.h"

#include <utility>

namespace ui {

// A child under a key of its own, for lists whose entries come and go by key while the child
// itself carries none (or one only unique among its kind).
class KeyedEntry final : public toolkit::StatelessComponent {
public:
    KeyedEntry(toolkit::Key key, toolkit::ComponentPtr child)
        : StatelessComponent(std::move(key)), m_child(std::move(child))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext&) const override
    {
        return m_child;
    }

private:
    toolkit::ComponentPtr m_child;
};

} // namespace ui
