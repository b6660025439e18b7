#include "app/models/quelt_config/default_test_url.h"
#include "app/models/quelt_config/proxy_provider_options.h"
#include "app/models/record/record_errors.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using models::IpVersion;
using models::ProviderFilter;
using models::ProxyProviderOptions;
using records::Json;

// Options with every field independently set or absent, drawn from a fixed seed.
class OptionsGenerator {
public:
    ProxyProviderOptions next()
    {
        ProxyProviderOptions options;
        options.healthCheck.url = maybe(std::string("https://cp.example/204"));
        options.healthCheck.interval = maybe<std::int64_t>(pick(0, 86400));
        options.healthCheck.timeout = maybe<std::int64_t>(pick(1, 10000));
        options.healthCheck.lazy = maybe(pick(0, 1) == 1);
        options.healthCheck.expectedStatus = maybe(std::string("204/200-299"));
        options.filter = maybe(std::string("(?i)🇭🇰|香港`HK"));
        options.excludeFilter = maybe(std::string(""));
        options.override.additionalPrefix = maybe(std::string("[Air] "));
        options.override.additionalSuffix = maybe(std::string(" ✈"));
        options.override.udp = maybe(pick(0, 1) == 1);
        options.override.skipCertVerify = maybe(pick(0, 1) == 1);
        options.override.ipVersion = maybe(static_cast<IpVersion>(pick(0, 4)));
        options.memberLayout = maybe(std::vector<std::string>{"filter", "excludeFilter"});
        return options;
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution(low, high)(m_random); }
    template <typename T>
    std::optional<T> maybe(T value)
    {
        return pick(0, 1) == 1 ? std::optional<T>(std::move(value)) : std::nullopt;
    }

    std::mt19937 m_random{20240501};
};

TEST(ProxyProviderOptions, RoundTripsThroughItsJsonText)
{
    OptionsGenerator generator;
    for (int i = 0; i < 200; ++i) {
        const ProxyProviderOptions options = generator.next();
        SCOPED_TRACE(options.toString());
        EXPECT_EQ(ProxyProviderOptions::fromJson(Json::parse(options.toJson().dump())), options);
    }
}

TEST(ProxyProviderOptions, EmptyObjectReadsAsNothingSet)
{
    const auto options = ProxyProviderOptions::fromJson(Json::object());
    EXPECT_EQ(options, ProxyProviderOptions{});
    EXPECT_EQ(options.toCoreMap(), Json::object());
    EXPECT_EQ(options.toJson().dump(),
              R"({"health-check":{"url":null,"interval":null,"timeout":null,"lazy":null,)"
              R"("expected-status":null},"filter":null,"exclude-filter":null,)"
              R"("override":{"additional-prefix":null,"additional-suffix":null,"udp":null,)"
              R"("skip-cert-verify":null,"ip-version":null},"memberLayout":null})");
}

TEST(ProxyProviderOptions, BuildsTheCoreMapFromWhatIsSet)
{
    const std::string defaultUrl(models::kDefaultTestUrl);
    struct Case {
        const char* name;
        Json stored;
        Json core;
    };
    const std::vector<Case> cases = {
        {"empty url only", {{"health-check", {{"url", ""}}}}, Json::object()},
        {"interval only",
         {{"health-check", {{"interval", 300}}}},
         {{"health-check", {{"enable", true}, {"url", defaultUrl}, {"interval", 300}}}}},
        {"full health check",
         Json::parse(R"({"health-check":{"expected-status":"204","lazy":false,"timeout":5000,)"
                     R"("interval":600.7,"url":"https://t.example/204"}})"),
         Json::parse(R"({"health-check":{"enable":true,"url":"https://t.example/204",)"
                     R"("interval":600,"timeout":5000,"lazy":false,"expected-status":"204"}})")},
        {"ip version only",
         {{"override", {{"ip-version", "ipv4-prefer"}}}},
         {{"override", {{"ip-version", "ipv4-prefer"}}}}},
        {"empty prefix dropped, flags kept",
         {{"override", {{"additional-prefix", ""}, {"udp", false}}}},
         {{"override", {{"udp", false}}}}},
        {"empty filter sent as it is",
         {{"filter", ""}, {"exclude-filter", "(?i)expire|剩余"}},
         {{"filter", ""}, {"exclude-filter", "(?i)expire|剩余"}}},
        {"layout never reaches the core",
         {{"memberLayout", {"exclude-filter", "filter"}}},
         Json::object()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ProxyProviderOptions::fromJson(c.stored).toCoreMap().dump(), c.core.dump());
    }
}

TEST(ProxyProviderOptions, RefusesValuesOfTheWrongKind)
{
    try {
        (void)ProxyProviderOptions::fromJson({{"override", {{"ip-version", "ipv4_prefer"}}}});
        FAIL() << "an unknown ip version was accepted";
    } catch (const records::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "`ipv4_prefer` is not one of the supported values: dual, ipv4, "
                                   "ipv6, ipv4-prefer, ipv6-prefer");
    }
    EXPECT_THROW((void)ProxyProviderOptions::fromJson({{"health-check", "yes"}}),
                 records::JsonTypeError);
    EXPECT_THROW((void)ProxyProviderOptions::fromJson({{"memberLayout", {"filter", 1}}}),
                 records::JsonTypeError);
    EXPECT_THROW((void)ProxyProviderOptions::fromJson({{"health-check", {{"lazy", "true"}}}}),
                 records::JsonTypeError);
}

TEST(ProxyProviderOptions, SetsFilterPatterns)
{
    ProxyProviderOptions options;
    options.excludeFilter = "x";
    const auto set = models::withFilterPatterns(options, ProviderFilter::Filter, {"HK", "🇯🇵"});
    EXPECT_EQ(set.filter, "HK`🇯🇵");
    EXPECT_EQ(set.excludeFilter, "x");
    const auto cleared = models::withFilterPatterns(set, ProviderFilter::ExcludeFilter, {});
    EXPECT_EQ(cleared.excludeFilter, std::nullopt);
    EXPECT_EQ(cleared.filter, "HK`🇯🇵");
}

} // namespace
