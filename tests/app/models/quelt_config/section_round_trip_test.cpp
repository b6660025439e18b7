#include "app/models/quelt_config/dns.h"
#include "app/models/quelt_config/mitm.h"
#include "app/models/quelt_config/ntp.h"
#include "app/models/quelt_config/patch_quelt_config.h"
#include "app/models/quelt_config/profile_tun.h"
#include "app/models/quelt_config/sniffer.h"
#include "app/models/quelt_config/tun.h"
#include "app/models/record/json_parse.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace models {
namespace {

// Seeded values for every field, texts with emoji, separators and quotes included.
class Generator {
public:
    explicit Generator(unsigned seed) : m_random(seed) {}

    bool flag() { return pick(2) == 1; }
    std::int64_t number() { return static_cast<std::int64_t>(pick(100000)) - 50; }
    std::string text()
    {
        static const char* const pieces[] = {
            "", "a", "🇭🇰 HK", "rule-set:cn", ",;", "\"q\"", "tls://1.1.1.1#P&h3=true", "ü", " "};
        std::string result;
        for (std::size_t i = pick(3); i > 0; --i)
            result += pieces[pick(std::size(pieces))];
        return result;
    }
    std::vector<std::string> texts()
    {
        std::vector<std::string> result(pick(4));
        for (auto& value : result)
            value = text();
        return result;
    }
    std::vector<std::int64_t> numbers()
    {
        std::vector<std::int64_t> result(pick(4));
        for (auto& value : result)
            value = number();
        return result;
    }
    records::OrderedMap<std::string, std::string> textMap()
    {
        records::OrderedMap<std::string, std::string> result;
        for (std::size_t i = pick(4); i > 0; --i)
            result.set(text() + std::to_string(i), text());
        return result;
    }
    template <records::WireEnum E>
    E choice()
    {
        const auto& entries = records::kWireTable<E>.entries;
        return entries[pick(entries.size())].value;
    }
    template <OverrideKey E>
    OverrideKeySet<E> keys()
    {
        OverrideKeySet<E> result;
        for (const E key : allOverrideKeys<E>()) {
            if (flag())
                result.insert(key);
        }
        return result;
    }
    std::size_t pick(std::size_t count)
    {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(m_random);
    }

private:
    std::mt19937 m_random;
};

Dns generateDns(Generator& g)
{
    FallbackFilter filter{g.flag(), g.text(), g.texts(), g.texts(), g.texts()};
    return {g.flag(),
            g.text(),
            g.number(),
            g.flag(),
            g.flag(),
            g.flag(),
            g.flag(),
            g.flag(),
            g.number(),
            g.choice<DnsCacheAlgorithm>(),
            g.number(),
            g.texts(),
            g.choice<DnsMode>(),
            g.text(),
            g.text(),
            g.texts(),
            g.choice<FakeIpFilterMode>(),
            g.number(),
            g.textMap(),
            g.texts(),
            g.texts(),
            g.flag(),
            g.texts(),
            g.textMap(),
            g.texts(),
            g.flag(),
            filter};
}

ProfileTun generateProfileTun(Generator& g)
{
    return {g.number(), g.text(),    g.flag(),    g.texts(),   g.texts(),
            g.texts(),  g.number(),  g.flag(),    g.flag(),    g.texts(),
            g.texts(),  g.numbers(), g.numbers(), g.numbers(), g.numbers()};
}

Sniffer generateSniffer(Generator& g)
{
    Sniffer sniffer{g.flag(),  g.flag(),  g.flag(),  g.flag(), g.texts(),
                    g.texts(), g.texts(), g.texts(), {}};
    for (const char* protocol : {"HTTP", "tls", "QUIC", "SSH"}) {
        if (!g.flag())
            continue;
        std::optional<bool> overrideDest;
        if (g.flag())
            overrideDest = g.flag();
        sniffer.sniff.set(protocol, {g.texts(), overrideDest});
    }
    return sniffer;
}

Ntp generateNtp(Generator& g)
{
    return {g.flag(), g.text(), g.number(), g.number(), g.text(), g.flag()};
}

Mitm generateMitm(Generator& g)
{
    Mitm mitm{g.flag(), g.texts(), g.flag(), g.flag(), g.flag(), g.flag(), {}, g.flag(), {}};
    if (g.flag())
        mitm.trustedFingerprint = g.text();
    if (g.flag())
        mitm.captureEntries = g.number();
    return mitm;
}

// Values inside what reading keeps: an mtu in range, a named congestion controller.
Tun generateTun(Generator& g)
{
    return {g.flag(),
            g.text(),
            g.choice<TunStack>(),
            g.texts(),
            1280 + static_cast<std::int64_t>(g.pick(64256)),
            "c" + g.text(),
            g.texts()};
}

PatchQueltConfig generateOverlay(Generator& g)
{
    PatchQueltConfig config;
    config.mixedPort = g.number();
    config.socksPort = g.number();
    config.port = g.number();
    config.redirPort = g.number();
    config.tproxyPort = g.number();
    config.mode = g.choice<Mode>();
    config.allowLan = g.flag();
    config.logLevel = g.choice<LogLevel>();
    config.ipv6 = g.flag();
    config.findProcessMode = g.choice<FindProcessMode>();
    config.interfaceNameMode = g.choice<InterfaceNameMode>();
    config.interfaceName = g.text();
    config.keepAliveInterval = g.number();
    config.keepAliveIdle = g.number();
    config.disableKeepAlive = g.flag();
    config.routingMark = g.number();
    config.unifiedDelay = g.flag();
    config.tcpConcurrent = g.flag();
    config.tun = generateTun(g);
    config.dns = generateDns(g);
    config.dnsOverrideKeys = g.keys<DnsOverrideKey>();
    config.tunOverride = generateProfileTun(g);
    config.tunOverrideKeys = g.keys<TunOverrideKey>();
    config.geoXUrl = {};
    for (const GeoResource resource : {GeoResource::Geosite, GeoResource::Mmdb}) {
        if (g.flag())
            config.geoXUrl.set(resource, g.text());
    }
    config.geodataLoader = g.choice<GeodataLoader>();
    if (g.flag())
        config.globalUa = g.text();
    config.externalController = g.choice<ExternalControllerStatus>();
    config.secret = g.text();
    config.hosts = g.textMap();
    config.geoAutoUpdate = g.flag();
    config.geoUpdateInterval = g.number();
    config.testUrl = g.text();
    config.generalOverrideKeys = g.keys<GeneralOverrideKey>();
    config.mitm = generateMitm(g);
    return config;
}

struct RoundTrip {
    const char* record;
    // Generates a value, writes it as JSON text, reads it back and says whether all agrees.
    std::function<::testing::AssertionResult(Generator&)> check;
};

template <typename R>
RoundTrip roundTripOf(const char* record, R (*generate)(Generator&))
{
    return {record, [generate](Generator& g) -> ::testing::AssertionResult {
                const R value = generate(g);
                const std::string text = value.toJson().dump();
                const R read = R::fromJson(records::parseJson(text));
                if (!(read == value))
                    return ::testing::AssertionFailure() << "read back differs: " << text;
                if (read.toJson().dump() != text)
                    return ::testing::AssertionFailure() << "written differently: " << text;
                if (records::hashValue(read) != records::hashValue(value))
                    return ::testing::AssertionFailure() << "hash differs: " << text;
                if (read.toString() != value.toString())
                    return ::testing::AssertionFailure() << "text form differs: " << text;
                return ::testing::AssertionSuccess();
            }};
}

TEST(SectionRoundTrip, GeneratedValuesReadBackEqual)
{
    const RoundTrip cases[] = {
        roundTripOf("Dns", &generateDns),
        roundTripOf("ProfileTun", &generateProfileTun),
        roundTripOf("Sniffer", &generateSniffer),
        roundTripOf("Ntp", &generateNtp),
        roundTripOf("Mitm", &generateMitm),
        roundTripOf("Tun", &generateTun),
        roundTripOf("PatchQueltConfig", &generateOverlay),
    };
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(c.record);
        for (unsigned seed = 1; seed <= 40; ++seed) {
            Generator g(seed);
            ASSERT_TRUE(c.check(g)) << "seed " << seed;
        }
    }
}

TEST(SectionRoundTrip, EqualityIgnoresMapAndSetOrderButNotListOrder)
{
    Dns a;
    a.nameserverPolicy = {{"x", "1"}, {"y", "2"}};
    Dns b;
    b.nameserverPolicy = {{"y", "2"}, {"x", "1"}};
    EXPECT_EQ(a, b);
    EXPECT_EQ(records::hashValue(a), records::hashValue(b));
    b.nameserver = {a.nameserver[1], a.nameserver[0]};
    EXPECT_NE(a, b);

    PatchQueltConfig c;
    c.dnsOverrideKeys = {DnsOverrideKey::Enable, DnsOverrideKey::Listen};
    PatchQueltConfig d;
    d.dnsOverrideKeys = {DnsOverrideKey::Listen, DnsOverrideKey::Enable};
    EXPECT_EQ(c, d);
    EXPECT_EQ(records::hashValue(c), records::hashValue(d));
}

TEST(SectionRoundTrip, EqualSectionsHashAlikeWhereverTheirValuesCameFrom)
{
    Sniffer a;
    a.sniff = {{"HTTP", SnifferConfig{{"80", "8080"}, std::nullopt}},
               {"TLS", SnifferConfig{{"443"}, true}}};
    const Sniffer b = Sniffer::fromJson(records::parseJson(a.toJson().dump()));
    EXPECT_EQ(a, b);
    EXPECT_EQ(records::hashValue(a), records::hashValue(b));

    Ntp built;
    built.server = "pool.example.org";
    built.port = 4123;
    const Ntp read = Ntp::fromJson(records::parseJson(built.toJson().dump()));
    EXPECT_EQ(read, built);
    EXPECT_EQ(records::hashValue(read), records::hashValue(built));

    Dns first;
    Dns second;
    second.nameserver = std::vector<std::string>(first.nameserver);
    EXPECT_EQ(records::hashValue(first), records::hashValue(second));
    second.nameserver = {first.nameserver[1], first.nameserver[0]};
    EXPECT_NE(records::hashValue(first), records::hashValue(second));
}

} // namespace
} // namespace models
