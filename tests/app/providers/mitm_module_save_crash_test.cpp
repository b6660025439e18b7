/*
 * Kills a child process during module refreshes and checks that the files it leaves behind never
 * pair an enabled row with a text the user has not seen. The child puts the seen text and an
 * enabled row in place, saves a text with one more script over them, and repeats this until it is
 * killed. The parent then opens the same database and module file afresh. The two processes meet
 * only in that folder, whose layout both take from the same path helpers.
 */
#include "app/common/network/request.h"
#include "app/common/safe_file_write.h"
#include "app/database/app_database.h"
#include "app/database/stores/mitm_modules_dao.h"
#include "app/providers/actions/mitm_modules_action.h"
#include "app/providers/database_store_feeds.h"
#include "tests/support/await_task.h"
#include "tests/support/crash_rounds.h"
#include "tests/support/providers/action_test_services.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace providers {
namespace {

constexpr std::int64_t kCrashModuleId = 41;
// The one script the user let run.
const std::string kSeenText = "script: seen\n";

// Lines "script: …"; anything else is ignored.
mitm::MitmModuleSummary readScriptLines(const models::MitmModuleSource& source)
{
    mitm::MitmModuleSummary summary;
    for (const QString& line : QString::fromStdString(source.content).split('\n')) {
        if (!line.startsWith("script: "))
            continue;
        ++summary.scripts;
        // Drops the 8 characters of the prefix, so "script: unseen 3" gives the entry "unseen 3".
        summary.scriptEntries.push_back(line.mid(8).toStdString());
        summary.empty = false;
    }
    return summary;
}

QString moduleDatabaseIn(const QString& folder)
{
    return folder + "/modules.sqlite";
}

QString modulesFolderIn(const QString& folder)
{
    return folder + "/mitm/modules";
}

// A module the user switched on with its text in place, then refreshed with a text that brings
// a script of save number n.
class ModuleDevice : public providers_test::ActionTestServices {
public:
    explicit ModuleDevice(const QString& folder)
        : executor(database::makeAppDatabase(moduleDatabaseIn(folder).toStdString())),
          modulesDir(modulesFolderIn(folder))
    {
        // The store loads in the background. Waiting for its first value makes the refreshes start
        // from a loaded list.
        test_support::processUntil(
            [&] { return feeds.mitmModules().state().current().has_value(); });
    }

    void refreshWithNewScript(int n)
    {
        models::MitmModule seen;
        seen.id = kCrashModuleId;
        seen.name = "crash";
        seen.enabled = true;
        seen.scripts = 1;
        // The seen text must be back before the row is switched on. The previous refresh left an
        // unseen script in the file with the row off, so the other order would let a kill in
        // between leave the very state the test forbids.
        common::writeFileSafely(modulesDir + "/" + QString::fromStdString(seen.fileName()),
                                QByteArray::fromStdString(kSeenText));
        outcome(feeds.mitmModules().putAndWait(seen));
        // The number makes the text differ from save to save. For n = 3 it holds two scripts,
        // "seen" and "unseen 3", against the one the row counts.
        const std::string unseen = kSeenText + "script: unseen " + std::to_string(n) + "\n";
        const auto saved = outcome(action.saveModule(seen, unseen, ModuleSave::Refresh))->get();
        ASSERT_FALSE(saved.enabled);
    }

    // Members are built in this order and destroyed in reverse. The feeds refer to the executor,
    // and the action refers to the feeds, the request, the folder and the global state, so it
    // comes last.
    std::unique_ptr<database::Executor> executor;
    DatabaseStoreFeeds feeds{*executor, database::logOptimisticFailure};
    network::Request request{{.proxyState = {}, .userAgent = [] { return std::string("t"); }}};
    GlobalState global{dialogs};
    QString modulesDir;
    MitmModulesAction action{{.store = feeds.mitmModules(),
                              .request = request,
                              .readModule = readScriptLines,
                              .modulesDir = modulesDir,
                              .resourcesDir = modulesDir + "/../resources",
                              .global = global}};
};

// Run as a child by the test below: refreshes the module until it is killed.
TEST(MitmModuleSaveCrashChild, RefreshesUntilKilled)
{
    std::unique_ptr<ModuleDevice> device;
    test_support::saveUntilKilled([&](const QString& folder, int n) {
        // The folder is known only inside the callback, so the device is built on the first save
        // and kept for the later ones.
        if (!device)
            device = std::make_unique<ModuleDevice>(folder);
        device->refreshWithNewScript(n);
    });
}

TEST(MitmModuleSaveCrash, AKillNeverLeavesTheModuleOnWithAScriptTheUserDidNotSee)
{
    QTemporaryDir dir(test_support::crashFolderTemplate());
    test_support::runCrashRounds({
        .childTest = "MitmModuleSaveCrashChild.RefreshesUntilKilled",
        .folder = dir.path(),
        .randomRounds = test_support::randomCrashRounds(60),
        // The seen text and the refreshed one, four steps each.
        .stepsPerSave = 8,
        .check =
            [&](const test_support::AfterKill&) {
                // A new executor reads what the killed child really left in the database, not a
                // state held in memory.
                auto executor =
                    database::makeAppDatabase(moduleDatabaseIn(dir.path()).toStdString());
                const auto modules =
                    test_support::resultOf(executor->run([](database::Connection& c) {
                        return database::MitmModulesDao::all().read(c);
                    }));
                ASSERT_EQ(modules.size(), 1u);
                const QByteArray text =
                    test_support::readFile(modulesFolderIn(dir.path()) + "/" +
                                           QString::fromStdString(modules[0].fileName()));
                // A row that is off may go with either text, since nothing would run. Only an
                // enabled row ties the file to the seen text.
                if (modules[0].enabled)
                    EXPECT_EQ(text.toStdString(), kSeenText) << "the row is on";
            },
    });
}

} // namespace
} // namespace providers
