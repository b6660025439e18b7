#include "app/providers/ip_quality_provider.h"

#include "app/common/common_print.h"
#include "app/common/network/ip_quality_lookup.h"
#include "app/database/stores/ip_qualities_dao.h"

#include "reactive/failure_report.h"

#include <algorithm>

namespace providers {

namespace {

using std::chrono::milliseconds;

void logStoreFailure(const char* operation, std::exception_ptr error)
{
    common::commonPrint().log(std::string("ip quality ") + operation +
                                  " failed: " + reactive::describeError(error),
                              models::LogLevel::Warning);
}

// Holds the entry until `until`, then makes it look itself up again.
void keepUntil(const reactive::Ref& ref, const IpQualityServices& services,
               std::int64_t untilMilliseconds)
{
    if (!ref.isMounted())
        return;
    auto link = std::make_shared<reactive::KeepAliveLink>(ref.keepAlive());
    ref.onDispose([link] {});
    const std::int64_t left = untilMilliseconds - services.now().millisecondsSinceEpoch();
    ref.schedule(milliseconds(std::max<std::int64_t>(left, 0)), [ref] { ref.invalidateSelf(); });
}

QCoro::Task<std::optional<database::IpQualityRecord>>
readStored(const IpQualityServices& services, std::string ip, std::chrono::seconds maxAge)
{
    try {
        auto reading = services.read(std::move(ip), maxAge);
        co_return co_await std::move(reading);
    } catch (...) {
        logStoreFailure("read", std::current_exception());
    }
    co_return std::nullopt;
}

QCoro::Task<models::IpQuality> buildEntry(reactive::Ref ref, std::string ip)
{
    const std::chrono::seconds maxAge = ref.watch(ipQualityMaxAgeProvider);
    const std::chrono::seconds cooldown = ref.read(ipQualityFailureCooldownProvider);
    const std::shared_ptr<const IpQualityServices> services = ref.read(ipQualityServicesProvider);
    const milliseconds maxAgeMs = maxAge;
    if (ref.reason() != reactive::BuildReason::Invalidated) {
        auto reading = readStored(*services, ip, maxAge);
        const std::optional<database::IpQualityRecord> stored = co_await std::move(reading);
        if (stored) {
            keepUntil(ref, *services, stored->checkedAt * 1000 + maxAgeMs.count());
            co_return stored->quality;
        }
    }
    reactive::CancelToken cancel;
    ref.onDispose([cancel]() mutable { cancel.cancel("no longer watched"); });
    models::IpQuality quality;
    try {
        auto looking = services->lookup(ip, cancel);
        quality = co_await std::move(looking);
    } catch (const network::IpQualityLookupException& failure) {
        if (ref.isMounted()) {
            common::commonPrint().log("ip quality lookup failed for " + ip + ": " +
                                          failure.describe(),
                                      models::LogLevel::Warning);
            ref.keepAliveFor(cooldown);
        }
        throw;
    }
    const models::DateTime checkedAt = services->now();
    try {
        auto writing = services->write(quality, checkedAt, maxAge);
        co_await std::move(writing);
    } catch (...) {
        logStoreFailure("write", std::current_exception());
    }
    keepUntil(ref, *services, checkedAt.millisecondsSinceEpoch() + maxAgeMs.count());
    co_return quality;
}

} // namespace

IpQualityLookup ipQualityLookupOnline(std::function<QNetworkAccessManager&()> network,
                                      const network::HttpOverrides* certificateRule)
{
    return [network = std::move(network), certificateRule](std::string ip,
                                                           reactive::CancelToken cancel) {
        network::IpQualityLookupOptions options;
        options.certificateRule = certificateRule;
        return network::lookupIpQuality(network(), std::move(ip), std::move(cancel),
                                        std::move(options));
    };
}

std::shared_ptr<const IpQualityServices> ipQualityServicesOn(database::IpQualitiesDao& table,
                                                             IpQualityLookup lookup)
{
    auto services = std::make_shared<IpQualityServices>();
    services->read = [&table](std::string ip, std::chrono::seconds maxAge) {
        return table.lookup(std::move(ip), maxAge);
    };
    services->write = [&table](models::IpQuality quality, models::DateTime checkedAt,
                               std::chrono::seconds maxAge) {
        return table.save(std::move(quality), checkedAt, maxAge);
    };
    services->lookup = std::move(lookup);
    return services;
}

std::shared_ptr<const IpQualityServices> ipQualityServicesUnstored(IpQualityLookup lookup)
{
    auto services = std::make_shared<IpQualityServices>();
    services->read = [](std::string, std::chrono::seconds)
        -> QCoro::Task<std::optional<database::IpQualityRecord>> { co_return std::nullopt; };
    services->write = [](models::IpQuality, models::DateTime,
                         std::chrono::seconds) -> QCoro::Task<void> { co_return; };
    services->lookup = std::move(lookup);
    return services;
}

const reactive::Provider<std::shared_ptr<const IpQualityServices>> ipQualityServicesProvider =
    reactive::slot<std::shared_ptr<const IpQualityServices>>("ipQualityServicesProvider");

const reactive::Provider<std::chrono::seconds> ipQualityMaxAgeProvider{
    [](reactive::Ref&) { return std::chrono::seconds(259'200); }, reactive::Lifetime::Kept};

const reactive::Provider<std::chrono::seconds> ipQualityFailureCooldownProvider{
    [](reactive::Ref&) { return std::chrono::seconds(300); }, reactive::Lifetime::Kept};

const reactive::AsyncFamily<models::IpQuality, std::string> ipQualityProvider{&buildEntry};

} // namespace providers
