#pragma once

#include "app/models/record/record_fields.h"

#include <optional>
#include <string>
#include <vector>

namespace models {

// How one protocol is sniffed: on which ports, and whether the sniffed host replaces the
// destination (absent: the sniffer's own setting).
struct SnifferConfig {
    std::vector<std::string> ports;
    std::optional<bool> overrideDest;

    static constexpr auto fields()
    {
        return records::fields(
            "SnifferConfig", records::field("ports", &SnifferConfig::ports),
            records::field("overrideDest", "override-destination", &SnifferConfig::overrideDest));
    }

    // Ports may be numbers or texts and are kept as texts. A protocol written with no body
    // ("QUIC:" in YAML) is null here and reads as an empty configuration, as the core takes it.
    [[nodiscard]] static SnifferConfig fromJson(const records::Json& json);
    // "override-destination" is left out when absent.
    [[nodiscard]] records::Json toJson() const;
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const SnifferConfig&, const SnifferConfig&) = default;
};

} // namespace models
