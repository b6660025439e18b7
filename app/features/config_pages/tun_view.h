#pragma once

#include "app/features/form/show_quick_edit.h"

#include "toolkit/widgets/stateless_component.h"

#include <cstdint>

namespace reactive {
class Container;
}

namespace features::config_pages {

// A custom profile's TUN override page, whose entries win over the overlay's.
class TunView final : public toolkit::StatelessComponent {
public:
    // The list editors' quick edit opens `quickEditor`.
    TunView(reactive::Container& container, form::QuickEditorPage quickEditor,
            std::int64_t profileId)
        : m_container(container), m_quickEditor(std::move(quickEditor)), m_profileId(profileId)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    reactive::Container& m_container;
    form::QuickEditorPage m_quickEditor;
    std::int64_t m_profileId;
};

} // namespace features::config_pages
