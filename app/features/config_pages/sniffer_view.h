#pragma once

#include "app/features/form/show_quick_edit.h"

#include "toolkit/widgets/stateless_component.h"

#include <cstdint>

namespace reactive {
class Container;
}

namespace features::config_pages {

// A custom profile's sniffer override page: the switches and lists as one group, the sniffed
// protocols, each opening its own page, as another.
class SnifferView final : public toolkit::StatelessComponent {
public:
    // The list editors and the page's quick edit open `quickEditor`.
    SnifferView(reactive::Container& container, form::QuickEditorPage quickEditor,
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
