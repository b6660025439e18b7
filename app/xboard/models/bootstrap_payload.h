#pragma once

#include "app/xboard/models/bootstrap_endpoint.h"

#include <string>
#include <vector>

namespace xbpanel {

// The decrypted bootstrap document: where the panel API and the subscriptions are served, and
// where to look for the next bootstrap document.
struct BootstrapPayload {
    std::vector<BootstrapEndpoint> apiEndpoints;
    std::vector<BootstrapEndpoint> subscriptionEndpoints;
    std::vector<std::string> nextBootstrapUrls;

    bool operator==(const BootstrapPayload&) const = default;

    // Endpoint lists that are missing or not lists read as empty; "next_bootstrap_urls" must be
    // absent, null or a list of texts. Throws BootstrapFormatError otherwise.
    [[nodiscard]] static BootstrapPayload fromJson(const records::Json& object);
    [[nodiscard]] records::Json toJson() const;
    // URLs trimmed by trimBaseUrl, empty ones dropped; order and duplicates kept.
    [[nodiscard]] BootstrapPayload sanitized() const;
    // At least one API and one subscription endpoint with a URL.
    [[nodiscard]] bool isUsable() const;
    [[nodiscard]] std::vector<std::string> apiUrls() const;
    [[nodiscard]] std::vector<std::string> subscriptionUrls() const;
    [[nodiscard]] std::string toString() const;
};

} // namespace xbpanel
