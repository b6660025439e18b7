#pragma once

#include "app/features/profiles/profile_pages.h"
#include "app/models/profile/profile.h"

#include "toolkit/widgets/stateful_component.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace reactive {
class Container;
}

namespace views::profiles {

// The card of one profile in the profiles grid: its label with the expiry chip, its usage or
// kind, when it was updated (or that it is updating) and whether it is the current one. A tap
// hands its id to onChanged; its context menu holds every action on the profile, and is gone
// while the profile updates.
class ProfileItem final : public toolkit::StatefulComponent {
public:
    ProfileItem(reactive::Container& container, features::profiles::ProfilePagesPtr pages,
                models::Profile profile, std::optional<std::int64_t> currentId, double height,
                std::function<void(std::int64_t)> onChanged, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container), m_pages(std::move(pages)),
          m_profile(std::move(profile)), m_currentId(currentId), m_height(height),
          m_onChanged(std::move(onChanged))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const features::profiles::ProfilePages& pages() const { return *m_pages; }
    [[nodiscard]] const models::Profile& profile() const { return m_profile; }
    [[nodiscard]] bool isSelected() const { return m_currentId == m_profile.id; }
    [[nodiscard]] double height() const { return m_height; }
    [[nodiscard]] const std::function<void(std::int64_t)>& onChanged() const { return m_onChanged; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    static constexpr double kRadius = 24;
    static constexpr double kBadgeSize = 24;

private:
    reactive::Container& m_container;
    features::profiles::ProfilePagesPtr m_pages;
    models::Profile m_profile;
    std::optional<std::int64_t> m_currentId;
    double m_height;
    std::function<void(std::int64_t)> m_onChanged;
};

} // namespace views::profiles
