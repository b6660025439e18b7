#include "app/views/profiles/custom/page/section_facts.h"

#include "app/providers/custom_profile_data_provider.h"
#include "app/providers/custom_profile_issues_state.h"
#include "app/providers/derived_config.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/provider_names.h"
#include "app/ui/holder_watches.h"

#include "reactive/container.h"

namespace views::profiles {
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

SectionFacts SectionFactsOf::watchIn(ui::HolderWatches& watches,
                                     reactive::Container& container) const
{
    const std::optional<models::CustomProfileData> data =
        watches.watch(container, providers::customProfileDataProvider(profileId));
    const models::ReferencedProviders referenced =
        watches.watch(container, providers::customReferencedProvidersProvider(profileId));
    return {.sections = watches.watch(container, sectionsOf(profileId)),
            .issues = watches.watch(container, issuesOf(profileId)),
            .dialerCount = dialerCountOf(data),
            .missingProviders = missingProviderCount(referenced, data),
            .referencedProviders = referenced.proxyProviders.size() + referenced.ruleSets.size()};
}

} // namespace views::profiles
