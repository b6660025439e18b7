#pragma once

#include "toolkit/widgets/inherited_component.h"

#include <optional>

namespace ui {

// Tells the views of a profile's editor which profile they edit, so that pickers deep inside
// need not be handed it. Readers rebuild when the id changes.
class ProfileIdProvider final : public toolkit::InheritedComponent {
public:
    ProfileIdProvider(int id, toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_id(id)
    {}

    [[nodiscard]] int id() const { return m_id; }
    // The id of the nearest provider above, or none outside an editor.
    [[nodiscard]] static std::optional<int> maybeOf(toolkit::BuildContext& context);

    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        return static_cast<const ProfileIdProvider&>(old).m_id != m_id;
    }
    // Sheets and pages the editor opens still edit the same profile.
    [[nodiscard]] toolkit::ComponentPtr wrap(toolkit::ComponentPtr child) const override
    {
        return std::make_shared<ProfileIdProvider>(m_id, std::move(child));
    }

private:
    int m_id;
};

} // namespace ui
