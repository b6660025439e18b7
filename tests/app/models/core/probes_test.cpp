#include "app/models/core/ip_info.h"
#include "app/models/core/probe_entry.h"
#include "app/models/core/route_hit.h"
#include "app/models/core/service_check.h"
#include "app/models/ip_quality/ip_quality.h"

#include <gtest/gtest.h>

namespace {

using namespace models;
using records::Json;

TEST(Probes, BudgetAddsSlackToTheScaledTimeout)
{
    EXPECT_EQ(probeBudget(10000), 25000);
    EXPECT_EQ(probeBudget(6000), 17000);
    EXPECT_EQ(probeBudget(10000, 6), 65000);
}

TEST(Probes, RecordsRoundTripThroughJson)
{
    const RouteHit hit{"example.com", "Proxy", "Node A"};
    const OutboundIpResult result{
        "https://ipinfo.io/json", "{}", 120,   {"Node A", "Proxy"}, "refused",
        9007199254740993,         7,    {hit}, {hit, hit}};
    EXPECT_EQ(OutboundIpResult::fromJson(Json::parse(result.toJson().dump())), result);
    const RouteCheck check{3, 4, {true, false}};
    EXPECT_EQ(RouteCheck::fromJson(check.toJson()), check);
    const ServiceCheckItem item{"netflix", "originalsOnly", "US", 80, {"N"}, 1714525387123, 2, 3,
                                {hit}};
    EXPECT_EQ(ServiceCheckItem::fromJson(item.toJson()), item);
    EXPECT_EQ(CheckRoutesParams{{{hit}}}.toJson().dump(),
              R"({"routes":[[{"host":"example.com","proxy":"Proxy","exit":"Node A"}]]})");
}

TEST(Probes, DecodesAnswersWithDefaultsAndStrictTypes)
{
    EXPECT_TRUE(RouteCheck::fromJson(Json::object()).held.empty());
    EXPECT_EQ(OutboundIpResult::fromJson(Json::parse(R"({"core-epoch": 3.9})")).coreEpoch, 3);
    struct Case {
        const char* json;
        std::string message;
    };
    const Case failures[] = {
        {R"({"held": [true, 1]})", "held[1]: expected a boolean but got an integer"},
        {R"({"core-epoch": "1"})", "core-epoch: expected an integer but got a text"},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(c.json);
        try {
            (void)RouteCheck::fromJson(Json::parse(c.json));
            ADD_FAILURE() << "no error";
        } catch (const std::exception& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
    EXPECT_THROW((void)OutboundIpResult::fromJson(Json::parse(R"({"hits": [1]})")),
                 records::JsonTypeError);
}

TEST(Probes, ParsesTheServicesReplies)
{
    const records::Result<IpInfo> trace = ipInfoFromTrace("h=x\nip=1.2.3.4\r\nloc=DE\n=bad");
    ASSERT_TRUE(trace);
    EXPECT_EQ(trace.value(), (IpInfo{"1.2.3.4", "DE"}));
    struct Case {
        const char* name;
        std::function<records::Result<IpInfo>()> parse;
        std::string error;
    };
    const Case failures[] = {
        {"trace without loc", [] { return ipInfoFromTrace("ip=1.2.3.4"); }, "invalid trace"},
        {"location text",
         [] { return ipInfoFromLocationJson(Json::parse(R"({"ip": "1", "location": "DE"})")); },
         "invalid json"},
        {"cc number", [] { return ipInfoFromCcJson(Json::parse(R"({"ip": "1", "cc": 1})")); },
         "invalid json"},
        {"not an object", [] { return ipInfoFromCountryJson(Json::array()); }, "invalid json"},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(c.name);
        const records::Result<IpInfo> parsed = c.parse();
        ASSERT_FALSE(parsed) << "no error";
        EXPECT_EQ(parsed.error().message, c.error);
        EXPECT_EQ(parsed.error().code, codes::kIpInfoFormat.code);
    }
    EXPECT_EQ(
        ipInfoFromLocationJson(Json::parse(R"({"ip": " 1 ", "location": {"country_code": "JP"}})"))
            .value(),
        (IpInfo{" 1 ", "JP"}));
}

TEST(Probes, TurnsAnswersIntoInfoOnlyWhenUsable)
{
    ASSERT_EQ(ipInfoSources().size(), 8u);
    const std::string traceUrl = ipInfoSources()[0].first;
    const std::string jsonUrl = ipInfoSources()[2].first;
    struct Case {
        const char* name;
        std::string url;
        std::string body;
        std::optional<std::string> error;
        std::optional<IpInfo> info;
    };
    const Case cases[] = {
        {"trace", traceUrl, "ip=1.2.3.4\nloc=DE", {}, IpInfo{"1.2.3.4", "DE"}},
        {"json", jsonUrl, R"({"ip": "5.6.7.8", "country": "FR"})", {}, IpInfo{"5.6.7.8", "FR"}},
        {"error", traceUrl, "ip=1\nloc=DE", "x", std::nullopt},
        {"empty body", traceUrl, "", {}, std::nullopt},
        {"unknown url", "https://other/", "ip=1\nloc=DE", {}, std::nullopt},
        {"not json", jsonUrl, "<html>", {}, std::nullopt},
        {"wrong shape", jsonUrl, R"({"ip": 1})", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OutboundIpResult result;
        result.url = c.url;
        result.body = c.body;
        result.error = c.error;
        EXPECT_EQ(toIpInfo(result), c.info);
    }
    const OutboundIpParams params = outboundIpParams("DIRECT");
    EXPECT_EQ(params.urls.size(), 8u);
    EXPECT_EQ(params.timeout, 6000);
}

TEST(Probes, MapsServiceItemsToChecksByTarget)
{
    const auto items = records::decodeJson<std::vector<ServiceCheckItem>>(Json::parse(R"([
        {"name": "netflix", "status": "blocked", "delay": 0, "region": ""},
        {"name": "myspace", "status": "available"},
        {"name": "github", "status": "available", "delay": 40, "region": "US", "checked-at": 1714525387123},
        {"name": "netflix", "status": "surprised", "delay": 12}
    ])"));
    const auto checks = serviceChecksOf(items);
    ASSERT_EQ(checks.size(), 2u);
    const ServiceCheck& netflix = checks.at(ServiceTarget::Netflix);
    EXPECT_EQ(netflix.status, ServiceProbeStatus::Failed);
    EXPECT_EQ(netflix.delay, 12);
    const ServiceCheck& github = checks.at(ServiceTarget::Github);
    EXPECT_EQ(github.region, "US");
    EXPECT_EQ(github.checkedAt->millisecondsSinceEpoch(), 1714525387123);
    EXPECT_FALSE(ServiceCheck::of(items[0]).delay);
    EXPECT_FALSE(ServiceCheck::of(items[0]).region);
    EXPECT_EQ(serviceCheckParams("", {ServiceTarget::DisneyPlus}).toJson().dump(),
              R"({"proxy-name":"","names":["disneyPlus"],"timeout":10000})");
}

TEST(Probes, ReadsTheCoresHyphenatedStatusTexts)
{
    const std::pair<const char*, ServiceProbeStatus> cases[] = {
        {"disallowed-isp", ServiceProbeStatus::DisallowedIsp},
        {"unsupported-region", ServiceProbeStatus::UnsupportedRegion},
        {"originals-only", ServiceProbeStatus::OriginalsOnly},
        {"coming-soon", ServiceProbeStatus::ComingSoon},
        {"comingSoon", ServiceProbeStatus::Failed},
    };
    for (const auto& [text, status] : cases) {
        SCOPED_TRACE(text);
        ServiceCheckItem item;
        item.status = text;
        EXPECT_EQ(ServiceCheck::of(item).status, status);
    }
}

TEST(Probes, EntriesAreFreshOnlyForUsableAnswers)
{
    const RouteStamp stamp =
        RouteStamp::of(ProbeAnswer<IpInfo>{IpInfo{}, std::nullopt, 5, {}}, 1, 2, 3, true);
    EXPECT_EQ(stamp, (RouteStamp{1, 5, 3, true, {}}));
    EXPECT_EQ(ProbeEntry<IpInfo>::fromAnswer({IpInfo{}, 1, 1, {}}, stamp).phase, ProbePhase::Fresh);
    EXPECT_EQ(ProbeEntry<IpInfo>::fromAnswer({}, stamp).phase, ProbePhase::Failed);
    ServiceCheck timedOut;
    timedOut.status = ServiceProbeStatus::Timeout;
    EXPECT_EQ(ProbeEntry<ServiceCheck>::fromAnswer({timedOut, 1, 1, {}}, stamp).phase,
              ProbePhase::Failed);
    timedOut.status = ServiceProbeStatus::Restricted;
    EXPECT_EQ(ProbeEntry<ServiceCheck>::fromAnswer({timedOut, 1, 1, {}}, stamp).phase,
              ProbePhase::Fresh);
}

TEST(IpQuality, ReadsWritesAndGradesReports)
{
    const IpQuality quality = IpQuality::fromJson(Json::parse(
        R"({"ip": "1.2.3.4", "source": "proxyCheck", "type": "hosting", "asn": 13335.0})"));
    EXPECT_EQ(quality.asn, 13335);
    EXPECT_EQ(IpQuality::fromJson(quality.toJson()), quality);
    struct Case {
        IpType type;
        bool isProxy, isTor, isAbuser;
        IpQualityLevel level;
    };
    const Case cases[] = {
        {IpType::Hosting, false, false, false, IpQualityLevel::Normal},
        {IpType::Residential, false, false, true, IpQualityLevel::Risky},
        {IpType::Mobile, false, true, false, IpQualityLevel::Risky},
        {IpType::Residential, true, false, false, IpQualityLevel::Good},
        {IpType::Business, false, false, false, IpQualityLevel::Good},
    };
    for (const Case& c : cases) {
        IpQuality graded = quality;
        graded.type = c.type;
        graded.isProxy = c.isProxy;
        graded.isTor = c.isTor;
        graded.isAbuser = c.isAbuser;
        EXPECT_EQ(graded.level(), c.level) << graded.toString();
    }
    struct Failure {
        const char* json;
        std::string message;
    };
    const Failure failures[] = {
        {R"({"ip": "1", "type": "mobile"})",
         "A value must be provided. Supported values: ipApi, ipQualityScore, proxyCheck, ipData, "
         "abuseIpDb, ipRegistry"},
        {R"({"ip": "1", "source": "ipApi", "type": "cloud"})",
         "`cloud` is not one of the supported values: residential, mobile, business, hosting"},
        {R"({"source": "ipApi", "type": "mobile"})", "ip: expected a text but got null"},
    };
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.json);
        try {
            (void)IpQuality::fromJson(Json::parse(f.json));
            ADD_FAILURE() << "no error";
        } catch (const std::exception& error) {
            EXPECT_EQ(error.what(), f.message);
        }
    }
}

} // namespace
