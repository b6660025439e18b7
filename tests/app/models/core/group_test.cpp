#include "app/models/core/group.h"
#include "app/models/quelt_config/quelt_config.h"

#include <gtest/gtest.h>

namespace {

using namespace models;
using records::Json;

Json groupJson(const std::string& type)
{
    return Json{{"type", type}, {"name", "G"}};
}

TEST(Group, ReadsTypesAsTheCoreAndTheConfigurationNameThem)
{
    struct Case {
        const char* text;
        GroupType type;
    };
    const Case cases[] = {
        {"Selector", GroupType::Selector},
        {"selector", GroupType::Selector},
        {"select", GroupType::Selector},
        {"URLTest", GroupType::URLTest},
        {"url-test", GroupType::URLTest},
        {"Fallback", GroupType::Fallback},
        {"LoadBalance", GroupType::LoadBalance},
        {"load-balance", GroupType::LoadBalance},
        {"Relay", GroupType::Relay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Group::fromJson(groupJson(c.text)).type, c.type);
    }
    try {
        (void)Group::fromJson(groupJson("direct"));
        ADD_FAILURE() << "no error";
    } catch (const records::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "`direct` is not one of the supported values: select, "
                                   "url-test, fallback, load-balance, relay");
    }
}

TEST(Group, RoundTripsAndDefaultsMembersAndIcon)
{
    const Group bare = Group::fromJson(groupJson("Selector"));
    EXPECT_TRUE(bare.all.empty());
    EXPECT_EQ(bare.icon, "");
    EXPECT_FALSE(bare.hidden);
    const Group group{GroupType::URLTest,
                      {{"A", "Shadowsocks", "x", "sub"}, {"B", "Direct", {}, {}}},
                      "A",
                      true,
                      "https://t",
                      "icon.png",
                      "Auto"};
    EXPECT_EQ(Group::fromJson(Json::parse(group.toJson().dump())), group);
    EXPECT_EQ(group.toJson()["type"], "url-test");
}

TEST(Group, WithoutSelectionClearsTheGroupsAndMembersSelections)
{
    const Group plain{GroupType::Selector, {{"A", "Direct", {}, {}}}, "A", {}, {}, "", "G"};
    const Group cleared = plain.withoutSelection();
    EXPECT_EQ(cleared.now, "");
    EXPECT_EQ(cleared.all, plain.all);

    const Group nested{GroupType::Selector,
                       {{"Sub", "Selector", "B", {}}, {"C", "Direct", {}, "p"}},
                       "Sub",
                       {},
                       {},
                       "",
                       "G"};
    const Group result = nested.withoutSelection();
    EXPECT_EQ(result.all[0], (Proxy{"Sub", "Selector", "", {}}));
    EXPECT_EQ(result.all[1], nested.all[1]);
}

TEST(QueltConfig, ReadsTheCoresOutbounds)
{
    std::int64_t next = 9007199254740990;
    const auto newId = [&] { return next++; };
    EXPECT_EQ(QueltConfig::fromOutbounds(Json::object(), newId), QueltConfig{});

    const QueltConfig config = QueltConfig::fromOutbounds(Json::parse(R"({
        "proxy-groups": [{"name": "Proxy", "type": "select", "proxies": ["A", "DIRECT"]}],
        "rules": ["DOMAIN-SUFFIX,example.com,Proxy", "MATCH,DIRECT"],
        "proxies": [{"name": "A", "type": "Shadowsocks"}],
        "proxy-providers": {"sub-b": {"type": "http"}, "sub-a": {"type": "file"}},
        "rule-providers": null,
        "sub-rules": {"inner": ["MATCH,DIRECT"]}})"),
                                                          newId);
    ASSERT_EQ(config.proxyGroups.size(), 1u);
    EXPECT_EQ(config.proxyGroups[0].name, "Proxy");
    ASSERT_EQ(config.rules.size(), 2u);
    EXPECT_EQ(config.proxies, (std::vector<Proxy>{{"A", "Shadowsocks", {}, {}}}));
    EXPECT_EQ(config.proxyProviders, (std::vector<std::string>{"sub-b", "sub-a"}));
    EXPECT_TRUE(config.ruleProviders.empty());
    EXPECT_EQ(config.subRules, std::vector<std::string>{"inner"});
    const Json written = config.toJson();
    EXPECT_EQ(written["proxy-providers"], Json::parse(R"(["sub-b", "sub-a"])"));
    EXPECT_EQ(written["proxy-groups"][0]["name"], "Proxy");

    struct Case {
        const char* json;
        std::string message;
    };
    const Case failures[] = {
        {R"({"rules": ["MATCH,DIRECT", 3]})", "rules[1]: expected a text but got an integer"},
        {R"({"proxy-providers": ["a"]})", "proxy-providers: expected an object but got a list"},
        {R"({"proxies": [{"name": "A"}]})", "proxies[0].type: expected a text but got null"},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(c.json);
        try {
            (void)QueltConfig::fromOutbounds(Json::parse(c.json), newId);
            ADD_FAILURE() << "no error";
        } catch (const std::exception& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

} // namespace
