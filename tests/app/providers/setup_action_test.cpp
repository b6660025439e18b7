/*
 * Checks how the current profile becomes the configuration that a fake core is given. makeCurrent
 * builds the container and the SetupAction, apply runs one setup to its end, and the tests then
 * look at the ConfigSetup calls, the configuration file, the banners and log lines, and the digest
 * and counts kept in the global state. A subscription is sent as a base plus an overlay, a custom
 * profile through the written file. The ports read the fixture's fields when called, so a test can
 * change states, authorization or script after makeCurrent and between runs.
 */
#include "app/providers/actions/setup_action.h"

#include "app/common/common_print.h"
#include "app/common/md5_hex.h"
#include "app/core/core_method_exception.h"
#include "app/models/record/yaml_reader.h"
#include "app/presentation/error_text.h"
#include "app/providers/actions/profile_files_port.h"
#include "app/providers/actions/rule_sets_port.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/global_state.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/settings/app_path.h"
#include "tests/support/app/installation_folders.h"
#include "tests/support/drain_idle.h"
#include "tests/support/installed_logger.h"
#include "tests/support/providers/action_test_services.h"
#include "tests/support/providers/recording_ports.h"
#include "tests/support/test_files.h"

#include "reactive/reactive.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace providers {
namespace {

using core::CoreMethod;
using test_support::processUntil;
using test_support::readFile;

// Accepts every downloaded file, as the core's validation of a good one does.
class AcceptingFiles final : public ProfileFilesPort {
public:
    // An empty optional is the answer for a good file, so no test here fails on this check.
    QCoro::Task<std::optional<std::string>> resolveProfileFile(QString, std::string) override
    {
        co_return std::nullopt;
    }
};

// Sets the type on the stored profile only. The setup state carries a profileType of its own, so a
// test that returns its own state for such a profile sets Custom there too.
models::Profile customProfile(std::int64_t id)
{
    models::Profile profile = models::Profile::create(id, "Mine");
    profile.type = models::ProfileType::Custom;
    return profile;
}

class SetupActionTest : public ::testing::Test, protected providers_test::ActionTestServices {
protected:
    // First, so that what the test builds may log until it has ended.
    test_support::InstalledLogger installedLogger;

    SetupActionTest()
    {
        global.setPackageInfo({.version = "1.4.0"});
        // An empty list, so that a run that asks for the providers gets a well-formed answer
        // without each test preparing one.
        core.answers[CoreMethod::ProviderList] = records::Json::array();
        common::commonPrint().setSink(
            [this](const models::Log& log) { logs.push_back(log.payload); });
    }
    // The sink captures this and the printer is reached through a global function, so it is taken
    // out before the fixture goes; a later line would otherwise be pushed into a destroyed vector.
    ~SetupActionTest() override { common::commonPrint().setSink({}); }

    // The stored profiles are fixed when the container is made, so each test starts here.
    void makeCurrent(std::vector<models::Profile> profiles, std::int64_t currentId)
    {
        // currentId need not be among the profiles: tests pass 9 beside 4 and 5, or 3 with no
        // profile at all. The action comes last because it is built on the container made here.
        container.emplace(std::vector{coreHandlerProvider.overrideWithValue(&core),
                                      profilesProvider.overrideWithValue(std::move(profiles))},
                          timers);
        global.setContainer(*container);
        container->notifier(currentProfileIdProvider)->setState(currentId);
        action.emplace(*container, debouncer, global, ports());
    }
    SetupActionPorts ports()
    {
        // The ports are given by position, so their order has to match SetupActionPorts.
        return SetupActionPorts{
            paths,
            proxies,
            files,
            ruleSets,
            [this]() -> QCoro::Task<core::AuthorizeCode> { co_return authorization; },
            [this]() -> QCoro::Task<bool> {
                ++restarts;
                co_return true;
            },
            [](std::string) -> QCoro::Task<profile_build::SubscriptionResponse> {
                co_return profile_build::SubscriptionResponse{"mixed-port: 7890\n", {}};
            },
            [this](const models::Profile& profile) { put.push_back(profile); },
            [this](std::string configJson, std::string) -> QCoro::Task<std::string> {
                // The second argument is dropped: the fixture's function decides the answer from
                // the configuration alone.
                co_return script(configJson);
            },
            [this](std::optional<std::int64_t> id)
                -> QCoro::Task<std::shared_ptr<const models::SetupState>> {
                // states is called inside the coroutine, so what it throws comes out where the
                // action awaits the state. This is how a test plays a failed database read.
                co_return std::make_shared<const models::SetupState>(states(id));
            }};
    }
    bool apply(Force force = Force::No)
    {
        ApplyRequest request;
        request.force = force;
        // The task is taken through to its result, so a test can check the effects of the run as
        // soon as this returns.
        return outcome(action->applyProfile(std::move(request)))->get();
    }
    // Whether a logged line holds text.
    [[nodiscard]] bool logged(const std::string& text) const
    {
        return std::ranges::any_of(
            logs, [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    void enableTun()
    {
        // Only the stored overlay changes here. Whether TUN stays on is settled by authorization
        // during the next apply, which may switch it off again, so a test calls this before each
        // run that needs it.
        container->notifier(patchQueltConfigProvider)
            ->updatePatchQueltConfig([](const models::PatchQueltConfig& current) {
                models::PatchQueltConfig overlay = current;
                overlay.tun.enable = true;
                return overlay;
            });
    }

    // dir precedes paths, which are made from it, and the container precedes the action.
    // Destruction runs backwards, so the action ends first and the folder is removed after its
    // users.
    QTemporaryDir dir;
    settings::AppPath paths{test_support::foldersInside(dir)};
    GlobalState global{dialogs};
    providers_test::RecordingProxies proxies;
    AcceptingFiles files;
    UnpreparedRuleSets ruleSets;
    core::AuthorizeCode authorization = core::AuthorizeCode::None;
    int restarts = 0;
    std::vector<models::Profile> put;
    std::vector<std::string> logs;
    // The setup state each profile id reads; an empty custom profile by default.
    std::function<models::SetupState(std::optional<std::int64_t>)> states =
        [](std::optional<std::int64_t> id) {
            models::SetupState state;
            state.profileId = id;
            state.profileType = models::ProfileType::Custom;
            return state;
        };
    // Holds nothing until a test sets it, and calling an empty std::function throws, so a test
    // whose profile runs a script must assign it first.
    std::function<std::string(std::string)> script;
    std::optional<reactive::Container> container;
    std::optional<SetupAction> action;
};

TEST_F(SetupActionTest, AFailedBuildPushesTheEmptyConfigurationAndFails)
{
    makeCurrent({customProfile(1)}, 1);
    // The failure comes from reading the setup state, before there is anything to build from.
    states = [](std::optional<std::int64_t>) -> models::SetupState {
        throw std::runtime_error("database gone");
    };
    // An earlier configuration, to show that a failed build clears it and does not leave the old
    // one in place.
    test_support::writeFile(paths.configFilePath(), "old: true\n");

    EXPECT_FALSE(apply());

    EXPECT_EQ(readFile(paths.configFilePath()), "");
    const auto setups = core.argumentsOf(CoreMethod::ConfigSetup);
    ASSERT_EQ(setups.size(), 1u);
    // A setup without a base goes with the configuration file, here the emptied one.
    EXPECT_FALSE(setups[0].contains("base"));
    EXPECT_EQ(global.lastAppliedDigest, std::string());
    // The counts are present and at their defaults; an optional holding nothing would not compare
    // equal to a value.
    EXPECT_EQ(global.lastAppliedCounts, models::ConfigCounts{});
    EXPECT_TRUE(logged("build profile ===> database gone")) << testing::PrintToString(logs);
}

// Without a profile the core still runs the overlay, so that it listens where the settings and
// the desktop's proxy say.
TEST_F(SetupActionTest, WithoutAProfileTheCoreIsGivenTheOverlaysListeners)
{
    // With no profile stored, id 3 finds nothing and there is no first profile to fall back to.
    makeCurrent({}, 3);
    states = [](std::optional<std::int64_t> id) {
        models::SetupState state;
        state.profileId = id;
        return state;
    };
    container->notifier(patchQueltConfigProvider)
        ->updatePatchQueltConfig([](const models::PatchQueltConfig& current) {
            models::PatchQueltConfig overlay = current;
            // A port set nowhere else, so finding it in the written file shows that it came from
            // the overlay.
            overlay.mixedPort = 7321;
            return overlay;
        });

    EXPECT_TRUE(apply(Force::Yes));

    EXPECT_TRUE(logged("setup ===> null"));
    const records::Json written = records::readYaml(readFile(paths.configFilePath()).toStdString());
    EXPECT_EQ(written["mixed-port"], 7321);
    const auto setups = core.argumentsOf(CoreMethod::ConfigSetup);
    ASSERT_EQ(setups.size(), 1u);
    EXPECT_FALSE(setups[0].contains("base"));
    // With no base the digest is the MD5 of the written text alone; a subscription's also mixes in
    // the digest of its base.
    EXPECT_EQ(global.lastAppliedDigest,
              common::md5Hex(readFile(paths.configFilePath()).toStdString()));
    // Provider folders are made under a profile's id, so without a profile there are none.
    EXPECT_FALSE(QFileInfo::exists(paths.profilesPath() + "/providers"));
}

TEST_F(SetupActionTest, AMissingCurrentProfileFallsBackToTheFirst)
{
    // 9 is not stored, so 4, the first in the list, takes its place, and the holder is changed to
    // match.
    makeCurrent({customProfile(4), customProfile(5)}, 9);
    std::vector<std::optional<std::int64_t>> asked;
    states = [&](std::optional<std::int64_t> id) {
        asked.push_back(id);
        models::SetupState state;
        state.profileId = id;
        state.profileType = models::ProfileType::Custom;
        return state;
    };

    EXPECT_TRUE(apply());

    EXPECT_TRUE(logged("profile 9 is missing, falling back to 4"));
    EXPECT_EQ(container->read(currentProfileIdProvider), 4);
    // The first request already names 4, so the fallback has to be settled before the setup state
    // is read.
    EXPECT_EQ(asked.front(), 4);
    EXPECT_TRUE(QFileInfo::exists(paths.profilesPath() + "/providers/4/proxies"));
    EXPECT_TRUE(QFileInfo::exists(paths.profilesPath() + "/providers/4/rules"));
}

TEST_F(SetupActionTest, AnUnchangedConfigurationIsSentOnceButThePreloadRunsEachTime)
{
    makeCurrent({customProfile(1)}, 1);
    int preloads = 0;
    // Both runs build the same configuration, so the second has nothing new to send. The preload
    // must still run, which means it cannot depend on a push taking place.
    for (int run = 0; run < 2; ++run) {
        ApplyRequest request;
        request.preloadInvoke = [&]() -> QCoro::Task<void> {
            ++preloads;
            co_return;
        };
        EXPECT_TRUE(outcome(action->applyProfile(std::move(request)))->get());
    }
    EXPECT_EQ(core.argumentsOf(CoreMethod::ConfigSetup).size(), 1u);
    EXPECT_EQ(preloads, 2);
    EXPECT_TRUE(outcome(action->isSetupCurrent())->get());

    // Replaces what the next build would see without applying it. isSetupCurrent has to read the
    // state anew to notice the added rule; comparing remembered values alone would still give
    // true.
    states = [](std::optional<std::int64_t> id) {
        models::SetupState state;
        state.profileId = id;
        state.profileType = models::ProfileType::Custom;
        state.rules.push_back(models::Rule::parse("DOMAIN,edited.example,DIRECT", 3));
        return state;
    };
    EXPECT_FALSE(outcome(action->isSetupCurrent())->get()) << "an edited custom rule";
}

TEST_F(SetupActionTest, ARejectedConfigurationIsToldInTheUsersWordsAndPushesAgainNextTime)
{
    makeCurrent({customProfile(1)}, 1);
    // Only ConfigSetup fails, so the build succeeds and the refusal comes from the core at the
    // last step.
    core.failures[CoreMethod::ConfigSetup] = std::make_exception_ptr(core::CoreMethodException(
        core::codes::fromCore("config_rejected"), "proxy group G has no proxies"));

    EXPECT_FALSE(apply());

    // The tip is made from the log file's name alone; the core's own text about group G is not
    // passed to it.
    EXPECT_EQ(presenter->bannerTexts(),
              std::vector<std::string>{words->configRejectedTip(presentation::shownLogFileName())});
    EXPECT_EQ(global.lastAppliedCounts, models::ConfigCounts{});
    EXPECT_EQ(proxies.groupUpdates, 1) << "the groups are refreshed all the same";
    core.failures.clear();
    EXPECT_TRUE(apply());
    // The refused call is counted too: 1 refused + 1 repeated = 2. The configuration is the same
    // both times, so the second goes out only if the refused one was not kept as applied.
    EXPECT_EQ(core.argumentsOf(CoreMethod::ConfigSetup).size(), 2u);
}

TEST_F(SetupActionTest, TunAuthorisationDecidesHowTheRunGoesOn)
{
    makeCurrent({customProfile(1)}, 1);
    enableTun();

    // The user kept the helper out: TUN goes off without an error of its own.
    authorization = core::AuthorizeCode::Declined;
    // This run sends the one setup of the whole test, with TUN already off.
    EXPECT_TRUE(apply());
    EXPECT_FALSE(container->read(patchQueltConfigProvider).tun.enable);
    EXPECT_TRUE(presenter->bannerTexts().empty());
    EXPECT_EQ(container->read(authorizedTunEnableProvider), models::TunAuthorizationState::None);

    // The run before turned TUN off in the stored overlay, so it is switched on again ahead of
    // each new answer.
    enableTun();
    authorization = core::AuthorizeCode::Error;
    EXPECT_TRUE(apply());
    EXPECT_FALSE(container->read(patchQueltConfigProvider).tun.enable);
    EXPECT_EQ(presenter->bannerTexts(),
              std::vector<std::string>{"TUN could not be authorized, so it was turned off."});
    EXPECT_EQ(core.argumentsOf(CoreMethod::ConfigSetup).size(), 1u)
        << "TUN is off again as after the refusal: nothing new to send";

    enableTun();
    authorization = core::AuthorizeCode::Success;
    // Forced and with TUN now on, this run would have something to send. The restart takes the
    // place of that push, so the number of setups stays at 1.
    EXPECT_TRUE(apply(Force::Yes));
    EXPECT_EQ(restarts, 1) << "the helper was just installed: the core restarts";
    EXPECT_EQ(core.argumentsOf(CoreMethod::ConfigSetup).size(), 1u);
    EXPECT_EQ(container->read(authorizedTunEnableProvider),
              models::TunAuthorizationState::Authorized);
}

TEST_F(SetupActionTest, ASubscriptionBuildsAnOverlayWhoseDigestMixesTheBases)
{
    models::Profile url = models::Profile::create(2, "Sub", "http://127.0.0.1:1/sub");
    test_support::writeFile(paths.profilePath(2), "mixed-port: 7890\n");
    makeCurrent({url}, 2);
    states = [](std::optional<std::int64_t> id) {
        models::SetupState state;
        state.profileId = id;
        state.profileType = models::ProfileType::Url;
        return state;
    };
    // The configuration holds no lists of proxies or groups, so the counts checked below can only
    // come from the numbers beside it, 3 and 2.
    core.answers[CoreMethod::ProfileBase] = {
        {"config", {{"mixed-port", 7890}, {"rule", records::Json::array()}}},
        {"digest", "base-digest"},
        {"match-rules", records::Json::array({"MATCH,DIRECT"})},
        {"proxies", 3},
        {"proxy-groups", 2},
        {"rules", 5}};

    EXPECT_TRUE(apply());

    const auto setups = core.argumentsOf(CoreMethod::ConfigSetup);
    ASSERT_EQ(setups.size(), 1u);
    const std::string overlay = setups[0]["base"]["overlay"].get<std::string>();
    // The base is named by its path while the overlay travels as text in the same call.
    EXPECT_EQ(setups[0]["base"]["path"], paths.profilePath(2).toStdString());
    // The overlay is hashed first, then its hex digest is joined with the base's and hashed again,
    // so a change in either one gives a new digest.
    EXPECT_EQ(global.lastAppliedDigest, common::md5Hex(common::md5Hex(overlay) + "base-digest"));
    ASSERT_TRUE(global.lastAppliedCounts);
    EXPECT_EQ(global.lastAppliedCounts->proxies, 3);
    EXPECT_EQ(global.lastAppliedCounts->groups, 2);
    EXPECT_FALSE(QFileInfo::exists(paths.configFilePath())) << "a base writes no file";
}

// A core that leaves the base's lists in its configuration has them counted once, in the
// overlay built from it.
TEST_F(SetupActionTest, ABasesListsLeftInItsConfigurationAreCountedOnce)
{
    models::Profile url = models::Profile::create(2, "Sub", "http://127.0.0.1:1/sub");
    test_support::writeFile(paths.profilePath(2), "mixed-port: 7890\n");
    makeCurrent({url}, 2);
    states = [](std::optional<std::int64_t> id) {
        models::SetupState state;
        state.profileId = id;
        state.profileType = models::ProfileType::Url;
        return state;
    };
    const records::Json proxy = {{"name", "hk"}, {"type", "direct"}};
    // The same content is given twice, as lists and as numbers. Adding the two would make 4
    // proxies, 2 groups and 4 rules; the right counts are 2, 1 and 2.
    core.answers[CoreMethod::ProfileBase] = {
        {"config",
         {{"proxies", records::Json::array({proxy, {{"name", "jp"}, {"type", "direct"}}})},
          {"proxy-groups",
           records::Json::array({{{"name", "G"}, {"type", "select"}, {"proxies", {"hk"}}}})},
          {"rules", records::Json::array({"DOMAIN,a.example,G", "MATCH,G"})}}},
        {"digest", "base-digest"},
        {"match-rules", records::Json::array({"MATCH,G"})},
        {"proxies", 2},
        {"proxy-groups", 1},
        {"rules", 2}};

    EXPECT_TRUE(apply());

    ASSERT_TRUE(global.lastAppliedCounts);
    EXPECT_EQ(global.lastAppliedCounts->proxies, 2);
    EXPECT_EQ(global.lastAppliedCounts->groups, 1);
    EXPECT_EQ(global.lastAppliedCounts->rules, 2);
}

TEST_F(SetupActionTest, AScriptAnsweringAListFailsTheBuild)
{
    models::Profile scripted = models::Profile::create(3, "Scripted", "http://127.0.0.1:1/s");
    // The extension type is set in two places, on the stored profile here and in the setup state
    // below. The script file is named after the script's id, 8.
    scripted.extendType = models::ExtendType::Script;
    test_support::writeFile(paths.profilePath(3), "mixed-port: 7890\n");
    test_support::writeFile(paths.dataDirPath() + "/scripts/8.js", "function main(c) {}");
    makeCurrent({scripted}, 3);
    states = [](std::optional<std::int64_t> id) {
        models::SetupState state;
        state.profileId = id;
        state.profileType = models::ProfileType::Url;
        state.extendType = models::ExtendType::Script;
        state.script = models::Script::create(8, "list", {});
        return state;
    };
    core.answers[CoreMethod::ConfigRead] = {{"mixed-port", 7890}};
    // Valid JSON, so the answer can be parsed and the build fails on its type: a list is no
    // configuration object.
    script = [](std::string) { return std::string("[1, 2]"); };

    EXPECT_FALSE(apply());
    EXPECT_EQ(presenter->bannerTexts(),
              std::vector<std::string>{"script did not return a configuration object"});
}

TEST_F(SetupActionTest, APreviewBuildsFromTheStoredOverlayAndSendsNothing)
{
    models::Profile url = models::Profile::create(2, "Sub", "http://127.0.0.1:1/sub");
    // Profile 2 is previewed later while 1 stays current, so a preview has to go by the id it is
    // given and not by the current one.
    makeCurrent({customProfile(1), url}, 1);
    enableTun();
    const std::string custom = outcome(action->previewProfileYaml(1))->get();
    EXPECT_EQ(records::readYaml(custom)["tun"]["enable"], true) << "unauthorised TUN as stored";
    EXPECT_TRUE(core.argumentsOf(CoreMethod::ConfigSetup).empty());
    EXPECT_FALSE(QFileInfo::exists(paths.configFilePath()));

    states = [](std::optional<std::int64_t> id) {
        models::SetupState state;
        state.profileId = id;
        state.profileType = models::ProfileType::Url;
        return state;
    };
    core.answers[CoreMethod::ProfileBase] = {{"config", records::Json::object()},
                                             {"digest", "d"},
                                             {"match-rules", records::Json::array()},
                                             {"proxies", 0},
                                             {"proxy-groups", 0},
                                             {"rules", 0}};
    // The core answers with the spill file it built into, which the preview reads and removes.
    const QString spilled = paths.dataDirPath() + "/responses/built.txt";
    test_support::writeFile(spilled, "merged: true\n");
    core.answers[CoreMethod::ProfileBuild] = spilled.toStdString();
    EXPECT_EQ(outcome(action->previewProfileYaml(2))->get(), "merged: true\n");
    EXPECT_FALSE(QFileInfo::exists(spilled));
    const auto builds = core.argumentsOf(CoreMethod::ProfileBuild);
    ASSERT_EQ(builds.size(), 1u);
    EXPECT_EQ(builds[0]["path"], paths.profilePath(2).toStdString());
    // The overlay laid over a base keeps the stored TUN setting too, just as the custom preview
    // did.
    EXPECT_EQ(records::readYaml(builds[0]["overlay"].get<std::string>())["tun"]["enable"], true);

    // Breaks the request for the base, which the preview of a subscription depends on. The user
    // gets one banner with the core's text, and the caller an empty preview instead of an
    // exception.
    core.failures[CoreMethod::ProfileBase] = std::make_exception_ptr(
        core::CoreMethodException(core::codes::fromCore("read_failed"), "no such file"));
    EXPECT_EQ(outcome(action->previewProfileYaml(2))->get(), "");
    EXPECT_EQ(presenter->bannerTexts(), std::vector<std::string>{"no such file"});

    // An unknown id gives an empty preview as well, but silently: the banner from the failure
    // above remains the only one.
    EXPECT_EQ(outcome(action->previewProfileYaml(7))->get(), "") << "no such profile";
    EXPECT_EQ(presenter->bannerTexts().size(), 1u);
}

TEST_F(SetupActionTest, ALoopingDialerIsDroppedAndAnUnlistedProxyNotWritten)
{
    makeCurrent({customProfile(1)}, 1);
    states = [](std::optional<std::int64_t> id) {
        models::SetupState state;
        state.profileId = id;
        state.profileType = models::ProfileType::Custom;
        models::ProxyGroup group;
        group.name = "G";
        group.type = models::GroupType::Selector;
        // Only A and B are listed in a group; the third proxy made below is in none, which is why
        // it must not be written.
        group.proxies = std::vector<std::string>{"A", "B"};
        state.proxyGroups = {group};
        // This id hides the profile id of the lambda. It numbers the proxies 1 to 3, and
        // proxyDialers uses the same numbers as keys.
        for (const auto& [id, name] : {std::pair{1, "A"}, {2, "B"}, {3, "Unlisted"}})
            state.appProxies.push_back(models::CustomProxy::create(
                {{"name", name}, {"type", "ss"}, {"server", "127.0.0.1"}, {"port", 1}}, id));
        // Index 1 is B. Its udp is stored as text and has to come out as a boolean.
        state.appProxies[1] = state.appProxies[1].withValue("udp", "yes");
        // A dials through G and G contains A, so the path returns to A and this dialer is dropped.
        // B dials through DIRECT, which leads back to nothing, so exactly one dialer-proxy is left
        // in the file.
        state.proxyDialers.set(1, "G");
        state.proxyDialers.set(2, "DIRECT");
        return state;
    };

    EXPECT_TRUE(apply());

    const QByteArray written = readFile(paths.configFilePath());
    EXPECT_FALSE(written.contains("Unlisted"));
    EXPECT_TRUE(written.contains("udp: true")) << "the core reads booleans only";
    EXPECT_EQ(written.count("dialer-proxy"), 1) << written.toStdString();
    EXPECT_TRUE(logged("Dropped the dialer of A: G leads back to it"));
}

TEST_F(SetupActionTest, ABurstOfScheduledAppliesIsOneRunThatKeepsTheForce)
{
    makeCurrent({customProfile(1)}, 1);
    // Applies the configuration once, so that afterwards only a forced run could send it again.
    EXPECT_TRUE(apply());
    // All three calls fall at the same virtual moment and are merged into one run. The No that
    // follows the Yes must not cancel it.
    action->scheduleApplyProfile(Force::No);
    action->scheduleApplyProfile(Force::Yes);
    action->scheduleApplyProfile(Force::No);

    timers.advance(std::chrono::milliseconds(1999));
    EXPECT_EQ(core.argumentsOf(CoreMethod::ConfigSetup).size(), 1u) << "the first waits 2 s";
    timers.advance(std::chrono::milliseconds(1));
    // Had the force been lost, the run would find the configuration unchanged and the count would
    // stay at 1. Reaching 2 therefore shows both that the run started and that it was forced.
    processUntil([&] { return core.argumentsOf(CoreMethod::ConfigSetup).size() == 2; });
    // Lets a second run, if one were still queued, make its call before the count is taken again.
    test_support::drainIdle();
    EXPECT_EQ(core.argumentsOf(CoreMethod::ConfigSetup).size(), 2u)
        << "one forced run, though the configuration is unchanged";
}

TEST_F(SetupActionTest, ChangingToGlobalModeStoresItAndPicksTheGlobalGroup)
{
    makeCurrent({}, 1);
    // Both effects are checked straight after the call, with no timer advanced and nothing
    // awaited, and they do not need a stored profile.
    action->changeMode(models::Mode::Global);
    EXPECT_EQ(container->read(patchQueltConfigProvider).mode, models::Mode::Global);
    EXPECT_EQ(proxies.currentGroups, std::vector<std::string>{"GLOBAL"});
}

} // namespace
} // namespace providers
