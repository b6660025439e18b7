#include "app/features/form/override_specs.h"

#include "app/common/text_utilities.h"
#include "app/l10n/app_localizations.h"

namespace features::form {
namespace {

template <typename Key>
std::vector<Key> everyKey()
{
    const auto keys = models::allOverrideKeys<Key>();
    return {keys.begin(), keys.end()};
}

constexpr int kTestUrlLength = 2048;

} // namespace

std::string GeneralOverrideSpec::title(const l10n::AppLocalizations& messages)
{
    return messages.general();
}

std::vector<models::GeneralOverrideKey> GeneralOverrideSpec::keys()
{
    return everyKey<Key>();
}

OverrideField<models::PatchQueltConfig> GeneralOverrideSpec::fieldOf(Key key)
{
    using models::PatchQueltConfig;
    switch (key) {
    case Key::TestUrl:
        return TextOverrideField<PatchQueltConfig>{memberAccess(&PatchQueltConfig::testUrl),
                                                   kTestUrlLength, validateTestUrl};
    case Key::UnifiedDelay:
        return ToggleOverrideField<PatchQueltConfig>{memberAccess(&PatchQueltConfig::unifiedDelay)};
    case Key::TcpConcurrent:
        return ToggleOverrideField<PatchQueltConfig>{
            memberAccess(&PatchQueltConfig::tcpConcurrent)};
    case Key::Ipv6:
        return ToggleOverrideField<PatchQueltConfig>{memberAccess(&PatchQueltConfig::ipv6)};
    case Key::GeodataLoader:
        break;
    }
    using models::GeodataLoader;
    return ToggleOverrideField<PatchQueltConfig>{
        {[](const PatchQueltConfig& config) {
             return config.geodataLoader == GeodataLoader::Memconservative;
         },
         [](PatchQueltConfig config, bool low) {
             config.geodataLoader = low ? GeodataLoader::Memconservative : GeodataLoader::Standard;
             return config;
         }}};
}

std::string GeneralOverrideSpec::labelOf(Key key, const l10n::AppLocalizations& messages)
{
    switch (key) {
    case Key::TestUrl:
        return messages.testUrl();
    case Key::UnifiedDelay:
        return messages.unifiedDelay();
    case Key::TcpConcurrent:
        return messages.tcpConcurrent();
    case Key::Ipv6:
        return "IPv6";
    case Key::GeodataLoader:
        break;
    }
    return messages.geodataLoader();
}

std::optional<std::string>
GeneralOverrideSpec::descriptionOf(Key key, const l10n::AppLocalizations& messages)
{
    if (key == Key::Ipv6)
        return messages.ipv6Desc();
    return std::nullopt;
}

std::string GeneralOverrideSpec::sectionOf(Key, const l10n::AppLocalizations& messages)
{
    return messages.core();
}

std::optional<std::string> validateTestUrl(const std::string& value,
                                           const l10n::AppLocalizations& messages)
{
    if (common::isParsableUri(value))
        return std::nullopt;
    return messages.urlTip(messages.testUrl());
}

} // namespace features::form
