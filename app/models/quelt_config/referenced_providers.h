#pragma once

#include <string>
#include <vector>

namespace models {

// The provider names a custom profile refers to, each list distinct in first-use order.
struct ReferencedProviders {
    // From the use lists of its proxy groups.
    std::vector<std::string> proxyProviders;
    // From its rules, then from its overrides.
    std::vector<std::string> ruleSets;

    friend bool operator==(const ReferencedProviders&, const ReferencedProviders&) = default;
};

} // namespace models
