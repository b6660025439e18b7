/*
 * Checks custom proxies from their JSON definition through edits, storage and display. Each edit
 * goes through withValue or withValueAt, which hand back a new proxy, so the tests reassign or
 * chain results instead of expecting a change in place. The later tests cover free functions
 * around the proxy: the stored empty options, comparing two definitions by content, choosing a
 * display name and making names unique.
 */
#include "app/models/quelt_config/custom_proxy.h"
#include "app/models/quelt_config/proxy_definition.h"
#include "app/models/quelt_config/unique_names.h"
#include "app/models/record/text_form.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

namespace {

using models::CustomProxy;
using models::ProxyField;
using records::Json;

// The tests lean on details of this fixture: the port is text, the host header key is lower case,
// X-Forward sits beside it, and the id is 7.
CustomProxy wsProxy()
{
    return CustomProxy::create(Json::parse(R"({
        "name": "🇯🇵 Tokyo 01", "type": "vmess", "server": "jp1.example.net", "port": "443",
        "uuid": "b831381d-6324-4d53-ad4f-8cda48b30811", "network": "ws",
        "ws-opts": {"path": "/ray", "headers": {"host": "cdn.example.net", "X-Forward": "1"}}
    })"),
                               7);
}

TEST(CustomProxy, ReadsFieldsAlongTheirPaths)
{
    const CustomProxy proxy = wsProxy();
    EXPECT_EQ(proxy.name(), "🇯🇵 Tokyo 01");
    EXPECT_EQ(proxy.type(), "vmess");
    EXPECT_EQ(proxy.server(), "jp1.example.net");
    EXPECT_EQ(proxy.port(), 443);
    ASSERT_NE(proxy.fieldValue(ProxyField::WsHost), nullptr);
    EXPECT_EQ(*proxy.fieldValue(ProxyField::WsHost), "cdn.example.net");
    EXPECT_EQ(proxy.fieldValue(ProxyField::GrpcServiceName), nullptr);
    // "name" holds text, not a map, so a path that tries to step through it ends in a null pointer
    // rather than an exception.
    const std::array<std::string_view, 2> throughText{"name", "x"};
    EXPECT_EQ(proxy.valueAt(throughText), nullptr);
}

TEST(CustomProxy, SettingAHostUpdatesTheExistingLowerCaseKey)
{
    // The existing "host" key must be reused. Adding a second key with other casing would leave
    // two host headers, which the comparison of the whole headers map would catch.
    const CustomProxy edited =
        wsProxy().withValueAt(models::pathOf(ProxyField::WsHost), "edge.example.org");
    EXPECT_EQ(edited.map()["ws-opts"]["headers"],
              Json::parse(R"({"host": "edge.example.org", "X-Forward": "1"})"));
    EXPECT_EQ(edited.id, 7);
}

TEST(CustomProxy, ClearingTheLastNestedValueRemovesItsMaps)
{
    CustomProxy proxy = wsProxy();
    // A null value clears a field. X-Forward is still present after both fields are gone, so
    // headers, and with it ws-opts, must survive this loop.
    for (const auto field : {ProxyField::WsPath, ProxyField::WsHost})
        proxy = proxy.withValueAt(models::pathOf(field), nullptr);
    EXPECT_TRUE(proxy.map().contains("ws-opts"));
    const std::array<std::string_view, 3> forward{"ws-opts", "headers", "X-Forward"};
    // Empty text clears just as null does. This was the last header, so headers becomes empty and
    // is removed, then ws-opts for the same reason.
    proxy = proxy.withValueAt(forward, "");
    EXPECT_FALSE(proxy.map().contains("ws-opts"));
    EXPECT_EQ(proxy.withValue("uuid", Json::object()).map().contains("uuid"), false);
}

TEST(CustomProxy, RoundTripsThroughItsJsonAndHidesTheDefinitionInItsText)
{
    // The fixed seed makes a failing round repeatable.
    std::mt19937 random(41);
    for (int i = 0; i < 50; ++i) {
        CustomProxy proxy = wsProxy();
        // Widening before the shift keeps the high bits: a 32-bit draw moved up by 20 gives ids of
        // up to 52 bits, far beyond the 32-bit range.
        proxy.id = static_cast<std::int64_t>(random()) << 20;
        if (random() % 2)
            proxy.order = "a" + std::to_string(random() % 100);
        for (const auto& traits : models::kProxyFields) {
            if (random() % 9 == 0)
                proxy.emptyOptions.insert(traits.field);
        }
        const Json json = proxy.toJson();
        EXPECT_EQ(CustomProxy::fromJson(json), proxy) << json.dump();
    }
    const CustomProxy secret = wsProxy().withValue("password", "hunter2");
    EXPECT_EQ(secret.toString().find("hunter2"), std::string::npos);
    EXPECT_NE(secret.toString().find("definition: ***"), std::string::npos);
}

TEST(CustomProxy, StoredEmptyOptionsDropUnknownNames)
{
    // The unknown "gone" is skipped without an error, and the repeated wsPath counts once.
    const auto fields = models::emptyOptionsFromNames({"wsPath", "gone", "sni", "wsPath"});
    EXPECT_EQ(records::textOf(fields), "{wsPath, sni}");
}

TEST(ProxyDefinition, ComparesByContentWithoutNameOrDialer)
{
    // The two definitions differ in key order, in number against text (443 and "443", 1 and "1"),
    // in name and in the dialer. Only the last two need stripping; comparableForm evens out the
    // rest.
    const Json a = Json::parse(R"({"name": "a", "server": "s", "port": 443, "dialer-proxy": "x",
                                   "alpn": ["h2", 1]})");
    const Json b = Json::parse(R"({"alpn": ["h2", "1"], "port": "443", "server": "s",
                                   "name": "b"})");
    EXPECT_TRUE(records::jsonEquals(
        models::comparableForm(models::withoutName(models::withoutDialerProxy(a))),
        models::comparableForm(models::withoutName(b))));
    EXPECT_FALSE(records::jsonEquals(models::comparableForm(a), models::comparableForm(b)));
}

TEST(ProxyDefinition, NamesUnnamedDefinitionsAfterServerOrType)
{
    struct Case {
        const char* name;
        const char* definition;
        const char* expected;
    };
    // A name made of a dash and digits, such as "-12", counts as no name, while "-a" is kept. The
    // fallback is the server, even when it is a number, and then the type.
    const Case cases[] = {
        {"named", R"({"name": "  HK 01 ", "server": "hk"})", "HK 01"},
        {"dash digits", R"({"name": "-12", "server": "hk.example", "type": "ss"})", "hk.example"},
        {"empty without server", R"({"name": "", "type": "trojan"})", "trojan"},
        {"absent", R"({"server": 10, "type": "ss"})", "10"},
        {"dash letters", R"({"name": "-a", "server": "s"})", "-a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(models::proxyDisplayName(Json::parse(c.definition)), c.expected);
    }
}

TEST(UniqueNames, CountsOnWithTwoDigits)
{
    // "n-01" is taken from the start, so the first free suffix for "n" is 02.
    models::UniqueNames names({"n", "n-01"});
    EXPECT_EQ(names.take("n"), "n-02");
    EXPECT_EQ(names.take("n"), "n-03");
    EXPECT_EQ(names.take("m"), "m");
    // A name added from outside is skipped by the counter: after n-03 comes n-05.
    names.add("n-04");
    EXPECT_EQ(names.take("n"), "n-05");
    // Uses up n-06 to n-99, so the next name shows that the suffix grows to three digits instead
    // of wrapping.
    for (int i = 6; i < 100; ++i)
        (void)names.take("n");
    EXPECT_EQ(names.take("n"), "n-100");
}

} // namespace
