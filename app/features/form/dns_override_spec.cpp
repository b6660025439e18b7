#include "app/features/form/dns_override_spec.h"

#include "app/features/form/input_validators.h"
#include "app/l10n/app_localizations.h"
#include "app/models/quelt_config/override_extraction.h"
#include "app/models/record/yaml_writer.h"

namespace features::form {
namespace {

using models::Dns;
using models::DnsOverrideKey;
using models::FallbackFilter;
using enum models::DnsOverrideKey;

constexpr std::int64_t kNumberMax = 2147483647;
constexpr int kNumberLength = 10;

OverrideField<Dns> toggle(bool Dns::*member)
{
    return ToggleOverrideField<Dns>{memberAccess(member)};
}

OverrideField<Dns> number(std::int64_t Dns::*member)
{
    return NumberOverrideField<Dns>{memberAccess(member), 0, kNumberMax, kNumberLength};
}

OverrideField<Dns> text(ValueAccess<Dns, std::string> access, int maxLength,
                        decltype(TextRowEntry::validator) validator = {})
{
    return TextOverrideField<Dns>{std::move(access), maxLength, std::move(validator),
                                  AllowEmpty::Yes};
}

OverrideField<Dns> list(ValueAccess<Dns, TextList> access, int itemMaxLength,
                        EditorDescription description,
                        decltype(TextRowEntry::validator) itemValidator = {})
{
    return ListOverrideField<Dns>{std::move(access), itemMaxLength, std::move(itemValidator),
                                  std::move(description)};
}

// A field of the nested fallback filter.
template <typename Value>
ValueAccess<Dns, Value> filterAccess(Value FallbackFilter::*member)
{
    return {[member](const Dns& dns) { return dns.fallbackFilter.*member; },
            [member](Dns dns, Value value) {
                dns.fallbackFilter.*member = std::move(value);
                return dns;
            }};
}

std::optional<std::string> cidr(const std::string& value, const l10n::AppLocalizations& messages)
{
    return validateCidr(value, messages);
}

template <typename Message>
EditorDescription described(Message message)
{
    return [message](const l10n::AppLocalizations& messages) { return (messages.*message)(); };
}

} // namespace

std::string DnsOverrideSpec::title(const l10n::AppLocalizations&)
{
    return "DNS";
}

std::vector<DnsOverrideKey> DnsOverrideSpec::keys()
{
    const auto keys = models::allOverrideKeys<Key>();
    return {keys.begin(), keys.end()};
}

std::vector<DnsOverrideKey> DnsOverrideSpec::overlayKeys()
{
    return {Listen,
            Ipv6,
            PreferH3,
            EnhancedMode,
            FakeIpFilter,
            FakeIpFilterMode,
            DefaultNameserver,
            Nameserver,
            Fallback,
            ProxyServerNameserver,
            DirectNameserver};
}

OverrideField<Dns> DnsOverrideSpec::fieldOf(Key key)
{
    using L = l10n::AppLocalizations;
    switch (key) {
    case Enable:
        return toggle(&Dns::enable);
    case Listen:
        return text(memberAccess(&Dns::listen), 255,
                    [](const std::string& value, const L& messages) {
                        return validateListenAddress(value, messages);
                    });
    case ListenRoutingMark:
        return number(&Dns::listenRoutingMark);
    case UseHosts:
        return toggle(&Dns::useHosts);
    case UseSystemHosts:
        return toggle(&Dns::useSystemHosts);
    case Ipv6:
        return toggle(&Dns::ipv6);
    case Ipv6Timeout:
        return number(&Dns::ipv6Timeout);
    case RespectRules:
        return toggle(&Dns::respectRules);
    case PreferH3:
        return toggle(&Dns::preferH3);
    case CacheAlgorithm:
        return enumOptions<Dns, models::DnsCacheAlgorithm>(
            &Dns::cacheAlgorithm,
            {{models::DnsCacheAlgorithm::Lru, "lru"}, {models::DnsCacheAlgorithm::Arc, "arc"}});
    case CacheMaxSize:
        return number(&Dns::cacheMaxSize);
    case EnhancedMode:
        return enumOptions<Dns, models::DnsMode>(&Dns::enhancedMode,
                                                 {{models::DnsMode::Normal, "normal"},
                                                  {models::DnsMode::FakeIp, "fake-ip"},
                                                  {models::DnsMode::RedirHost, "redir-host"}});
    case FakeIpRange:
        return text(memberAccess(&Dns::fakeIpRange), 64, cidr);
    case FakeIpRange6:
        return text(memberAccess(&Dns::fakeIpRange6), 64, cidr);
    case FakeIpFilter:
        return list(memberAccess(&Dns::fakeIpFilter), 512, described(&L::fakeipFilterDesc));
    case FakeIpFilterMode:
        return enumOptions<Dns, models::FakeIpFilterMode>(
            &Dns::fakeIpFilterMode, {{models::FakeIpFilterMode::Blacklist, "blacklist"},
                                     {models::FakeIpFilterMode::Whitelist, "whitelist"},
                                     {models::FakeIpFilterMode::Rule, "rule"}});
    case FakeIpTtl:
        return number(&Dns::fakeIpTtl);
    case DefaultNameserver:
        return list(memberAccess(&Dns::defaultNameserver), 2048,
                    described(&L::defaultNameserverDesc));
    case NameserverPolicy:
        return MapOverrideField<Dns>{memberAccess(&Dns::nameserverPolicy),
                                     described(&L::nameserverPolicyDesc)};
    case Nameserver:
        return list(memberAccess(&Dns::nameserver), 2048, described(&L::nameserverDesc));
    case Fallback:
        return list(memberAccess(&Dns::fallback), 2048, described(&L::fallbackDesc));
    case FallbackLazyQuery:
        return toggle(&Dns::fallbackLazyQuery);
    case ProxyServerNameserver:
        return list(memberAccess(&Dns::proxyServerNameserver), 2048,
                    described(&L::proxyServerNameserverDesc));
    case ProxyServerNameserverPolicy:
        return MapOverrideField<Dns>{memberAccess(&Dns::proxyServerNameserverPolicy),
                                     described(&L::proxyServerNameserverPolicyDesc)};
    case DirectNameserver:
        return list(memberAccess(&Dns::directNameserver), 2048,
                    described(&L::directNameserverDesc));
    case DirectNameserverFollowPolicy:
        return toggle(&Dns::directNameserverFollowPolicy);
    case FallbackFilterGeoip:
        return ToggleOverrideField<Dns>{filterAccess(&FallbackFilter::geoip)};
    case FallbackFilterGeoipCode:
        return text(filterAccess(&FallbackFilter::geoipCode), 16);
    case FallbackFilterGeosite:
        return list(filterAccess(&FallbackFilter::geosite), 128,
                    described(&L::fallbackFilterGeositeDesc));
    case FallbackFilterIpcidr:
        return list(filterAccess(&FallbackFilter::ipcidr), 64,
                    described(&L::fallbackFilterIpcidrDesc), cidr);
    case FallbackFilterDomain:
        break;
    }
    return list(filterAccess(&FallbackFilter::domain), 512,
                described(&L::fallbackFilterDomainDesc));
}

std::string DnsOverrideSpec::labelOf(Key key, const l10n::AppLocalizations& messages)
{
    switch (key) {
    case Enable:
        return messages.status();
    case Listen:
        return messages.listen();
    case ListenRoutingMark:
        return messages.listenRoutingMark();
    case UseHosts:
        return messages.useHosts();
    case UseSystemHosts:
        return messages.useSystemHosts();
    case Ipv6:
        return "IPv6";
    case Ipv6Timeout:
        return messages.ipv6Timeout();
    case RespectRules:
        return messages.respectRules();
    case PreferH3:
        return "Prefer H3";
    case CacheAlgorithm:
        return messages.cacheAlgorithm();
    case CacheMaxSize:
        return messages.cacheMaxSize();
    case EnhancedMode:
        return messages.dnsMode();
    case FakeIpRange:
        return messages.fakeipRange();
    case FakeIpRange6:
        return messages.fakeipRange6();
    case FakeIpFilter:
        return messages.fakeipFilter();
    case FakeIpFilterMode:
        return messages.fakeipFilterMode();
    case FakeIpTtl:
        return messages.fakeipTtl();
    case DefaultNameserver:
        return "Default Nameserver";
    case NameserverPolicy:
        return "Nameserver Policy";
    case Nameserver:
        return "Nameserver";
    case Fallback:
        return "Fallback";
    case FallbackLazyQuery:
        return "Fallback Lazy Query";
    case ProxyServerNameserver:
        return "Proxy Server Nameserver";
    case ProxyServerNameserverPolicy:
        return "Proxy Server Nameserver Policy";
    case DirectNameserver:
        return "Direct Nameserver";
    case DirectNameserverFollowPolicy:
        return "Direct Nameserver Follow Policy";
    case FallbackFilterGeoip:
        return "GeoIP";
    case FallbackFilterGeoipCode:
        return "GeoIP Code";
    case FallbackFilterGeosite:
        return "GeoSite";
    case FallbackFilterIpcidr:
        return "IP-CIDR";
    case FallbackFilterDomain:
        break;
    }
    return messages.domain();
}

std::optional<std::string> DnsOverrideSpec::descriptionOf(Key key,
                                                          const l10n::AppLocalizations& messages)
{
    switch (key) {
    case Enable:
        return messages.statusDesc();
    case ListenRoutingMark:
        return messages.listenRoutingMarkDesc();
    case RespectRules:
        return messages.respectRulesDesc();
    default:
        return std::nullopt;
    }
}

std::string DnsOverrideSpec::sectionOf(Key key, const l10n::AppLocalizations& messages)
{
    if (key <= EnhancedMode)
        return messages.options();
    if (key <= FakeIpTtl)
        return "Fake-IP";
    if (key <= DirectNameserverFollowPolicy)
        return "Nameserver";
    return messages.fallbackFilter();
}

std::string DnsOverrideSpec::toText(const Dns& dns, const models::OverrideKeySet<Key>& keys)
{
    const records::Json map = dns.toCoreMap(keys);
    return map.empty() ? std::string() : records::toYaml(map);
}

models::OverrideEntries<DnsOverrideKey, Dns> DnsOverrideSpec::parseText(const Dns& base,
                                                                        std::string_view text)
{
    auto [dns, keys] = models::extractDnsOverride(base, text);
    return {std::move(keys), std::move(dns)};
}

} // namespace features::form
