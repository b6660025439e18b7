#include "app/features/form/override_specs.h"

#include "app/l10n/app_localizations.h"

#include <algorithm>

namespace form {
namespace {

template <typename Key>
std::vector<Key> everyKey()
{
    const auto keys = models::allOverrideKeys<Key>();
    return {keys.begin(), keys.end()};
}

} // namespace

std::string GeneralOverrideSpec::title(const l10n::AppLocalizations& messages)
{
    return messages.general();
}

std::vector<models::GeneralOverrideKey> GeneralOverrideSpec::keys()
{
    return everyKey<Key>();
}

std::string SnifferOverrideSpec::title(const l10n::AppLocalizations& messages)
{
    return messages.sniffer();
}

std::vector<models::SnifferOverrideKey> SnifferOverrideSpec::keys()
{
    return everyKey<Key>();
}

std::string TunOverrideSpec::title(const l10n::AppLocalizations& messages)
{
    return messages.tun();
}

std::vector<models::TunOverrideKey> TunOverrideSpec::keys()
{
    using enum models::TunOverrideKey;
    static constexpr Key kUnsupported[] = {Gso,           IncludeInterface, ExcludeInterface,
                                           IncludeUid,    ExcludeUid,       ExcludeSrcPort,
                                           ExcludeDstPort};
    std::vector<Key> offered;
    for (const Key key : models::allOverrideKeys<Key>()) {
        if (std::ranges::find(kUnsupported, key) == std::end(kUnsupported))
            offered.push_back(key);
    }
    return offered;
}

} // namespace form
