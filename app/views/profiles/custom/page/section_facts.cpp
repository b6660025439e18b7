#include "app/views/profiles/custom/page/section_facts.h"

#include "app/providers/custom_profile_data_provider.h"
#include "app/providers/custom_profile_issues_state.h"
#include "app/providers/derived_config.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/provider_names.h"

#include "reactive/container.h"

namespace custom_profile {
namespace {

auto sectionsOf(std::int64_t profileId)
{
    return providers::profileProvider(profileId).select(
        [](const std::optional<models::Profile>& profile) { return sectionStateOf(profile); });
}

auto issuesOf(std::int64_t profileId)
{
    return providers::customProfileIssuesProvider(profileId).select(
        [](const models::CustomProfileIssues& issues) { return issueCountsOf(issues); });
}

} // namespace

SectionFacts readSectionFacts(reactive::Container& container, std::int64_t profileId)
{
    const std::optional<models::CustomProfileData> data =
        container.read(providers::customProfileDataProvider(profileId));
    const models::ReferencedProviders referenced =
        container.read(providers::customReferencedProvidersProvider(profileId));
    return {.sections = container.read(sectionsOf(profileId)),
            .issues = container.read(issuesOf(profileId)),
            .dialerCount = dialerCountOf(data),
            .missingProviders = missingProviderCount(referenced, data),
            .referencedProviders = referenced.proxyProviders.size() + referenced.ruleSets.size()};
}

std::vector<reactive::Subscription> watchSectionFacts(reactive::Container& container,
                                                      std::int64_t profileId,
                                                      std::function<void()> changed)
{
    const auto rebuild = [changed = std::move(changed)](const auto*, const auto&) { changed(); };
    std::vector<reactive::Subscription> watches;
    watches.push_back(container.listen(sectionsOf(profileId), rebuild));
    watches.push_back(container.listen(issuesOf(profileId), rebuild));
    watches.push_back(container.listen(providers::customProfileDataProvider(profileId), rebuild));
    watches.push_back(
        container.listen(providers::customReferencedProvidersProvider(profileId), rebuild));
    return watches;
}

} // namespace custom_profile
