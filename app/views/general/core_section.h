#pragma once

#include "app/features/form/show_quick_edit.h"
#include "app/features/settings_rows/collection_editors.h"

#include "toolkit/widgets/stateless_component.h"

namespace reactive {
class Container;
}

namespace views::general {

// The general page's Core group: the hosts map and whether the system's DNS servers are
// appended, always shown, then the general override entries, which replace the setting of
// every profile.
class CoreSection final : public toolkit::StatelessComponent {
public:
    CoreSection(reactive::Container& container, features::form::QuickEditorPage quickEditor)
        : m_container(container), m_quickEditor(std::move(quickEditor))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    reactive::Container& m_container;
    features::form::QuickEditorPage m_quickEditor;
};

} // namespace views::general
