#include "app/views/profiles/custom/member_picker.h"

#include "app/features/form/member_values.h"
#include "app/l10n/app_localizations.h"
#include "app/models/quelt_config/rule_target.h"

#include <algorithm>
#include <set>

namespace views::profiles {
namespace {

using models::MemberKind;

template <typename Record>
std::set<std::string> namesSet(const Record& record, MemberKind kind)
{
    const std::vector<std::string> names = features::form::memberValues(record, kind);
    return {names.begin(), names.end()};
}

// A preset is left out only when it has a pattern and the value holds all of them already.
template <typename Record>
std::vector<MemberCandidate> missingPresets(const Record& origin, MemberKind kind,
                                            const std::vector<models::Filter>& presets)
{
    const std::set<std::string> current = namesSet(origin, kind);
    std::vector<MemberCandidate> offered;
    for (const models::Filter& preset : presets) {
        const std::vector<std::string> patterns = models::filterPatterns(preset.regex);
        const bool present =
            !patterns.empty() && std::ranges::all_of(patterns, [&](const std::string& pattern) {
                return current.contains(pattern);
            });
        if (!present)
            offered.push_back({kind, preset.regex, preset.regex, preset.label});
    }
    return offered;
}

template <typename Record>
void addFilterCategories(std::vector<MemberCategory>& categories,
                         const l10n::AppLocalizations& messages, const Record& origin,
                         const std::vector<models::Filter>& presets)
{
    categories.push_back({messages.filters(), missingPresets(origin, MemberKind::Filter, presets)});
    categories.push_back(
        {messages.excludeFilter(), missingPresets(origin, MemberKind::ExcludeFilter, presets)});
}

std::vector<MemberCategory> groupCategories(const l10n::AppLocalizations& messages,
                                            const models::ProxyGroup& origin,
                                            const MemberSources& sources)
{
    std::set<std::string> present = namesSet(origin, MemberKind::Proxy);
    present.insert(origin.name);
    const auto offerProxy = [&](std::vector<MemberCandidate>& into, const std::string& name,
                                std::optional<std::string> subtitle) {
        if (!present.contains(name))
            into.push_back({MemberKind::Proxy, name, std::move(subtitle), name});
    };

    std::vector<MemberCategory> categories(5);
    categories[0].title = messages.basicStrategy();
    for (const std::string& name : models::baseTargetNames())
        offerProxy(categories[0].candidates, name, std::nullopt);

    categories[1].title = messages.autoInclude();
    if (!sources.localProxies.empty() && !origin.includeAllProxies.value_or(false))
        categories[1].candidates.push_back(
            {MemberKind::AllProxies, "*", std::nullopt, messages.allReferencedProxies()});
    if (!sources.providers.empty() && !origin.includeAllProviders.value_or(false))
        categories[1].candidates.push_back(
            {MemberKind::AllProviders, "*", std::nullopt, messages.allReferencedProxyProviders()});

    categories[2].title = messages.localProxies();
    for (const NamedChoice& proxy : sources.localProxies)
        offerProxy(categories[2].candidates, proxy.name, proxy.subtitle.value_or(""));

    categories[3].title = messages.proxyGroup();
    for (const models::ProxyGroup& group : sources.profileGroups)
        offerProxy(categories[3].candidates, group.name, std::string(records::toWire(group.type)));

    categories[4].title = messages.proxyProviders();
    const std::set<std::string> used = namesSet(origin, MemberKind::Provider);
    for (const NamedChoice& provider : sources.providers)
        if (!used.contains(provider.name))
            categories[4].candidates.push_back(
                {MemberKind::Provider, provider.name, provider.subtitle, provider.name});

    addFilterCategories(categories, messages, origin, sources.presets);
    return categories;
}

// The origin with the ticked names of each kind added after the ones it has; a ticked preset
// brings each of its patterns.
template <typename Record>
Record withTicked(const Record& origin, const MemberEntries& ticked)
{
    Record value = origin;
    for (const MemberKind kind : memberKindsOf(origin)) {
        std::vector<std::string> names = features::form::memberValues(origin, kind);
        const auto addName = [&names](const std::string& name) {
            if (std::ranges::find(names, name) == names.end())
                names.push_back(name);
        };
        bool collected = false;
        for (const MemberEntry& entry : ticked) {
            if (entry.kind != kind)
                continue;
            collected = true;
            if (kind == MemberKind::Filter || kind == MemberKind::ExcludeFilter)
                std::ranges::for_each(models::filterPatterns(entry.name), addName);
            else
                addName(entry.name);
        }
        if (collected)
            value = withNames(value, kind, names);
    }
    return value;
}

} // namespace

MemberPicker::MemberPicker(const l10n::AppLocalizations& messages, models::ProxyGroup origin,
                           const MemberSources& sources)
    : m_origin(std::move(origin)),
      m_categories(groupCategories(messages, std::get<models::ProxyGroup>(m_origin), sources))
{}

MemberPicker::MemberPicker(const l10n::AppLocalizations& messages,
                           models::ProxyProviderOptions origin,
                           const std::vector<models::Filter>& presets)
    : m_origin(std::move(origin))
{
    addFilterCategories(m_categories, messages, std::get<models::ProxyProviderOptions>(m_origin),
                        presets);
}

std::vector<MemberCategory> MemberPicker::categories(const common::SearchQuery& query) const
{
    std::vector<MemberCategory> shown;
    for (const MemberCategory& category : m_categories) {
        MemberCategory kept{category.title, {}};
        for (const MemberCandidate& candidate : category.candidates)
            if (query.matches({candidate.title, candidate.subtitle}))
                kept.candidates.push_back(candidate);
        if (!kept.candidates.empty())
            shown.push_back(std::move(kept));
    }
    return shown;
}

bool MemberPicker::offersSearch(const common::SearchQuery& query) const
{
    std::size_t total = 0;
    for (const MemberCategory& category : m_categories)
        total += category.candidates.size();
    return !query.isEmpty() || total >= 10;
}

bool MemberPicker::isTicked(const MemberEntry& entry) const
{
    return std::ranges::find(m_ticked, entry) != m_ticked.end();
}

PickedValue MemberPicker::tick(const MemberEntry& entry)
{
    const auto found = std::ranges::find(m_ticked, entry);
    if (found == m_ticked.end())
        m_ticked.push_back(entry);
    else
        m_ticked.erase(found);
    return std::visit(
        [this](const auto& origin) { return PickedValue(withTicked(origin, m_ticked)); }, m_origin);
}
} // namespace views::profiles
