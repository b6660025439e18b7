#include "app/features/form/sniffer_override_spec.h"

#include "app/features/form/input_validators.h"
#include "app/l10n/app_localizations.h"
#include "app/models/quelt_config/override_extraction.h"
#include "app/models/record/yaml_writer.h"

namespace features::form {
namespace {

using models::Sniffer;
using enum models::SnifferOverrideKey;

bool isProtocol(models::SnifferOverrideKey key)
{
    return key == SniffHttp || key == SniffTls || key == SniffQuic;
}

OverrideField<Sniffer> toggle(bool Sniffer::*member)
{
    return ToggleOverrideField<Sniffer>{memberAccess(member)};
}

OverrideField<Sniffer> list(std::vector<std::string> Sniffer::*member, int itemMaxLength,
                            decltype(TextRowEntry::validator) itemValidator = {})
{
    return ListOverrideField<Sniffer>{
        memberAccess(member), itemMaxLength, std::move(itemValidator), {}};
}

std::optional<std::string> ipMatcher(const std::string& item,
                                     const l10n::AppLocalizations& messages)
{
    return validateIpMatcher(item, messages);
}

} // namespace

std::string SnifferOverrideSpec::title(const l10n::AppLocalizations& messages)
{
    return messages.sniffer();
}

std::vector<models::SnifferOverrideKey> SnifferOverrideSpec::keys()
{
    const auto keys = models::allOverrideKeys<Key>();
    return {keys.begin(), keys.end()};
}

OverrideField<Sniffer> SnifferOverrideSpec::fieldOf(Key key)
{
    switch (key) {
    case Enable:
        return toggle(&Sniffer::enable);
    case OverrideDest:
        return toggle(&Sniffer::overrideDest);
    case ForceDnsMapping:
        return toggle(&Sniffer::forceDnsMapping);
    case ParsePureIp:
        return toggle(&Sniffer::parsePureIp);
    case ForceDomain:
        return list(&Sniffer::forceDomain, 512);
    case SkipDomain:
        return list(&Sniffer::skipDomain, 512);
    case SkipSrcAddress:
        return list(&Sniffer::skipSrcAddress, 64, ipMatcher);
    case SkipDstAddress:
        return list(&Sniffer::skipDstAddress, 64, ipMatcher);
    case SniffHttp:
    case SniffTls:
    case SniffQuic:
        break;
    }
    return SniffOverrideField<Sniffer>{
        {[key](const Sniffer& sniffer) { return sniffer.sniffConfig(key); },
         [key](const Sniffer& sniffer, models::SnifferConfig config) {
             return sniffer.withSniffConfig(key, std::move(config));
         }}};
}

std::string SnifferOverrideSpec::labelOf(Key key, const l10n::AppLocalizations& messages)
{
    switch (key) {
    case Enable:
        return messages.status();
    case OverrideDest:
        return messages.overrideDestination();
    case ForceDnsMapping:
        return messages.forceDnsMapping();
    case ParsePureIp:
        return messages.parsePureIp();
    case ForceDomain:
        return messages.forceDomain();
    case SkipDomain:
        return messages.skipDomain();
    case SkipSrcAddress:
        return messages.skipSrcAddress();
    case SkipDstAddress:
        return messages.skipDstAddress();
    case SniffHttp:
    case SniffTls:
    case SniffQuic:
        break;
    }
    // Protocol names read the same in every language.
    return std::string(models::subKey(key));
}

std::optional<std::string>
SnifferOverrideSpec::descriptionOf(Key key, const l10n::AppLocalizations& messages)
{
    if (key == ForceDnsMapping)
        return messages.forceDnsMappingDesc();
    if (key == ForceDomain)
        return messages.forceDomainDesc();
    return std::nullopt;
}

std::string SnifferOverrideSpec::sectionOf(Key key, const l10n::AppLocalizations& messages)
{
    return isProtocol(key) ? messages.sniffProtocols() : messages.options();
}

std::string SnifferOverrideSpec::toText(const Sniffer& sniffer,
                                        const models::OverrideKeySet<Key>& keys)
{
    const records::Json map = sniffer.toCoreMap(keys);
    return map.empty() ? std::string() : records::toYaml(map);
}

models::OverrideEntries<models::SnifferOverrideKey, Sniffer>
SnifferOverrideSpec::parseText(const Sniffer& base, std::string_view text)
{
    auto [keys, sniffer] = models::extractSnifferOverride(base, text);
    return {std::move(keys), std::move(sniffer)};
}

SniffDestination sniffDestinationOf(const std::optional<bool>& overrideDest)
{
    if (!overrideDest)
        return SniffDestination::Inherit;
    return *overrideDest ? SniffDestination::Enabled : SniffDestination::Disabled;
}

std::optional<bool> overrideDestOf(SniffDestination destination)
{
    if (destination == SniffDestination::Inherit)
        return std::nullopt;
    return destination == SniffDestination::Enabled;
}

std::string sniffDestinationLabel(SniffDestination destination,
                                  const l10n::AppLocalizations& messages)
{
    switch (destination) {
    case SniffDestination::Inherit:
        break;
    case SniffDestination::Enabled:
        return messages.enabled();
    case SniffDestination::Disabled:
        return messages.disabled();
    }
    return messages.defaultText();
}

std::string sniffPortsText(const std::vector<std::string>& ports,
                           const l10n::AppLocalizations& messages)
{
    return ports.empty() ? messages.defaultText() : messages.itemsCount(ports.size());
}

} // namespace features::form
