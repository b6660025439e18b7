#pragma once

#include "app/features/editor/quelt_schema.h"
#include "app/features/form/override_field.h"
#include "app/models/quelt_config/dns.h"
#include "app/models/quelt_config/dns_override_key.h"
#include "app/models/quelt_config/override_entries.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace l10n {
class AppLocalizations;
}

namespace features::form {

// The DNS section, in the settings overlay and in a custom profile. "DNS" reads the same in
// every language.
struct DnsOverrideSpec {
    using Key = models::DnsOverrideKey;
    using Model = models::Dns;
    static constexpr editor::EditorSchema kSchema = editor::EditorSchema::Dns;

    [[nodiscard]] static std::string title(const l10n::AppLocalizations& messages);
    // Every key, as a profile offers them.
    [[nodiscard]] static std::vector<Key> keys();
    // The overlay offers only the keys that make sense for every profile at once.
    [[nodiscard]] static std::vector<Key> overlayKeys();
    [[nodiscard]] static OverrideField<Model> fieldOf(Key key);
    [[nodiscard]] static std::string labelOf(Key key, const l10n::AppLocalizations& messages);
    [[nodiscard]] static std::optional<std::string>
    descriptionOf(Key key, const l10n::AppLocalizations& messages);
    [[nodiscard]] static std::string sectionOf(Key key, const l10n::AppLocalizations& messages);
    [[nodiscard]] static Model defaults() { return {}; }

    // The core's dns map restricted to keys, without empty values; empty when it holds nothing.
    [[nodiscard]] static std::string toText(const Model& dns,
                                            const models::OverrideKeySet<Key>& keys);
    // Throws what models::extractDnsOverride throws.
    [[nodiscard]] static models::OverrideEntries<Key, Model> parseText(const Model& base,
                                                                       std::string_view text);
};

} // namespace features::form
