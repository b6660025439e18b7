/*
 * Runs FileSecureKeyStore on a temporary folder and checks reading, writing and removing items,
 * the permissions on disk and the names it refuses. Each operation is a task, so resultOf waits
 * for its value or its exception.
 */
#include "app/xboard/client/file_secure_key_store.h"

#include "app/xboard/client/token_storage_error.h"
#include "tests/support/await_task.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace xbpanel::client {
namespace {

using test_support::resultOf;

unsigned modeOf(const QString& path)
{
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    // Keeps only the permission bits, without the file type. If stat fails, the zeroed status
    // gives 0, which matches neither expected mode.
    return status.st_mode & 0777;
}

TEST(FileSecureKeyStore, KeepsEachItemInAnOwnerOnlyFile)
{
    QTemporaryDir data;
    const QString folder = data.filePath("secure");
    FileSecureKeyStore store(folder);
    EXPECT_EQ(resultOf(store.read("xb_access_token_v1_ombrel_abc")), std::nullopt);
    resultOf(store.write("xb_access_token_v1_ombrel_abc", "token"));
    EXPECT_EQ(resultOf(store.read("xb_access_token_v1_ombrel_abc")), "token");
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(folder + "/xb_access_token_v1_ombrel_abc"), 0600u);
    resultOf(store.remove("xb_access_token_v1_ombrel_abc"));
    // Removing an item that is already gone succeeds.
    resultOf(store.remove("xb_access_token_v1_ombrel_abc"));
    EXPECT_EQ(resultOf(store.read("xb_access_token_v1_ombrel_abc")), std::nullopt);
}

TEST(FileSecureKeyStore, RefusesNamesThatLeaveTheFolder)
{
    QTemporaryDir data;
    FileSecureKeyStore store(data.filePath("secure"));
    for (const char* name : {"../escape", "a/b", "", ".hidden", ".."}) {
        SCOPED_TRACE(name);
        // The refusal comes out of the task, so resultOf must stand inside the check.
        EXPECT_THROW(resultOf(store.write(name, "x")), TokenStorageError);
    }
}

} // namespace
} // namespace xbpanel::client
