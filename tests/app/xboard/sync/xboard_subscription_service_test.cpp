/*
 * Runs the subscription sync from end to end against a test panel and a local HTTP server that
 * hands out a sealed configuration. A sync downloads the envelope, opens it, puts the content
 * through a fake port and reserves the profile id in a real index, and its outcome and origin end
 * up in the fixture's lists. Timers are virtual, so a retry waits until a test advances them. The
 * services a test makes share the fixture's storage, which is how a later session meets the
 * profiles, index rows and kept cleanups of an earlier one.
 */
#include "app/xboard/sync/xboard_subscription_service.h"

#include "app/settings/atomic_file_preferences_store.h"
#include "app/settings/preference_cache.h"
#include "app/xboard/client/xboard_service_impl.h"
#include "app/xboard/services/recovery/profile_sync_errors.h"
#include "app/xboard/services/release_http_client.h"
#include "app/xboard/services/subscription/encrypted_subscription_service.h"
#include "app/xboard/storage/profile_sync_port.h"
#include "app/xboard/storage/xboard_database.h"
#include "app/xboard/sync/pending_profile_cleanups.h"
#include "app/xboard/util/user_id_hash.h"
#include "tests/support/await_task.h"
#include "tests/support/http/local_http_server.h"
#include "tests/support/panel/sealed_envelopes.h"
#include "tests/support/panel/test_panel.h"
#include "xboard_sdk/core/auth/token_storage.h"
#include "xboard_sdk/xboard_sdk.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <set>

namespace xbpanel {
namespace {

using namespace std::chrono_literals;
using test_support::resultOf;
using xboard::testing::TestPanel;

// Seals the body and opens it again: the fixture gives the same key to sealedBody and to the
// decryptor.
const AesKey kSyncKey = test::keyFilledWith(4);
constexpr char kConfiguration[] = "proxies:\n  - {name: a, type: ss}\n";
constexpr char kEncryptedPath[] = "/api/v1/client/encrypted/subscribe";

class MemoryTokens final : public xboard::TokenStorage {
public:
    // Public, so a test switches accounts by assigning another token.
    std::optional<std::string> token;
    QCoro::Task<void> init() override { co_return; }
    // A copy: QCoro's return_value moves from any non-const lvalue it is given, a member too.
    QCoro::Task<std::optional<std::string>> readToken() override
    {
        co_return std::optional<std::string>(token);
    }
    QCoro::Task<void> writeToken(std::string value) override
    {
        token = value;
        co_return;
    }
    QCoro::Task<void> deleteToken() override
    {
        token.reset();
        co_return;
    }
};

// The application's profiles as a set of ids; a removal of a listed id can be made to fail.
class FakeSyncPort final : public ProfileSyncPort {
public:
    std::set<std::int64_t> profiles;
    std::vector<std::optional<std::int64_t>> putChosenIds;
    std::vector<std::string> labels;
    std::set<std::int64_t> failingRemovals;
    std::int64_t nextId = 100;

    QCoro::Task<std::int64_t> putProfile(Reserve reserve, IsCurrent isCurrent, std::string label,
                                         std::optional<std::int64_t> chosenId, ProfileRecoveryOwner,
                                         QByteArray content) override
    {
        // Recorded before anything can throw, so a cancelled put would show up here too.
        putChosenIds.push_back(chosenId);
        labels.push_back(label);
        EXPECT_EQ(content.toStdString(), kConfiguration);
        // The argument of value_or is evaluated even when an id was chosen, so nextId moves on
        // with each put. A first put takes 100, a second one that chooses 100 still uses up 101,
        // and the next new profile would get 102.
        const std::int64_t id = chosenId.value_or(nextId++);
        // The owner is in the index before the profile exists; a session that ends in between
        // leaves a reserved id but no profile.
        co_await reserve(id);
        if (!isCurrent())
            throw ProfileSyncCancelled();
        profiles.insert(id);
        co_return id;
    }
    QCoro::Task<void> removeProfile(std::int64_t profileId, ProfileRecoveryOwner) override
    {
        if (failingRemovals.contains(profileId))
            throw std::runtime_error("file is locked");
        profiles.erase(profileId);
        co_return;
    }
    QCoro::Task<void> releaseProfile(std::int64_t) override { co_return; }
};

class SubscriptionSyncTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The handler runs on the server's thread, which is why the counters and switches it
        // shares with the test are atomic.
        subscriptions.server.Get(kEncryptedPath, [this](const auto&, auto& response) {
            ++downloads;
            // Keeps the request open until the test lets go; without the check of stopping, a held
            // download would keep the server from ending.
            while (holdDownloads && !stopping)
                std::this_thread::sleep_for(5ms);
            if (downloadStatus != 200) {
                response.status = downloadStatus;
                return;
            }
            response.set_content(sealedBody, "application/octet-stream");
        });
        subscriptions.start();
        // The storage has its token before the SDK is initialised with it, so each test begins
        // with a signed-in account.
        tokens->token = "user-token";
        xboard::InitializeOptions options;
        options.baseUrl = panel.baseUrl();
        options.customStorage = tokens;
        resultOf(sdk.initialize(std::move(options)));
    }
    void TearDown() override
    {
        // Frees a handler still held by holdDownloads, so that the server can finish its answer.
        stopping = true;
        // A successful sync leaves the kept cleanups a tail of work (forget, then retry) that
        // reads the preferences file back; it holds them until it ends, which must come before
        // the fixture's preferences go.
        EXPECT_TRUE(test_support::waitUntil([&] { return pending.use_count() == 1; }));
    }

    // Each call makes a separate session over the same port, index, tokens and kept cleanups. The
    // callbacks capture the fixture, so a service must not outlive it.
    std::shared_ptr<XboardSubscriptionService> makeService()
    {
        client::XboardServiceImpl::Setup panelSetup;
        panelSetup.sdk = &sdk;
        panelSetup.preferences = &preferences;
        panelSetup.writeOrder = std::make_shared<SubscriptionWriteOrder>();
        panelSetup.timers = &timers;
        XboardSubscriptionService::Setup setup;
        setup.panel = client::XboardServiceImpl::create(std::move(panelSetup));
        setup.download = download;
        setup.port = port;
        setup.index = index;
        setup.tokens = tokens;
        setup.flavorId = "ombrel";
        setup.revision = [this] { return revision; };
        setup.reportOutcome = [this](XbSyncOutcome outcome, long long) {
            reported.push_back(outcome);
        };
        setup.endpoints = [this] {
            return std::vector<BootstrapEndpoint>{{subscriptions.url(""), BootstrapRegion::Cn}};
        };
        // Two levels: the outer function makes a reporter, and that reporter receives the origin.
        setup.makeReporter = [this] {
            return [this](const std::string& origin) { reportedOrigins.push_back(origin); };
        };
        setup.hasProfile = [this](std::int64_t id) { return port->profiles.contains(id); };
        setup.pendingCleanups = pending;
        setup.timers = &timers;
        return XboardSubscriptionService::create(std::move(setup));
    }

    // Rows are filed under the hash of the token, not the token, and the flavor has to match the
    // one given in makeService.
    std::vector<std::int64_t> indexed(const std::string& token)
    {
        return resultOf(index->idsForOwner("ombrel", userIdHashOf(token)));
    }

    TestPanel panel;
    std::atomic<int> downloads = 0;
    std::atomic<bool> holdDownloads = false;
    std::atomic<bool> stopping = false;
    std::atomic<int> downloadStatus = 200;
    // Not atomic although the server's thread reads it, so a test may replace it only while no
    // download is running.
    std::string sealedBody =
        test::sealedEnvelope(kSyncKey, kConfiguration, kSubscriptionEnvelopeLabel).toJson().dump();
    // After what its handler reads: a download the client gave up on is still being answered on
    // the server's thread when the test ends, and the server waits for that answer as it stops.
    network_test::LocalHttpServer subscriptions;
    std::shared_ptr<MemoryTokens> tokens = std::make_shared<MemoryTokens>();
    xboard::XBoardSDK sdk;
    // Declared before the store and the index, whose files lie in it: members are destroyed in
    // reverse order, so the folder goes after them.
    QTemporaryDir folder;
    settings::AtomicFilePreferencesStore store{folder.filePath("preferences.json")};
    settings::PreferenceCache preferences{store, store.getAll().result()};
    reactive::VirtualTimerService timers;
    std::shared_ptr<EncryptedSubscriptionService> download =
        std::make_shared<EncryptedSubscriptionService>(BootstrapDecryptor(kSyncKey),
                                                       createReleaseHttpClient(), timers);
    std::shared_ptr<FakeSyncPort> port = std::make_shared<FakeSyncPort>();
    std::shared_ptr<XboardDatabase> index =
        std::make_shared<XboardDatabase>(folder.filePath("xboard_index.sqlite"));
    // Services and their unfinished work hold further references. TearDown waits for the count to
    // drop to 1, so a test must not keep a service beyond its own body.
    std::shared_ptr<PendingProfileCleanups> pending =
        std::make_shared<PendingProfileCleanups>(preferences, index, port, "ombrel");
    // Read through a callback whenever a service asks, so a raised value also reaches services
    // that already exist.
    long long revision = 1;
    std::vector<XbSyncOutcome> reported;
    std::vector<std::string> reportedOrigins;
};

TEST_F(SubscriptionSyncTest, InstallsTheSubscriptionAndRewritesTheSameProfileNextTime)
{
    const auto service = makeService();
    EXPECT_EQ(resultOf(service->sync(SyncForce::Yes)), XbSyncOutcome::Ok);
    ASSERT_EQ(indexed("user-token"), std::vector<std::int64_t>{100});
    EXPECT_EQ(port->labels, std::vector<std::string>{"我的套餐"});
    EXPECT_EQ(reportedOrigins, std::vector<std::string>{subscriptions.url("")});
    EXPECT_EQ(resultOf(service->sync()), XbSyncOutcome::Ok);
    // The first sync finds no profile for the owner and passes no id; the second finds 100 in the
    // index and chooses it again.
    EXPECT_EQ(port->putChosenIds, (std::vector<std::optional<std::int64_t>>{std::nullopt, 100}));
    EXPECT_EQ(reported, (std::vector<XbSyncOutcome>{XbSyncOutcome::Ok, XbSyncOutcome::Ok}));
    EXPECT_EQ(service->stage(), "complete");
}

TEST_F(SubscriptionSyncTest, SigningOutDuringTheDownloadWritesNothingAndReportsNothing)
{
    holdDownloads = true;
    const auto service = makeService();
    auto syncing = test_support::start(service->sync());
    // The request has reached the server by now, so the dispose below falls in the middle of the
    // download.
    test_support::processUntil([&] { return downloads == 1; });
    service->dispose();
    test_support::processUntil([&] { return syncing->done; });
    EXPECT_EQ(syncing->get(), XbSyncOutcome::Skipped);
    EXPECT_TRUE(reported.empty());
    EXPECT_TRUE(port->labels.empty());
    EXPECT_TRUE(indexed("user-token").empty());
    // A disposed service also skips any later sync. Downloads are still held here, so this one has
    // to end without waiting for the server.
    EXPECT_EQ(resultOf(service->sync()), XbSyncOutcome::Skipped);
}

TEST_F(SubscriptionSyncTest, NetworkFailuresRetryAfterThreeThenTenSeconds)
{
    downloadStatus = 502;
    const auto service = makeService();
    EXPECT_EQ(resultOf(service->sync()), XbSyncOutcome::Failed);
    // The numbers are total downloads. The first failure came from the sync above; 3000 ms later
    // the second download runs, and 10000 ms after that the third.
    for (const int expectedDownloads : {2, 3}) {
        SCOPED_TRACE(expectedDownloads);
        ASSERT_TRUE(service->hasPendingRetry());
        timers.advance(expectedDownloads == 2 ? 3000ms : 10000ms);
        // Waits for the outcome and not for the download count, which goes up before the answer
        // has been handled.
        test_support::processUntil(
            [&] { return reported.size() == std::size_t(expectedDownloads); });
        EXPECT_EQ(downloads, expectedDownloads);
    }
    EXPECT_FALSE(service->hasPendingRetry()) << "two retries at most";

    // A body that does not open is not worth another try.
    downloadStatus = 200;
    // Sealed with a key other than the decryptor's, so the download itself succeeds and the
    // failure comes from opening it.
    sealedBody =
        test::sealedEnvelope(test::keyFilledWith(1), kConfiguration, kSubscriptionEnvelopeLabel)
            .toJson()
            .dump();
    EXPECT_EQ(resultOf(service->sync()), XbSyncOutcome::Failed);
    EXPECT_FALSE(service->hasPendingRetry());
}

TEST_F(SubscriptionSyncTest, AFailedCleanupIsKeptAndRetriedOutsideTheSession)
{
    ASSERT_EQ(resultOf(makeService()->sync()), XbSyncOutcome::Ok);
    const std::string firstOwner = userIdHashOf("user-token");
    port->failingRemovals = {100};
    // A second service takes the part of the session that is signing out; profile 100 and its
    // index row come from the first.
    const auto signedOut = makeService();
    try {
        resultOf(signedOut->cleanupSession(firstOwner));
        ADD_FAILURE() << "the cleanup should fail";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Session Profile cleanup failed for IDs: [100]");
    }
    // The service has already taken on the first owner's cleanup and refuses a different one,
    // which must not appear among the kept owners either.
    EXPECT_THROW(resultOf(signedOut->cleanupSession("other")), std::logic_error);
    EXPECT_EQ(pending->owners(), std::vector<std::string>{firstOwner});

    // A retry never touches the signed-in account.
    port->failingRemovals.clear();
    // The removal would succeed by now, but the stored token still belongs to this owner, so the
    // retry leaves profile and row alone.
    resultOf(pending->retry(firstOwner));
    EXPECT_EQ(indexed("user-token"), std::vector<std::int64_t>{100});

    // Another account's successful sync removes what was left behind.
    tokens->token = "second-token";
    // A new revision goes with the change of account.
    ++revision;
    EXPECT_EQ(resultOf(makeService()->sync()), XbSyncOutcome::Ok);
    // The kept cleanup is retried after the sync has returned its outcome, so the test has to wait
    // for it.
    test_support::processUntil([&] { return pending->owners().empty(); });
    EXPECT_TRUE(indexed("user-token").empty());
    EXPECT_FALSE(port->profiles.contains(100));
    EXPECT_EQ(indexed("second-token").size(), 1u);
}

TEST_F(SubscriptionSyncTest, SigningInAgainDropsTheKeptCleanup)
{
    ASSERT_EQ(resultOf(makeService()->sync()), XbSyncOutcome::Ok);
    // Kept by hand, with no failed removal before it. If signing in did not drop the entry, a
    // later session under another account would delete profile 100, which this account uses again.
    resultOf(pending->remember(userIdHashOf("user-token")));
    EXPECT_EQ(resultOf(makeService()->sync()), XbSyncOutcome::Ok);
    test_support::processUntil([&] { return pending->owners().empty(); });
    EXPECT_EQ(indexed("user-token"), std::vector<std::int64_t>{100});
}

} // namespace
} // namespace xbpanel
