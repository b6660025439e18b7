#pragma once

#include "app/models/models_codes.h"
#include "app/models/quelt_config/dns.h"
#include "app/models/quelt_config/ntp.h"
#include "app/models/quelt_config/override_key.h"
#include "app/models/quelt_config/sniffer.h"
#include "app/models/record/coded_exception.h"
#include "app/models/record/json_codec.h"

#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Reading the overridden part of a DNS, NTP or sniffer section from YAML text: the text names
// the keys it sets, and the values it gives replace those of the section.
namespace models {

// The text does not have the shape of an override of the section. The message is shown to
// the user as it stands.
class OverrideFormatError final : public records::CodedException {
public:
    explicit OverrideFormatError(const std::string& message)
        : CodedException(message, models::codes::kOverrideFormat, message, std::nullopt)
    {}
};

// Turns a nested sub-key into the form of its wire name; none keeps it as written.
using FieldNormalizer = std::function<std::optional<std::string>(const std::string&)>;

// The positions, among wireNames, of the keys the text sets, in the order the text sets them;
// none when the text holds no value. Stores the values into current, a section's map, in
// place. Throws OverrideFormatError, and records::YamlError for text that is not one YAML
// document.
[[nodiscard]] std::optional<std::vector<std::size_t>>
extractOverrideKeyPositions(records::Json& current, std::string_view label,
                            std::span<const std::string_view> wireNames, std::string_view yaml,
                            const FieldNormalizer& normalizeField = {});

template <OverrideKey E>
[[nodiscard]] std::optional<OverrideKeySet<E>>
extractOverrideKeys(records::Json& current, std::string_view label, std::string_view yaml,
                    const FieldNormalizer& normalizeField = {})
{
    constexpr auto keys = allOverrideKeys<E>();
    std::vector<std::string_view> wireNames;
    for (const E key : keys)
        wireNames.push_back(records::toWire(key));
    const auto positions =
        extractOverrideKeyPositions(current, label, wireNames, yaml, normalizeField);
    if (!positions)
        return std::nullopt;
    OverrideKeySet<E> found;
    for (const std::size_t position : *positions)
        found.insert(keys[position]);
    return found;
}

// A policy value in its stored form: a map's list values joined with ", ", its other values
// as text; anything else unchanged.
[[nodiscard]] records::Json joinPolicyValues(const records::Json& value);

// The three sections; each throws what extractOverrideKeys throws, and the section's own
// reading errors for values of the wrong type. An empty text gives no keys and the section
// unchanged.
[[nodiscard]] std::pair<Dns, OverrideKeySet<DnsOverrideKey>>
extractDnsOverride(const Dns& dns, std::string_view yaml);
[[nodiscard]] std::pair<OverrideKeySet<NtpOverrideKey>, Ntp>
extractNtpOverride(const Ntp& ntp, std::string_view yaml);
[[nodiscard]] std::pair<OverrideKeySet<SnifferOverrideKey>, Sniffer>
extractSnifferOverride(const Sniffer& sniffer, std::string_view yaml);

} // namespace models
