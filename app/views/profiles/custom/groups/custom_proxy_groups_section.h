#pragma once

#include "app/features/form/show_quick_edit.h"

#include "toolkit/widgets/stateful_component.h"

#include <cstdint>

namespace reactive {
class Container;
}

namespace views::profiles {

struct CustomProxyGroupsSectionOptions {
    std::int64_t profileId = 0;
    // What the profile page shows above the groups, scrolling with them.
    toolkit::ComponentPtr leading = {};
    // What the group editor's quick edit opens.
    features::form::QuickEditorPage quickEditor = {};
};

// The proxy groups of a custom profile in their stored order, ending the profile page's scroll
// view: add and open in the group editor's sheet, copy, delete (asking first, naming the groups the
// rest of the profile still names), a selection and a sort mode, both of which a back action ends
// before the page goes.
class CustomProxyGroupsSection final : public toolkit::StatefulComponent {
public:
    CustomProxyGroupsSection(reactive::Container& container,
                             CustomProxyGroupsSectionOptions options, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container), m_options(std::move(options))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const CustomProxyGroupsSectionOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    CustomProxyGroupsSectionOptions m_options;
};

} // namespace views::profiles
