#include "app/features/editor/quelt_schema.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using features::editor::EditorSchema;
using features::editor::YamlKind;
using features::editor::YamlSchema;

std::vector<std::string> keysOf(const std::vector<features::editor::YamlField>& fields)
{
    std::vector<std::string> keys;
    for (const features::editor::YamlField& field : fields)
        keys.emplace_back(field.key);
    return keys;
}

const YamlSchema& at(const YamlSchema& schema, std::string_view key)
{
    const YamlSchema* node = schema.field(key);
    EXPECT_NE(node, nullptr) << key;
    return node ? *node : features::editor::schemaFor(EditorSchema::ShareLinks);
}

const YamlSchema& proxyBlock()
{
    return *at(features::editor::schemaFor(EditorSchema::Config), "proxies").item;
}

bool hasCycle(const YamlSchema* node, std::vector<const YamlSchema*>& path)
{
    if (!node)
        return false;
    if (std::find(path.begin(), path.end(), node) != path.end())
        return true;
    path.push_back(node);
    bool cycle = hasCycle(node->item, path);
    for (const features::editor::YamlField& field : node->fields)
        cycle = cycle || hasCycle(field.node, path);
    for (const features::editor::YamlVariant& variant : node->variants) {
        for (const features::editor::YamlField& field : variant.fields)
            cycle = cycle || hasCycle(field.node, path);
    }
    path.pop_back();
    return cycle;
}

} // namespace

TEST(QueltSchema, TopLevelKeysComeInSuggestionOrder)
{
    const std::vector<std::string> expected{"mixed-port",
                                            "port",
                                            "socks-port",
                                            "redir-port",
                                            "tproxy-port",
                                            "ss-config",
                                            "vmess-config",
                                            "inbound-tfo",
                                            "inbound-mptcp",
                                            "allow-lan",
                                            "bind-address",
                                            "lan-allowed-ips",
                                            "lan-disallowed-ips",
                                            "authentication",
                                            "skip-auth-prefixes",
                                            "mode",
                                            "log-level",
                                            "ipv6",
                                            "unified-delay",
                                            "tcp-concurrent",
                                            "find-process-mode",
                                            "global-ua",
                                            "keep-alive-interval",
                                            "keep-alive-idle",
                                            "disable-keep-alive",
                                            "interface-name",
                                            "routing-mark",
                                            "etag-support",
                                            "external-controller",
                                            "external-controller-routing-mark",
                                            "external-controller-cors",
                                            "secret",
                                            "external-ui",
                                            "external-ui-name",
                                            "external-ui-url",
                                            "external-doh-server",
                                            "profile",
                                            "geodata-mode",
                                            "geodata-loader",
                                            "geosite-matcher",
                                            "geo-auto-update",
                                            "geo-update-interval",
                                            "geox-url",
                                            "hosts",
                                            "tls",
                                            "experimental",
                                            "dns",
                                            "tun",
                                            "sniffer",
                                            "ntp",
                                            "listeners",
                                            "tunnels",
                                            "tuic-server",
                                            "iptables",
                                            "proxies",
                                            "proxy-groups",
                                            "proxy-providers",
                                            "rule-providers",
                                            "rules",
                                            "sub-rules"};
    EXPECT_EQ(keysOf(features::editor::fieldsFor(features::editor::schemaFor(EditorSchema::Config),
                                                 std::nullopt)),
              expected);
}

TEST(QueltSchema, ProxyBlockHasTheTwentyEightVariants)
{
    std::vector<std::string> types;
    for (const features::editor::YamlVariant& variant : proxyBlock().variants)
        types.emplace_back(variant.type);
    const std::vector<std::string> expected{
        "ss",       "ssr",       "vmess",      "vless",      "trojan", "anytls", "hysteria2",
        "hysteria", "tuic",      "wireguard",  "socks5",     "http",   "snell",  "ssh",
        "mieru",    "easytier",  "shadowquic", "gost-relay", "sudoku", "masque", "trusttunnel",
        "openvpn",  "tailscale", "zerotier",   "direct",     "dns",    "reject", "rematch"};
    EXPECT_EQ(types, expected);
    // Its "type" key offers the same names.
    EXPECT_EQ(at(proxyBlock(), "type").values.size(), 28U);
}

TEST(QueltSchema, RootsHaveTheirShapeAndHeaderKey)
{
    struct Case {
        EditorSchema root;
        YamlKind kind;
        std::optional<std::string_view> header;
    };
    const Case cases[] = {
        {EditorSchema::Config, YamlKind::Map, std::nullopt},
        {EditorSchema::Dns, YamlKind::Map, "dns"},
        {EditorSchema::Ntp, YamlKind::Map, "ntp"},
        {EditorSchema::Sniffer, YamlKind::Map, "sniffer"},
        {EditorSchema::ProxyGroup, YamlKind::Map, "proxy-groups"},
        {EditorSchema::Rules, YamlKind::List, std::nullopt},
        {EditorSchema::ShareLinks, YamlKind::Scalar, std::nullopt},
        {EditorSchema::Provider, YamlKind::Map, std::nullopt},
    };
    const YamlSchema& config = features::editor::schemaFor(EditorSchema::Config);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.root));
        EXPECT_EQ(features::editor::schemaFor(c.root).kind, c.kind);
        EXPECT_EQ(features::editor::headerKeyFor(c.root), c.header);
    }
    EXPECT_EQ(&features::editor::schemaFor(EditorSchema::Dns), &at(config, "dns"));
    EXPECT_EQ(features::editor::schemaFor(EditorSchema::Rules).item->scalar,
              features::editor::YamlScalar::Rule);
    // The group root drops the include-all keys of the group under "proxy-groups".
    const YamlSchema& group = *at(config, "proxy-groups").item;
    EXPECT_TRUE(group.field("include-all"));
    EXPECT_FALSE(features::editor::schemaFor(EditorSchema::ProxyGroup).field("include-all"));
    EXPECT_EQ(features::editor::schemaFor(EditorSchema::ProxyGroup).fields.size(),
              group.fields.size() - 3);
}

TEST(QueltSchema, SharedStructuresAreOneNodeAndTheTreeHasNoCycle)
{
    const YamlSchema& config = features::editor::schemaFor(EditorSchema::Config);
    const YamlSchema& provider = *at(config, "proxy-providers").item;
    EXPECT_EQ(at(provider, "payload").item, &proxyBlock());
    EXPECT_EQ(at(features::editor::schemaFor(EditorSchema::Provider), "proxies").item,
              &proxyBlock());
    EXPECT_EQ(&at(config, "ipv6"), &at(config, "allow-lan"));
    EXPECT_EQ(&at(config, "port"), &at(config, "secret"));
    for (const EditorSchema root : {EditorSchema::Config, EditorSchema::Provider,
                                    EditorSchema::ProxyGroup, EditorSchema::Rules}) {
        std::vector<const YamlSchema*> path;
        EXPECT_FALSE(hasCycle(&features::editor::schemaFor(root), path));
    }
}

TEST(QueltSchema, FieldsForMergesTheVariantOfTheType)
{
    const auto ss = keysOf(features::editor::fieldsFor(proxyBlock(), "ss"));
    const std::vector<std::string> ssStart{
        "name",         "type",   "server",     "port",           "udp",
        "tfo",          "mptcp",  "ip-version", "interface-name", "routing-mark",
        "dialer-proxy", "cipher", "password"};
    ASSERT_GE(ss.size(), ssStart.size());
    EXPECT_EQ(std::vector<std::string>(ss.begin(), ss.begin() + 13), ssStart);
    EXPECT_EQ(ss.back(), "smux");

    for (const std::optional<std::string_view> type :
         {std::optional<std::string_view>("unknown"), std::optional<std::string_view>()}) {
        const auto all = keysOf(features::editor::fieldsFor(proxyBlock(), type));
        EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), all.size());
        EXPECT_EQ(all[0], "name");
        EXPECT_EQ(all[1], "type");
        EXPECT_EQ(all[2], "server");
        for (const features::editor::YamlVariant& variant : proxyBlock().variants) {
            for (const features::editor::YamlField& field : variant.fields)
                EXPECT_NE(std::find(all.begin(), all.end(), field.key), all.end()) << field.key;
        }
        // "cipher" first appears with "ss", "uuid" with "vmess".
        EXPECT_LT(std::find(all.begin(), all.end(), "cipher"),
                  std::find(all.begin(), all.end(), "uuid"));
    }

    const YamlSchema& listener =
        *at(features::editor::schemaFor(EditorSchema::Config), "listeners").item;
    EXPECT_EQ(features::editor::fieldsFor(listener, "redir").size(), listener.fields.size());
    EXPECT_EQ(keysOf(features::editor::fieldsFor(proxyBlock(), "dns")),
              (std::vector<std::string>{"name", "type"}));
    EXPECT_EQ(keysOf(features::editor::fieldsFor(proxyBlock(), "reject")),
              (std::vector<std::string>{"name", "type"}));
}

TEST(QueltSchema, DescribesNodesBriefly)
{
    const YamlSchema& config = features::editor::schemaFor(EditorSchema::Config);
    EXPECT_EQ(features::editor::describeSchema(at(config, "log-level")),
              "info | warning | error | \u2026");
    EXPECT_EQ(features::editor::describeSchema(at(config, "mode")), "rule | global | direct");
    EXPECT_EQ(features::editor::describeSchema(at(config, "port")), "");
    EXPECT_EQ(features::editor::describeSchema(at(config, "dns")), "{\u2026}");
    EXPECT_EQ(features::editor::describeSchema(at(config, "rules")), "[\u2026]");
    EXPECT_EQ(features::editor::toString(YamlKind::List), "YamlKind.list");
    EXPECT_EQ(features::editor::toString(features::editor::YamlScalar::RulePayload),
              "YamlScalar.rulePayload");
}

TEST(QueltSchema, HostsTakeAnyKeyWithAPlainValue)
{
    const YamlSchema& hosts = at(features::editor::schemaFor(EditorSchema::Config), "hosts");
    EXPECT_EQ(hosts.kind, YamlKind::Map);
    EXPECT_TRUE(hosts.fields.empty());
    ASSERT_TRUE(hosts.item);
    EXPECT_EQ(hosts.item->kind, YamlKind::Scalar);
    EXPECT_TRUE(hosts.item->values.empty());
    EXPECT_EQ(hosts.item->scalar, features::editor::YamlScalar::Plain);
}
