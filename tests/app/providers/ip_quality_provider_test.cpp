/*
 * Checks whether an IP quality report comes from the database table, a new lookup or a remembered
 * failure. The fixture joins a real table on an empty database to a counted fake lookup, and both
 * read the time from one virtual timer service, so advancing the timers also ages the stored
 * reports. Stored reports have the type Business and looked-up ones Hosting, so the type alone
 * tells a test where the answer came from. Each test puts its report or failure in place before it
 * first listens to the provider.
 */
#include "app/providers/ip_quality_provider.h"

#include "app/common/common_print.h"
#include "app/common/network/ip_quality_lookup.h"
#include "app/database/stores/ip_qualities_dao.h"
#include "tests/support/await_task.h"
#include "tests/support/database/empty_database.h"
#include "tests/support/drain_idle.h"
#include "tests/support/installed_logger.h"

#include "reactive/reactive.h"

#include <gtest/gtest.h>

namespace providers {
namespace {

using std::chrono::hours;
using std::chrono::milliseconds;

constexpr const char* kIp = "203.0.113.9";

models::IpQuality quality(models::IpType type, std::string ip = kIp)
{
    models::IpQuality report;
    report.ip = std::move(ip);
    report.source = models::IpQualitySource::IpData;
    report.type = type;
    return report;
}

class IpQualityProviderTest : public ::testing::Test {
protected:
    // First, so that what the test builds may log until it has ended.
    test_support::InstalledLogger installedLogger;

    IpQualityProviderTest()
    {
        // Only payloads that start with the ip quality prefix are kept, so a test can count them
        // without being upset by unrelated log lines.
        common::commonPrint().setSink([this](const models::Log& log) {
            if (log.payload.starts_with("[APP] ip quality"))
                logged.push_back(log);
        });
    }
    // The sink captures this, so it is replaced before the members it writes to are destroyed.
    ~IpQualityProviderTest() override { common::commonPrint().setSink({}); }

    // Virtual time counted from kStart. The table and the services both use it, so they agree on
    // the age of a report.
    models::DateTime wallClock() const
    {
        return models::DateTime::fromMillisecondsSinceEpoch(kStart + timers.now().count());
    }
    std::shared_ptr<const IpQualityServices> makeServices()
    {
        // Starts from a copy of the services built on the table and replaces just the lookup and
        // the clock, which leaves the table access real.
        auto built = std::make_shared<IpQualityServices>(*ipQualityServicesOn(table, {}));
        built->lookup = [this](std::string ip,
                               reactive::CancelToken) -> QCoro::Task<models::IpQuality> {
            // Counted before the failure is thrown, so a failed lookup counts as well.
            ++lookups;
            if (failure)
                std::rethrow_exception(failure);
            co_return quality(models::IpType::Hosting, ip);
        };
        built->now = [this] { return wallClock(); };
        return built;
    }
    // Saves a Business report dated the given age before kStart, not before the current virtual
    // time. The age is therefore exact only while the timers have not been advanced.
    void store(std::chrono::hours age, std::string ip = kIp)
    {
        test_support::resultOf(table.save(
            quality(models::IpType::Business, std::move(ip)),
            models::DateTime::fromMillisecondsSinceEpoch(kStart - milliseconds(age).count()),
            hours(72)));
    }
    // Runs the event loop until the provider has either a value or an error, then reads it once
    // more. Callers must check which of the two they got before they use data().
    reactive::AsyncValue<models::IpQuality> settledValue(std::string ip = kIp)
    {
        test_support::processUntil(
            [&] { return !container.read(ipQualityProvider(ip)).isLoading(); });
        return container.read(ipQualityProvider(ip));
    }
    void advance(milliseconds step)
    {
        timers.advance(step);
        test_support::drainIdle();
    }

    static constexpr std::int64_t kStart = 1'800'000'000'000;
    reactive::VirtualTimerService timers;
    std::unique_ptr<database::Executor> database = providers_test::emptyDatabase();
    database::IpQualitiesDao table{*database, [this] { return wallClock(); }};
    // Built before lookups and failure are initialised. That works because makeServices only
    // stores lambdas that capture this, and they read those members when they are called later.
    std::shared_ptr<const IpQualityServices> services = makeServices();
    int lookups = 0;
    std::exception_ptr failure;
    std::vector<models::Log> logged;
    reactive::Container container{{ipQualityServicesProvider.overrideWithValue(services)}, timers};
};

TEST_F(IpQualityProviderTest, AStoredReportIsUsedUntilItIsThreeDaysOld)
{
    struct Case {
        const char* name;
        const char* ip;
        int ageHours;
        models::IpType expected;
        int lookups;
    };
    // The limit of 72 hours lies between the cases: 48 hours is answered from the table with no
    // lookup, 96 hours needs one. Each case has its own address, so neither can be answered by the
    // other's report.
    const Case cases[] = {{"two days old", "198.51.100.2", 48, models::IpType::Business, 0},
                          {"four days old", "198.51.100.4", 96, models::IpType::Hosting, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lookups = 0;
        store(hours(c.ageHours), c.ip);
        auto watching = container.listen(ipQualityProvider(c.ip), [](auto*, const auto&) {});
        EXPECT_EQ(settledValue(c.ip).data()->type, c.expected);
        EXPECT_EQ(lookups, c.lookups);
    }
}

TEST_F(IpQualityProviderTest, ARecentReportIsLookedUpAgainWhenItExpires)
{
    // At 71 hours the report has exactly one hour left. One millisecond less than that must not
    // start a lookup, and the last millisecond must.
    store(hours(71));
    auto watching = container.listen(ipQualityProvider(kIp), [](auto*, const auto&) {});
    ASSERT_EQ(settledValue().data()->type, models::IpType::Business);
    advance(hours(1) - milliseconds(1));
    EXPECT_EQ(lookups, 0);
    advance(milliseconds(1));
    EXPECT_EQ(settledValue().data()->type, models::IpType::Hosting);
    EXPECT_EQ(lookups, 1);
}

TEST_F(IpQualityProviderTest, TwoWatchersShareOneLookup)
{
    auto first = container.listen(ipQualityProvider(kIp), [](auto*, const auto&) {});
    auto second = container.listen(ipQualityProvider(kIp), [](auto*, const auto&) {});
    EXPECT_EQ(settledValue().data()->type, models::IpType::Hosting);
    EXPECT_EQ(lookups, 1);
}

TEST_F(IpQualityProviderTest, AFailedLookupIsLoggedAndAnsweredFromMemoryForFiveMinutes)
{
    failure = std::make_exception_ptr(network::IpQualityLookupException(
        {{models::IpQualitySource::IpApi, network::IpQualitySourceStatus::Timeout},
         {models::IpQualitySource::AbuseIpDb, network::IpQualitySourceStatus::RateLimited}}));
    {
        // The listener lives only in this block, so the failure has to be remembered afterwards
        // with nothing watching the provider.
        auto watching = container.listen(ipQualityProvider(kIp), [](auto*, const auto&) {});
        EXPECT_TRUE(settledValue().hasError());
    }
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].payload,
              "[APP] ip quality lookup failed for 203.0.113.9: ipApi timeout, abuseIpDb "
              "rateLimited");
    EXPECT_EQ(logged[0].logLevel, models::LogLevel::Warning);

    advance(std::chrono::minutes(4));
    EXPECT_TRUE(settledValue().hasError());
    EXPECT_EQ(lookups, 1);

    // Four minutes plus one reach the five-minute limit. The failure is cleared before the
    // provider is listened to again, so the second lookup succeeds.
    advance(std::chrono::minutes(1));
    failure = nullptr;
    auto watching = container.listen(ipQualityProvider(kIp), [](auto*, const auto&) {});
    EXPECT_EQ(settledValue().data()->type, models::IpType::Hosting);
    EXPECT_EQ(lookups, 2);
}

} // namespace
} // namespace providers
