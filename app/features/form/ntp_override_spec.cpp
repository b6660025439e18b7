#include "app/features/form/ntp_override_spec.h"

#include "app/features/form/input_validators.h"
#include "app/l10n/app_localizations.h"
#include "app/models/quelt_config/override_extraction.h"
#include "app/models/record/yaml_writer.h"

namespace features::form {

using models::Ntp;
using models::NtpOverrideKey;

std::string NtpOverrideSpec::title(const l10n::AppLocalizations&)
{
    return "NTP";
}

std::vector<NtpOverrideKey> NtpOverrideSpec::keys()
{
    const auto keys = models::allOverrideKeys<Key>();
    return {keys.begin(), keys.end()};
}

OverrideField<Ntp> NtpOverrideSpec::fieldOf(Key key)
{
    switch (key) {
    case NtpOverrideKey::Enable:
        return ToggleOverrideField<Ntp>{memberAccess(&Ntp::enable)};
    case NtpOverrideKey::Server:
        return TextOverrideField<Ntp>{
            memberAccess(&Ntp::server), 512,
            [](const std::string& text, const l10n::AppLocalizations& messages) {
                return validateHost(text, messages);
            },
            AllowEmpty::Yes};
    case NtpOverrideKey::Port:
        return NumberOverrideField<Ntp>{memberAccess(&Ntp::port), 1, 65535, 5};
    case NtpOverrideKey::Interval:
        return NumberOverrideField<Ntp>{memberAccess(&Ntp::interval), 1, 2147483647, 10};
    case NtpOverrideKey::DialerProxy:
        return TextOverrideField<Ntp>{memberAccess(&Ntp::dialerProxy), 64, {}, AllowEmpty::Yes};
    case NtpOverrideKey::WriteToSystem:
        break;
    }
    return ToggleOverrideField<Ntp>{memberAccess(&Ntp::writeToSystem)};
}

std::string NtpOverrideSpec::labelOf(Key key, const l10n::AppLocalizations& messages)
{
    switch (key) {
    case NtpOverrideKey::Enable:
        return messages.status();
    case NtpOverrideKey::Server:
        return messages.server();
    case NtpOverrideKey::Port:
        return messages.port();
    case NtpOverrideKey::Interval:
        return messages.ntpInterval();
    case NtpOverrideKey::DialerProxy:
        return messages.dialerProxy();
    case NtpOverrideKey::WriteToSystem:
        break;
    }
    return messages.writeToSystem();
}

std::optional<std::string> NtpOverrideSpec::descriptionOf(Key key,
                                                          const l10n::AppLocalizations& messages)
{
    if (key == NtpOverrideKey::WriteToSystem)
        return messages.writeToSystemDesc();
    return std::nullopt;
}

std::string NtpOverrideSpec::sectionOf(Key, const l10n::AppLocalizations& messages)
{
    return messages.options();
}

std::string NtpOverrideSpec::toText(const Ntp& ntp, const models::OverrideKeySet<Key>& keys)
{
    const records::Json map = models::ntpOverridesMap(ntp, keys);
    return map.empty() ? std::string() : records::toYaml(map);
}

models::OverrideEntries<NtpOverrideKey, Ntp> NtpOverrideSpec::parseText(const Ntp& base,
                                                                        std::string_view text)
{
    auto [keys, ntp] = models::extractNtpOverride(base, text);
    return {std::move(keys), std::move(ntp)};
}

} // namespace features::form
