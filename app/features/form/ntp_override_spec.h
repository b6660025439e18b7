#pragma once

#include "app/features/editor/quelt_schema.h"
#include "app/features/form/override_field.h"
#include "app/models/quelt_config/ntp.h"
#include "app/models/quelt_config/ntp_override_key.h"
#include "app/models/quelt_config/override_entries.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace l10n {
class AppLocalizations;
}

namespace features::form {

// The NTP section of a custom profile; there is none in the settings overlay. "NTP" reads the
// same in every language.
struct NtpOverrideSpec {
    using Key = models::NtpOverrideKey;
    using Model = models::Ntp;
    static constexpr editor::EditorSchema kSchema = editor::EditorSchema::Ntp;

    [[nodiscard]] static std::string title(const l10n::AppLocalizations& messages);
    [[nodiscard]] static std::vector<Key> keys();
    [[nodiscard]] static OverrideField<Model> fieldOf(Key key);
    [[nodiscard]] static std::string labelOf(Key key, const l10n::AppLocalizations& messages);
    [[nodiscard]] static std::optional<std::string>
    descriptionOf(Key key, const l10n::AppLocalizations& messages);
    [[nodiscard]] static std::string sectionOf(Key key, const l10n::AppLocalizations& messages);
    [[nodiscard]] static Model defaults() { return {}; }

    // The core's ntp section restricted to keys; empty when it holds nothing.
    [[nodiscard]] static std::string toText(const Model& ntp,
                                            const models::OverrideKeySet<Key>& keys);
    // Throws what models::extractNtpOverride throws.
    [[nodiscard]] static models::OverrideEntries<Key, Model> parseText(const Model& base,
                                                                       std::string_view text);
};

} // namespace features::form
