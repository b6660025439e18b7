#include "app/common/network/backup_archive.h"

#include "app/common/network/backup_exception.h"
#include "app/common/network/safe_extraction.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <zip.h>

namespace {

using network::BackupException;
using network::BackupFailure;
using test_support::writeFile;

QByteArray databaseWithUserVersion(std::uint32_t version)
{
    QByteArray header(100, '\0');
    header.replace(0, 16, "SQLite format 3");
    header[60] = static_cast<char>(version >> 24);
    header[61] = static_cast<char>(version >> 16);
    header[62] = static_cast<char>(version >> 8);
    header[63] = static_cast<char>(version);
    return header;
}

// A zip built entry by entry, so tests can write names a backup never would.
void writeZip(const QString& path, const std::vector<std::pair<std::string, QByteArray>>& entries)
{
    int error = 0;
    zip_t* archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    std::vector<QByteArray> keep;
    keep.reserve(entries.size());
    for (const auto& [name, content] : entries) {
        keep.push_back(content);
        zip_source_t* source =
            zip_source_buffer(archive, keep.back().constData(), keep.back().size(), 0);
        ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_RAW), 0) << name;
    }
    ASSERT_EQ(zip_close(archive), 0);
}

BackupFailure failureOf(const QString& archive, const QString& staging)
{
    try {
        (void)network::restoreBackupArchive(archive.toStdString(), staging.toStdString());
    } catch (const BackupException& error) {
        return error.failure();
    }
    ADD_FAILURE() << "restore succeeded";
    return BackupFailure::Invalid;
}

TEST(BackupArchive, ListsSettingsThenDatabaseThenExistingFilesAndRestoresThem)
{
    QTemporaryDir dir;
    const QString home = dir.filePath("home");
    writeFile(home + "/profiles/1.yaml", "proxies: []\n");
    writeFile(home + "/scripts/2.js", "main()");
    writeFile(dir.filePath("snapshot.sqlite"), databaseWithUserVersion(23));
    const QString archive = dir.filePath("backup.zip");
    network::writeBackupArchive({archive.toStdString(),
                                 records::Json{{"theme", "dark"}},
                                 1,
                                 dir.filePath("snapshot.sqlite").toStdString(),
                                 {"profiles/1.yaml", "profiles/9.yaml", "scripts/2.js"},
                                 home.toStdString()});

    QProcess unzip;
    unzip.start("unzip", {"-Z1", archive});
    ASSERT_TRUE(unzip.waitForFinished());
    EXPECT_EQ(unzip.readAllStandardOutput(),
              "config.json\ndatabase.sqlite\nprofiles/1.yaml\nscripts/2.js\n");

    const auto restored =
        network::restoreBackupArchive(archive.toStdString(), dir.filePath("staging").toStdString());
    EXPECT_EQ(restored.version, 1);
    EXPECT_EQ(restored.config["theme"], "dark");
    EXPECT_EQ(restored.databasePath, dir.filePath("staging/database.sqlite").toStdString());
    QFile script(dir.filePath("staging/scripts/2.js"));
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    EXPECT_EQ(script.readAll(), "main()");
}

TEST(BackupArchive, EachFileEntryKeepsItsFilesModeReadableByItsOwner)
{
    QTemporaryDir dir;
    const QString home = dir.filePath("home");
    writeFile(dir.filePath("snapshot.sqlite"), databaseWithUserVersion(23));
    struct Case {
        const char* entry;
        QFile::Permissions permissions;
        unsigned mode;
    };
    const Case cases[] = {
        {"profiles/owner-only.yaml", QFile::ReadOwner | QFile::WriteOwner, 0600},
        {"scripts/runnable.js",
         QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
             QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther,
         0755},
        {"profiles/read-only.yaml", QFile::ReadOwner | QFile::ReadGroup, 0640},
    };
    std::vector<std::string> entries;
    for (const Case& c : cases) {
        writeFile(home + "/" + c.entry, "x");
        ASSERT_TRUE(QFile::setPermissions(home + "/" + c.entry, c.permissions));
        entries.push_back(c.entry);
    }
    const QString archive = dir.filePath("backup.zip");
    network::writeBackupArchive({archive.toStdString(), records::Json::object(), 1,
                                 dir.filePath("snapshot.sqlite").toStdString(), entries,
                                 home.toStdString()});

    int error = 0;
    zip_t* opened = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &error);
    ASSERT_NE(opened, nullptr);
    const auto modeOf = [opened](const char* name) -> unsigned {
        const zip_int64_t index = zip_name_locate(opened, name, 0);
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (index < 0 || zip_file_get_external_attributes(opened, zip_uint64_t(index), 0, &system,
                                                          &attributes) != 0)
            return 0;
        return system == ZIP_OPSYS_UNIX ? attributes >> 16 : 0;
    };
    EXPECT_EQ(modeOf("config.json"), 0100644u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(modeOf(c.entry), 0100000u | c.mode);
    }
    zip_discard(opened);
}

TEST(BackupArchive, AFailedBackupKeepsTheLastCompleteArchive)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("snapshot.sqlite"), databaseWithUserVersion(23));
    const QString archive = dir.filePath("backups/backup.zip");
    network::BackupInputs inputs{archive.toStdString(),
                                 records::Json{{"theme", "dark"}},
                                 1,
                                 dir.filePath("snapshot.sqlite").toStdString(),
                                 {},
                                 dir.path().toStdString()};
    network::writeBackupArchive(inputs);
    inputs.config = records::Json{{"theme", "light"}};
    inputs.databaseSnapshotPath = dir.filePath("gone.sqlite").toStdString();
    EXPECT_THROW(network::writeBackupArchive(inputs), std::runtime_error);

    EXPECT_EQ(QDir(dir.filePath("backups")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"backup.zip"});
    const auto restored =
        network::restoreBackupArchive(archive.toStdString(), dir.filePath("staging").toStdString());
    EXPECT_EQ(restored.config["theme"], "dark");
}

TEST(BackupArchive, RefusesArchivesItCannotRead)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, QByteArray>> entries;
        BackupFailure expected;
    };
    const std::vector<Case> cases = {
        {"newer version", {{"config.json", R"({"version":2})"}}, BackupFailure::NewerVersion},
        {"version as text", {{"config.json", R"({"version":"1"})"}}, BackupFailure::Invalid},
        {"no settings", {{"other.txt", "x"}}, BackupFailure::Invalid},
        {"newer schema",
         {{"config.json", R"({"version":1})"}, {"database.sqlite", databaseWithUserVersion(24)}},
         BackupFailure::NewerVersion},
        {"short database",
         {{"config.json", R"({"version":1})"}, {"database.sqlite", "tiny"}},
         BackupFailure::Invalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        writeZip(dir.filePath("a.zip"), c.entries);
        EXPECT_EQ(failureOf(dir.filePath("a.zip"), dir.filePath("staging")), c.expected);
    }
    QTemporaryDir dir;
    writeFile(dir.filePath("plain.zip"), "not a zip at all");
    EXPECT_EQ(failureOf(dir.filePath("plain.zip"), dir.filePath("staging")),
              BackupFailure::Invalid);

    // A missing or null version is a backup of the layout before the database.
    for (const char* config : {R"({"profiles":[]})", R"({"version":null,"profiles":[]})"}) {
        SCOPED_TRACE(config);
        QTemporaryDir legacy;
        writeZip(legacy.filePath("legacy.zip"), {{"config.json", config}});
        EXPECT_EQ(network::restoreBackupArchive(legacy.filePath("legacy.zip").toStdString(),
                                                legacy.filePath("staging").toStdString())
                      .version,
                  0);
    }
}

TEST(SafeExtraction, SkipsEntriesThatLeaveTheTargetAndCapsWhatItUnpacks)
{
    QTemporaryDir dir;
    writeZip(dir.filePath("a.zip"), {{"../x", "escape"},
                                     {"..\\y", "escape"},
                                     {"/abs", "escape"},
                                     {"dir\\inner.txt", "inside"},
                                     {"ok.txt", "fine"}});
    const QString target = dir.filePath("target");
    network::extractArchiveSafely(dir.filePath("a.zip").toStdString(), target.toStdString());
    EXPECT_FALSE(QFile::exists(dir.filePath("x")));
    EXPECT_FALSE(QFile::exists(dir.filePath("y")));
    EXPECT_TRUE(QFile::exists(target + "/dir/inner.txt"));
    EXPECT_TRUE(QFile::exists(target + "/ok.txt"));
    EXPECT_EQ(QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 2);

    struct Case {
        const char* name;
        network::ExtractionLimits limits;
    };
    const Case cases[] = {
        {"entries", {.maxEntries = 4, .maxTotalBytes = 1 << 30, .maxRatio = 200}},
        {"total size", {.maxEntries = 100, .maxTotalBytes = 5, .maxRatio = 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(network::extractArchiveSafely(dir.filePath("a.zip").toStdString(),
                                                   dir.filePath(c.name).toStdString(), c.limits),
                     BackupException);
    }
    writeZip(dir.filePath("bomb.zip"), {{"zeros", QByteArray(8 * 1024 * 1024, '\0')}});
    EXPECT_THROW(network::extractArchiveSafely(dir.filePath("bomb.zip").toStdString(),
                                               dir.filePath("bomb").toStdString()),
                 BackupException);
}

} // namespace
