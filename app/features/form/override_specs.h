#pragma once

#include "app/features/editor/quelt_schema.h"
#include "app/features/form/dns_override_spec.h"
#include "app/features/form/ntp_override_spec.h"
#include "app/features/form/sniffer_override_spec.h"
#include "app/features/form/tun_override_spec.h"
#include "app/models/quelt_config/general_override_key.h"

#include <string>
#include <vector>

namespace l10n {
class AppLocalizations;
}

// What the override page of each section shows: its title, the keys it offers in display order,
// and, for sections that can be edited as text, the schema of that text.
namespace form {

struct GeneralOverrideSpec {
    using Key = models::GeneralOverrideKey;
    [[nodiscard]] static std::string title(const l10n::AppLocalizations& messages);
    [[nodiscard]] static std::vector<Key> keys();
};

} // namespace form
