#include "app/views/profiles/custom/member_labels.h"

#include "app/l10n/app_localizations.h"
#include "app/models/quelt_config/rule_target.h"
#include "app/models/record/wire_enum.h"

#include <algorithm>

namespace views::profiles {

using models::MemberKind;

std::string memberTitle(const l10n::AppLocalizations& messages, const MemberEntry& entry,
                        const std::vector<models::Filter>& presets)
{
    switch (entry.kind) {
    case MemberKind::AllProxies:
        return messages.allReferencedProxies();
    case MemberKind::AllProviders:
        return messages.allReferencedProxyProviders();
    case MemberKind::Filter:
    case MemberKind::ExcludeFilter: {
        const auto preset = std::ranges::find(presets, entry.name, &models::Filter::regex);
        return preset == presets.end() ? entry.name : preset->label;
    }
    default:
        return entry.name;
    }
}

std::optional<std::string>
memberChipLabel(const l10n::AppLocalizations& messages, const MemberEntry& entry,
                const std::vector<models::ProxyGroup>& groups,
                const std::map<std::string, std::string>& localProxyTypes)
{
    switch (entry.kind) {
    case MemberKind::Proxy: {
        if (const auto group = std::ranges::find(groups, entry.name, &models::ProxyGroup::name);
            group != groups.end())
            return std::string(records::toWire(group->type));
        if (const auto proxy = localProxyTypes.find(entry.name); proxy != localProxyTypes.end())
            return proxy->second;
        if (const std::vector<std::string>& basic = models::baseTargetNames();
            std::ranges::find(basic, entry.name) != basic.end())
            return messages.basicStrategy();
        return std::nullopt;
    }
    case MemberKind::Provider:
        return messages.proxyProviders();
    case MemberKind::AllProxies:
    case MemberKind::AllProviders:
        return messages.autoInclude();
    case MemberKind::Filter:
        return messages.filters();
    case MemberKind::ExcludeFilter:
        return messages.excludeFilter();
    }
    return std::nullopt;
}

} // namespace views::profiles
