/*
 * Damages database files in several ways and checks that setAsideIfDamaged moves each one away,
 * reports the copy through a DatabaseException and leaves the path free for a new database. Files
 * that are intact or absent must pass without an exception or a trace. Every case starts from a
 * file made by openAppDatabase, so the damage hits a real schema.
 */
#include "app/database/damaged_database.h"

#include "app/database/app_database.h"
#include "app/database/sql/database_exception.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace database {
namespace {

// Reads in binary mode, so that comparisons see the exact bytes.
std::string bytesOfDamageTestFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The connection is dropped at once, which closes the file before a test damages or reads it.
std::string freshDamageTestDatabase(const QTemporaryDir& folder)
{
    const std::string path = folder.filePath(QStringLiteral("database.sqlite")).toStdString();
    (void)openAppDatabase(path);
    return path;
}

TEST(DamagedDatabase, SetsADamagedFileAsideUnchangedAndNamesTheCopy)
{
    struct Case {
        const char* name;
        std::function<void(const std::string&)> damage;
    };
    const Case cases[] = {
        {"first bytes overwritten",
         [](const std::string& path) {
             // Opening for both reading and writing keeps the rest of the file; an output stream
             // alone would cut it to nothing.
             std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
             file.write("garbage garbage garbage", 23);
         }},
        {"a table's page overwritten",
         [](const std::string& path) {
             std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
             // With pages of 4096 bytes this is the start of the third page, so the header in the
             // first stays valid and the damage shows only further in.
             file.seekp(2 * 4096);
             file.write(std::string(4096, '\x5a').data(), 4096);
         }},
        {"cut to 40 KiB",
         [](const std::string& path) { std::filesystem::resize_file(path, 40 * 1024); }},
        {"no database at all",
         [](const std::string& path) { std::ofstream(path, std::ios::binary) << "not sqlite"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const std::string path = freshDamageTestDatabase(folder);
        c.damage(path);
        // Read after the damage, since the copy must match the file as it was found.
        const std::string damaged = bytesOfDamageTestFile(path);
        try {
            setAsideIfDamaged(path);
            ADD_FAILURE() << "the damaged file passed";
        } catch (const DatabaseException& error) {
            EXPECT_EQ(error.code(), "database_damaged") << error.what();
            ASSERT_TRUE(error.file());
            // The error must name the copy and not the original path, which no longer exists
            // afterwards.
            EXPECT_NE(*error.file(), path);
            EXPECT_EQ(bytesOfDamageTestFile(*error.file()), damaged);
            EXPECT_EQ(error.details()->value("keptAside", false), true);
        }
        EXPECT_FALSE(std::filesystem::exists(path));
        // What takes its place is a new, working database.
        EXPECT_NO_THROW((void)openAppDatabase(path));
    }
}

TEST(DamagedDatabase, LeavesAnIntactOrMissingFileAlone)
{
    QTemporaryDir folder;
    const std::string path = freshDamageTestDatabase(folder);
    const std::string intact = bytesOfDamageTestFile(path);
    EXPECT_NO_THROW(setAsideIfDamaged(path));
    EXPECT_EQ(bytesOfDamageTestFile(path), intact);
    // One entry in the folder means that the check left neither a copy nor a journal beside the
    // database.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path().toStdString()),
                            std::filesystem::directory_iterator()),
              1);

    // SQLite creates a missing file when opened in its default way, so the check must not bring
    // one into being.
    const std::string missing = folder.filePath(QStringLiteral("none.sqlite")).toStdString();
    EXPECT_NO_THROW(setAsideIfDamaged(missing));
    EXPECT_FALSE(std::filesystem::exists(missing));
}

} // namespace
} // namespace database
