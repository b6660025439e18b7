#pragma once

#include "app/models/profile/profile.h"

#include "toolkit/widgets/stateful_component.h"

#include <vector>

namespace reactive {
class Container;
}
namespace toolkit {
class BuildContext;
}

namespace views::profiles {

// The order sheet: the profiles as the page showed them, dragged into a new order on a copy of
// its own; nothing is written until Save, which closes the sheet and stores the order over
// the list as it is stored by then.
class ReorderableProfilesSheet final : public toolkit::StatefulComponent {
public:
    ReorderableProfilesSheet(reactive::Container& container, std::vector<models::Profile> profiles,
                             toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container), m_profiles(std::move(profiles))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const std::vector<models::Profile>& profiles() const { return m_profiles; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    std::vector<models::Profile> m_profiles;
};

void showReorderableProfilesSheet(toolkit::BuildContext& context, reactive::Container& container,
                                  std::vector<models::Profile> profiles);

} // namespace views::profiles
