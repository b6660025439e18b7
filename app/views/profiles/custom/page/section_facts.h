#pragma once

#include "app/views/profiles/custom/page/custom_profile_facts.h"

#include "reactive/subscription.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace reactive {
class Container;
}

namespace custom_profile {

// What the overview's and the More page's rows show of one custom profile.
struct SectionFacts {
    SectionState sections;
    IssueCounts issues;
    std::size_t dialerCount = 0;
    std::size_t missingProviders = 0;
    std::size_t referencedProviders = 0;
    friend bool operator==(const SectionFacts&, const SectionFacts&) = default;
};

[[nodiscard]] SectionFacts readSectionFacts(reactive::Container& container, std::int64_t profileId);

// Calls `changed` after each settled change of what the facts are read from; each holder is
// watched through the one value the facts take of it.
[[nodiscard]] std::vector<reactive::Subscription> watchSectionFacts(reactive::Container& container,
                                                                    std::int64_t profileId,
                                                                    std::function<void()> changed);

} // namespace custom_profile
