#include "tests/app/providers/setup_road_fixture.h"

#include <gtest/gtest.h>

namespace providers {
namespace {

using core::CoreMethod;
using test_support::processUntil;
using test_support::resultOf;

constexpr std::int64_t kProfile = 1;

// A subscription with no proxies of its own: everything goes out directly.
constexpr const char* kSubscription = "proxies: []\n"
                                      "proxy-groups: []\n"
                                      "rules:\n"
                                      "  - MATCH,DIRECT\n";

using SetupRoadTest = providers_test::SetupRoadFixture;
using providers_test::freeLoopbackPort;

TEST_F(SetupRoadTest, StartsDownloadsProxiesRestartsAndLeavesTheDesktopAsItWas)
{
    core_test::OriginServer subscription([](httplib::Server& server) {
        server.Get("/sub", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(kSubscription, "text/yaml");
        });
    });
    core_test::OriginServer target;
    const int mixedPort = freeLoopbackPort();
    resultOf(executor.run([url = "http://127.0.0.1:" + std::to_string(subscription.port) +
                                 "/sub"](database::Connection& c) {
        database::ProfilesDao::upsert(c, models::Profile::create(kProfile, "Sub", url));
    }));
    processUntil([&] { return !container.read(profilesProvider).empty(); });
    container.notifier(currentProfileIdProvider)->setState(kProfile);
    container.notifier(patchQueltConfigProvider)
        ->updatePatchQueltConfig([mixedPort](const models::PatchQueltConfig& current) {
            models::PatchQueltConfig overlay = current;
            overlay.mixedPort = mixedPort;
            return overlay;
        });
    const auto desktopBefore = everyProxySetting();
    followProxyState();

    outcome(coreAction.startCore())->get();
    ASSERT_EQ(container.read(coreStatusProvider), models::CoreStatus::Connected)
        << testing::PrintToString(presenter->bannerTexts());
    const std::int64_t first = corePid();
    const core::CoreProcessOwner owner = service->lifecycle().state().session->lease->owner();
    EXPECT_TRUE(owner == core::CoreProcessOwner::Helper || owner == core::CoreProcessOwner::Direct);

    ASSERT_TRUE(outcome(running.switchRunning(RunIntent::Start, Initialize::Yes))->get())
        << testing::PrintToString(presenter->bannerTexts());
    EXPECT_TRUE(QFileInfo::exists(paths.profilePath(kProfile))) << "downloaded before the build";
    EXPECT_EQ(recorded.count(CoreMethod::ConfigSetup), 1u);
    EXPECT_EQ(recorded.count(CoreMethod::ListenerStart), 1u);
    ASSERT_TRUE(proxyChanged());
    EXPECT_EQ(setting(QStringLiteral("org.gnome.system.proxy.http"), QStringLiteral("host")),
              QStringLiteral("'127.0.0.1'"));
    EXPECT_EQ(setting(QStringLiteral("org.gnome.system.proxy.http"), QStringLiteral("port")),
              QString::number(mixedPort));
    EXPECT_TRUE(fetchThroughSystemProxy(target).endsWith("hello"));

    ASSERT_TRUE(outcome(coreAction.restartCore())->get());
    const std::int64_t second = corePid();
    EXPECT_NE(second, first);
    EXPECT_EQ(recorded.count(CoreMethod::ConfigSetup), 2u) << "the restarted core gets it again";
    EXPECT_TRUE(fetchThroughSystemProxy(target).endsWith("hello"));

    ASSERT_TRUE(outcome(running.switchRunning(RunIntent::Stop))->get());
    EXPECT_TRUE(proxyChanged());
    EXPECT_EQ(resultOf(service->close()).outcome, core::CoreLifecycleOutcome::Applied);
    EXPECT_TRUE(resultOf(systemProxy.stopProxy()));
    EXPECT_EQ(everyProxySetting(), desktopBefore);
    EXPECT_TRUE(test_support::waitUntil(
        [&] { return !core::isProcessAlive(first) && !core::isProcessAlive(second); }));
    EXPECT_TRUE(presenter->bannerTexts().empty())
        << testing::PrintToString(presenter->bannerTexts());
}

} // namespace
} // namespace providers
