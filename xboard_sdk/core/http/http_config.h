#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace xboard {

// Transport settings of one initialisation. Several fields are carried for the host
// application and not interpreted by the transport.
struct HttpConfig {
    std::string userAgent =
        "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
        "Chrome/131.0.0.0 Safari/537.36";
    std::optional<std::string> obfuscationPrefix;
    bool enableCertificatePinning = false;
    bool ignoreCertificateHostname = false;
    bool allowBadCertificate = false;
    std::optional<std::string> proxyUrl;
    std::chrono::seconds connectTimeout{5};
    std::chrono::seconds receiveTimeout{5};
    std::chrono::seconds sendTimeout{5};

    bool operator==(const HttpConfig&) const = default;
    // Lists the six fields from userAgent to proxyUrl; a proxy password shows as "***".
    [[nodiscard]] std::string text() const;
};

} // namespace xboard
