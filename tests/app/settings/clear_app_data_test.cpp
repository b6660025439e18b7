/*
 * Checks what clearing the app data removes and what it leaves, and the form of the Windows pipe
 * name. The first test points the app paths at a temporary folder, fills it, clears it with a
 * failing close callback, and then looks at both the log and the disk.
 */
#include "app/settings/clear_app_data.h"

#include "app/common/common_print.h"
#include "app/common/process_constants.h"
#include "app/settings/app_path.h"
#include "app/settings/atomic_file_preferences_store.h"
#include "app/settings/preferences.h"
#include "tests/support/installed_logger.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// QFile does not create missing folders, so the parent path is made first.
void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

TEST(ClearAppData, DeletesDataEvenWhenClosingTheDatabaseFails)
{
    test_support::InstalledLogger installedLogger;
    QTemporaryDir dir;
    settings::PlatformFolders folders;
    folders.applicationSupport = [&] { return std::optional<QString>(dir.path() + "/data"); };
    folders.applicationCache = [&] { return std::optional<QString>(dir.path() + "/cache"); };
    settings::AppPath paths(folders);
    settings::AtomicFilePreferencesStore store(paths.preferencesFilePath());
    settings::Preferences preferences(store);
    // Saved beforehand so that the empty read at the end shows a removal and not a store that
    // never held anything.
    ASSERT_TRUE(QCoro::waitFor(preferences.saveConfig({{"a", 1}})));
    touch(paths.databasePath());
    touch(paths.profilePath(42));
    touch(paths.scriptsDir() + "/kept.js");

    std::vector<std::string> logged;
    // The sink writes into a local vector by reference, so it is taken out again before the vector
    // goes out of scope.
    common::commonPrint().setSink([&](const models::Log& log) { logged.push_back(log.payload); });
    // The callback throws, yet the call returns normally: the error becomes one log line and the
    // deletions still happen.
    QCoro::waitFor(settings::clearAppData(preferences, paths,
                                          [] { throw std::runtime_error("already closed"); }));
    common::commonPrint().setSink({});

    EXPECT_EQ(logged, std::vector<std::string>{"[APP] close database failed: already closed"});
    EXPECT_FALSE(QFileInfo::exists(paths.databasePath()));
    EXPECT_FALSE(QFileInfo::exists(paths.profilesPath()));
    EXPECT_TRUE(QFileInfo::exists(paths.scriptsDir() + "/kept.js"));
    EXPECT_EQ(QCoro::waitFor(preferences.getConfigMap()), std::nullopt);
}

TEST(WindowsPipeName, IsFixedForTheProcessWithThirtyTwoHexDigits)
{
    // Held by reference so that the address check below can show that both calls return the same
    // object.
    const QString& name = common::windowsPipeName();
    EXPECT_TRUE(
        QRegularExpression(R"(\A\\\\\.\\pipe\\PelaxonCore_[0-9a-f]{32}\z)").match(name).hasMatch())
        << name.toStdString();
    EXPECT_EQ(&name, &common::windowsPipeName());
}

} // namespace
