#include "app/models/quelt_config/proxy_field_rules.h"
#include "app/models/record/text_form.h"

#include <gtest/gtest.h>

namespace {

using models::CustomProxy;
using models::ProxyField;
using records::Json;

CustomProxy proxyOf(const char* definition)
{
    return CustomProxy::create(Json::parse(definition), 1);
}

std::string fieldNames(const std::vector<ProxyField>& fields)
{
    return records::textOf(fields);
}

TEST(ProxyFieldRules, VmessToVlessAndBackRestoresTheTypeDefaults)
{
    const CustomProxy vmess = proxyOf(R"({"name": "v", "type": "vmess", "server": "s", "port": 443,
        "uuid": "u-1", "alterId": 0, "cipher": "auto", "network": "ws",
        "ws-opts": {"path": "/p"}})");
    const CustomProxy vless = models::withType(vmess, "vless");
    EXPECT_EQ(vless.map(), Json::parse(R"({"name": "v", "type": "vless", "server": "s",
        "port": 443, "uuid": "u-1", "network": "ws", "ws-opts": {"path": "/p"}})"));
    const CustomProxy back = models::withType(vless, "vmess");
    EXPECT_EQ(back.map()["cipher"], "auto");
    EXPECT_EQ(back.map()["alterId"], 0);
    EXPECT_EQ(back.map()["network"], "ws");
    EXPECT_EQ(models::withType(back, "vmess"), back);
}

TEST(ProxyFieldRules, LosingATransportChoiceDropsItsFields)
{
    const CustomProxy vless = proxyOf(R"({"type": "vless", "uuid": "u", "network": "xhttp",
        "xhttp-opts": {"path": "/x", "host": "h"}, "flow": "xtls-rprx-vision"})");
    const CustomProxy vmess = models::withType(vless, "vmess");
    EXPECT_FALSE(vmess.map().contains("network"));
    EXPECT_FALSE(vmess.map().contains("xhttp-opts"));
    EXPECT_FALSE(vmess.map().contains("flow"));
    EXPECT_EQ(models::withType(proxyOf(R"({"type": "ss"})"), "mieru").map()["transport"], "TCP");
}

TEST(ProxyFieldRules, SwitchingOffHttpUpgradeRemovesFastOpen)
{
    const CustomProxy on = proxyOf(R"({"type": "vmess", "network": "ws",
        "ws-opts": {"v2ray-http-upgrade": true, "v2ray-http-upgrade-fast-open": true}})");
    EXPECT_TRUE(models::fieldApplies(on, ProxyField::WsHttpUpgradeFastOpen));
    for (const Json& value : {Json(false), Json()}) {
        const CustomProxy off = models::withFieldValue(on, ProxyField::WsHttpUpgrade, value);
        EXPECT_EQ(off.fieldValue(ProxyField::WsHttpUpgradeFastOpen), nullptr) << value.dump();
    }
}

TEST(ProxyFieldRules, ChangingThePluginKeepsOnlyItsOptions)
{
    const CustomProxy v2ray = proxyOf(R"({"type": "ss", "cipher": "aes-128-gcm", "password": "p",
        "plugin": "v2ray-plugin", "plugin-opts": {"mode": "websocket", "host": "h", "path": "/",
        "tls": true, "mux": true, "skip-cert-verify": false}})");
    const CustomProxy obfs = models::withFieldValue(v2ray, ProxyField::Plugin, "obfs");
    EXPECT_EQ(obfs.map()["plugin-opts"], Json::parse(R"({"mode": "websocket", "host": "h"})"));
}

TEST(ProxyFieldRules, HostFieldSharesTheHeadersMapWithoutShowingTwice)
{
    const CustomProxy proxy = proxyOf(R"({"type": "vless", "network": "ws",
        "ws-opts": {"headers": {"host": "a.example", "Edge": ["x", 2], "Skip": null}}})");
    const CustomProxy edited = models::withFieldValue(proxy, ProxyField::WsHost, "b.example");
    EXPECT_EQ(edited.map()["ws-opts"]["headers"].size(), 3u);
    EXPECT_EQ(edited.map()["ws-opts"]["headers"]["host"], "b.example");
    EXPECT_EQ(records::textOf(models::mapFieldValue(edited, ProxyField::WsHeaders)),
              "{Edge: x, 2}");
    EXPECT_TRUE(models::mapFieldValue(proxyOf(R"({"headers": "x"})"), ProxyField::Headers).empty());
}

TEST(ProxyFieldRules, TablesByType)
{
    struct Case {
        const char* name;
        const char* definition;
        const char* required;
        const char* credentials;
        std::set<std::string_view> keys;
    };
    const Case cases[] = {
        {"ss",
         R"({"type": "ss"})",
         "[cipher, password]",
         "[password]",
         {"server", "port", "password", "cipher"}},
        {"hysteria",
         R"({"type": "hysteria"})",
         "[up, down, authStr]",
         "[authStr]",
         {"server", "up", "down"}},
        {"wireguard",
         R"({"type": "wireguard"})",
         "[privateKey, publicKey]",
         "[privateKey]",
         {"private-key"}},
        {"socks5",
         R"({"type": "socks5"})",
         "[username, password]",
         "[username, password]",
         {"server", "port"}},
        {"case matters", R"({"type": "SS"})", "[]", "[]", {}},
        {"direct", R"({"type": "direct"})", "[]", "[]", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CustomProxy proxy = proxyOf(c.definition);
        EXPECT_EQ(fieldNames(models::requiredFields(proxy)), c.required);
        EXPECT_EQ(fieldNames(models::credentialFields(proxy)), c.credentials);
        EXPECT_EQ(models::requiredKeys(proxy), c.keys);
    }
    EXPECT_EQ(fieldNames(models::optionalFields(proxyOf(R"({"type": "direct"})"))),
              "[tfo, mptcp, interfaceName, routingMark, ipVersion]");
    EXPECT_EQ(
        fieldNames(models::optionalFields(proxyOf(R"({"type": "hysteria2", "obfs": "gecko"})"))),
        "[obfs, up, down, sni, alpn, skipCertVerify, obfsPassword, ports, hopInterval, "
        "interfaceName, routingMark, ipVersion]");
    EXPECT_EQ(models::choicesOf(proxyOf(R"({"type": "trojan"})"), ProxyField::Network),
              (std::vector<std::string_view>{"tcp", "ws", "grpc"}));
    EXPECT_EQ(models::choicesOf(proxyOf(R"({"type": "x"})"), ProxyField::IpVersion).size(), 5u);
    EXPECT_TRUE(models::choicesOf(proxyOf(R"({"type": "ss"})"), ProxyField::Protocol).empty());
}

TEST(ProxyFieldRules, IdentityKeysNeedAServerAndCredentials)
{
    const auto key = [](const char* definition) {
        return models::proxyIdentityKey(Json::parse(definition));
    };
    EXPECT_FALSE(key(R"({"name": "t", "type": "trojan", "password": "p"})"));
    EXPECT_FALSE(key(R"({"name": "d", "type": "direct", "server": "s"})"));
    const auto a = key(R"({"name": "t", "type": "trojan", "server": "s", "port": 443,
                           "password": "p", "sni": "a"})");
    const auto b = key(R"({"name": "t", "type": "trojan", "server": "s", "port": "443",
                           "password": "p", "udp": true})");
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    EXPECT_EQ(records::textOf(*key(R"({"type": "socks5", "server": "s", "username": "u"})")),
              R"(["", "socks5", "s", null, "u", null])");
}

} // namespace
