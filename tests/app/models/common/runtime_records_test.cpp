#include "app/models/common/date_time.h"
#include "app/models/common/dns_query.h"
#include "app/models/common/search_texts.h"
#include "app/models/common/tracker_info.h"
#include "app/models/common/traffic.h"
#include "app/models/common/traffic_show.h"
#include "app/models/record/record_errors.h"
#include "app/models/record_filter/record_facets.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace models;
using records::Json;

class Generator final {
public:
    explicit Generator(unsigned seed) : m_random(seed) {}

    std::string text() { return "t" + std::to_string(m_random() % 1000); }
    std::int64_t id()
    {
        return static_cast<std::int64_t>((std::uint64_t(m_random()) << 32) | m_random()) &
               0x7fffffffffffffff;
    }
    bool flag() { return m_random() % 2 == 0; }
    DateTime time()
    {
        const std::int64_t nanos = (1'600'000'000LL + m_random() % 100'000'000) * 1'000'000'000LL +
                                   m_random() % 1'000'000'000;
        const int offsets[] = {0, 480, -300, 345};
        return {nanos, offsets[m_random() % 4]};
    }
    std::vector<std::string> texts()
    {
        std::vector<std::string> result(m_random() % 4);
        for (auto& item : result)
            item = text();
        return result;
    }

    Metadata metadata()
    {
        Metadata m;
        m.uid = id() % 100000;
        m.network = flag() ? "tcp" : "udp";
        m.sourceIP = text();
        m.sourcePort = text();
        m.destinationIP = text();
        m.destinationPort = text();
        m.host = text();
        if (flag())
            m.dnsMode = DnsMode::FakeIp;
        m.process = text();
        m.processPath = text();
        m.sourceGeoIP = texts();
        m.destinationGeoIP = texts();
        m.mitm = flag();
        m.mitmRefused = flag();
        return m;
    }
    TrackerInfo trackerInfo()
    {
        TrackerInfo info;
        info.id = text();
        info.upload = id();
        info.download = id();
        info.start = time();
        info.metadata = metadata();
        info.chains = texts();
        info.rule = text();
        info.rulePayload = text();
        if (flag())
            info.downloadSpeed = id();
        if (flag())
            info.uploadSpeed = id();
        return info;
    }
    DnsQuery dnsQuery()
    {
        DnsQuery query;
        query.domain = text();
        query.type = "AAAA";
        if (flag())
            query.initiator = DnsQueryInitiator::Proxy;
        query.upstream = text();
        query.cached = flag();
        query.answers = texts();
        query.rcode = flag() ? "NOERROR" : "NXDOMAIN";
        query.delay = id() % 5000;
        query.time = time();
        return query;
    }

private:
    std::mt19937 m_random;
};

TEST(RuntimeRecords, RoundTripThroughJson)
{
    Generator generate(7);
    for (int i = 0; i < 200; ++i) {
        const TrackerInfo info = generate.trackerInfo();
        SCOPED_TRACE(info.toString());
        EXPECT_EQ(TrackerInfo::fromJson(info.toJson()), info);
        EXPECT_EQ(TrackerInfo::fromJson(Json::parse(info.toJson().dump())), info);
        const DnsQuery query = generate.dnsQuery();
        EXPECT_EQ(DnsQuery::fromJson(Json::parse(query.toJson().dump())), query);
    }
}

TEST(RuntimeRecords, ReadsTheCoresConnectionObject)
{
    const Json json = Json::parse(R"({
        "id": "5f3b2c1a-0000-4000-8000-000000000001", "upload": 1024, "download": 9007199254740993,
        "start": "2024-05-01T09:03:07.123456789+08:00",
        "metadata": {"uid": 1000.0, "network": "tcp", "sourceIP": "127.0.0.1", "sourcePort": "52345",
                     "destinationIP": "203.0.113.5", "destinationPort": "443", "host": "",
                     "dnsMode": "fake-ip", "process": "chrome.exe", "destinationGeoIP": null},
        "chains": ["Node A", "Proxy"], "rule": "DomainKeyword", "rulePayload": "video"})");
    const TrackerInfo info = TrackerInfo::fromJson(json);
    EXPECT_EQ(info.download, 9007199254740993);
    EXPECT_EQ(info.metadata.uid, 1000);
    EXPECT_EQ(info.metadata.dnsMode, DnsMode::FakeIp);
    EXPECT_TRUE(info.metadata.sourceGeoIP.empty());
    EXPECT_FALSE(info.downloadSpeed);
    EXPECT_EQ(info.start.iso8601(), "2024-05-01T09:03:07.123456789+08:00");
    EXPECT_EQ(info.start.millisecondsSinceEpoch(), 1714525387123);
    EXPECT_EQ(info.hostOrIp(), "203.0.113.5");
    EXPECT_EQ(info.ruleText(), "DomainKeyword(video)");
    EXPECT_EQ(info.processText(), "chrome.exe(1000)");
    EXPECT_EQ(info.exitSortKey(), "node a");
    EXPECT_EQ(info.ruleSortKey(), "domainkeyword video");
    const Json written = info.toJson();
    ASSERT_TRUE(written.contains("downloadSpeed"));
    EXPECT_TRUE(written["downloadSpeed"].is_null());
}

TEST(RuntimeRecords, DerivedTextsOfPlainConnections)
{
    TrackerInfo info;
    info.rule = "Match";
    info.metadata.process = "chrome.exe";
    info.metadata.host = "example.com";
    EXPECT_EQ(info.ruleText(), "Match");
    EXPECT_EQ(info.processText(), "chrome.exe");
    EXPECT_EQ(info.hostOrIp(), "example.com");
    EXPECT_EQ(info.exit(), "");
    TrackerInfo later = info;
    later.download += 500;
    later.downloadSpeed = 20;
    EXPECT_TRUE(info.hasSameStableFields(later));
    later.chains = {"Other"};
    EXPECT_FALSE(info.hasSameStableFields(later));
}

TEST(RuntimeRecords, ReportsDecodingErrorsExactly)
{
    struct Case {
        const char* name;
        std::function<void()> decode;
        std::string message;
    };
    const std::string base =
        R"("start": "2024-05-01T09:03:07Z", "metadata": {}, "chains": [], "rule": "Match", "rulePayload": "")";
    const Case cases[] = {
        {"missing id", [&] { (void)TrackerInfo::fromJson(Json::parse("{" + base + "}")); },
         "id: expected a text but got null"},
        {"bad dns mode", [] { (void)Metadata::fromJson(Json::parse(R"({"dnsMode": "bogus"})")); },
         "`bogus` is not one of the supported values: normal, fake-ip, redir-host, hosts"},
        {"bad start",
         [] {
             (void)DnsQuery::fromJson(
                 Json::parse(R"({"domain": "a", "type": "A", "time": "yesterday"})"));
         },
         "time: expected an ISO 8601 date-time but got \"yesterday\""},
        {"chain not text",
         [&] {
             (void)TrackerInfo::fromJson(Json::parse(
                 R"({"id": "1", "start": "2024-05-01T09:03:07Z", "metadata": {}, "chains": [1], "rule": "Match", "rulePayload": ""})"));
         },
         "chains[0]: expected a text but got an integer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.decode();
            ADD_FAILURE() << "no error";
        } catch (const std::exception& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

TEST(DateTime, ReadsTheFormsTheCoreWrites)
{
    struct Case {
        const char* text;
        std::int64_t milliseconds;
        const char* written;
    };
    const Case cases[] = {
        {"2024-05-01T09:03:07.123456789+08:00", 1714525387123,
         "2024-05-01T09:03:07.123456789+08:00"},
        {"2024-05-01T01:03:07Z", 1714525387000, "2024-05-01T01:03:07Z"},
        {"2024-05-01T01:03:07.5-0130", 1714530787500, "2024-05-01T01:03:07.500000000-01:30"},
        {"1969-12-31T23:59:59.999Z", -1, "1969-12-31T23:59:59.999000000Z"},
        {"2000-01-01", 946684800000, "2000-01-01T00:00:00Z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto time = DateTime::parse(c.text);
        ASSERT_TRUE(time);
        EXPECT_EQ(time->millisecondsSinceEpoch(), c.milliseconds);
        EXPECT_EQ(time->iso8601(), c.written);
        EXPECT_EQ(DateTime::parse(time->iso8601()), time);
    }
    for (const char* bad : {"", "2024-13-01", "2024-05-01T25:00:00Z", "2024-05-01T09:03:07+08",
                            "2024-05-01T09:03:07.Z", "2024-05-01X"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(DateTime::parse(bad));
    }
}

TEST(Traffic, ReadsIntegersAndFractionsAndWritesWholeNumbersAsIntegers)
{
    const Traffic traffic = Traffic::fromJson(Json::parse(R"({"up": 1536, "down": 12.5})"));
    EXPECT_EQ(traffic, (Traffic{1536, 12.5}));
    EXPECT_EQ(traffic.toJson().dump(), R"({"up":1536,"down":12.5})");
    EXPECT_EQ(Traffic::fromJson(Json::parse(R"({"up": null})")), Traffic{});
    EXPECT_THROW((void)Traffic::fromJson(Json::parse(R"({"up": "1"})")), records::JsonTypeError);
}

TEST(TrafficShow, FormatsByteCounts)
{
    struct Case {
        double bytes;
        const char* value;
        const char* unit;
    };
    const double tera = 1024.0 * 1024 * 1024 * 1024;
    const Case cases[] = {
        {0, "0", "B"},
        {1023, "1023", "B"},
        {1536, "1.5", "KB"},
        {1048576, "1", "MB"},
        {10 * 1024 + 40, "10", "KB"},
        {12.3 * 1024 * 1024, "12.3", "MB"},
        {3 * tera * 1024, "3072", "TB"},
        {2048 * tera, "2048", "TB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const TrafficShow show = TrafficShow::fromBytes(c.bytes);
        EXPECT_EQ(show.value, c.value);
        EXPECT_EQ(show.unit, c.unit);
    }
    EXPECT_EQ(TrafficShow::fromBytes(1536).text(), "1.5KB");
    EXPECT_EQ(TrafficShow::fromBytes(1536).rateUnit(), "KB/s");
}

std::string english(std::string_view key)
{
    if (key == "cache")
        return "Cache";
    if (key == "proxies")
        return "Proxies";
    return std::string(key);
}

TEST(DnsQuery, FiltersFollowInitiatorCacheAndRcode)
{
    const DnsQuery unknown = DnsQuery::fromJson(Json::parse(
        R"({"domain": "a.com", "type": "A", "initiator": "unknown", "rcode": "NXDOMAIN",
            "cached": true, "time": "2024-05-01T09:03:07Z"})"));
    EXPECT_FALSE(unknown.initiator);
    EXPECT_EQ(unknown.filters(english),
              (std::vector<RecordFilter>{{RecordFacetKind::Cache, "Cache"},
                                         {RecordFacetKind::Rcode, "NXDOMAIN"}}));
    EXPECT_EQ(unknown.resultText(), "");
    EXPECT_TRUE(unknown.hasProblem());

    DnsQuery ok = unknown;
    ok.initiator = DnsQueryInitiator::Proxy;
    ok.cached = false;
    ok.rcode = "NOERROR";
    ok.answers = {"1.2.3.4", "5.6.7.8"};
    EXPECT_EQ(ok.filters(english),
              (std::vector<RecordFilter>{{RecordFacetKind::Initiator, "Proxies"}}));
    EXPECT_EQ(ok.resultText(), "1.2.3.4, 5.6.7.8");
    EXPECT_FALSE(ok.hasProblem());
    ok.error = "timeout";
    EXPECT_EQ(ok.resultText(), "timeout");
    EXPECT_EQ(RecordFilter({RecordFacetKind::Level, "error"}).toString(),
              "RecordFilter(level: error)");
}

TEST(RecordFacets, GiveTheValuesGroupsAndSearchTextsOfRecords)
{
    TrackerInfo info;
    info.metadata.network = "tcp";
    info.metadata.mitm = true;
    info.metadata.process = "curl";
    info.metadata.destinationIP = "10.0.0.1";
    info.metadata.destinationGeoIP = {"DE"};
    info.rule = "Match";
    info.chains = {"Node", "Group"};
    const auto& facets = trackerInfoFacets();
    ASSERT_EQ(facets.size(), 5u);
    EXPECT_EQ(facets[0].values(info), std::vector<std::string>{"tcp"});
    EXPECT_EQ(facets[0].label("udp"), "UDP");
    EXPECT_EQ(facets[2].values(info), std::vector<std::string>{"MITM"});
    EXPECT_FALSE(facets[3].listed);
    EXPECT_EQ(facets[4].values(info), info.chains);

    std::vector<std::string> keys;
    for (const auto& grouper : trackerInfoGroupers())
        keys.push_back(grouper.key(info));
    EXPECT_EQ(keys, (std::vector<std::string>{"curl", "10.0.0.1", "Match", "Node"}));

    const SearchTexts texts = searchTextsOf(info);
    ASSERT_EQ(texts.size(), 17u);
    EXPECT_EQ(texts[0], "tcp");
    EXPECT_EQ(texts[10], "DE");
    EXPECT_EQ(texts[15], "Node");

    Log log = Log::now("hello");
    log.logLevel = LogLevel::Error;
    EXPECT_EQ(logFacets()[0].values(log), std::vector<std::string>{"error"});
    EXPECT_EQ(searchTextsOf(log), (SearchTexts{"hello", "error"}));

    DnsQuery query;
    query.domain = "a.com";
    query.type = "A";
    query.cached = true;
    const auto dnsFacets = dnsQueryFacets(english);
    EXPECT_EQ(dnsFacets[2].values(query), std::vector<std::string>{"Cache"});
    EXPECT_EQ(searchTextsOf(query, english), (SearchTexts{"a.com", "A", "Cache", "", "", ""}));
}

} // namespace
