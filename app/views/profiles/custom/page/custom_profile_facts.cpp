/*
 * Derives plain facts about a custom profile from rows already loaded: which sections are on, how
 * many problems there are and whether the profile is still blank. The functions keep no state and
 * take missing data as an answer of its own.
 */
#include "app/views/profiles/custom/page/custom_profile_facts.h"

#include "app/models/quelt_config/default_profile_overrides.h"

#include <algorithm>

namespace views::profiles {
SectionState sectionStateOf(const std::optional<models::Profile>& profile)
{
    // Without a profile the default overrides are read, so callers get a usable state while it
    // loads.
    const models::ProfileOverrides& overrides =
        profile ? profile->overrides : models::defaultProfileOverrides();
    SectionState state;
    // A value counts only if its key is among the overridden ones. If DNS enable is false but its
    // key is absent, DNS stays on.
    if (overrides.dnsOverrideKeys.contains(models::DnsOverrideKey::Enable))
        state.dns = overrides.dns.enable;
    if (overrides.ntpOverrideKeys.contains(models::NtpOverrideKey::Enable))
        state.ntp = overrides.ntp.enable;
    if (overrides.snifferOverrideKeys.contains(models::SnifferOverrideKey::Enable))
        state.sniffer = overrides.sniffer.enable;
    state.tunSettings = overrides.tunOverrideKeys.size();
    return state;
}

IssueCounts issueCountsOf(const models::CustomProfileIssues& issues)
{
    return {.dialers = issues.dialers.size(),
            .dns = issues.dns.size(),
            .ntp = issues.ntp.size(),
            .proxyGroups = issues.proxyGroups.size(),
            .rules = issues.rules.size()};
}

std::size_t missingProviderCount(const models::ReferencedProviders& referenced,
                                 const std::optional<models::CustomProfileData>& data)
{
    if (!data)
        return 0;
    // Counts list entries, so a name listed twice counts twice. With a and b referenced and only a
    // defined, the result is 1.
    const auto missing = [](const std::vector<std::string>& names, const auto& defined) {
        return static_cast<std::size_t>(
            std::count_if(names.begin(), names.end(),
                          [&defined](const std::string& name) { return !defined.contains(name); }));
    };
    // The two kinds are looked up apart: a rule provider does not satisfy a proxy provider of the
    // same name.
    return missing(referenced.proxyProviders, data->proxyProviders) +
           missing(referenced.ruleSets, data->ruleProviders);
}

std::size_t dialerCountOf(const std::optional<models::CustomProfileData>& data)
{
    return data ? models::usedDialerCount(*data) : 0;
}

int sectionsInEffect(std::size_t dialerCount, const SectionState& state)
{
    // Each section adds at most one, and DNS is left out. Three dialer links, NTP on, the sniffer
    // off and two TUN settings give 1 + 1 + 0 + 1 = 3.
    return int(dialerCount > 0) + int(state.ntp) + int(state.sniffer) + int(state.tunSettings > 0);
}

bool isUntouched(const ProfileContent& content, const std::string& initialLabel)
{
    // Each optional is tested before it is read. Dialer links play no part here.
    return content.profile && content.profile->label == initialLabel &&
           content.profile->overrides == models::defaultProfileOverrides() && content.groups &&
           content.groups->empty() && content.rules && content.rules->empty();
}

bool isEmptyForImport(const ProfileContent& content)
{
    // Unlike the untouched check, this ignores the label, so a renamed but empty profile still
    // passes.
    return content.profile && content.profile->overrides == models::defaultProfileOverrides() &&
           content.groups && content.groups->empty() && content.rules && content.rules->empty() &&
           content.dialers && content.dialers->empty();
}

} // namespace views::profiles
