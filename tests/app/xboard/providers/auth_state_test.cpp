/*
 * Checks how a panel session begins and ends, and how the providers around it behave, with a real
 * SDK client talking to a test panel. Signing in takes two steps: the token goes into the client,
 * then establishSession() binds the notifier to it. A session ends through logout() or through the
 * client's own expiry, and the recording closer and counting storage show how much cleanup either
 * caused. The remaining tests cover sync status, invite codes, notice marks, tutorial loads, the
 * daily sync on resume, and services read before start-up has published what they need.
 */
#include "app/xboard/providers/auth_state.h"

#include "app/settings/atomic_file_preferences_store.h"
#include "app/settings/preference_cache.h"
#include "app/xboard/client/xboard_service.h"
#include "app/xboard/providers/notice_read_store.h"
#include "app/xboard/providers/panel_data_providers.h"
#include "app/xboard/providers/panel_holders.h"
#include "app/xboard/providers/panel_service_providers.h"
#include "app/xboard/providers/subscription_sync_status.h"
#include "app/xboard/providers/subscription_triggers.h"
#include "app/xboard/services/subscription/subscription_session_closer.h"
#include "app/xboard/sync/xboard_subscription_service.h"
#include "app/xboard/util/user_id_hash.h"
#include "reactive/container.h"
#include "tests/support/await_task.h"
#include "tests/support/drain_idle.h"
#include "tests/support/panel/test_panel.h"
#include "xboard_sdk/core/auth/token_manager.h"
#include "xboard_sdk/core/auth/token_storage.h"
#include "xboard_sdk/xboard_sdk.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace xbpanel {
namespace {

using namespace std::chrono_literals;
using test_support::resultOf;
using xboard::testing::TestPanel;

// Keeps the token in memory and counts calls, not effects: deleting when nothing is stored counts
// as well, so a repeated cleanup shows. The resume test uses `reads` as its measure of how often a
// sync ran.
class CountingTokenStorage final : public xboard::TokenStorage {
public:
    std::optional<std::string> token;
    int deletes = 0;
    int reads = 0;

    QCoro::Task<void> init() override { co_return; }
    // A copy: QCoro's return_value moves from any non-const lvalue it is given, a member too.
    QCoro::Task<std::optional<std::string>> readToken() override
    {
        ++reads;
        co_return std::optional<std::string>(token);
    }
    QCoro::Task<void> writeToken(std::string value) override
    {
        token = value;
        co_return;
    }
    QCoro::Task<void> deleteToken() override
    {
        ++deletes;
        token.reset();
        co_return;
    }
};

// Writes both ways of closing a session into one list. endSession() leaves a fixed marker instead
// of a hash, so a test that expects a single hash also proves that endSession() was not called.
class RecordingSessionCloser final : public SubscriptionSessionCloser {
public:
    std::vector<std::string> cleanups;

    QCoro::Task<void> cleanupSession(std::string userIdHash) override
    {
        cleanups.push_back(userIdHash);
        co_return;
    }
    QCoro::Task<void> endSession() override
    {
        cleanups.push_back("<stored token>");
        co_return;
    }
};

class AuthStateTest : public ::testing::Test {
protected:
    // The client and the provider get the same storage object, so a token written or deleted
    // through either is seen and counted in one place. The notifier is bound last, once the client
    // is initialised and published.
    void SetUp() override
    {
        xboard::InitializeOptions options;
        options.baseUrl = panel.baseUrl();
        options.customStorage = storage;
        resultOf(sdk.initialize(std::move(options)));
        container.notifier(panelPreferencesProvider)->set(&preferences);
        container.notifier(injectedTokenStorageProvider)->set(storage);
        container.notifier(xboardSdkProvider)->set(&sdk);
        auth()->bindSdkSessions(sdk);
    }

    std::shared_ptr<AuthStateNotifier> auth() { return container.notifier(authStateProvider); }

    // What the service login does once the panel accepted the password.
    bool signIn(const std::string& token, std::optional<int> attempt = std::nullopt)
    {
        // The token is set against the revision just read, so the client does not turn it down as
        // belonging to an outdated session.
        resultOf(sdk.setTokenIfCurrent(token, sdk.currentSession().revision));
        return resultOf(auth()->establishSession(attempt, token));
    }

    TestPanel panel;
    std::shared_ptr<CountingTokenStorage> storage = std::make_shared<CountingTokenStorage>();
    xboard::XBoardSDK sdk;
    QTemporaryDir folder;
    settings::AtomicFilePreferencesStore store{folder.filePath("preferences.json")};
    // Built on `store`, which in turn lives in `folder`; members are constructed in the order they
    // are declared, so the three must stay in this order.
    settings::PreferenceCache preferences{store, store.getAll().result()};
    std::shared_ptr<RecordingSessionCloser> closer = std::make_shared<RecordingSessionCloser>();
    // Declared last and so destroyed first: it holds plain pointers to `preferences` and `sdk`,
    // which must still exist while it goes away.
    reactive::Container container{{subscriptionSessionCloserProvider.overrideWithValue(closer)}};
};

TEST_F(AuthStateTest, OnlyTheLaterOfTwoLoginsSignsIn)
{
    const int first = auth()->beginAttempt();
    const int second = auth()->beginAttempt();
    resultOf(sdk.setTokenIfCurrent("token-b", sdk.currentSession().revision));
    // Beginning the second attempt made the first one outdated. Its token is the stored one and
    // still it may not sign in, and the state stays Authenticating for the attempt that is
    // pending.
    EXPECT_FALSE(resultOf(auth()->establishSession(first, "token-b")));
    EXPECT_EQ(container.read(authStateProvider), AuthState::Authenticating);
    const long long before = auth()->sessionRevision();
    // The stored token and the one the login gave differ only by the scheme.
    EXPECT_TRUE(resultOf(auth()->establishSession(second, "bearer  token-b")));
    EXPECT_EQ(container.read(authStateProvider), AuthState::Authenticated);
    EXPECT_EQ(auth()->sessionRevision(), before + 1);
    // The hash is that of the bare token, although the login passed it with a scheme and two
    // blanks in front.
    EXPECT_EQ(auth()->boundUserIdHash(), userIdHashOf("token-b"));
}

TEST_F(AuthStateTest, AFailedLoginKeepsTheSessionThatIsStillValid)
{
    ASSERT_TRUE(signIn("token-a"));
    // This attempt ends without establishSession(). As token-a is still bound, the state returns
    // to Authenticated and not to signed out.
    const int attempt = auth()->beginAttempt();
    auth()->finishAttempt(attempt);
    EXPECT_EQ(container.read(authStateProvider), AuthState::Authenticated);
}

TEST_F(AuthStateTest, AnExpiredSessionSignsOutOnceWithOneNotice)
{
    ASSERT_TRUE(signIn("token-a"));
    const long long revision = sdk.currentSession().revision;
    // Expires the session by its revision, as the client does for itself; the notifier has to
    // learn of it from the client, as nothing here calls logout().
    EXPECT_TRUE(resultOf(sdk.authSessionChanges().expireSession(revision)));
    test_support::processUntil(
        [&] { return container.read(authStateProvider) == AuthState::Unauthenticated; });
    // Lets work that is still queued run before counting, so a second notice or cleanup would show
    // up in the numbers below.
    test_support::drainIdle();
    EXPECT_EQ(container.read(authExpiryNoticeProvider), 1);
    EXPECT_EQ(closer->cleanups, std::vector<std::string>{userIdHashOf("token-a")});
    EXPECT_EQ(storage->deletes, 1) << "only the client's own expiry removes the token";
    // Both request methods are summed, so neither form of logout may have reached the panel for a
    // session that had already expired.
    EXPECT_EQ(panel.hits("POST /api/v1/user/logout") + panel.hits("GET /api/v1/user/logout"), 0);
}

TEST_F(AuthStateTest, TwoQuickLogoutsCleanUpOnce)
{
    ASSERT_TRUE(signIn("token-a"));
    // Both calls are made before either is waited for, so the second one meets a logout that is
    // under way.
    QCoro::Task<void> first = auth()->logout();
    QCoro::Task<void> second = auth()->logout();
    resultOf(std::move(first));
    resultOf(std::move(second));
    EXPECT_EQ(container.read(authStateProvider), AuthState::Unauthenticated);
    EXPECT_EQ(closer->cleanups, std::vector<std::string>{userIdHashOf("token-a")});
    EXPECT_EQ(storage->deletes, 1);
    // A logout the user asked for raises no expiry notice.
    EXPECT_EQ(container.read(authExpiryNoticeProvider), 0);
    // Signed out with nothing bound: nothing to clean.
    resultOf(auth()->logout());
    EXPECT_EQ(closer->cleanups.size(), 1u);
}

TEST_F(AuthStateTest, SyncStatusKeepsDefinitiveOutcomesOfTheCurrentSessionOnly)
{
    ASSERT_TRUE(signIn("token-a"));
    const long long revision = auth()->sessionRevision();
    const auto status = container.notifier(subscriptionSyncStatusProvider);
    // Neither record is kept: the first belongs to the session before this one, and the second is
    // no definitive outcome.
    status->record(XbSyncOutcome::Ok, revision - 1);
    status->record(XbSyncOutcome::Failed, revision);
    EXPECT_EQ(container.read(subscriptionSyncStatusProvider), std::nullopt);
    status->record(XbSyncOutcome::TrafficExhausted, revision);
    // A skipped sync says nothing new, so the exhausted traffic recorded just before remains the
    // status.
    status->record(XbSyncOutcome::Skipped, revision);
    EXPECT_EQ(container.read(subscriptionSyncStatusProvider),
              (SubscriptionSyncStatus{XbSyncOutcome::TrafficExhausted, revision}));
    // The status belongs to the session's revision and goes with it, without anyone recording a
    // new outcome.
    resultOf(auth()->logout());
    EXPECT_EQ(container.read(subscriptionSyncStatusProvider), std::nullopt);
}

TEST_F(AuthStateTest, AUserWithoutAnInviteCodeGetsOneOnTheFirstLoad)
{
    ASSERT_TRUE(signIn("token-a"));
    // The first fetch answers with an empty list of codes, which makes the load call the save
    // route once. The code expected below comes from the panel's own answers, not from this
    // script.
    panel.queue(
        "GET /api/v1/user/invite/fetch",
        xboard::testing::Script::json(
            {{"status", "success"},
             {"data", {{"codes", xboard::testing::Json::array()}, {"stat", {0, 0, 0, 10}}}}}));
    // Held until the end of the test, so the provider keeps a listener while its future is
    // awaited.
    auto keepLoaded = container.listen(inviteInfoProvider, [](const auto*, const auto&) {});
    const XbInviteInfo info = resultOf(container.future(inviteInfoProvider));
    EXPECT_EQ(info.inviteCode, "INVITE1");
    EXPECT_EQ(panel.hits("GET /api/v1/user/invite/save"), 1);
    EXPECT_TRUE(resultOf(container.future(userProfileProvider)).planId.has_value());
}

TEST_F(AuthStateTest, NoticesReadAtTheirStampTurnUnreadWhenEdited)
{
    NoticeReadStore store(preferences);
    std::vector<XbNotice> notices(2);
    notices[0].id = 1;
    notices[0].updatedAtSeconds = 100;
    notices[1].id = 2;
    notices[1].updatedAtSeconds = 200;
    // No marks exist yet, so both notices count as unread.
    EXPECT_TRUE(NoticeReadStore::hasUnread(notices, store.readMarks("owner")));
    store.markAllRead(notices, "owner");
    EXPECT_FALSE(NoticeReadStore::hasUnread(notices, store.readMarks("owner")));
    EXPECT_TRUE(NoticeReadStore::hasUnread(notices, store.readMarks("another")));
    // A mark holds the stamp at which the notice was read. Notice 2 was marked at 200, so moving
    // it to 201 makes it unread again while its id stays the same. Marks are also kept by owner,
    // which is why "another" saw both as unread.
    notices[1].updatedAtSeconds = 201;
    EXPECT_TRUE(NoticeReadStore::hasUnread(notices, store.readMarks("owner")));
    (void)preferences.setString(std::string(kNoticeReadKeyPrefix) + "owner", "{\"1\": \"x\"}");
    // The stored mark is text where a stamp belongs. It reads as no marks at all instead of
    // failing.
    EXPECT_TRUE(store.readMarks("owner").empty());
}

TEST_F(AuthStateTest, TutorialsNeedASignInBeforeAnyRequest)
{
    // Wrapped in functions so that a load runs, and throws, inside the try block of the loop.
    const std::vector<std::pair<const char*, std::function<void()>>> loads{
        {"list", [&] { (void)resultOf(container.future(tutorialsProvider)); }},
        {"detail", [&] { (void)resultOf(container.future(tutorialDetailProvider(4))); }}};
    const int before = panel.totalHits();
    for (const auto& [name, load] : loads) {
        SCOPED_TRACE(name);
        try {
            load();
            // Records the failure without leaving the loop, so the other load is still checked.
            ADD_FAILURE() << "loaded while signed out";
        } catch (const XbDomainError& error) {
            EXPECT_EQ(error.message(), "请先登录");
        }
    }
    // The refusal comes before the network: neither load has reached the panel.
    EXPECT_EQ(panel.totalHits(), before);

    ASSERT_TRUE(signIn("token-a"));
    auto keepLoaded = container.listen(tutorialDetailProvider(4), [](const auto*, const auto&) {});
    const XbTutorialDetail detail = resultOf(container.future(tutorialDetailProvider(4)));
    EXPECT_EQ(detail.id, 4);
    EXPECT_EQ(detail.html, "<p>步骤</p>");
}

TEST(SubscriptionTriggers, ResumeSyncsAtMostOnceADayUntilSignOut)
{
    reactive::VirtualTimerService timers;
    // Without a token each sync reads the storage once and ends.
    const auto tokens = std::make_shared<CountingTokenStorage>();
    // A reference and not a copy, so it follows the counter as the syncs run.
    const int& syncs = tokens->reads;
    XboardSubscriptionService::Setup setup;
    setup.tokens = tokens;
    setup.revision = [] { return 1; };
    setup.timers = &timers;
    // The container shares the virtual timers with the service, so advancing them moves the clock
    // that the daily limit is measured on.
    reactive::Container container(
        {subscriptionServiceProvider.overrideWithValue(XboardSubscriptionService::create(setup)),
         authStateProvider.overrideWithValue(AuthState::Authenticated),
         bootstrapReadyProvider.overrideWithValue(true)},
        timers);
    // A sync reads the storage before its first wait; whatever it left posted runs here too.
    const auto resume = [&] {
        SubscriptionTriggers::onResume(container);
        QCoreApplication::processEvents();
    };
    resetResumeClock(container);
    // The steps add up. The first resume at 0 ms syncs; at 24 h less 1 ms the day is not over and
    // the count stays 1; at exactly 24 h it becomes 2; 1 ms later a new day has begun and it stays
    // 2.
    for (const auto& [step, expected] :
         {std::pair{0ms, 1}, {std::chrono::hours(24) - 1ms, 1}, {1ms, 2}, {1ms, 2}}) {
        timers.advance(step);
        resume();
        EXPECT_EQ(syncs, expected) << "after " << timers.now().count() << " ms";
    }
    // Forgetting the last sync, as a sign-out does, lets the next resume sync at once although
    // only 1 ms of the new day has passed.
    resetResumeClock(container);
    resume();
    EXPECT_EQ(syncs, 3);
}

TEST(PanelServiceProvider, WaitsForTheClient)
{
    reactive::Container container;
    try {
        (void)container.read(xboardServiceProvider);
        ADD_FAILURE() << "read before the client was published";
    } catch (const std::logic_error& error) {
        // The message is compared with the constant, so another logic_error thrown on the way
        // would not pass for the expected one.
        EXPECT_STREQ(error.what(), kServiceBeforeSdkMessage);
    }
    xboard::XBoardSDK sdk;
    QTemporaryDir folder;
    settings::AtomicFilePreferencesStore store{folder.filePath("preferences.json")};
    settings::PreferenceCache preferences{store, store.getAll().result()};
    container.notifier(panelPreferencesProvider)->set(&preferences);
    container.notifier(xboardSdkProvider)->set(&sdk);
    // The same container failed above. The failed read must not stick: once preferences and client
    // are published, the service can be read.
    EXPECT_NE(container.read(xboardServiceProvider), nullptr);
}

TEST(PanelServiceProvider, TheSubscriptionSyncIsNoneBeforeStartUpPublishedItsTokenStorage)
{
    reactive::Container container;
    // Answers with null where reading xboardServiceProvider too early throws, so callers have to
    // check the pointer.
    EXPECT_EQ(startedSubscriptionService(container), nullptr);
    const auto service = XboardSubscriptionService::create({});
    reactive::Container started({subscriptionServiceProvider.overrideWithValue(service)});
    // The very service that was put in comes back, not a new one.
    EXPECT_EQ(startedSubscriptionService(started), service);
}

} // namespace
} // namespace xbpanel
