#pragma once

#include "app/database/rows/row_records.h"
#include "app/models/common/date_time.h"
#include "app/models/ip_quality/ip_quality.h"

#include "reactive/async_provider.h"
#include "reactive/cancel_token.h"
#include "reactive/provider.h"

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QNetworkAccessManager;

namespace network {
class HttpOverrides;
}
namespace database {
class IpQualitiesDao;
}

namespace providers {

// What the IP-quality holders stand on: the stored reports, the lookup and the wall clock.
struct IpQualityServices {
    // The report of ip checked within maxAge, or none.
    std::function<QCoro::Task<std::optional<database::IpQualityRecord>>(
        std::string ip, std::chrono::seconds maxAge)>
        read;
    // Stores the report and drops those older than maxAge.
    std::function<QCoro::Task<void>(models::IpQuality quality, models::DateTime checkedAt,
                                    std::chrono::seconds maxAge)>
        write;
    std::function<QCoro::Task<models::IpQuality>(std::string ip, reactive::CancelToken cancel)>
        lookup;
    std::function<models::DateTime()> now = models::DateTime::now;
};

using IpQualityLookup = decltype(IpQualityServices::lookup);

// The lookup across the real services, through the client `network` answers; it is asked at
// each lookup (so that the owner may build it on first use) and must outlive every lookup, as
// must `certificateRule` (none refuses untrusted certificates).
[[nodiscard]] IpQualityLookup ipQualityLookupOnline(std::function<QNetworkAccessManager&()> network,
                                                    const network::HttpOverrides* certificateRule);
// The services over the ip_qualities table.
[[nodiscard]] std::shared_ptr<const IpQualityServices>
ipQualityServicesOn(database::IpQualitiesDao& table, IpQualityLookup lookup);
// The services of a run that stores no report.
[[nodiscard]] std::shared_ptr<const IpQualityServices>
ipQualityServicesUnstored(IpQualityLookup lookup);

// What the entries stand on, as the composition root overrides it; without that override every
// entry fails with reactive::SlotNotOverridden.
extern const reactive::Provider<std::shared_ptr<const IpQualityServices>> ipQualityServicesProvider;
// How long a report stays valid: three days.
extern const reactive::Provider<std::chrono::seconds> ipQualityMaxAgeProvider;
// How long a failed lookup is answered from memory: five minutes.
extern const reactive::Provider<std::chrono::seconds> ipQualityFailureCooldownProvider;

// The quality report of one address: the stored one while it is younger than the maximum age,
// else looked up (once, however many watch it) and stored. A report stays in memory until it
// reaches the maximum age and then looks itself up again; a failed lookup is logged and its
// error kept for the cool-down, so that rereads meanwhile ask no service. An explicit refresh
// looks up at once. Database failures are logged and never fail the entry.
extern const reactive::AsyncFamily<models::IpQuality, std::string> ipQualityProvider;

} // namespace providers
