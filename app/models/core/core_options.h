#pragma once

#include "app/models/quelt_config/patch_quelt_config.h"
#include "app/models/record/record_fields.h"

#include <cstdint>
#include <string>

namespace models {

// Interception capture is not offered in this edition: the core is never asked to record.
inline constexpr bool kMitmFeature = false;

// The core's own settings for latency tests and its outgoing requests; sent with every setup
// and update.
struct CoreOptions {
    std::string testUrl;
    bool skipCertVerify = false;
    std::int64_t delayTestTimeout = 0; // milliseconds
    bool mitmCapture = false;

    // From the overlay's test URL and capture flag and the application settings' certificate
    // check and test time limit.
    [[nodiscard]] static CoreOptions derive(const PatchQueltConfig& overlay, bool checkCertificate,
                                            std::int64_t delayTestTimeout)
    {
        return {overlay.testUrl, !checkCertificate, delayTestTimeout,
                kMitmFeature && overlay.mitm.capture};
    }

    static constexpr auto fields()
    {
        using R = CoreOptions;
        return records::fields(
            "CoreOptions", records::field("testUrl", "test-url", &R::testUrl),
            records::field("skipCertVerify", "skip-cert-verify", &R::skipCertVerify),
            records::field("delayTestTimeout", "delay-test-timeout", &R::delayTestTimeout),
            records::field("mitmCapture", "mitm-capture", &R::mitmCapture));
    }
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const CoreOptions&, const CoreOptions&) = default;
};

} // namespace models
