#include "app/database/sql/executor.h"
#include "app/plugins/connectivity/connectivity.h"
#include "app/providers/actions/profile_file_resolver.h"
#include "app/providers/actions/rule_sets_port.h"
#include "app/providers/actions/setup_action.h"
#include "app/providers/app_path_provider.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/database_store_feeds.h"
#include "app/providers/global_state.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/settings/app_path.h"
#include "app/settings/atomic_file_preferences_store.h"
#include "app/settings/preference_cache.h"
#include "app/xboard/client/file_secure_key_store.h"
#include "app/xboard/client/xboard_service.h"
#include "app/xboard/config/panel_config_provider.h"
#include "app/xboard/module/xboard_module.h"
#include "app/xboard/providers/auth_state.h"
#include "app/xboard/providers/container_profile_sync_host.h"
#include "app/xboard/providers/panel_holders.h"
#include "app/xboard/providers/panel_service_providers.h"
#include "app/xboard/providers/subscription_sync_status.h"
#include "app/xboard/providers/subscription_triggers.h"
#include "app/xboard/providers/xboard_network_observer.h"
#include "app/xboard/storage/xboard_database.h"
#include "app/xboard/storage/xboard_database_provider.h"
#include "app/xboard/sync/xboard_subscription_service.h"
#include "app/xboard/util/user_id_hash.h"
#include "tests/support/core/standin_core_fixture.h"
#include "tests/support/database/empty_database.h"
#include "tests/support/drain_idle.h"
#include "tests/support/http/local_http_server.h"
#include "tests/support/panel/sealed_envelopes.h"
#include "tests/support/panel/test_panel.h"
#include "tests/support/providers/action_test_services.h"
#include "tests/support/providers/recording_ports.h"
#include "tests/support/test_files.h"
#include "xboard_sdk/core/auth/token_manager.h"
#include "xboard_sdk/xboard_sdk.h"

#include "reactive/reactive.h"

#include <gtest/gtest.h>

#include <atomic>

namespace xbpanel {
namespace {

using namespace std::chrono_literals;
using core::CoreMethod;
using test_support::processUntil;
using test_support::resultOf;
using xboard::testing::Json;
using xboard::testing::Script;
using xboard::testing::TestPanel;

constexpr char kFlavor[] = "ombrel";
constexpr char kLoginRoute[] = "POST /api/v1/passport/auth/login";
constexpr char kSubscribeRoute[] = "GET /api/v1/user/getSubscribe";
constexpr char kEncryptedPath[] = "/base/s/encrypted/abc";
// What the panel sells: one proxy in one group, kept as the subscription server wrote it.
constexpr char kPlan[] = "proxies:\n"
                         "  - {name: hk, type: ss, server: 127.0.0.1, port: 1, "
                         "cipher: aes-128-gcm}\n"
                         "proxy-groups:\n"
                         "  - {name: G, type: select, proxies: [hk]}\n";
const AesKey kTestKey = test::keyFilledWith(7);

// Passes every call to the stand-in core and keeps the arguments of each "config.setup".
class RecordingCore final : public core::CoreHandlerInterface {
public:
    explicit RecordingCore(core::CoreHandlerInterface& core) : m_core(core) {}

    QCoro::Task<records::Json> invoke(CoreMethod method, records::Json arguments,
                                      std::optional<reactive::Milliseconds> timeout) override
    {
        if (method == CoreMethod::ConfigSetup)
            setups.push_back(arguments);
        return m_core.invoke(method, std::move(arguments), timeout);
    }
    QCoro::Task<core::CoreLifecycleResult> start() override { return m_core.start(); }
    QCoro::Task<core::CoreLifecycleResult> restart() override { return m_core.restart(); }

    std::vector<records::Json> setups;

private:
    core::CoreHandlerInterface& m_core;
};

Script loginAnswer(const std::string& token)
{
    return Script::json(
        {{"status", "success"}, {"data", {{"token", "t"}, {"auth_data", "Bearer " + token}}}});
}

// The application as start-up wires it around the panel module: the profiles table and list,
// the setup action over the stand-in core, the profile sync host, and the module's synchronous
// phase over a packaged bootstrap whose one subscription endpoint has the base path /base.
class PanelSubscriptionRoadTest : public ::testing::Test,
                                  protected providers_test::ActionTestServices {
protected:
    PanelSubscriptionRoadTest()
    {
        subscriptions.server.Get(kEncryptedPath, [this](const auto&, auto& response) {
            ++downloads;
            while (holdDownloads && !stopping)
                std::this_thread::sleep_for(2ms);
            response.set_content(
                test::sealedEnvelope(kTestKey, kPlan, kSubscriptionEnvelopeLabel).toJson().dump(),
                "application/json");
        });
        subscriptions.start();
        Json subscribe = TestPanel::defaultBody(kSubscribeRoute);
        subscribe["data"]["subscribe_url"] = "https://sub.example.com/s/abc";
        panel.script(kSubscribeRoute, Script::json(subscribe));

        global.setPackageInfo({.version = "0.0.1"});
        global.setContainer(container);
        container.notifier(providers::initProvider)->setState(true);
        m_outcomes = container.listen(subscriptionSyncStatusProvider,
                                      [this](const auto*, const auto& status) {
                                          if (status)
                                              reportedOutcomes.push_back(status->outcome);
                                      });
        resultOf(module.bootstrap(container, config));
        m_sessions = QObject::connect(
            &sdk.authSessionChanges(), &xboard::TokenManager::sessionChanged,
            [this](const xboard::AuthSessionChange& change) { sessionChanges.push_back(change); });
    }
    ~PanelSubscriptionRoadTest() override
    {
        stopping = true;
        QObject::disconnect(m_sessions);
        host.retire();
    }

    std::shared_ptr<AuthStateNotifier> auth() { return container.notifier(authStateProvider); }

    // A login as the login screen runs it: a numbered attempt, the panel's answer, then the
    // session established for that attempt only.
    QCoro::Task<XbResult<std::string>> login()
    {
        const std::shared_ptr<AuthStateNotifier> state = auth();
        const int attempt = state->beginAttempt();
        const std::shared_ptr<client::XboardService> service =
            container.read(xboardServiceProvider);
        client::IsActive isActive = [state, attempt] { return state->isCurrentAttempt(attempt); };
        client::Establish establish = [state, attempt](std::string token) {
            return state->establishSession(attempt, std::move(token));
        };
        XbResult<std::string> result = co_await service->login(
            "user@example.com", "a-long-password", std::move(isActive), std::move(establish));
        if (!result.isSuccess())
            state->finishAttempt(attempt);
        co_return result;
    }

    [[nodiscard]] std::vector<std::int64_t> indexed(const std::string& token)
    {
        return resultOf(
            container.read(xboardDatabaseProvider)->idsForOwner(kFlavor, userIdHashOf(token)));
    }
    [[nodiscard]] std::vector<models::Profile> profiles()
    {
        return container.read(providers::profilesProvider);
    }
    [[nodiscard]] QStringList profileFiles()
    {
        return QDir(paths.profilesPath()).entryList(QDir::Files);
    }

    TestPanel panel;
    network_test::LocalHttpServer subscriptions;
    std::atomic<int> downloads = 0;
    std::atomic<bool> holdDownloads = false;
    std::atomic<bool> stopping = false;

    QTemporaryDir dir;
    settings::AppPath paths{[this] {
        settings::PlatformFolders folders;
        folders.applicationSupport = [this] { return std::optional(dir.filePath("data")); };
        folders.applicationCache = [this] { return std::optional(dir.filePath("cache")); };
        return folders;
    }()};
    XboardConfig config = [] {
        XboardConfig shipped;
        shipped.enabled = true;
        shipped.flavorId = kFlavor;
        shipped.sdkLogging = false;
        shipped.bootstrapAesKey = kTestKey;
        return shipped;
    }();

    core_test::StandinCore standin;
    RecordingCore recorded{standin.handler};
    std::unique_ptr<database::Executor> database = providers_test::emptyDatabase();
    providers::DatabaseStoreFeeds feeds{*database, database::logOptimisticFailure};
    plugins::Connectivity connectivity{timers, [] { return std::vector<plugins::NetworkLink>{}; }};
    reactive::Container container{
        [this] {
            std::vector<reactive::Override> overrides = feeds.overrides();
            overrides.push_back(providers::coreHandlerProvider.overrideWithValue(&recorded));
            overrides.push_back(providers::appPathProvider.overrideWithValue(&paths));
            overrides.push_back(panelConfigProvider.overrideWithValue(config));
            overrides.push_back(xboardConnectivityClientProvider.overrideWithValue(
                std::shared_ptr<plugins::Connectivity>(std::shared_ptr<void>(), &connectivity)));
            overrides.push_back(xboardDatabaseProvider.overrideWithValue(
                std::make_shared<XboardDatabase>(dir.filePath("xboard_index.sqlite"))));
            return overrides;
        }(),
        timers};
    providers::GlobalState global{dialogs};
    providers_test::RecordingProxies proxies;
    providers::ProfileFileResolver files{container};
    providers::UnpreparedRuleSets ruleSets;
    providers::SetupAction setup{
        container, debouncer, global,
        providers::SetupActionPorts{
            paths, proxies, files, ruleSets,
            []() -> QCoro::Task<core::AuthorizeCode> { co_return core::AuthorizeCode::None; },
            []() -> QCoro::Task<bool> { co_return true; },
            [](std::string) -> QCoro::Task<profile_build::SubscriptionResponse> {
                throw std::logic_error("the panel's profile is never downloaded by the setup");
            },
            [](const models::Profile&) {}}};
    ContainerProfileSyncHost host{container,
                                  {.database = *database,
                                   .applier = setup,
                                   .profileFiles = files,
                                   .stopCore = []() -> QCoro::Task<void> { co_return; },
                                   .paths = paths}};

    QTemporaryDir preferencesDir;
    settings::AtomicFilePreferencesStore store{preferencesDir.filePath("preferences.json")};
    settings::PreferenceCache preferences{store, store.getAll().result()};
    client::FileSecureKeyStore secureStore{dir.filePath("secure")};
    xboard::XBoardSDK sdk;
    XboardModule module{XboardModuleEnvironment{
        .sdk = sdk,
        .preferences = preferences,
        .profileHost = host,
        .timers = timers,
        .secureStore = &secureStore,
        .probe = [](std::string) -> QCoro::Task<bool> { co_return true; },
        .readAsset = [this](const QString& path) -> std::optional<QByteArray> {
            if (path != QStringLiteral("flavors/ombrel/assets/fallback.bin"))
                return std::nullopt;
            const Json payload = {
                {"api_endpoints", Json::array({{{"url", panel.baseUrl()}, {"region", "cn"}}})},
                {"subscription_endpoints",
                 Json::array({{{"url", subscriptions.url("/base")}, {"region", "cn"}}})}};
            return QByteArray::fromStdString(
                test::sealedEnvelope(kTestKey, payload.dump()).toJson().dump());
        },
        .fetchBootstrap = {},
        .localeTag = [] { return std::string("zh_CN"); }}};

    std::vector<XbSyncOutcome> reportedOutcomes;
    std::vector<xboard::AuthSessionChange> sessionChanges;

private:
    reactive::Subscription m_outcomes;
    QMetaObject::Connection m_sessions;
};

TEST_F(PanelSubscriptionRoadTest, TheLaterOfTwoLoginsIsInstalledSelectedAndAppliedUntilItExpires)
{
    ASSERT_TRUE(container.read(bootstrapReadyProvider));
    Script slow = loginAnswer("token-a");
    slow.hang = true;
    panel.queue(kLoginRoute, slow);
    panel.queue(kLoginRoute, loginAnswer("token-b"));

    auto first = test_support::start(login());
    processUntil([&] { return panel.waitingHangs() == 1; });
    EXPECT_TRUE(resultOf(login()).isSuccess());
    panel.releaseHangs();
    processUntil([&] { return first->done; });
    EXPECT_FALSE(first->get().isSuccess()) << "the overtaken login changes nothing";
    EXPECT_EQ(container.read(authStateProvider), AuthState::Authenticated);
    EXPECT_EQ(auth()->boundUserIdHash(), userIdHashOf("token-b"));
    EXPECT_EQ(resultOf(sdk.getToken()), "token-b");

    processUntil([&] { return !reportedOutcomes.empty(); });
    EXPECT_EQ(reportedOutcomes, std::vector<XbSyncOutcome>{XbSyncOutcome::Ok});
    EXPECT_EQ(panel.requests(kSubscribeRoute).front().header("Authorization"), "Bearer token-b");
    EXPECT_EQ(downloads, 1) << "fetched as " << kEncryptedPath << " from the endpoint";
    const std::vector<std::int64_t> ids = indexed("token-b");
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_TRUE(indexed("token-a").empty());
    const std::int64_t id = ids.front();
    processUntil([&] { return !profiles().empty(); });
    EXPECT_EQ(profiles().front().id, id);
    EXPECT_EQ(profiles().front().label, "我的套餐");
    EXPECT_EQ(test_support::readFile(paths.profilePath(id)), QByteArray(kPlan));
    EXPECT_EQ(container.read(providers::currentProfileIdProvider), id);

    // The host asked for a debounced apply of the new current profile.
    EXPECT_TRUE(recorded.setups.empty());
    timers.advance(2s);
    processUntil([&] { return !recorded.setups.empty(); });
    EXPECT_EQ(recorded.setups.front()["base"]["path"], paths.profilePath(id).toStdString());
    const records::Json running = standin.call(CoreMethod::ProxyList);
    EXPECT_TRUE(running["proxies"].contains("hk")) << running.dump();

    // The panel says the login expired: the library ends its session and drops the token, and
    // the application signs out once, tells the user once and removes the account's profile,
    // leaving the library's session and the panel alone.
    const long long revision = auth()->sessionRevision();
    sessionChanges.clear();
    panel.script(kSubscribeRoute, Script::refusal(403, "未登录或登陆已过期"));
    SubscriptionTriggers::syncNow(container);
    processUntil([&] { return container.read(authStateProvider) == AuthState::Unauthenticated; });
    processUntil([&] { return profiles().empty(); });
    test_support::drainIdle();
    EXPECT_EQ(auth()->sessionRevision(), revision + 1);
    EXPECT_EQ(container.read(authExpiryNoticeProvider), 1);
    ASSERT_EQ(sessionChanges.size(), 1u);
    EXPECT_EQ(sessionChanges.front().reason, xboard::AuthSessionChangeReason::Expired);
    EXPECT_EQ(resultOf(sdk.getToken()), std::nullopt);
    EXPECT_EQ(panel.hits("POST /api/v1/user/logout") + panel.hits("GET /api/v1/user/logout"), 0);
    EXPECT_TRUE(indexed("token-b").empty());
    EXPECT_TRUE(profileFiles().isEmpty());
    EXPECT_EQ(container.read(providers::currentProfileIdProvider), std::nullopt);
}

TEST_F(PanelSubscriptionRoadTest, ATokenKeptWithItsSchemeOwnsItsProfileUntilSignOut)
{
    // The panel's answer keeps the scheme in a form the client library stores as it is.
    panel.queue(kLoginRoute, Script::json({{"status", "success"},
                                           {"data", {{"auth_data", "bearer  token-c"}}}}));
    ASSERT_TRUE(resultOf(login()).isSuccess());
    processUntil([&] { return !reportedOutcomes.empty(); });
    ASSERT_EQ(indexed("token-c").size(), 1u);
    processUntil([&] { return !profiles().empty(); });

    resultOf(auth()->logout());
    processUntil([&] { return profiles().empty(); });
    EXPECT_TRUE(indexed("token-c").empty());
    EXPECT_TRUE(profileFiles().isEmpty());
}

TEST_F(PanelSubscriptionRoadTest, LoggingOutDuringTheDownloadWritesNothingAndReportsNothing)
{
    holdDownloads = true;
    ASSERT_TRUE(resultOf(login()).isSuccess());
    processUntil([&] { return downloads == 1; });
    auto syncing = test_support::start(container.read(subscriptionServiceProvider)->sync());

    resultOf(auth()->logout());
    processUntil([&] { return syncing->done; });
    EXPECT_EQ(syncing->get(), XbSyncOutcome::Skipped);
    holdDownloads = false;
    test_support::drainIdle();
    EXPECT_TRUE(reportedOutcomes.empty());
    EXPECT_TRUE(indexed("secret-auth-token").empty());
    EXPECT_TRUE(profiles().empty());
    EXPECT_TRUE(profileFiles().isEmpty());
    EXPECT_EQ(container.read(providers::currentProfileIdProvider), std::nullopt);
    timers.advance(10s);
    test_support::drainIdle();
    EXPECT_TRUE(recorded.setups.empty());
}

} // namespace
} // namespace xbpanel
