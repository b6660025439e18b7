/*
 * Tests ProxiesAction from a user's choice to the core's answer: choosing a proxy, refreshing
 * groups, storing the current group, and side-loading or updating external providers. Choices are
 * written to the fake profile store at once, while the send waits on a fake clock and then stops
 * in SelectGate until the test answers it. Other core calls get prepared answers from a table core
 * that records them. Time moves only when a test advances the timers, and drainIdle or
 * processUntil must then run for suspended coroutines to go on.
 */
#include "app/providers/actions/proxies_action.h"

#include "app/common/common_print.h"
#include "app/common/message_exception.h"
#include "app/common/provider_file_path.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/external_providers.h"
#include "app/providers/node_group_test.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/providers/updating_keys.h"
#include "tests/support/drain_idle.h"
#include "tests/support/installed_logger.h"
#include "tests/support/providers/action_test_services.h"
#include "tests/support/providers/fake_store_feed.h"
#include "tests/support/providers/recording_ports.h"
#include "tests/support/test_files.h"

#include "reactive/reactive.h"
#include "reactive/shared_completer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

namespace providers {
namespace {

using namespace std::chrono_literals;
using core::CoreMethod;
using test_support::processUntil;

constexpr const char* kGroup = "Proxy";
// Compared with the banner as a whole, so it has to match the shown wording exactly.
constexpr const char* kFailedTip =
    "Failed to switch proxy; the previous selection has been restored";

// Holds every "proxy.select" until the test answers it; every other call goes to the table core.
class SelectGate final : public core::CoreHandlerInterface {
public:
    explicit SelectGate(providers_test::FakeCoreHandler& table) : m_table(table) {}

    QCoro::Task<records::Json> invoke(CoreMethod method, records::Json arguments,
                                      std::optional<reactive::Milliseconds> timeout) override
    {
        if (method != CoreMethod::ProxySelect) {
            auto answer = m_table.invoke(method, std::move(arguments), timeout);
            co_return co_await std::move(answer);
        }
        // Recorded before the wait, so a test can see the selection and answer it while the caller
        // is suspended.
        selects.push_back({arguments.at("proxy-name").get<std::string>(),
                           reactive::SharedCompleter<records::Json>()});
        // A copy, not a reference: a later selection may make the vector reallocate while this
        // coroutine is suspended. The copy shares its state with the stored completer, so
        // answering that one resumes the wait here.
        const reactive::SharedCompleter<records::Json> answer = selects.back().answer;
        co_return co_await answer;
    }
    QCoro::Task<core::CoreLifecycleResult> start() override { co_return {}; }
    QCoro::Task<core::CoreLifecycleResult> restart() override { co_return {}; }

    // The core's answer to the index-th selection: accepted, or refused with a reason.
    void accept(std::size_t index, bool changed = true)
    {
        // An index without a selection throws from at(). That also covers size() - 1 on an empty
        // list, which wraps to a huge index.
        selects.at(index).answer.complete({{"message", ""}, {"changed", changed}});
    }
    void refuse(std::size_t index)
    {
        selects.at(index).answer.complete({{"message", "proxy not found"}, {"changed", false}});
    }

    // One held selection; its place in selects is the order in which sends reached the core.
    struct Select {
        std::string proxyName;
        reactive::SharedCompleter<records::Json> answer;
    };
    std::vector<Select> selects;

private:
    providers_test::FakeCoreHandler& m_table;
};

// The core's listing: the members and one selector over them; nothing at all without members.
records::Json listing(const std::vector<std::string>& members)
{
    // For {"hk", "jp"} this gives entries for hk, jp and Proxy. The selector's own "all" is hk,
    // jp, while the outer "all" is hk, jp, Proxy.
    records::Json proxies = records::Json::object();
    if (members.empty())
        return {{"proxies", proxies}, {"all", records::Json::array()}};
    for (const std::string& name : members)
        proxies[name] = {{"name", name}, {"type", "Shadowsocks"}};
    proxies[kGroup] = {{"name", kGroup}, {"type", "Selector"}, {"all", members}};
    records::Json all = members;
    all.push_back(kGroup);
    return {{"proxies", proxies}, {"all", all}};
}

class ProxiesActionTest : public ::testing::Test, protected providers_test::ActionTestServices {
protected:
    // First, so that what the test builds may log until it has ended.
    test_support::InstalledLogger installedLogger;

    ProxiesActionTest()
    {
        models::Profile first = models::Profile::create(1);
        // "X" is the selection that a refused choice must fall back to; profile 2 starts without
        // one.
        first.selectedMap.set(kGroup, "X");
        profiles.set({first, models::Profile::create(2)});
        container.notifier(currentProfileIdProvider)->setState(1);
        common::commonPrint().setSink(
            [this](const models::Log& log) { logs.push_back(log.payload); });
    }
    // What the test left under way finishes before its container and database go: a caller
    // still suspended then would never be resumed.
    ~ProxiesActionTest() override
    {
        test_support::drainIdle();
        // The sink captures this fixture, so it is removed before the members go, but only after
        // draining, since work that finishes late may still log.
        common::commonPrint().setSink({});
    }

    // Stores like the profile store: replaces the row of the same id.
    void put(const models::Profile& profile)
    {
        // Counts every call, including those that store an identical profile, so tests can tell a
        // skipped write from a repeated one.
        ++puts;
        // Works on a copy and publishes the whole list. A profile whose id is not in the list is
        // not added.
        std::vector<models::Profile> rows = *profiles.current();
        for (models::Profile& row : rows) {
            if (row.id == profile.id)
                row = profile;
        }
        profiles.set(std::move(rows));
    }
    std::string shown(std::int64_t profileId = 1)
    {
        // Gives the choice stored for the test group, or an empty string when the profile is
        // absent or has none.
        for (const models::Profile& profile : container.read(profilesProvider)) {
            if (const std::string* held = profile.selectedMap.find(kGroup);
                held && profile.id == profileId)
                return *held;
        }
        return {};
    }
    // Lets the quiet period end and the send reach the core.
    void passQuietPeriod()
    {
        // The timer has to fire first: only then is there a send for drainIdle to carry to the
        // gate.
        timers.advance(ProxiesAction::kSelectionDelay);
        test_support::drainIdle();
    }
    void settleAnswers() { test_support::drainIdle(); }

    QTemporaryDir home;
    FakeStoreFeed<Profiles> profiles;
    SelectGate gate{core};
    // Holds the addresses of gate and profiles and uses timers, so it comes after them; action
    // below refers to container and providerActions and comes last.
    reactive::Container container{{coreHandlerProvider.overrideWithValue(&gate), dialogsOverride(),
                                   profilesFeedProvider.overrideWithValue(&profiles)},
                                  timers};
    int puts = 0;
    std::vector<std::string> logs;
    providers_test::RecordingProviderActions providerActions;
    // Profile writes go through put, so they come back to the container by way of the fake feed,
    // as stored rows would.
    ProxiesAction action{container, debouncer,
                         ProxiesActionPorts{home.path() + "/data",
                                            [this](const models::Profile& p) { put(p); },
                                            providerActions}};
};

TEST_F(ProxiesActionTest, ABurstSendsOnlyTheLastChoiceAndARefusalRestoresTheOneBeforeIt)
{
    // Each choice follows the last by 200 ms, still inside the quiet period, so A and B are
    // dropped without ever reaching the core.
    action.changeProxy(kGroup, "A");
    timers.advance(200ms);
    action.changeProxy(kGroup, "B");
    timers.advance(200ms);
    action.changeProxy(kGroup, "C");
    EXPECT_EQ(shown(), "C") << "a choice shows at once";
    passQuietPeriod();
    ASSERT_EQ(gate.selects.size(), 1u);
    EXPECT_EQ(gate.selects[0].proxyName, "C");

    gate.refuse(0);
    settleAnswers();
    // The fallback is X, the last selection from before the burst, and not B, which was shown but
    // never sent.
    EXPECT_EQ(shown(), "X");
    EXPECT_EQ(presenter->bannerTexts(), std::vector<std::string>{kFailedTip});
}

TEST_F(ProxiesActionTest, AnOlderSuccessOutlivesANewerRefusalInEitherOrder)
{
    struct Case {
        const char* name;
        bool refusalFirst;
    };
    for (const Case& c :
         {Case{"refusal answered first", true}, Case{"success answered first", false}}) {
        SCOPED_TRACE(c.name);
        // Both cases share one fixture, so each starts by having X accepted; otherwise the second
        // would begin with the A left by the first.
        action.changeProxy(kGroup, "X");
        passQuietPeriod();
        gate.accept(gate.selects.size() - 1, false);
        settleAnswers();
        // The index of A's selection, with B's at a + 1. X takes index 0 in the first pass, so a
        // is 1; the second pass sends X as 3, so a is 4.
        const std::size_t a = gate.selects.size();
        action.changeProxy(kGroup, "A");
        passQuietPeriod();
        action.changeProxy(kGroup, "B");
        passQuietPeriod();
        ASSERT_EQ(gate.selects.size(), a + 2);
        // B is the newer choice but is refused, so A, which the core accepted, must be what
        // remains. With the refusal first, A is still unanswered when B falls; with the success
        // first, B has to fall back to A and not to X.
        if (c.refusalFirst) {
            gate.refuse(a + 1);
            settleAnswers();
            gate.accept(a);
        } else {
            gate.accept(a);
            settleAnswers();
            gate.refuse(a + 1);
        }
        settleAnswers();
        EXPECT_EQ(shown(), "A");
    }
}

TEST_F(ProxiesActionTest, AProfileSwitchInsideTheQuietPeriodSendsNothing)
{
    action.changeProxy(kGroup, "A");
    // The choice was made for profile 1, so its send must not go out once profile 2 is current.
    // The stored choice stays, as no refusal came.
    container.notifier(currentProfileIdProvider)->setState(2);
    passQuietPeriod();
    timers.advance(1s);
    EXPECT_TRUE(gate.selects.empty());
    EXPECT_EQ(shown(1), "A") << "nothing is rolled back";
    EXPECT_TRUE(presenter->banners.empty());
}

TEST_F(ProxiesActionTest, OnlyAChangedSelectionEndsConnectionsAsTheSettingSays)
{
    struct Case {
        const char* name;
        bool changed;
        bool closeConnections;
        std::vector<CoreMethod> calls;
    };
    // The setting counts only when the core reports a change: the first case has closing on and
    // still ends nothing. After a change, closing on closes all connections and closing off resets
    // them.
    const std::vector<Case> cases{
        {"unchanged", false, true, {}},
        {"changed, closing on", true, true, {CoreMethod::ConnectionCloseAll}},
        {"changed, closing off", true, false, {CoreMethod::ConnectionReset}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core.calls.clear();
        container.notifier(appSettingProvider)->update([&](models::AppSettingProps settings) {
            settings.closeConnections = c.closeConnections;
            return settings;
        });
        // The case name serves as the proxy name, which makes every choice differ from the one
        // before.
        action.changeProxy(kGroup, c.name);
        passQuietPeriod();
        gate.accept(gate.selects.size() - 1, c.changed);
        settleAnswers();
        std::vector<CoreMethod> ends;
        for (const CoreMethod method : core.methods()) {
            // Selections also lead to a group listing, which says nothing about connections and is
            // left out of the comparison.
            if (method != CoreMethod::ProxyList)
                ends.push_back(method);
        }
        EXPECT_EQ(ends, c.calls);
    }
    // The group listing that the selections asked for finds no groups and tries again on the
    // clock; its tries run out here instead of waiting past the test.
    timers.advance(1s);
    settleAnswers();
}

TEST_F(ProxiesActionTest, ACoreListingNoGroupsThreeTimesEmptiesTheListAfterAbout400Ms)
{
    // Starts with a group in the list, so that the final emptiness is a result of the refresh and
    // not the initial state.
    container.notifier(groupsProvider)->setState({models::Group{}});
    core.answers[CoreMethod::ProxyList] = listing({});
    auto refresh = test_support::start(action.updateGroups());
    const auto listings = [&] { return core.argumentsOf(CoreMethod::ProxyList).size(); };
    for (std::size_t tries = 1; tries < 3; ++tries) {
        // The retry must have set its timer before the clock moves, or the advance would pass
        // without firing it. The listings then fall at 0, 200 and 400 ms: 199 ms adds none, and
        // one more millisecond brings the next.
        processUntil([&] { return timers.pendingCount() > 0; });
        timers.advance(199ms);
        EXPECT_EQ(listings(), tries);
        timers.advance(1ms);
        processUntil([&] { return listings() == tries + 1; });
    }
    processUntil([&] { return refresh->done; });
    // The third empty listing ends the refresh without a further wait, so the clock stands at two
    // delays of 200 ms.
    EXPECT_EQ(timers.now(), 400ms);
    EXPECT_TRUE(container.read(groupsProvider).empty());
}

TEST_F(ProxiesActionTest, AGroupListedOnTheSecondTryIsTaken)
{
    core.answers[CoreMethod::ProxyList] = listing({});
    auto refresh = test_support::start(action.updateGroups());
    processUntil([&] { return timers.pendingCount() > 0; });
    // Changed while the retry is waiting, so the first listing was empty and the second finds the
    // group.
    core.answers[CoreMethod::ProxyList] = listing({"hk", "jp"});
    timers.advance(200ms);
    processUntil([&] { return refresh->done; });
    const std::vector<models::Group> groups = container.read(groupsProvider);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].name, kGroup);
    // Only hk and jp are members; the selector's own name, present in the outer listing, is not
    // counted.
    EXPECT_EQ(groups[0].all.size(), 2u);
}

TEST_F(ProxiesActionTest, StoringTheCurrentGroupSkipsAnUnchangedNameButNotAnUnchangedUnfoldSet)
{
    action.updateCurrentGroupName("Auto");
    action.updateCurrentGroupName("Auto");
    // The repeated name is skipped, leaving one write. Each unfold set is written even when equal,
    // which adds two and makes three.
    EXPECT_EQ(puts, 1);
    action.updateCurrentUnfoldSet({"Auto"});
    action.updateCurrentUnfoldSet({"Auto"});
    EXPECT_EQ(puts, 3);
}

TEST_F(ProxiesActionTest, TheNodeTabTestsAShownGroupAndFailsForAMissingOne)
{
    models::Group shown{models::GroupType::Selector,
                        {{"hk", "Shadowsocks", {}, {}}},
                        {},
                        false,
                        "https://group.test",
                        "",
                        kGroup};
    container.notifier(groupsProvider)->setState({shown});
    std::vector<std::string> tested;
    std::optional<std::string> testedUrl;
    // Stands in for the real node test and just records what it is given. It stays a named local
    // through both runs, because a coroutine lambda reaches its captures through the closure
    // object, which must outlive it.
    const NodeTestLoop loop = [&](std::vector<models::Proxy> nodes, std::optional<std::string> url,
                                  NodeResult) -> QCoro::Task<void> {
        for (const models::Proxy& node : nodes)
            tested.push_back(node.name);
        testedUrl = url;
        co_return;
    };
    EXPECT_NO_THROW(outcome(testNodeGroup(container, kGroup, {}, loop))->get());
    EXPECT_EQ(tested, std::vector<std::string>{"hk"});
    // The URL comes from the group itself.
    EXPECT_EQ(testedUrl, "https://group.test");

    // Caught by hand because the message is checked too, not just the type.
    try {
        outcome(testNodeGroup(container, "Missing", {}, loop))->get();
        ADD_FAILURE() << "a missing group was tested";
    } catch (const GroupNotFoundException& error) {
        EXPECT_EQ(error.message(), "group not found: Missing");
    }
}

// Adds the provider folders, one listed provider and the core's answer for it. The folder
// "elsewhere" lies beside the data folder, as a target that side-loads must not reach.
class ProviderSideLoadTest : public ProxiesActionTest {
protected:
    ProviderSideLoadTest()
    {
        QDir().mkpath(dataDir() + "/profiles/providers/1/proxies");
        QDir().mkpath(dataDir() + "/providers");
        QDir().mkpath(home.path() + "/elsewhere");
        core.answers[CoreMethod::ProviderGet] = loaded;
        container.notifier(providersProvider)->setState({models::ExternalProvider::fromJson(old)});
    }
    QString dataDir() const { return home.path() + "/data"; }
    // Only the path varies between tests; name and type stay those of the listed provider.
    models::ExternalProvider provider(const std::string& path) const
    {
        models::ExternalProvider held = models::ExternalProvider::fromJson(old);
        held.path = path;
        return held;
    }

    // The listed entry has count 1 and the core's answer has 7, so the count shows whether the
    // entry was read back from the core.
    records::Json old{{"name", "sub"},
                      {"type", "Proxy"},
                      {"count", 1},
                      {"vehicle-type", "HTTP"},
                      {"update-at", "2026-01-01T00:00:00Z"}};
    records::Json loaded{{"name", "sub"},
                         {"type", "Proxy"},
                         {"count", 7},
                         {"vehicle-type", "HTTP"},
                         {"update-at", "2026-01-02T00:00:00Z"}};
};

TEST_F(ProviderSideLoadTest, AFileInsideTheProviderFoldersIsLoadedReadBackAndWritten)
{
    // One path is relative to the data folder, the other absolute with a "." step in it; both must
    // be accepted.
    const std::vector<std::string> paths{"profiles/providers/1/proxies/sub.yaml",
                                         dataDir().toStdString() + "/providers/./sub.yaml"};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        core.calls.clear();
        auto run = outcome(action.sideLoadExternalProvider(provider(path), "proxies: []\n"));
        EXPECT_NO_THROW(run->get());
        // The order is part of the check: the core is asked for the provider only after it has
        // been given the content.
        EXPECT_EQ(core.methods(),
                  (std::vector{CoreMethod::ProviderSideLoad, CoreMethod::ProviderGet}));
        // A relative path is joined to the data folder, while an absolute one is taken as it is.
        const QString written = QDir(dataDir()).absoluteFilePath(QString::fromStdString(path));
        EXPECT_EQ(test_support::readFile(written), "proxies: []\n");
    }
    EXPECT_EQ(container.read(providersProvider).at(0).count, 7);
    EXPECT_TRUE(container.read(updatingKeysProvider).empty());
}

TEST_F(ProviderSideLoadTest, APathOutsideTheProviderFoldersSendsAndWritesNothing)
{
    const QString escape = dataDir() + "/profiles/providers/1/escape";
    // The link sits inside the provider folders but leads to "elsewhere", so a path through it
    // looks acceptable by its text alone. Without the link that case would prove nothing, hence
    // the assert.
    ASSERT_TRUE(QFile::link(home.path() + "/elsewhere", escape));
    const std::string outside = home.path().toStdString() + "/elsewhere/sub.yaml";
    // "profiles/providers" is the folder itself and not a file in it, and "config.yaml" is in the
    // data folder but in none of the provider folders.
    const std::vector<std::string> paths{
        "profiles/providers/../../elsewhere.yaml", "../elsewhere/sub.yaml", outside,
        escape.toStdString() + "/sub.yaml",        "profiles/providers",    "config.yaml",
    };
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        auto run = outcome(action.sideLoadExternalProvider(provider(path), "proxies: []\n"));
        EXPECT_THROW(run->get(), common::ProviderPathException);
    }
    EXPECT_TRUE(core.calls.empty());
    // Three of the paths lead to this one file: the absolute one, the one through "..", and the
    // one through the link.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(outside)));
    EXPECT_FALSE(QFile::exists(home.path() + "/elsewhere.yaml"));
}

TEST_F(ProviderSideLoadTest, BytesThatAreNoTextNeverReachTheCore)
{
    // The length is given because the bytes end in a NUL, at which a plain C string would stop.
    // 0xff never occurs in UTF-8, and the path lies in a provider folder, so the bytes alone cause
    // the refusal.
    auto run = outcome(action.sideLoadExternalProvider(provider("providers/sub.yaml"),
                                                       QByteArray("\xff\xfe\x00", 3)));
    EXPECT_THROW(run->get(), common::MessageException);
    EXPECT_TRUE(core.calls.empty());
}

// Updating a provider the core reports: the same list entry and core answers as a side-load.
using ExternalProviderUpdateTest = ProviderSideLoadTest;

TEST_F(ExternalProviderUpdateTest, ANewStoredRuleSetStandsInForTheCoresOwnUpdate)
{
    const models::QueltProvider stored{
        4, "sub", "https://rules.test/sub.txt", std::nullopt, std::nullopt, 0};
    struct Case {
        const char* name;
        bool storedBehind;
        bool unchanged;
        std::vector<CoreMethod> calls;
    };
    // The core is left out only when a stored rule set exists and its refresh brought something
    // new. In the first case the unchanged flag plays no part, since no rule set is stored to
    // refresh.
    const Case cases[] = {
        {"nothing of ours behind it",
         false,
         true,
         {CoreMethod::ProviderUpdate, CoreMethod::ProviderGet}},
        {"our rule set unchanged",
         true,
         true,
         {CoreMethod::ProviderUpdate, CoreMethod::ProviderGet}},
        {"our rule set renewed", true, false, {}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        core.calls.clear();
        providerActions.refreshedRuleSets.clear();
        providerActions.storedRuleSets.clear();
        if (row.storedBehind)
            providerActions.storedRuleSets.emplace("sub", stored);
        providerActions.ruleSetUnchanged = row.unchanged;
        // Put back to count 1 each time, as an earlier case leaves 7 behind.
        container.notifier(providersProvider)->setState({models::ExternalProvider::fromJson(old)});

        outcome(action.updateExternalProvider(provider("providers/sub.yaml")))->get();
        EXPECT_EQ(core.methods(), row.calls);
        // A stored rule set is refreshed once whether or not it turns out to have changed; the
        // result then decides about the core.
        EXPECT_EQ(providerActions.refreshedRuleSets.size(), row.storedBehind ? 1u : 0u);
        // No core calls means nothing was read back, so the count stays 1.
        EXPECT_EQ(container.read(providersProvider).at(0).count, row.calls.empty() ? 1 : 7);
        EXPECT_TRUE(container.read(updatingKeysProvider).empty());
    }
}

TEST_F(ExternalProviderUpdateTest, AFailedUpdateReleasesTheProviderAndReachesTheCaller)
{
    core.failures[CoreMethod::ProviderUpdate] = std::make_exception_ptr(
        core::CoreMethodException(core::codes::fromCore("provider_error"), "no provider sub"));
    auto run = outcome(action.updateExternalProvider(provider("providers/sub.yaml")));
    EXPECT_THROW(run->get(), core::CoreMethodException);
    // The updating mark must go on the failing path too, or the provider would keep showing as
    // being updated.
    EXPECT_TRUE(container.read(updatingKeysProvider).empty());
}

} // namespace
} // namespace providers
