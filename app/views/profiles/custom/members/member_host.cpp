#include "app/views/profiles/custom/members/member_host.h"

#include "app/l10n/app_localizations.h"
#include "app/providers/custom_profile_data_provider.h"
#include "app/providers/editor_holders.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/provider_names.h"
#include "app/providers/settings_holders.h"
#include "app/providers/stored_lists_provider.h"

#include "reactive/container.h"

#include <map>

namespace views::profiles {
namespace {

using profiles::MemberEntries;

// A provider named like a profile that is not hand-made says where that profile comes from.
std::optional<std::string> providerOrigin(const l10n::AppLocalizations& messages,
                                          const providers::Profiles& profiles,
                                          const std::string& name)
{
    for (const models::Profile& profile : profiles) {
        if (profile.type == models::ProfileType::Custom || profile.displayLabel() != name)
            continue;
        return profile.type == models::ProfileType::Url ? messages.url() : messages.file();
    }
    return std::nullopt;
}

profiles::MemberSources sourcesOf(reactive::Container& scope, std::int64_t profileId,
                                  const l10n::AppLocalizations& messages)
{
    profiles::MemberSources sources;
    const auto local = scope.read(providers::customProxiesProvider);
    if (const providers::CustomProxies* proxies = local.data())
        for (const models::CustomProxy& proxy : *proxies)
            sources.localProxies.push_back({proxy.name(), proxy.type()});
    if (const std::optional<models::CustomProfileData> data =
            scope.read(providers::customProfileDataProvider(profileId)))
        sources.profileGroups = data->proxyGroups;
    const providers::Profiles profiles = scope.read(providers::profilesProvider);
    for (const std::string& name :
         scope.read(providers::appProviderNamesProvider(models::ProviderKind::Proxy)))
        sources.providers.push_back({name, providerOrigin(messages, profiles, name)});
    sources.presets = scope.read(providers::appSettingProvider).filters;
    return sources;
}

template <typename Holder, typename Value>
class HostOf : public MemberHost {
public:
    explicit HostOf(const Holder& holder) : m_holder(holder) {}

    [[nodiscard]] MemberEntries entries(reactive::Container& scope) const override
    {
        return profiles::readEntries(scope.read(m_holder));
    }
    [[nodiscard]] reactive::Subscription
    listen(reactive::Container& scope,
           std::function<void(const MemberEntries&)> onChange) const override
    {
        return scope.listen(
            m_holder.select([](const Value& value) { return profiles::readEntries(value); }),
            [onChange = std::move(onChange)](const MemberEntries*, const MemberEntries& next) {
                onChange(next);
            });
    }
    void store(reactive::Container& scope, const MemberEntries& entries) const override
    {
        set(scope, profiles::applyEntries(scope.read(m_holder), entries));
    }
    void write(reactive::Container& scope, const profiles::PickedValue& value) const override
    {
        if (const Value* picked = std::get_if<Value>(&value))
            set(scope, *picked);
    }

protected:
    [[nodiscard]] Value value(reactive::Container& scope) const { return scope.read(m_holder); }

private:
    void set(reactive::Container& scope, const Value& next) const
    {
        if (next != scope.read(m_holder))
            scope.notifier(m_holder)->setState(next);
    }

    const Holder& m_holder;
};

class GroupMembers final
    : public HostOf<decltype(providers::proxyGroupProvider), models::ProxyGroup> {
public:
    GroupMembers() : HostOf(providers::proxyGroupProvider) {}

    [[nodiscard]] bool onlyFilters() const override { return false; }
    [[nodiscard]] profiles::MemberPicker
    picker(reactive::Container& scope, std::int64_t profileId,
           const l10n::AppLocalizations& messages) const override
    {
        return {messages, value(scope), sourcesOf(scope, profileId, messages)};
    }
};

class ProviderFilters final : public HostOf<decltype(providers::proxyProviderOptionsProvider),
                                            models::ProxyProviderOptions> {
public:
    ProviderFilters() : HostOf(providers::proxyProviderOptionsProvider) {}

    [[nodiscard]] bool onlyFilters() const override { return true; }
    [[nodiscard]] profiles::MemberPicker
    picker(reactive::Container& scope, std::int64_t,
           const l10n::AppLocalizations& messages) const override
    {
        return {messages, value(scope), scope.read(providers::appSettingProvider).filters};
    }
};

} // namespace

const MemberHost& MemberHost::groupMembers()
{
    static const GroupMembers host;
    return host;
}

const MemberHost& MemberHost::providerFilters()
{
    static const ProviderFilters host;
    return host;
}

} // namespace views::profiles
