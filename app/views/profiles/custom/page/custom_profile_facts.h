#pragma once

#include "app/models/profile/profile.h"
#include "app/models/quelt_config/custom_profile_data.h"
#include "app/models/quelt_config/custom_profile_issues.h"
#include "app/models/quelt_config/proxy_group.h"
#include "app/models/quelt_config/referenced_providers.h"
#include "app/models/quelt_config/rule.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// What the custom profile page reads off a profile's rows: the sections in effect, the counts
// of problems, and whether a new profile was left as it came.
namespace views::profiles {

// Whether each override section is in effect: DNS is on unless an override turns it off; NTP
// and the sniffer are off unless one turns them on.
struct SectionState {
    bool dns = true;
    bool ntp = false;
    bool sniffer = false;
    std::size_t tunSettings = 0;
    friend bool operator==(const SectionState&, const SectionState&) = default;
};
[[nodiscard]] SectionState sectionStateOf(const std::optional<models::Profile>& profile);

struct IssueCounts {
    std::size_t dialers = 0;
    std::size_t dns = 0;
    std::size_t ntp = 0;
    std::size_t proxyGroups = 0;
    std::size_t rules = 0;
    [[nodiscard]] std::size_t total() const { return dialers + dns + ntp + proxyGroups + rules; }
    friend bool operator==(const IssueCounts&, const IssueCounts&) = default;
};
[[nodiscard]] IssueCounts issueCountsOf(const models::CustomProfileIssues& issues);

// The referenced provider names the profile's data have no such provider for; none before
// the data are there.
[[nodiscard]] std::size_t
missingProviderCount(const models::ReferencedProviders& referenced,
                     const std::optional<models::CustomProfileData>& data);

// The stored dialer links of proxies the profile's groups list.
[[nodiscard]] std::size_t dialerCountOf(const std::optional<models::CustomProfileData>& data);

// How many of the More page's sections are in effect: dialer links, NTP, the sniffer, TUN.
[[nodiscard]] int sectionsInEffect(std::size_t dialerCount, const SectionState& state);

// The profile's rows as loaded; a list still loading is none.
struct ProfileContent {
    std::optional<models::Profile> profile;
    std::optional<std::vector<models::ProxyGroup>> groups;
    std::optional<std::vector<models::Rule>> rules;
    std::optional<std::map<std::int64_t, std::string>> dialers;
};

// A new profile is untouched while it still has its first label, the default overrides and no
// group or rule, all of them loaded; a profile gone counts as touched.
[[nodiscard]] bool isUntouched(const ProfileContent& content, const std::string& initialLabel);

// Whether an import may fill the profile without asking: its overrides are the defaults and its
// groups, rules and dialer links have loaded and are empty.
[[nodiscard]] bool isEmptyForImport(const ProfileContent& content);

} // namespace views::profiles
