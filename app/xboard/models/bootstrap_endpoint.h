#pragma once

#include "app/models/record/json_codec.h"
#include "app/models/record/wire_enum.h"

#include <string>

namespace xbpanel {

enum class BootstrapRegion { Cn, Overseas, Unknown };

constexpr auto wireTable(BootstrapRegion)
{
    using enum BootstrapRegion;
    return records::wires<BootstrapRegion>(
        {{Cn, "cn"}, {Overseas, "overseas"}, {Unknown, "unknown"}}, Unknown);
}

// One base URL of the panel API or of the subscription service, with where it is served.
struct BootstrapEndpoint {
    std::string url;
    BootstrapRegion region = BootstrapRegion::Unknown;

    bool operator==(const BootstrapEndpoint&) const = default;

    // A text is a URL of unknown region; an object needs a text "url" (else
    // BootstrapFormatError) and reads "region" case-insensitively; anything else gives an
    // endpoint without URL.
    [[nodiscard]] static BootstrapEndpoint fromDynamic(const records::Json& value);
    [[nodiscard]] BootstrapEndpoint withUrl(std::string newUrl) const;
    [[nodiscard]] std::string toString() const;
};

} // namespace xbpanel
