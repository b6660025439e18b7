#pragma once

#include "toolkit/widgets/stateless_component.h"

namespace reactive {
class Container;
}

namespace views::hotkey {

// The hot-key page: what global hot keys do, then the actions in their four groups, each row
// showing and recording its binding.
class HotKeyView final : public toolkit::StatelessComponent {
public:
    explicit HotKeyView(reactive::Container& container) : m_container(container) {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    reactive::Container& m_container;
};

} // namespace views::hotkey
