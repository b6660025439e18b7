#pragma once

#include "app/common/network/network_codes.h"
#include "app/models/ip_quality/ip_quality.h"
#include "app/models/record/coded_exception.h"
#include "app/models/record/wire_enum.h"

#include <QUrl>

#include <map>
#include <stdexcept>
#include <string>

namespace network {

// Why an IP-intelligence service gave no answer.
enum class IpQualitySourceStatus { Timeout, RateLimited, Failed, IpMismatch, NoType };

constexpr auto wireTable(IpQualitySourceStatus)
{
    using enum IpQualitySourceStatus;
    return records::wires<IpQualitySourceStatus>({{Timeout, "timeout"},
                                                  {RateLimited, "rateLimited"},
                                                  {Failed, "failed"},
                                                  {IpMismatch, "ipMismatch"},
                                                  {NoType, "noType"}});
}

// A service's reply that gives no answer, with the reason.
class IpQualitySourceFailure final : public records::CodedException {
public:
    explicit IpQualitySourceFailure(IpQualitySourceStatus status)
        : CodedException(std::string(records::toWire(status)), codes::kIpQualitySourceFailed,
                         std::string(records::toWire(status)), std::nullopt),
          m_status(status)
    {}
    [[nodiscard]] IpQualitySourceStatus status() const { return m_status; }

private:
    IpQualitySourceStatus m_status;
};

// One service's answer. An inferred one assumed a residential network because the service
// named no type; a definite one ends the lookup.
struct IpQualityAnswer {
    bool inferred = false;
    models::IpQuality quality;
};

// Where each service is reached: scheme and host, so that tests point them at local servers.
struct IpQualityEndpoints {
    std::map<models::IpQualitySource, QString> origins;

    [[nodiscard]] static IpQualityEndpoints defaults();
    // The request of source about address.
    [[nodiscard]] QUrl urlFor(models::IpQualitySource source, const std::string& address) const;
};

// The answer in source's reply about address; throws IpQualitySourceFailure when the reply
// tells nothing usable (a body that is not a JSON object counts as failed).
[[nodiscard]] IpQualityAnswer readIpQualityReply(models::IpQualitySource source,
                                                 const std::string& address,
                                                 const std::string& body);

} // namespace network
