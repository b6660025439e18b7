/*
 * Gathers provider names from other holders: those on offer for a kind of provider, and those that
 * one custom profile refers to. Both are computed by watching their sources, so a change in a
 * source leads to a new result.
 */
#include "app/providers/provider_names.h"

#include "app/providers/derived_config.h"
#include "app/providers/profile_lists_provider.h"
#include "app/providers/stored_lists_provider.h"

#include "app/models/record/ordered_set.h"

namespace providers {
namespace {

std::set<std::string> profileProviderNames(reactive::Ref& ref)
{
    std::set<std::string> names;
    for (const auto& [name, id] : ref.watch(profileProvidersProvider))
        names.insert(name);
    return names;
}

std::set<std::string> ruleProviderLabels(reactive::Ref& ref)
{
    const reactive::AsyncValue<QueltProviders> stored = ref.watch(queltProvidersProvider);
    std::set<std::string> labels;
    if (stored.data()) {
        for (const models::QueltProvider& provider : *stored.data())
            labels.insert(provider.label);
    }
    return labels;
}

template <typename Range>
void addAll(records::OrderedSet<std::string>& names, const Range& more)
{
    for (const std::string& name : more)
        names.insert(name);
}

} // namespace

const reactive::ProviderFamily<std::set<std::string>, models::ProviderKind>
    appProviderNamesProvider{[](reactive::Ref& ref, const models::ProviderKind& kind) {
        // Only the chosen branch runs, so each kind watches just its own source: a change to the
        // stored rule providers does not rebuild the proxy names.
        return kind == models::ProviderKind::Proxy ? profileProviderNames(ref)
                                                   : ruleProviderLabels(ref);
    }};

const reactive::ProviderFamily<models::ReferencedProviders, std::int64_t>
    customReferencedProvidersProvider{[](reactive::Ref& ref, const std::int64_t& id) {
        records::OrderedSet<std::string> used;
        // value_or returns the list by value, and the loop keeps that temporary alive until it
        // ends. The rules loop below relies on the same.
        for (const models::ProxyGroup& group :
             ref.watch(proxyGroupsProvider(id)).value_or(database::GroupList{})) {
            if (group.use)
                addAll(used, *group.use);
        }
        records::OrderedSet<std::string> ruleSets;
        for (const models::Rule& rule :
             ref.watch(profileRulesProvider(id)).value_or(database::RuleVector{}))
            addAll(ruleSets, rule.referencedRuleSets());
        const std::optional<models::Profile> profile = ref.watch(profileProvider(id));
        // Rule sets come from the profile's rules and from its overrides, and share one set, so a
        // name found in both is listed once. Without a stored profile the rules alone count.
        if (profile)
            addAll(ruleSets, profile->overrides.referencedRuleSets());
        return models::ReferencedProviders{used.values(), ruleSets.values()};
    }};

} // namespace providers
