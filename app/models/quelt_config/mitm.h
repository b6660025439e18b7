#pragma once

#include "app/models/quelt_config/mitm_rules.h"
#include "app/models/record/record_fields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace models {

// HTTPS interception settings of the overlay.
struct Mitm {
    bool enable = false;
    // Hosts whose HTTPS traffic is intercepted.
    std::vector<std::string> hostname;
    bool skipServerCertVerify = false;
    bool autoQuicBlock = true;
    bool h2 = false;
    // Decrypt even when the root certificate is not trusted locally.
    bool decryptUntrusted = false;
    // The root certificate that is trusted locally.
    std::optional<std::string> trustedFingerprint;
    // Record intercepted exchanges, at most captureEntries of them.
    bool capture = false;
    std::optional<std::int64_t> captureEntries;

    static constexpr auto fields()
    {
        using records::field;
        using M = Mitm;
        return records::fields(
            "Mitm", field("enable", &M::enable), field("hostname", &M::hostname),
            field("skipServerCertVerify", "skip-server-cert-verify", &M::skipServerCertVerify),
            field("autoQuicBlock", "auto-quic-block", &M::autoQuicBlock), field("h2", &M::h2),
            field("decryptUntrusted", "decrypt-untrusted", &M::decryptUntrusted),
            field("trustedFingerprint", "trusted-fingerprint", &M::trustedFingerprint),
            field("capture", &M::capture),
            field("captureEntries", "capture-entries", &M::captureEntries));
    }

    // Throws records::JsonTypeError on a value of the wrong type.
    [[nodiscard]] static Mitm fromJson(const records::Json& json) { return fields().read(json); }
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }

    // The core's whole "mitm" map with the given rules and the resource limits.
    [[nodiscard]] records::Json toCoreMap(const MitmRules& rules) const;

    friend bool operator==(const Mitm&, const Mitm&) = default;
};

} // namespace models
