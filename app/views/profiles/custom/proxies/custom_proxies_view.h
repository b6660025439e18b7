#pragma once

#include "app/features/form/show_quick_edit.h"

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace views::profiles {

// The page of the custom proxies every custom profile can name: search, selection with bulk
// delete, reorder, add and edit in the proxy editor's sheet, and the quick edit of the whole
// list as share links. Leaving it after the proxies changed applies the current custom profile
// again when one of its groups names a proxy seen on the page.
class CustomProxiesView final : public toolkit::StatefulComponent {
public:
    // The list's quick edit opens `quickEditor`.
    CustomProxiesView(reactive::Container& container, features::form::QuickEditorPage quickEditor,
                      toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container),
          m_quickEditor(std::move(quickEditor))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const features::form::QuickEditorPage& quickEditor() const
    {
        return m_quickEditor;
    }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    features::form::QuickEditorPage m_quickEditor;
};

} // namespace views::profiles
