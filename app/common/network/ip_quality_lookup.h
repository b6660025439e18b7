#pragma once

#include "app/common/network/ip_quality_replies.h"

#include "app/models/record/coded_exception.h"
#include "reactive/cancel_token.h"
#include "reactive/timer_service.h"

#include <QCoroTask>

#include <chrono>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class QNetworkAccessManager;

namespace network {

class HttpOverrides;

using IpQualityFailures = std::vector<std::pair<models::IpQualitySource, IpQualitySourceStatus>>;

// No service answered: each with its reason, in source order.
class IpQualityLookupException final : public records::CodedException {
public:
    explicit IpQualityLookupException(IpQualityFailures failures);
    [[nodiscard]] const IpQualityFailures& failures() const { return m_failures; }
    // "name status" per service, joined by ", ".
    [[nodiscard]] std::string describe() const;

private:
    IpQualityFailures m_failures;
};

struct IpQualityLookupOptions {
    IpQualityEndpoints endpoints = IpQualityEndpoints::defaults();
    // The clock of the per-service time-out and of the stage spacing.
    reactive::TimerService* timers = &reactive::TimerService::system();
    // Whose rule decides on an untrusted certificate; none refuses it.
    const HttpOverrides* certificateRule = nullptr;
};

// The quality report of address from the IP-intelligence services, asked in overlapping
// stages: the echo, field and risk services first, then one more service per second, or at
// once when every earlier request has answered without a definite result. The first definite
// answer wins and aborts the requests still running; without one the first inferred answer is
// taken once every service has answered; without either the lookup fails with
// IpQualityLookupException. A service silent for 8 s counts as timed out. Cancelling cancel
// aborts the lookup, which then fails with HttpClientException (cancelled).
[[nodiscard]] QCoro::Task<models::IpQuality> lookupIpQuality(QNetworkAccessManager& client,
                                                             std::string address,
                                                             reactive::CancelToken cancel,
                                                             IpQualityLookupOptions options = {});

} // namespace network
