#pragma once

#include "app/features/editor/quelt_schema.h"
#include "app/features/form/override_field.h"
#include "app/models/quelt_config/override_entries.h"
#include "app/models/quelt_config/sniffer.h"
#include "app/models/quelt_config/sniffer_override_key.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace l10n {
class AppLocalizations;
}

namespace features::form {

// The sniffer section of a custom profile; there is none in the settings overlay. The
// switches and lists are one group, the sniffed protocols another.
struct SnifferOverrideSpec {
    using Key = models::SnifferOverrideKey;
    using Model = models::Sniffer;
    static constexpr editor::EditorSchema kSchema = editor::EditorSchema::Sniffer;

    [[nodiscard]] static std::string title(const l10n::AppLocalizations& messages);
    [[nodiscard]] static std::vector<Key> keys();
    [[nodiscard]] static OverrideField<Model> fieldOf(Key key);
    [[nodiscard]] static std::string labelOf(Key key, const l10n::AppLocalizations& messages);
    [[nodiscard]] static std::optional<std::string>
    descriptionOf(Key key, const l10n::AppLocalizations& messages);
    [[nodiscard]] static std::string sectionOf(Key key, const l10n::AppLocalizations& messages);
    [[nodiscard]] static Model defaults() { return {}; }

    // The core's sniffer section restricted to keys, a protocol nested under "sniff"; empty
    // when it holds nothing.
    [[nodiscard]] static std::string toText(const Model& sniffer,
                                            const models::OverrideKeySet<Key>& keys);
    // Throws what models::extractSnifferOverride throws.
    [[nodiscard]] static models::OverrideEntries<Key, Model> parseText(const Model& base,
                                                                       std::string_view text);
};

// Whether a sniffed protocol's host replaces the destination: as the sniffer's own switch
// says (no value), or always, or never.
enum class SniffDestination { Inherit, Enabled, Disabled };

[[nodiscard]] SniffDestination sniffDestinationOf(const std::optional<bool>& overrideDest);
[[nodiscard]] std::optional<bool> overrideDestOf(SniffDestination destination);
[[nodiscard]] std::string sniffDestinationLabel(SniffDestination destination,
                                                const l10n::AppLocalizations& messages);
// A protocol row's subtitle: "Default" without ports, else their count.
[[nodiscard]] std::string sniffPortsText(const std::vector<std::string>& ports,
                                         const l10n::AppLocalizations& messages);

} // namespace features::form
