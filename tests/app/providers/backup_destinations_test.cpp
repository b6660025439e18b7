/*
 * Carries a backup archive from one device to a second, through a local file or a WebDAV server,
 * and checks what arrives. The fixture holds both devices under one temporary folder: the source
 * has a profile row, that profile's file and an excluded SSID, while the target starts empty. A
 * test hands a destination to the source's backup, hands the matching origin to the target's
 * restore, and then reads the target's files, rows or settings. The DAV test runs once for each
 * kind of server.
 */
#include "app/providers/actions/backup_destinations.h"

#include "app/common/file_step_hook.h"
#include "app/common/network/dav_exception.h"
#include "app/providers/settings_holders.h"
#include "tests/app/providers/backup_device.h"
#include "tests/support/http/dav_servers.h"
#include "tests/support/providers/action_test_services.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace providers {
namespace {

using network_test::DavServer;
using providers_test::BackupDevice;
using test_support::errorOf;
using test_support::resultOf;

// Takes the place by value, so the coroutine's frame owns it whenever the task is awaited. An
// empty optional plays a dialog closed without a choice.
QCoro::Task<std::optional<std::string>> answer(std::optional<std::string> place)
{
    co_return place;
}

TEST(LocalBackupFileName, IsTheLocalDate)
{
    // Both times lie next to midnight and are local. A conversion to UTC would turn 23:59:59 on
    // the 17th into the 18th west of Greenwich, and midnight on 1 January into 31 December east of
    // it.
    const struct Case {
        const char* name;
        QDateTime now;
        std::string expected;
    } cases[] = {
        {"late evening", QDateTime(QDate(2026, 12, 17), QTime(23, 59, 59)),
         "Ombrel_backup_2026-12-17.zip"},
        {"new year", QDateTime(QDate(2027, 1, 1), QTime(0, 0)), "Ombrel_backup_2027-01-01.zip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(localBackupFileName(c.now), c.expected);
    }
}

class BackupDestinationsTest : public providers_test::ActionTestServices, public ::testing::Test {
protected:
    BackupDestinationsTest()
    {
        // The file's name carries the id of the row seeded below; row and file together make up
        // profile 1.
        source.writeData("profiles/1.yaml", "mixed-port: 7890\n");
        models::MigrationData rows;
        rows.profiles = {models::Profile::create(1, "with file")};
        source.seed(rows);
        source.container.notifier(excludeSSIDsProvider)->setState({"home"});
    }

    // Declared before the devices, so it exists when their paths are formed and is removed after
    // they are destroyed.
    QTemporaryDir dir;
    BackupDevice source{dir.filePath("source")};
    BackupDevice target{dir.filePath("target")};
};

TEST_F(BackupDestinationsTest, SavingLocallySuggestsTheDatedNameAndCopiesTheArchiveThere)
{
    std::vector<std::string> suggested;
    // This test does not make the folder "chosen", so the save has to create it.
    const std::string place = dir.filePath("chosen/backup copy.zip").toStdString();
    auto choose = [&](std::string name) {
        suggested.push_back(std::move(name));
        // The size is read after the push, so it is 1 in the first call, which gets the place, and
        // 2 in the second, which gets none.
        return answer(suggested.size() == 1 ? std::optional(place) : std::nullopt);
    };
    auto noon = [] { return QDateTime(QDate(2026, 12, 17), QTime(12, 0)); };

    EXPECT_TRUE(resultOf(source.action().backup(saveLocally(choose, noon))));
    EXPECT_FALSE(resultOf(source.action().backup(saveLocally(choose, noon)))) << "no place chosen";

    // The cancelled backup asked for a name as well, hence two equal entries.
    EXPECT_EQ(suggested, std::vector<std::string>(2, "Ombrel_backup_2026-12-17.zip"));
    EXPECT_TRUE(resultOf(target.action().restore(RestoreOption::All, openLocally(place))));
    EXPECT_EQ(target.readData("profiles/1.yaml"), "mixed-port: 7890\n");
}

TEST_F(BackupDestinationsTest, SavingLocallyOnTheSameDeviceWritesNothingInTheChosenFolder)
{
    const QString chosen = dir.filePath("chosen");
    // The folder exists beforehand here, so that whatever appears in it comes from the save.
    ASSERT_TRUE(QDir().mkpath(chosen));
    const std::string place = chosen.toStdString() + "/backup.zip";
    std::vector<std::string> writtenInChosen;
    // The hook watches the file steps and returns an empty error code, which lets each step go
    // ahead.
    common::ScopedFileStepHook recorder([&](common::FileStep step, const QString& path) {
        // Compares the direct parent folder, so work done in the device's own temporary folder is
        // not counted.
        if (step == common::FileStep::Write && QFileInfo(path).absolutePath() == chosen)
            writtenInChosen.push_back(path.toStdString());
        return std::error_code();
    });

    EXPECT_TRUE(resultOf(
        source.action().backup(saveLocally([place](std::string) { return answer(place); }))));

    EXPECT_EQ(writtenInChosen, std::vector<std::string>()) << "a temporary file beside the archive";
    // Hidden files are listed too, so a leftover dot file would show beside the archive.
    EXPECT_EQ(QDir(chosen).entryList(QDir::Files | QDir::Hidden), QStringList{"backup.zip"});
    EXPECT_TRUE(resultOf(target.action().restore(RestoreOption::All, openLocally(place))));
    EXPECT_EQ(target.readData("profiles/1.yaml"), "mixed-port: 7890\n");
}

class DavBackups : public BackupDestinationsTest,
                   public ::testing::WithParamInterface<DavServer::Kind> {};

TEST_P(DavBackups, AnUploadedBackupRestoresOnAnotherDevice)
{
    DavServer server;
    ASSERT_TRUE(server.start(GetParam(), "alice", "p@ss word")) << server.failure().toStdString();
    // The password holds an "@" and a space, two characters that break a URL or a header when they
    // are passed on without the right encoding.
    const models::DAVProps props{server.url().toStdString(), "alice", "p@ss word", "backup.zip"};

    EXPECT_TRUE(resultOf(source.action().backup(uploadToDav(props, nullptr))));
    // The second upload meets both the folder and the archive of the first and has to succeed over
    // them.
    EXPECT_TRUE(resultOf(source.action().backup(uploadToDav(props, nullptr))))
        << "the folder exists";
    EXPECT_TRUE(QFileInfo(server.storedFile("Ombrel/backup.zip")).isFile());
    EXPECT_TRUE(
        resultOf(target.action().restore(RestoreOption::All, downloadFromDav(props, nullptr))));

    EXPECT_EQ(target.profileIds(), std::set<std::int64_t>{1});
    EXPECT_EQ(target.readData("profiles/1.yaml"), "mixed-port: 7890\n");
    EXPECT_EQ(target.settings().excludeSSIDs, std::vector<std::string>{"home"});

    // Only the password differs from the working properties, so a refusal can have no other cause.
    models::DAVProps wrong = props;
    wrong.password = "nope";
    const std::exception_ptr refused =
        errorOf(target.action().restore(RestoreOption::All, downloadFromDav(wrong, nullptr)));
    // Rethrowing is the way to look inside an exception_ptr; the status tells the server's 401
    // from a failure to connect.
    try {
        std::rethrow_exception(refused);
    } catch (const network::DAVException& error) {
        EXPECT_EQ(error.statusCode(), 401);
    } catch (...) {
        ADD_FAILURE() << "not the server's refusal";
    }
    // By now the source has uploaded twice, and the target has had one good and one refused
    // download; none of them may leave work files.
    EXPECT_TRUE(source.tempDirIsEmpty());
    EXPECT_TRUE(target.tempDirIsEmpty());
}

INSTANTIATE_TEST_SUITE_P(RealServers, DavBackups,
                         ::testing::Values(DavServer::Kind::LighttpdBasic,
                                           DavServer::Kind::ApacheDigest),
                         [](const auto& info) {
                             // Gives the runs readable names in place of the indexes 0 and 1;
                             // GoogleTest accepts letters, digits and underscores here.
                             return info.param == DavServer::Kind::LighttpdBasic
                                        ? std::string("LighttpdBasic")
                                        : std::string("ApacheDigest");
                         });

} // namespace
} // namespace providers
