#pragma once

#include "app/features/form/show_quick_edit.h"

#include "toolkit/widgets/stateful_component.h"

#include <cstdint>

namespace reactive {
class Container;
}

namespace views::profiles {

// The "More" page of a custom profile: its dialer links and its own NTP, sniffer and TUN
// overrides, each with its state and opening its page.
class MoreSectionsView final : public toolkit::StatefulComponent {
public:
    MoreSectionsView(reactive::Container& container, std::int64_t profileId,
                     features::form::QuickEditorPage quickEditor, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container), m_profileId(profileId),
          m_quickEditor(std::move(quickEditor))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::int64_t profileId() const { return m_profileId; }
    [[nodiscard]] const features::form::QuickEditorPage& quickEditor() const
    {
        return m_quickEditor;
    }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    std::int64_t m_profileId;
    features::form::QuickEditorPage m_quickEditor;
};

} // namespace views::profiles
