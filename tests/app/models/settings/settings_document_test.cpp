/*
 * Tests how Config is read from and written to JSON, including defaults, older key names, damaged
 * values and passwords. Most tests go through the fixture's read helper, which calls the repairing
 * reader, and then inspect the resulting fields. The fixture also redirects the log into a list,
 * so a test can demand that a value was dropped with a warning or that an old name was accepted
 * without one. The remaining tests cover writing, equality and hashing, and the strict reader,
 * which throws instead of repairing.
 */
#include "app/models/record/damage_log.h"
#include "app/models/settings/config.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using models::Config;
using records::Json;

// Marks stored passwords visibly so that tests see which side of the form a value is on.
const models::PasswordForm kForm{
    [](std::string_view plain) { return "stored:" + std::string(plain); },
    [](std::string_view stored) {
        // Cuts off the 7 characters of "stored:", so "stored:pw" gives "pw". A text without the
        // prefix is returned unchanged.
        return std::string(stored.starts_with("stored:") ? stored.substr(7) : stored);
    }};

// GoogleTest creates a new fixture object for each test, so the warnings list starts empty each
// time.
class SettingsDocument : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The sink captures this and must not outlive the fixture, which is why TearDown replaces
        // it. It ignores the severity, so any logged message counts as a warning here.
        records::setLogSink([this](records::LogSeverity, std::string_view message) {
            warnings.emplace_back(message);
        });
    }
    void TearDown() override { records::setLogSink({}); }

    // Takes the reader that repairs damage. The text itself must still be well-formed JSON, since
    // it is parsed before Config sees it.
    static Config read(const char* text)
    {
        return Config::fromJsonOrDefault(Json::parse(text), kForm);
    }

    // Holds copies of the messages, because the string_view passed to the sink does not own its
    // text.
    std::vector<std::string> warnings;
};

TEST_F(SettingsDocument, AnEmptyDocumentIsTheDefaultAndWritesEveryKeyInOrder)
{
    const Config config = read("{}");
    EXPECT_EQ(config, Config{});
    // No document at all must give the same result as an empty one.
    EXPECT_EQ(Config::fromJsonOrDefault(std::nullopt, kForm), config);
    const Json json = config.toJson(kForm);
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items())
        keys.push_back(key);
    // Compares the sequence and not just the set, so adding, removing or moving a key in the
    // written document fails here. The window settings appear under "windowGeometry", although the
    // member is called windowProps.
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "currentProfileId", "hotKeyActions", "appSettingProps", "davProps",
                        "networkProps", "vpnProps", "themeProps", "proxiesStyleProps",
                        "windowGeometry", "patchQueltConfig", "excludeSSIDs"}));
    // A setting without a value is written as null instead of being left out, which keeps the list
    // of keys complete.
    EXPECT_TRUE(json["davProps"].is_null());
    EXPECT_TRUE(json["currentProfileId"].is_null());
    // As a number this is 4278221567, more than a signed 32-bit integer can hold, so it must be
    // written as a positive wide value.
    EXPECT_EQ(json["themeProps"]["primaryColor"], 0xFF007AFF);
    EXPECT_EQ(Config::fromJson(json, kForm), config);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(SettingsDocument, SectionDefaults)
{
    const Config config = read("{}");
    const auto& app = config.appSettingProps;
    EXPECT_EQ(app.dashboardWidgets.size(), 10u);
    EXPECT_EQ(app.userAgents.size(), 2u);
    EXPECT_EQ(app.filters.size(), 11u);
    // The lookarounds accept "hk" only when no letter touches it: "HK 01" matches because of (?i),
    // while a longer word that merely contains "hk" does not.
    EXPECT_EQ(app.filters[0].regex, R"((?i)🇭🇰|港|(?<![a-z])hk(?![a-z])|hong\s*kong)");
    EXPECT_EQ(app.delayTestTimeout, 8000);
    EXPECT_EQ(app.tabAnimation, models::TabAnimation::Fade);
    EXPECT_EQ(app.requestFeed, models::RequestFeed::Live);
    EXPECT_TRUE(config.networkProps.systemProxy);
    EXPECT_EQ(config.networkProps.bypassDomain.back(), "192.168.*");
    EXPECT_TRUE(config.vpnProps.enable);
    EXPECT_EQ(config.vpnProps.accessControlProps.mode, models::AccessControlMode::RejectSelected);
    EXPECT_EQ(config.themeProps.primaryColors.size(), 8u);
    EXPECT_EQ(config.windowProps, models::WindowProps{});
    EXPECT_FALSE(config.windowProps.top);
}

TEST_F(SettingsDocument, APresentThemeSectionWithoutAColourFollowsTheSystem)
{
    // A section that is present but empty leaves the colour unset, whereas a missing section takes
    // the default colour from Config. The two cases must not be merged.
    EXPECT_EQ(read(R"({"themeProps":{}})").themeProps.primaryColor, std::nullopt);
    EXPECT_EQ(read(R"({})").themeProps.primaryColor, 0xFF007AFF);
}

TEST_F(SettingsDocument, ReadsTheOlderNamesOfEachSection)
{
    // The predicate receives the whole Config because an old value may land in another section, as
    // testUrl does when it moves from the app settings to patchQueltConfig.
    struct Case {
        const char* name;
        const char* json;
        std::function<bool(const Config&)> holds;
    };
    using namespace models;
    // An older name counts only when the newer key is absent, and a key holding null is still
    // present: sidebarExpanded null with showLabel false gives the default true. Values are
    // converted on the way, so a timeout of 2500.9 becomes 2500 and is not rounded up. For DNS,
    // overrideDns true with two listed keys gives 12 keys, null clears even a listed key, and an
    // old dns section on its own gives 20.
    const Case cases[] = {
        {"showLabel", R"({"appSettingProps":{"showLabel":false}})",
         [](const Config& c) { return !c.appSettingProps.sidebarExpanded; }},
        {"a present null sidebarExpanded wins",
         R"({"appSettingProps":{"sidebarExpanded":null,"showLabel":false}})",
         [](const Config& c) { return c.appSettingProps.sidebarExpanded; }},
        {"isAnimateToPage true", R"({"appSettingProps":{"isAnimateToPage":true}})",
         [](const Config& c) { return c.appSettingProps.tabAnimation == TabAnimation::Slide; }},
        {"tabAnimation wins",
         R"({"appSettingProps":{"tabAnimation":"slide","isAnimateToPage":false}})",
         [](const Config& c) { return c.appSettingProps.tabAnimation == TabAnimation::Slide; }},
        {"customUserAgent trimmed", R"({"appSettingProps":{"customUserAgent":"  mine/2 "}})",
         [](const Config& c) {
             // The two default agents are kept and the custom one is appended without its outer
             // blanks, which makes three.
             return c.appSettingProps.userAgents.size() == 3 &&
                    c.appSettingProps.userAgents.back() == "mine/2";
         }},
        {"customUserAgent blank", R"({"appSettingProps":{"customUserAgent":"  "}})",
         [](const Config& c) { return c.appSettingProps.userAgents == defaultUserAgents(); }},
        {"customUserAgent after userAgents",
         R"({"appSettingProps":{"userAgents":[],"customUserAgent":"x"}})",
         [](const Config& c) { return c.appSettingProps.userAgents.empty(); }},
        {"delay timeout truncated", R"({"appSettingProps":{"delayTestTimeout":2500.9}})",
         [](const Config& c) { return c.appSettingProps.delayTestTimeout == 2500; }},
        {"glass true", R"({"themeProps":{"liquidGlass":true}})",
         [](const Config& c) { return c.themeProps.liquidGlass == LiquidGlassMode::Standard; }},
        {"glass false", R"({"themeProps":{"liquidGlass":false}})",
         [](const Config& c) { return c.themeProps.liquidGlass == LiquidGlassMode::None; }},
        {"tonalSpot", R"({"themeProps":{"schemeVariant":"tonalSpot"}})",
         [](const Config& c) { return c.themeProps.colorStyle == ColorStyle::Soft; }},
        {"other variant", R"({"themeProps":{"schemeVariant":"fidelity"}})",
         [](const Config& c) { return c.themeProps.colorStyle == ColorStyle::Vivid; }},
        {"colorStyle wins",
         R"({"themeProps":{"colorStyle":"tinted","schemeVariant":"monochrome"}})",
         [](const Config& c) { return c.themeProps.colorStyle == ColorStyle::Tinted; }},
        {"font family key", R"({"themeProps":{"systemFontFamily":"Noto","fontFamily":"x"}})",
         [](const Config& c) { return c.themeProps.fontFamily == "Noto"; }},
        {"icon and card names", R"({"proxiesStyleProps":{"iconStyle":"icon","cardType":"min"}})",
         [](const Config& c) {
             // The stored names "icon" and "min" differ from the enumerator names. The row after
             // this one stores "Compact" and gets Standard, so the enumerator's own spelling is
             // not accepted.
             return c.proxiesStyleProps.iconStyle == ProxiesIconStyle::Plain &&
                    c.proxiesStyleProps.cardType == ProxyCardType::Compact;
         }},
        {"card name case matters", R"({"proxiesStyleProps":{"cardType":"Compact"}})",
         [](const Config& c) { return c.proxiesStyleProps.cardType == ProxyCardType::Standard; }},
        {"window geometry",
         R"({"windowGeometry":{"width":800,"height":600},"windowProps":{"width":1}})",
         [](const Config& c) { return c.windowProps.width == 800.0 && !c.windowProps.left; }},
        {"route mode",
         R"({"networkProps":{"routeMode":"bypassPrivate"},"patchQueltConfig":{"tun":{"route-address":["1.0.0.0/8"]}}})",
         [](const Config& c) {
             // The old mode sets the flag and also leaves the route list empty, even though the
             // document holds an address.
             return c.networkProps.bypassPrivateRoute &&
                    c.patchQueltConfig.tunOverride.routeAddress.empty();
         }},
        {"route mode global", R"({"networkProps":{"routeMode":"global"}})",
         [](const Config& c) { return !c.networkProps.bypassPrivateRoute; }},
        {"empty bypass list kept", R"({"networkProps":{"bypassDomain":[]}})",
         [](const Config& c) { return c.networkProps.bypassDomain.empty(); }},
        {"overrideDns true",
         R"({"overrideDns":true,"patchQueltConfig":{"dns-override-keys":["listen","enable"]}})",
         [](const Config& c) { return c.patchQueltConfig.dnsOverrideKeys.size() == 12; }},
        {"overrideDns null",
         R"({"overrideDns":null,"patchQueltConfig":{"dns-override-keys":["listen"]}})",
         [](const Config& c) { return c.patchQueltConfig.dnsOverrideKeys.empty(); }},
        {"old dns section", R"({"patchQueltConfig":{"dns":{}}})",
         [](const Config& c) { return c.patchQueltConfig.dnsOverrideKeys.size() == 20; }},
        {"test url moves", R"({"appSettingProps":{"testUrl":"http://t.test/204"}})",
         [](const Config& c) { return c.patchQueltConfig.testUrl == "http://t.test/204"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.holds(read(c.json)));
    }
    // Checked once after all rows, so it covers each of them: old names and unknown card names are
    // accepted without a warning.
    EXPECT_TRUE(warnings.empty());
}

TEST_F(SettingsDocument, ReadsStoredDashboardWidgetLists)
{
    using enum models::DashboardWidget;
    struct Case {
        const char* name;
        const char* list;
        std::vector<models::DashboardWidget> expected;
    };
    // Taken from the function and not spelled out, since the default list depends on the platform.
    const auto defaults = models::platformDefaultDashboardWidgets();
    // Both tunButton and systemProxyButton turn into NetworkTakeover, which is kept only once, and
    // the unknown "gone" is dropped. A list without the outbound widget gets it in front, so an
    // empty list or one holding only a removed widget ends up with just that. The full older
    // default is recognised and replaced by the current one, and a list of nothing but unknown
    // names also falls back to the default.
    const Case cases[] = {
        {"current list",
         R"(["currentOutbound","tunButton","systemProxyButton","memoryInfo","gone"])",
         {CurrentOutbound, NetworkTakeover, MemoryInfo}},
        {"older list",
         R"(["tunButton","trafficUsage"])",
         {CurrentOutbound, NetworkTakeover, NetworkSpeed}},
        {"older default",
         R"(["intranetIp","trafficUsage","networkDetection","outboundModeV2","tunButton","systemProxyButton","networkSpeed"])",
         defaults},
        {"removed only", R"(["runTime"])", {CurrentOutbound}},
        {"empty", R"([])", {CurrentOutbound}},
        {"unknown only", R"(["gone"])", defaults},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(models::readDashboardWidgets(Json::parse(c.list)), c.expected);
    }
}

TEST_F(SettingsDocument, DropsOnlyTheDamagedElementWithOneWarning)
{
    // Only the number 1 between the two texts is damaged. Its neighbours, the flag beside the list
    // and the profile id must all survive.
    const Config config = read(
        R"({"currentProfileId":7,"vpnProps":{"ipv6":true,"accessControlProps":{"acceptList":["a",1,"b"]}}})");
    EXPECT_EQ(config.currentProfileId, 7);
    EXPECT_TRUE(config.vpnProps.ipv6);
    EXPECT_EQ(config.vpnProps.accessControlProps.acceptList, (std::vector<std::string>{"a", "b"}));
    // Stops the test when the count is wrong, because the next check indexes the list.
    ASSERT_EQ(warnings.size(), 1u);
    // The label gives the full path with a zero-based index, so [1] is the second element. Only
    // the start is compared, which leaves the wording of the reason free.
    EXPECT_TRUE(warnings[0].starts_with(
        "Discarded damaged config values vpnProps.accessControlProps.acceptList[1]: "))
        << warnings[0];
}

TEST_F(SettingsDocument, SectionsRepairThemselvesUnderTheirOwnLabels)
{
    const Config config = read(R"({"appSettingProps":{"requestFeed":"old","autoRun":true},
                                   "themeProps":{"primaryColor":"blue","pureBlack":true}})");
    EXPECT_EQ(config.appSettingProps.requestFeed, models::RequestFeed::Live);
    EXPECT_TRUE(config.appSettingProps.autoRun);
    // The section is present, so a colour that cannot be read becomes unset and does not return to
    // the default colour of a missing section.
    EXPECT_EQ(config.themeProps.primaryColor, std::nullopt);
    EXPECT_TRUE(config.themeProps.pureBlack);
    // Each damaged section reports separately, with a path relative to itself and under its own
    // label, and the app settings come before the theme.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_TRUE(warnings[0].starts_with("Discarded damaged app settings values requestFeed: "));
    EXPECT_TRUE(warnings[1].starts_with("Discarded damaged theme settings values primaryColor: "));
}

TEST_F(SettingsDocument, PasswordsAreWrittenInTheStoredFormAndReadBack)
{
    Config config;
    config.networkProps.authentication = {true, "user", "hunter2"};
    config.davProps = models::DAVProps{"https://dav.test", "me", "pw", "backup.zip"};
    const Json json = config.toJson(kForm);
    // The document holds the converted password, while the Config in memory keeps the plain one.
    // Reading with the same form turns it back, which the equality check below relies on.
    EXPECT_EQ(json["networkProps"]["authentication"]["password"], "stored:hunter2");
    EXPECT_EQ(json["davProps"]["password"], "stored:pw");
    EXPECT_EQ(Config::fromJson(json, kForm), config);
    // The text form must not contain the password, since such a string can easily end up in a log.
    EXPECT_EQ(config.toString().find("hunter2"), std::string::npos);
    EXPECT_EQ(config.networkProps.authentication.toCredentials(),
              std::vector<std::string>{"user:hunter2"});
    // Without a user name there is no credential to hand out, even though the password is still
    // set.
    config.networkProps.authentication.username.clear();
    EXPECT_TRUE(config.networkProps.authentication.toCredentials().empty());
}

TEST_F(SettingsDocument, EqualityFollowsListOrderButNotMapOrder)
{
    Config a;
    Config b;
    a.hotKeyActions = {{models::HotAction::Start, 1, {}}, {models::HotAction::Exit, 2, {}}};
    // Holds the same two actions in swapped order, so only their positions differ.
    b.hotKeyActions = {a.hotKeyActions[1], a.hotKeyActions[0]};
    EXPECT_NE(a, b);
    models::AppSettingProps x;
    models::AppSettingProps y;
    x.tableColumnWidths.set("t", {{"a", 1.0}, {"b", 2.0}});
    y.tableColumnWidths.set("t", {{"b", 2.0}, {"a", 1.0}});
    EXPECT_EQ(x, y);
    // Equal values must have equal hashes, or a hash-based lookup would miss them. The hash
    // therefore must not depend on the order in which the widths were inserted.
    EXPECT_EQ(records::hashValue(x), records::hashValue(y));
    x.serviceOrder = {"a", "b"};
    y.serviceOrder = {"b", "a"};
    EXPECT_NE(x, y);
}

TEST_F(SettingsDocument, StrictReadingFailsOnExactNames)
{
    // The capital letter in "Rule" is enough to be refused. Any standard exception passes, and the
    // cast to void marks the result as deliberately unused.
    EXPECT_THROW(
        (void)Config::strictFromJson(Json::parse(R"({"patchQueltConfig":{"mode":"Rule"}})"), kForm),
        std::exception);
}

} // namespace
