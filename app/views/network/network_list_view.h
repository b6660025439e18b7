#pragma once

#include "app/features/form/show_quick_edit.h"

#include "toolkit/widgets/stateless_component.h"

namespace reactive {
class Container;
}

namespace views::network {

// The network settings page: the system proxy with the domains it bypasses and the loopback
// exemption; TUN, its stack and the outbound interface; the TUN group (whether private
// addresses bypass it, the TUN override entries); the outbound keep-alive. Every row writes
// its change at once.
class NetworkListView final : public toolkit::StatelessComponent {
public:
    // The quick edit of the list and map editors opens `quickEditor`.
    NetworkListView(reactive::Container& container, features::form::QuickEditorPage quickEditor)
        : m_container(container), m_quickEditor(std::move(quickEditor))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    reactive::Container& m_container;
    features::form::QuickEditorPage m_quickEditor;
};

} // namespace views::network
