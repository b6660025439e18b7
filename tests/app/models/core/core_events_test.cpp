#include "app/models/core/core_event.h"
#include "app/models/core/core_memory_stats.h"
#include "app/models/core/delay.h"
#include "app/models/core/external_provider.h"
#include "app/models/core/proxies_data.h"
#include "app/models/core/proxy.h"
#include "app/models/core/proxy_selection.h"

#include <gtest/gtest.h>

namespace {

using namespace models;
using records::Json;

std::vector<CoreEvent> read(const char* text, std::vector<std::string>* failures = nullptr)
{
    return readCoreEvents(Json::parse(text), [&](const std::string& failure) {
        if (failures)
            failures->push_back(failure);
    });
}

TEST(CoreEvents, ReadsBatchesSkippingNonObjectsAndReportingBadEvents)
{
    struct Case {
        const char* name;
        const char* batch;
        std::vector<CoreEventType> types;
        std::vector<std::string> failures;
    };
    const Case cases[] = {
        {"single object", R"({"type": "crash", "data": "boom"})", {CoreEventType::Crash}, {}},
        {"number and object",
         R"([1, {"type": "loaded", "data": "p"}])",
         {CoreEventType::Loaded},
         {}},
        {"capital type goes on to the next",
         R"([{"type": "Log"}, "x", null, {"type": "dialerLoop", "data": "a"}])",
         {CoreEventType::DialerLoop},
         {"Unable to parse Core event: `Log` is not one of the supported values: log, delay, "
          "request, requestTraffic, dns, loaded, crash, geoUpdate, routeChanged, dialerLoop"}},
        {"missing type",
         R"([{"data": 1}])",
         {},
         {"Unable to parse Core event: type: expected a text but got null"}},
        {"not a list or object", "42", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> failures;
        const auto events = read(c.batch, &failures);
        std::vector<CoreEventType> types;
        for (const auto& event : events)
            types.push_back(event.type);
        EXPECT_EQ(types, c.types);
        EXPECT_EQ(failures, c.failures);
    }
}

TEST(CoreEvents, ConvertsEachTypesData)
{
    const auto events = read(R"([
        {"type": "log", "data": {"LogLevel": "error", "Payload": "x"}},
        {"type": "delay", "data": {"name": "A", "url": "u", "value": 120.7}},
        {"type": "requestTraffic", "data": [{"id": "a", "upload": 1, "download": 2},
                                             {"id": "b", "upload": 3, "download": 4},
                                             {"id": "a", "upload": 5, "download": 6}]},
        {"type": "geoUpdate", "data": {"type": "GeoIp", "updating": true}},
        {"type": "routeChanged", "data": {"core-epoch": 9007199254740993, "route-version": 4}},
        {"type": "dns", "data": {"domain": "a", "type": "A", "time": "2024-05-01T09:03:07.123456789+08:00"}}
    ])");
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(std::get<Log>(convertEventData(events[0])).logLevel, LogLevel::Error);
    EXPECT_EQ(std::get<Delay>(convertEventData(events[1])).value, 120);
    const auto traffic = std::get<RequestTraffic>(convertEventData(events[2]));
    EXPECT_EQ(traffic, (RequestTraffic{{"a", {6, 5}}, {"b", {4, 3}}}));
    EXPECT_EQ(traffic.entries().front().first, "a");
    const auto geo = std::get<GeoUpdate>(convertEventData(events[3]));
    EXPECT_TRUE(geo.updating);
    EXPECT_FALSE(geo.skipped);
    EXPECT_FALSE(geo.error);
    EXPECT_EQ(std::get<RouteSnapshot>(convertEventData(events[4])).coreEpoch, 9007199254740993);
    EXPECT_EQ(std::get<DnsQuery>(convertEventData(events[5])).domain, "a");
}

TEST(CoreEvents, FailsToConvertDataOfTheWrongShape)
{
    struct Case {
        const char* event;
        std::string message;
    };
    const Case cases[] = {
        {R"({"type": "loaded"})", "data: expected a text but got null"},
        {R"({"type": "requestTraffic", "data": [{"id": "a", "upload": "1", "download": 2}]})",
         "data[0].upload: expected an integer but got a text"},
        {R"({"type": "geoUpdate", "data": {"type": "x"}})",
         "data.updating: expected a boolean but got null"},
        {R"({"type": "request", "data": []})", "data: expected an object but got a list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        const CoreEvent event = CoreEvent::fromJson(Json::parse(c.event));
        try {
            (void)convertEventData(event);
            ADD_FAILURE() << "no error";
        } catch (const std::exception& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

TEST(CoreEvents, EventWithoutDataKeepsNone)
{
    const CoreEvent event = CoreEvent::fromJson(Json::parse(R"({"type": "crash"})"));
    EXPECT_FALSE(event.data);
    EXPECT_EQ(CoreEvent::fromJson(event.toJson()), event);
}

TEST(CoreMemoryStats, EmptyAnswerIsAllZeroAndSnapshotTakesTheCoreRss)
{
    EXPECT_EQ(CoreMemoryStats::fromJson(Json::object()), CoreMemoryStats{});
    const auto stats = CoreMemoryStats::fromJson(Json::parse(
        R"({"rss": 1.9e9, "heap-inuse": 2, "heap-idle": 3, "stack-inuse": 4, "runtime-other": 5})"));
    EXPECT_EQ(stats.rss, 1900000000);
    EXPECT_EQ(stats.runtimeOther, 5);
    EXPECT_EQ(MemorySnapshot::of(10, stats).coreRss, 1900000000);
    EXPECT_EQ(MemorySnapshot::of(10, std::nullopt).coreRss, 0);
}

TEST(ProxyMessages, RoundTripThroughJson)
{
    ExternalProvider provider{"sub",
                              "Proxy",
                              "/p/sub.yaml",
                              9007199254740993,
                              SubscriptionInfo{1, 2, 3, 4},
                              "HTTP",
                              *DateTime::parse("2024-05-01T09:03:07.123456789+08:00")};
    EXPECT_EQ(ExternalProvider::fromJson(Json::parse(provider.toJson().dump())).path,
              provider.path);
    const Proxy proxy{"A", "Shadowsocks", "B", "sub"};
    EXPECT_EQ(Proxy::fromJson(proxy.toJson()), proxy);
    EXPECT_TRUE(proxy.hasSelection());
    const ChangeProxyResult result{"refused", true};
    EXPECT_EQ(ChangeProxyResult::fromJson(result.toJson()), result);
    const Delay delay{"A", "https://t", std::nullopt};
    EXPECT_EQ(Delay::fromJson(delay.toJson()), delay);
    const ProxiesData data{{{"A", {Json::parse(R"({"type": "Selector"})")}}}, {"A"}};
    EXPECT_EQ(ProxiesData::fromJson(data.toJson()), data);
    EXPECT_EQ(TestDelayParams({"A", "https://t", 5000}).toJson().dump(),
              R"({"proxy-name":"A","test-url":"https://t","timeout":5000})");
    EXPECT_EQ(ChangeProxyParams({"G", "A"}).toJson().dump(),
              R"({"group-name":"G","proxy-name":"A"})");
}

TEST(ProxyMessages, ReadsCoreAnswers)
{
    EXPECT_EQ(ChangeProxyResult::fromJson(Json::object()), ChangeProxyResult{});
    EXPECT_FALSE(Delay::fromJson(Json::parse(R"({"name": "A", "url": "u", "value": null})")).value);
    const ExternalProvider provider = ExternalProvider::fromJson(Json::parse(R"({
        "name": "sub", "type": "Proxy", "count": 12.0, "vehicle-type": "HTTP",
        "subscription-info": {"Total": 1099511627776},
        "update-at": "2024-05-01T09:03:07.123456789+08:00"})"));
    EXPECT_EQ(provider.subscriptionInfo, (SubscriptionInfo{0, 0, 1099511627776, 0}));
    EXPECT_EQ(provider.count, 12);
    EXPECT_EQ(provider.updatingKey(), "provider_sub");
    EXPECT_EQ(provider.toJson()["subscription-info"].dump(),
              R"({"upload":0,"download":0,"total":1099511627776,"expire":0})");

    struct Case {
        const char* json;
        std::string message;
    };
    const Case failures[] = {
        {R"({"name": "s", "type": "P", "count": 1, "vehicle-type": "HTTP", "update-at": "soon"})",
         "update-at: expected an ISO 8601 date-time but got \"soon\""},
        {R"({"name": "s", "type": "P", "count": 1, "vehicle-type": "HTTP", "subscription-info": [],
             "update-at": "2024-05-01T09:03:07Z"})",
         "subscription-info: expected an object but got a list"},
        {R"({"name": "s", "type": "P", "vehicle-type": "HTTP", "update-at": "2024-05-01T09:03:07Z"})",
         "count: expected an integer but got null"},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(c.json);
        try {
            (void)ExternalProvider::fromJson(Json::parse(c.json));
            ADD_FAILURE() << "no error";
        } catch (const std::exception& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
    EXPECT_THROW((void)ProxiesData::fromJson(Json::parse(R"({"proxies": {}, "all": [1]})")),
                 records::JsonTypeError);
}

} // namespace
