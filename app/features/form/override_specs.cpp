#include "app/features/form/override_specs.h"

#include "app/l10n/app_localizations.h"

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

} // namespace form
