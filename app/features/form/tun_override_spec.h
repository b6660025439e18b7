#pragma once

#include "app/features/form/override_field.h"
#include "app/models/quelt_config/profile_tun.h"
#include "app/models/quelt_config/tun_override_key.h"

#include <optional>
#include <string>
#include <vector>

namespace l10n {
class AppLocalizations;
}

namespace features::form {

// The TUN section, in the settings overlay and in a custom profile. Offers only the keys the
// Windows TUN device takes: strict-route, but no GSO and none of the interface, user and port
// lists; those stay as stored, unseen.
struct TunOverrideSpec {
    using Key = models::TunOverrideKey;
    using Model = models::ProfileTun;

    [[nodiscard]] static std::string title(const l10n::AppLocalizations& messages);
    [[nodiscard]] static std::vector<Key> keys();
    [[nodiscard]] static OverrideField<Model> fieldOf(Key key);
    [[nodiscard]] static std::string labelOf(Key key, const l10n::AppLocalizations& messages);
    [[nodiscard]] static std::optional<std::string>
    descriptionOf(Key key, const l10n::AppLocalizations& messages);
    [[nodiscard]] static std::string sectionOf(Key key, const l10n::AppLocalizations& messages);
    [[nodiscard]] static Model defaults() { return {}; }
};

} // namespace features::form
