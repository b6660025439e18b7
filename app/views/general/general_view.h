#pragma once

#include "app/features/form/show_quick_edit.h"

#include "toolkit/widgets/stateless_component.h"

namespace reactive {
class Container;
}

namespace views::general {

// The general settings page: the application's own switches (start-up, requests, delay tests,
// logs) and the core settings every profile shares (inbound ports and access, process lookup,
// the hosts map, the general override entries, the log level). Every row writes its change at
// once.
class GeneralView final : public toolkit::StatelessComponent {
public:
    // The quick edit of the list and map editors opens `quickEditor`.
    GeneralView(reactive::Container& container, features::form::QuickEditorPage quickEditor)
        : m_container(container), m_quickEditor(std::move(quickEditor))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    reactive::Container& m_container;
    features::form::QuickEditorPage m_quickEditor;
};

} // namespace views::general
