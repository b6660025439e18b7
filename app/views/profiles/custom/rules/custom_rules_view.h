#pragma once

#include "app/features/form/show_quick_edit.h"

#include "toolkit/widgets/stateful_component.h"

#include <cstdint>

namespace reactive {
class Container;
}

namespace views::profiles {

// The rules of one custom profile, in the order the core checks them: search, drag to reorder
// (not while searching), select and delete, copy or delete one from its menu, add or edit one
// in the rule editor's sheet, add ready-made ones from the quick actions, or edit them all as
// YAML. New rules go to the top, where a final MATCH cannot shadow them. Each row is marked
// with its issues against the profile's data.
class CustomRulesView final : public toolkit::StatefulComponent {
public:
    // The list's quick edit opens `quickEditor`.
    CustomRulesView(reactive::Container& container, std::int64_t profileId,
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
