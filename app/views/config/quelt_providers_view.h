#pragma once

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace views {

// The rule providers the user keeps, which profiles name in their rule-set rules: add one from
// scratch, from links or from a file, open its file in the editor or a read-only preview, sync
// a downloaded one, rename it or change its link, reorder the list, and delete one after a
// warning that names the profiles still using it. Every store operation runs under the rule
// providers' busy flag, which the frame shows.
class QueltProvidersView final : public toolkit::StatefulComponent {
public:
    explicit QueltProvidersView(reactive::Container& container, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container)
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
};

} // namespace views
