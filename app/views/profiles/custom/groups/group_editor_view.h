#pragma once

#include "app/features/form/show_quick_edit.h"

#include "toolkit/widgets/stateful_component.h"

#include <cstdint>

namespace reactive {
class Container;
}

namespace views::profiles {

// The editor of one proxy group of a custom profile, on the first page of its nested form
// sheet, whose container holds the edited group in proxyGroupProvider: its issues, the general
// rows, the optional settings and, for a stored group, its deletion. Every change replaces the
// edited group; Save checks it and stores it, then closes the sheet. The YAML quick edit opens
// `quickEditor`.
class GroupEditorView final : public toolkit::StatefulComponent {
public:
    GroupEditorView(reactive::Container& scope, std::int64_t profileId,
                    features::form::QuickEditorPage quickEditor = {}, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_scope(scope), m_profileId(profileId),
          m_quickEditor(std::move(quickEditor))
    {}

    // The sheet's scope, which holds the edited group.
    [[nodiscard]] reactive::Container& container() const { return m_scope; }
    [[nodiscard]] std::int64_t profileId() const { return m_profileId; }
    [[nodiscard]] const features::form::QuickEditorPage& quickEditor() const
    {
        return m_quickEditor;
    }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    // A group name never holds more.
    static constexpr int kNameMaxLength = 64;

private:
    reactive::Container& m_scope;
    std::int64_t m_profileId;
    features::form::QuickEditorPage m_quickEditor;
};

} // namespace views::profiles
