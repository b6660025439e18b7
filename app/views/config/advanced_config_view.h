#pragma once

#include "app/features/form/show_quick_edit.h"

#include "toolkit/widgets/stateless_component.h"

namespace reactive {
class Container;
}

namespace views::config {

// The advanced configuration page: navigation rows to the core's network, DNS, rules and
// scripts, and to the user's own proxies, rule providers, filters and icon sets. It holds no
// data; each row pushes its page. The network and proxies pages belong to other sections and
// are the ones the program hands in (ui::sectionPagesProvider).
class AdvancedConfigView final : public toolkit::StatelessComponent {
public:
    // The quick edit of the list and map editors opens `quickEditor`.
    AdvancedConfigView(reactive::Container& container, features::form::QuickEditorPage quickEditor)
        : m_container(container), m_quickEditor(std::move(quickEditor))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    reactive::Container& m_container;
    features::form::QuickEditorPage m_quickEditor;
};

} // namespace views::config
