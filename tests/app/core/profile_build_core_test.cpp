#include "tests/support/core/standin_core_fixture.h"

#include "app/models/record/yaml_reader.h"
#include "app/profile_build/profile_build.h"

#include <gtest/gtest.h>

namespace core {
namespace {

using namespace core_test;
using records::Json;

QString writeConfig(const QTemporaryDir& home, const std::string& yaml)
{
    const QString path = home.filePath(QStringLiteral("built.yaml"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(yaml.data(), static_cast<qint64>(yaml.size()));
    return path;
}

// A custom profile as the setup action fills it: its proxies in the raw configuration, its
// groups and rules from the database, and awkward names the writer has to quote.
models::MakeRealProfileState customProfile(const QTemporaryDir& home)
{
    models::MakeRealProfileState state;
    state.profilesPath = home.filePath(QStringLiteral("profiles")).toStdString();
    state.profileId = 1;
    state.rawConfig = records::readYaml("proxies:\n"
                                        "  - {name: \"🇯🇵 Tokyo: 1\", type: socks5,"
                                        " server: 127.0.0.1, port: 1080}\n"
                                        "  - {name: 'yes', type: socks5, server: ::1, port: 1081}\n"
                                        "rule-providers:\n"
                                        "  ads: {type: http, behavior: domain,"
                                        " url: 'https://lists.example/ads'}\n");
    state.realPatchConfig.mixedPort = 0;
    state.realPatchConfig.hosts.set("router.lan", "192.168.1.1, 192.168.1.2");
    models::ProxyGroup group;
    group.name = "Choice";
    group.proxies = std::vector<std::string>{"🇯🇵 Tokyo: 1", "yes", "DIRECT"};
    state.proxyGroups = std::make_shared<const std::vector<models::ProxyGroup>>(1, group);
    state.rules = std::make_shared<const std::vector<models::Rule>>(std::vector{
        models::Rule::parse("RULE-SET,ads,REJECT", 1), models::Rule::parse("MATCH,Choice", 2)});
    state.defaultUA = "Pelaxon/1.0";
    return state;
}

TEST(ProfileBuildThroughCore, TheCoreAcceptsAndRunsTheBuiltConfiguration)
{
    StandinCore core;
    const models::MadeRealProfile made =
        resultOf(profile_build::makeRealProfileTask(customProfile(core.home)));
    EXPECT_EQ(made.counts, (models::ConfigCounts{1, 2, 2}));
    const QString path = writeConfig(core.home, made.yaml);

    EXPECT_TRUE(core.call(CoreMethod::ConfigValidate, {{"path", path.toStdString()}}).is_null());
    const Json read = core.call(CoreMethod::ConfigRead, {{"path", path.toStdString()}});
    EXPECT_EQ(read["mixed-port"], 0);
    EXPECT_EQ(read["hosts"]["router.lan"], Json::array({"192.168.1.1", "192.168.1.2"}));
    EXPECT_EQ(read["rules"], Json::array({"RULE-SET,ads,REJECT", "MATCH,Choice"}));

    core.call(CoreMethod::ConfigSetup, {{"base", {{"path", path.toStdString()}}}});
    const Json listing = core.call(CoreMethod::ProxyList);
    EXPECT_EQ(listing["proxies"]["Choice"]["all"], Json::array({"🇯🇵 Tokyo: 1", "yes", "DIRECT"}));
    EXPECT_EQ(listing["proxies"]["yes"]["type"], "socks5");
}

TEST(ProfileBuildThroughCore, TheCoreAcceptsTheLinesOfRewriteModules)
{
    StandinCore core;
    models::MakeRealProfileState state = customProfile(core.home);
    state.realPatchConfig.mitm.hostname = {"own.example"};
    const models::MitmModuleSource surge{
        "#!name=Surge\n[Rule]\nDOMAIN-SUFFIX,ads.example,REJECT\n"
        "[URL Rewrite]\n^https://a.example/ad reject\n"
        "[MITM]\nhostname = %APPEND% a.example\nhostname = %INSERT% first.example\n"
        "[Script]\nAd = type=http-response,pattern=^https://a.example/api,"
        "script-path=https://x.example/a.js\n",
        {},
        {{"https://x.example/a.js", "a1.js"}}};
    const models::MitmModuleSource stash{
        "http:\n  mitm: ['b.example:*']\n"
        "  url-rewrite: ['^https://b.example/ad - reject']\n"
        "  header-rewrite: ['^https://b.example/ request-del Cookie']\n"
        "rules: ['IP-CIDR,10.1.0.1,DIRECT,no-resolve']\n",
        {},
        {}};
    state.mitmModules = {surge, stash};
    const models::MadeRealProfile made = resultOf(profile_build::makeRealProfileTask(state));
    const QString path = writeConfig(core.home, made.yaml);

    EXPECT_TRUE(core.call(CoreMethod::ConfigValidate, {{"path", path.toStdString()}}).is_null());
    const Json read = core.call(CoreMethod::ConfigRead, {{"path", path.toStdString()}});
    EXPECT_EQ(read["mitm"]["hostname"],
              Json::array({"own.example", "first.example", "a.example", "b.example"}));
    EXPECT_EQ(read["mitm"]["url-rewrite"],
              Json::array({"^https://a.example/ad reject", "^https://b.example/ad reject"}));
    EXPECT_EQ(read["mitm"]["header-rewrite"],
              Json::array({"http-request ^https://b.example/ header-del Cookie"}));
    EXPECT_EQ(read["mitm"]["script"],
              Json::array({"Ad = type=http-response,pattern=^https://a.example/api,"
                           "script-path=a1.js"}));
    EXPECT_EQ(read["rules"], Json::array({"DOMAIN-SUFFIX,ads.example,REJECT",
                                          "IP-CIDR,10.1.0.1/32,DIRECT,no-resolve",
                                          "RULE-SET,ads,REJECT", "MATCH,Choice"}));
}

} // namespace
} // namespace core
