#include "app/views/backup_and_restore/backup_and_restore_page.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "app/providers/http_overrides_provider.h"
#include "app/providers/settings_holders.h"
#include "tests/support/await_task.h"
#include "tests/support/loaded_messages.h"

#include "reactive/container.h"
#include "reactive/shared_completer.h"

#include <gtest/gtest.h>

#include <memory>

namespace views::backup_and_restore {
namespace {

using providers::BackupRestoreKind;
using providers::RestoreOption;
using test_support::resultOf;

// Records what the page asks of its dialogs and of the backup action.
struct RecordingPorts {
    QCoro::Task<std::optional<RestoreOption>> askOption()
    {
        ++optionDialogs;
        co_return co_await optionAnswer.future();
    }
    QCoro::Task<std::optional<std::string>> pickFile()
    {
        ++fileDialogs;
        co_return picked;
    }
    QCoro::Task<std::optional<std::string>> saveFile(std::string name, std::string path)
    {
        saved.emplace_back(std::move(name), std::move(path));
        co_return savePlace;
    }
    QCoro::Task<bool> backup(providers::BackupDelivery deliver)
    {
        co_return co_await deliver("/scratch/backup.zip");
    }
    QCoro::Task<bool> restore(RestoreOption option, providers::BackupFetch fetch)
    {
        restoredOption = option;
        restoredFrom = co_await fetch("/scratch/download.zip");
        co_return restoredFrom.has_value();
    }
    QCoro::Task<bool> run(BackupRestoreKind kind, QCoro::Task<bool> task)
    {
        tasks.push_back(kind);
        const bool result = co_await std::move(task);
        results.push_back(result);
        co_return result;
    }

    BackupPagePorts ports()
    {
        return {[this] { return askOption(); },
                [this] { return pickFile(); },
                [this](std::string name, std::string path) {
                    return saveFile(std::move(name), std::move(path));
                },
                [this](providers::BackupDelivery deliver) { return backup(std::move(deliver)); },
                [this](RestoreOption option, providers::BackupFetch fetch) {
                    return restore(option, std::move(fetch));
                },
                [this](BackupRestoreKind kind, QCoro::Task<bool> task) {
                    return run(kind, std::move(task));
                },
                [] { return QDateTime(QDate(2026, 3, 2), QTime(23, 30)); }};
    }

    reactive::SharedCompleter<std::optional<RestoreOption>> optionAnswer;
    std::optional<std::string> picked;
    std::optional<std::string> savePlace;
    int optionDialogs = 0;
    int fileDialogs = 0;
    std::vector<std::pair<std::string, std::string>> saved;
    std::optional<RestoreOption> restoredOption;
    std::optional<std::string> restoredFrom;
    std::vector<BackupRestoreKind> tasks;
    std::vector<bool> results;
};

class BackupAndRestorePageTest : public ::testing::Test {
protected:
    reactive::Container container{{providers::httpOverridesProvider.overrideWithValue(nullptr)}};
    RecordingPorts recorded;
    std::unique_ptr<BackupAndRestorePage> page =
        std::make_unique<BackupAndRestorePage>(container, recorded.ports());
};

TEST_F(BackupAndRestorePageTest, OffersTheStrategiesInOrderAndStoresTheChoice)
{
    const auto messages = test_support::loadMessages({"en", std::nullopt, std::nullopt});
    const auto choices = restoreStrategyChoices(*messages);
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[0],
              std::pair(models::RestoreStrategy::Compatible, std::string("Compatible")));
    EXPECT_EQ(choices[1], std::pair(models::RestoreStrategy::Override, std::string("Override")));

    page->chooseRestoreStrategy(models::RestoreStrategy::Override);
    EXPECT_EQ(container.read(providers::appSettingProvider).restoreStrategy,
              models::RestoreStrategy::Override);
}

TEST_F(BackupAndRestorePageTest, LocalBackupOffersTheDatedNameAndReportsTheChoice)
{
    resultOf(page->backupLocally());
    recorded.savePlace = "file:///home/me/saved.zip";
    resultOf(page->backupLocally());

    const std::pair<std::string, std::string> offer{"Ombrel_backup_2026-03-02.zip",
                                                    "/scratch/backup.zip"};
    EXPECT_EQ(recorded.saved, (std::vector{offer, offer}));
    EXPECT_EQ(recorded.results, (std::vector<bool>{false, true})) << "cancelled, then saved";
}

TEST_F(BackupAndRestorePageTest, LocalRestoreReadsThePickedFileOnly)
{
    const struct Case {
        const char* name;
        std::optional<RestoreOption> option;
        std::optional<std::string> picked;
        int fileDialogs;
        std::optional<std::string> restoredFrom;
    } cases[] = {
        {"dismissed options dialog", std::nullopt, "file:///tmp/a.zip", 0, std::nullopt},
        {"cancelled file dialog", RestoreOption::All, std::nullopt, 1, std::nullopt},
        {"not a file", RestoreOption::All, "content://documents/7", 1, std::nullopt},
        {"a file URI", RestoreOption::OnlyProfiles, "file:///tmp/a%20b.zip", 1, "/tmp/a b.zip"},
        {"a plain path", RestoreOption::All, "/tmp/c.zip", 1, "/tmp/c.zip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPorts ports;
        BackupAndRestorePage shown(container, ports.ports());
        ports.optionAnswer.complete(c.option);
        ports.picked = c.picked;

        resultOf(shown.restoreLocally());

        EXPECT_EQ(ports.fileDialogs, c.fileDialogs);
        EXPECT_EQ(ports.restoredFrom, c.restoredFrom);
        EXPECT_EQ(ports.tasks.size(), c.restoredFrom ? 1u : 0u);
        EXPECT_EQ(ports.restoredOption, c.restoredFrom ? c.option : std::nullopt);
    }
}

TEST_F(BackupAndRestorePageTest, ClosingThePageDuringTheOptionsDialogEndsTheFlow)
{
    recorded.picked = "file:///tmp/a.zip";
    auto local = test_support::start(page->restoreLocally());
    EXPECT_EQ(recorded.optionDialogs, 1);
    page.reset();
    recorded.optionAnswer.complete(RestoreOption::All);
    test_support::processUntil([&] { return local->done; });

    EXPECT_EQ(recorded.fileDialogs, 0);
    EXPECT_TRUE(recorded.tasks.empty());
}

TEST_F(BackupAndRestorePageTest, RemoteFlowsNeedABoundServer)
{
    recorded.optionAnswer.complete(RestoreOption::All);
    resultOf(page->backupRemotely());
    resultOf(page->restoreRemotely());
    EXPECT_EQ(recorded.optionDialogs, 0);
    EXPECT_TRUE(recorded.tasks.empty());
}

} // namespace
} // namespace views::backup_and_restore
