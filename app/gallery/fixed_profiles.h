#pragma once

#include "app/providers/profiles_provider.h"
#include "app/providers/store_feed.h"

#include <utility>

namespace ui::gallery {

// A fixed list of profiles, as a store that has read them; scenes write nothing to it.
class FixedProfiles final : public providers::StoreFeed<providers::Profiles> {
public:
    explicit FixedProfiles(providers::Profiles profiles) : m_profiles(std::move(profiles)) {}
    std::optional<providers::Profiles> current() const override { return m_profiles; }
    std::exception_ptr error() const override { return nullptr; }
    void subscribe(QObject*, std::function<void()>) override {}

private:
    providers::Profiles m_profiles;
};

} // namespace ui::gallery
