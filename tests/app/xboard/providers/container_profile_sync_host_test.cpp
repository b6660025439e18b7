#include "app/providers/actions/profile_applier.h"
#include "app/providers/actions/profile_files_port.h"
#include "app/providers/database_store_feeds.h"
#include "app/providers/derived_config.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/settings/app_path.h"
#include "app/xboard/providers/container_profile_sync_host.h"
#include "app/xboard/storage/container_profile_sync_port.h"
#include "tests/support/await_task.h"
#include "tests/support/database/empty_database.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace xbpanel;
using test_support::processUntil;
using test_support::resultOf;

class CountingApplier final : public providers::ProfileApplier {
public:
    QCoro::Task<bool> applyProfile(providers::ApplyRequest) override { co_return true; }
    void scheduleApplyProfile(providers::Force) override { ++scheduled; }
    void cancelScheduledApply() override {}
    QCoro::Task<bool> isSetupCurrent() override { co_return true; }

    int scheduled = 0;
};

class AcceptingFiles final : public providers::ProfileFilesPort {
public:
    QCoro::Task<std::optional<std::string>> resolveProfileFile(QString, std::string) override
    {
        co_return std::nullopt;
    }
};

bool hasProfile(const providers::Profiles& profiles, std::int64_t id)
{
    return std::any_of(profiles.begin(), profiles.end(),
                       [id](const auto& p) { return p.id == id; });
}

TEST(ContainerProfileSyncHostTest, APanelProfileReachesTheProfileListAndLeavesItAgain)
{
    QTemporaryDir data;
    settings::AppPath paths{settings::PlatformFolders{
        [&] { return data.path(); }, [&] { return data.path(); }, [&] { return data.path(); }}};
    std::unique_ptr<database::Executor> executor = providers_test::emptyDatabase();
    providers::DatabaseStoreFeeds feeds{*executor, database::logOptimisticFailure};
    auto overrides = feeds.overrides();
    overrides.push_back(providers::isStartProvider.overrideWithValue(false));
    reactive::Container container{std::move(overrides)};
    CountingApplier applier;
    AcceptingFiles files;
    int stops = 0;
    ContainerProfileSyncHost host(container, {.database = *executor,
                                              .applier = applier,
                                              .profileFiles = files,
                                              .stopCore = [&]() -> QCoro::Task<void> {
                                                  ++stops;
                                                  co_return;
                                              },
                                              .paths = paths});
    container.notifier(providers::initProvider)->setState(true);
    ContainerProfileSyncPort port(host);

    const std::int64_t id =
        resultOf(port.putProfile([](std::int64_t) -> QCoro::Task<void> { co_return; }, {},
                                 "我的套餐", std::nullopt, {"f", "u"}, "proxies: []\n"));
    processUntil([&] { return hasProfile(container.read(providers::profilesProvider), id); });
    EXPECT_EQ(container.read(providers::currentProfileIdProvider), id);
    EXPECT_EQ(applier.scheduled, 1);
    EXPECT_TRUE(QFile::exists(paths.profilePath(id)));

    resultOf(port.removeProfile(id, {"f", "u"}));
    processUntil([&] { return !hasProfile(container.read(providers::profilesProvider), id); });
    EXPECT_EQ(container.read(providers::currentProfileIdProvider), std::nullopt);
    EXPECT_FALSE(QFile::exists(paths.profilePath(id)));
    EXPECT_EQ(stops, 0);
}

} // namespace
