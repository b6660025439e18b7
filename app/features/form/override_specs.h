#pragma once

#include "app/features/editor/quelt_schema.h"
#include "app/features/form/dns_override_spec.h"
#include "app/features/form/ntp_override_spec.h"
#include "app/features/form/sniffer_override_spec.h"
#include "app/features/form/tun_override_spec.h"
#include "app/models/quelt_config/general_override_key.h"
#include "app/models/quelt_config/patch_quelt_config.h"

#include <optional>
#include <string>
#include <vector>

namespace l10n {
class AppLocalizations;
}

// What the override page of each section shows: its title, the keys it offers in display order,
// and, for sections that can be edited as text, the schema of that text.
namespace features::form {

// The five general values the overlay can force over every profile. They live in their own
// fields of the overlay; the key set says which of them count.
struct GeneralOverrideSpec {
    using Key = models::GeneralOverrideKey;
    using Model = models::PatchQueltConfig;

    [[nodiscard]] static std::string title(const l10n::AppLocalizations& messages);
    [[nodiscard]] static std::vector<Key> keys();
    [[nodiscard]] static OverrideField<Model> fieldOf(Key key);
    [[nodiscard]] static std::string labelOf(Key key, const l10n::AppLocalizations& messages);
    [[nodiscard]] static std::optional<std::string>
    descriptionOf(Key key, const l10n::AppLocalizations& messages);
    [[nodiscard]] static std::string sectionOf(Key key, const l10n::AppLocalizations& messages);
    [[nodiscard]] static Model defaults() { return {}; }
};

// A test URL must be one the core can probe: an http, https or ftp address with a host.
[[nodiscard]] std::optional<std::string> validateTestUrl(const std::string& value,
                                                         const l10n::AppLocalizations& messages);

} // namespace features::form
