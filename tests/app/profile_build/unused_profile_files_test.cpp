/*
 * Builds small data folders on disk and checks which files the cleanup would report as belonging
 * to no stored profile, rule set or script. Two things decide: whether the owner is among the ids
 * in use, and whether the entry is older than the start of the sweep. The file also checks the
 * text form of exported logs.
 */
#include "app/profile_build/unused_profile_files.h"

#include "app/common/log_export.h"
#include "app/settings/app_path.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace {

using settings::AppPath;
using settings::PlatformFolders;

// Each test gets a temporary folder of its own, and touch dates files ten minutes back unless told
// otherwise, so that they count as older than the sweep.
class UnusedProfileFilesTest : public ::testing::Test {
protected:
    AppPath paths() const
    {
        PlatformFolders folders;
        // The folder callbacks hold this, so the AppPath must not outlive the fixture.
        folders.applicationSupport = [this] { return std::optional<QString>(dir.path()); };
        folders.applicationCache = [this] { return std::optional<QString>(dir.path()); };
        folders.downloads = [] { return std::optional<QString>(); };
        return AppPath(folders);
    }

    // Creates the file, dated offset from now.
    QString touch(const QString& relative, std::chrono::seconds offset = kBefore)
    {
        const QString path = dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.close();
        // Has to come after the close, since writing sets the modification time to now.
        date(path, offset);
        return path;
    }

    static void date(const QString& path, std::chrono::seconds offset)
    {
        std::filesystem::last_write_time(path.toStdString(),
                                         std::filesystem::file_time_type::clock::now() + offset);
    }

    static constexpr std::chrono::seconds kBefore{-600};
    QTemporaryDir dir;
    // Taken when the fixture is built, before a test creates its files; an entry dated now is
    // therefore not older than the sweep.
    const QDateTime start = QDateTime::currentDateTimeUtc();
};

TEST_F(UnusedProfileFilesTest, ReturnsWhatNoStoredItemOwns)
{
    touch("profiles/12.yaml");
    const QString word = touch("profiles/notes.txt");
    const QString backup = touch("profiles/12.yaml.bak");
    const QString deleted = touch("profiles/13.yaml");
    touch("profiles/providers/12/proxies/a.yaml");
    touch("profiles/providers/13/rules/b.yaml");
    const QString deletedProviders = dir.filePath("profiles/providers/13");
    // Creating b.yaml inside made the folder itself new. Without dating it back it would look
    // written during the sweep and be left alone.
    date(deletedProviders, kBefore);
    touch("providers/rules/abc");
    touch("providers/rules/abc.mrs");
    const QString staleRules = touch("providers/rules/def");
    touch("scripts/5.js");
    const QString staleScript = touch("scripts/6.js");

    AppPath appPath = paths();
    // In use are profile 12, rule set abc and script 5. Owning 12 does not cover 12.yaml.bak,
    // while abc covers both its plain and its .mrs file.
    profile_build::ProfileFilesInUse inUse{{12}, {"abc"}, {5}, start};
    QStringList unused = profile_build::unusedProfileFiles(appPath, inUse);
    // The order of the result is not part of the check, so both lists are sorted.
    unused.sort();
    QStringList expected{word, backup, deleted, deletedProviders, staleRules, staleScript};
    expected.sort();
    EXPECT_EQ(unused.join('\n').toStdString(), expected.join('\n').toStdString());
}

TEST_F(UnusedProfileFilesTest, LeavesFilesWrittenSinceTheSweepStartedAndMissingFolders)
{
    // Neither 99 nor 98 has an owner, so it is their date alone that keeps them.
    touch("profiles/99.yaml", std::chrono::seconds(5));
    touch("profiles/98.yaml", std::chrono::seconds(0));
    AppPath appPath = paths();
    EXPECT_TRUE(profile_build::unusedProfileFiles(appPath, {{}, {}, {}, start}).isEmpty());
}

TEST(LogExport, WritesOneTextFormPerLineWithoutAFinalBreak)
{
    EXPECT_EQ(common::encodeLogs({}), "");
    const std::vector<models::Log> logs = {
        {models::LogLevel::Info, "started", "2026-01-02 03:04:05.000"},
        {models::LogLevel::Error, "a, b", "2026-01-02 03:04:06.000"},
    };
    // The payload is written as it is, its comma unescaped, and the line break stands between
    // entries, not after the last.
    EXPECT_EQ(common::encodeLogs(logs),
              "Log(logLevel: LogLevel.info, payload: started, dateTime: 2026-01-02 03:04:05.000)\n"
              "Log(logLevel: LogLevel.error, payload: a, b, dateTime: 2026-01-02 03:04:06.000)");
}

} // namespace
