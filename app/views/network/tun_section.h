#pragma once

#include "app/features/form/show_quick_edit.h"

#include "toolkit/widgets/stateless_component.h"

namespace reactive {
class Container;
}

namespace views::network {

// The network page's TUN group: whether private addresses bypass TUN, then the overlay's TUN
// override entries, which replace the TUN settings of every profile.
class TunSection final : public toolkit::StatelessComponent {
public:
    TunSection(reactive::Container& container, features::form::QuickEditorPage quickEditor)
        : m_container(container), m_quickEditor(std::move(quickEditor))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    reactive::Container& m_container;
    features::form::QuickEditorPage m_quickEditor;
};

} // namespace views::network
