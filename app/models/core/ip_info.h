#pragma once

#include "app/models/core/outbound_ip.h"
#include "app/models/models_codes.h"
#include "app/models/record/json_codec.h"
#include "app/models/record/result.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace models {

// Public address and country of the outbound traffic.
struct IpInfo {
    std::string ip;
    std::string countryCode;

    [[nodiscard]] std::string toString() const
    {
        return "IpInfo(ip: " + ip + ", countryCode: " + countryCode + ")";
    }
    friend bool operator==(const IpInfo&, const IpInfo&) = default;
};

// Parsers of the services' replies. A reply without the shape its parser expects is an error
// coded kIpInfoFormat ("invalid json", "invalid trace"): the probe tries the next source.
[[nodiscard]] records::Result<IpInfo> ipInfoFromCcJson(const records::Json& json);
[[nodiscard]] records::Result<IpInfo> ipInfoFromCountryJson(const records::Json& json);
[[nodiscard]] records::Result<IpInfo> ipInfoFromCountryCodeJson(const records::Json& json);
[[nodiscard]] records::Result<IpInfo> ipInfoFromLocationJson(const records::Json& json);
// "key=value" lines; needs "ip" and "loc".
[[nodiscard]] records::Result<IpInfo> ipInfoFromTrace(std::string_view text);

using IpInfoParser = std::function<records::Result<IpInfo>(const std::string& reply)>;

// The IP-information services in the order they are offered to the core, each with the
// parser of its reply text.
[[nodiscard]] const std::vector<std::pair<std::string, IpInfoParser>>& ipInfoSources();

// The arguments of the outbound-IP probe through proxyName: every source, six seconds.
[[nodiscard]] OutboundIpParams outboundIpParams(std::string proxyName);

// The info of an answer; none when the probe failed, the body is empty, the service is not
// a known source or its reply does not parse.
[[nodiscard]] std::optional<IpInfo> toIpInfo(const OutboundIpResult& result);

} // namespace models
