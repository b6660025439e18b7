#pragma once

#include "app/features/form/show_quick_edit.h"
#include "app/features/profiles/profile_pages.h"

#include "toolkit/widgets/stateful_component.h"

#include <cstdint>

namespace reactive {
class Container;
}

namespace views::profiles {

// The page on which a custom profile is put together: an overview of its sections, then its
// proxy groups (one frame later, so the page arrives quickly), with Import, Rename and its
// runtime configuration in the bar. A profile made for this page and left as it came is
// deleted again; one given groups or rules but not a name is asked for one first. Leaving
// after a change brings the running configuration up to date.
class CustomProfileView final : public toolkit::StatefulComponent {
public:
    // The list editors of the pages below quick edit in `quickEditor`.
    CustomProfileView(reactive::Container& container, std::int64_t profileId,
                      features::profiles::JustCreated justCreated,
                      features::form::QuickEditorPage quickEditor, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container), m_profileId(profileId),
          m_justCreated(justCreated), m_quickEditor(std::move(quickEditor))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::int64_t profileId() const { return m_profileId; }
    [[nodiscard]] bool justCreated() const
    {
        return m_justCreated == features::profiles::JustCreated::Yes;
    }
    [[nodiscard]] const features::form::QuickEditorPage& quickEditor() const
    {
        return m_quickEditor;
    }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    std::int64_t m_profileId;
    features::profiles::JustCreated m_justCreated;
    features::form::QuickEditorPage m_quickEditor;
};

} // namespace views::profiles
