#pragma once

#include "app/models/quelt_config/ntp_override_key.h"
#include "app/models/record/record_fields.h"

#include <cstdint>
#include <string>

namespace models {

// Time synchronisation of the core, a section of a profile's overrides.
struct Ntp {
    bool enable = false;
    std::string server = "time.apple.com";
    std::int64_t port = 123;
    std::int64_t interval = 30; // minutes
    // A proxy or group that the time server is reached through; empty for none.
    std::string dialerProxy;
    bool writeToSystem = false;

    static constexpr auto fields()
    {
        using records::field;
        return records::fields("Ntp", field("enable", &Ntp::enable), field("server", &Ntp::server),
                               field("port", &Ntp::port), field("interval", &Ntp::interval),
                               field("dialerProxy", "dialer-proxy", &Ntp::dialerProxy),
                               field("writeToSystem", "write-to-system", &Ntp::writeToSystem));
    }

    // Throws records::JsonTypeError on a value of the wrong type.
    [[nodiscard]] static Ntp fromJson(const records::Json& json) { return fields().read(json); }
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const Ntp&, const Ntp&) = default;
};

// The overridden NTP values; an empty server or dialer proxy is left out even when selected.
[[nodiscard]] inline records::Json ntpOverridesMap(const Ntp& ntp,
                                                   const OverrideKeySet<NtpOverrideKey>& keys)
{
    return selectOverrides(keys, ntp.toJson());
}

} // namespace models
