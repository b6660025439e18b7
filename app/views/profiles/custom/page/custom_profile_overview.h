#pragma once

#include "app/features/form/show_quick_edit.h"

#include "toolkit/widgets/stateful_component.h"

#include <cstdint>

namespace reactive {
class Container;
}

namespace views::profiles {

// The head of the custom profile page: a banner counting the profile's problems, then its rules,
// external resources, DNS and the More sections, each with its state and opening its page.
class CustomProfileOverview final : public toolkit::StatefulComponent {
public:
    // The list editors of the pages it opens quick edit in `quickEditor`.
    CustomProfileOverview(reactive::Container& container, std::int64_t profileId,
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
