#pragma once

#include "app/views/profiles/custom/page/custom_profile_facts.h"

#include <cstdint>

namespace reactive {
class Container;
}
namespace ui {
class HolderWatches;
}

namespace views::profiles {

// What the overview's and the More page's rows show of one custom profile.
struct SectionFacts {
    SectionState sections;
    IssueCounts issues;
    std::size_t dialerCount = 0;
    std::size_t missingProviders = 0;
    std::size_t referencedProviders = 0;
    friend bool operator==(const SectionFacts&, const SectionFacts&) = default;
};

// The facts of one profile as a screen's build watches them: watch(SectionFactsOf{id}). Each
// holder is watched through the one value the facts take of it.
struct SectionFactsOf {
    std::int64_t profileId;

    [[nodiscard]] SectionFacts watchIn(ui::HolderWatches& watches,
                                       reactive::Container& container) const;
};

} // namespace views::profiles
