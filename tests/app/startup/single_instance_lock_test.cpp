/*
 * Takes the instance lock on a real temporary folder and checks each outcome: the first holder
 * gets it, a second is refused, a leftover file is no obstacle and an impossible folder throws.
 * The lock is given a callable for its folder, and resultOf waits for acquire() to finish.
 */
#include "app/startup/single_instance_lock.h"

#include "app/startup/data_folder_exception.h"
#include "tests/support/await_task.h"
#include "tests/support/test_files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>

namespace startup {
namespace {

using test_support::resultOf;

class SingleInstanceLockTest : public ::testing::Test {
protected:
    // The fixture creates neither level of this path, so the first test passes only if the lock
    // makes both.
    [[nodiscard]] QString folder() const { return dir.filePath("data/nested"); }
    [[nodiscard]] QString lockPath() const { return folder() + "/Pelaxon.lock"; }

    QTemporaryDir dir;
};

TEST_F(SingleInstanceLockTest, CreatesTheFolderAndRefusesASecondHolderWithoutTouchingTheFile)
{
    SingleInstanceLock first([this] { return folder(); });
    ASSERT_TRUE(resultOf(first.acquire()));
    EXPECT_TRUE(resultOf(first.acquire())) << "a held lock answers at once";

    // A second open of the file is what a second process does: flock locks belong to the open
    // file, not to the process.
    SingleInstanceLock second([this] { return folder(); });
    EXPECT_FALSE(resultOf(second.acquire()));
    EXPECT_FALSE(second.isHeld());
    EXPECT_EQ(test_support::readFile(lockPath()), QByteArray());
}

TEST_F(SingleInstanceLockTest, AFileLeftByAnEndedProcessBlocksNothing)
{
    test_support::writeFile(lockPath(), "left behind");
    SingleInstanceLock lock([this] { return folder(); });
    EXPECT_TRUE(resultOf(lock.acquire()));
    EXPECT_EQ(test_support::readFile(lockPath()), QByteArray("left behind"));
}

TEST_F(SingleInstanceLockTest, ChildProcessesDoNotInheritTheLockedFile)
{
    // lockFileExclusively is called directly here, without the class that makes the folder.
    ASSERT_TRUE(QDir().mkpath(folder()));
    const auto held = lockFileExclusively(lockPath().toStdString());
    ASSERT_TRUE(held.has_value());
    // With this flag exec closes the descriptor. Without it a child program would keep the open
    // file, and so the lock, after this process had ended.
    EXPECT_TRUE(::fcntl(int(held->handle), F_GETFD) & FD_CLOEXEC);
}

TEST_F(SingleInstanceLockTest, AFolderThatCannotBeMadeIsAFailureNotASecondInstance)
{
    test_support::writeFile(dir.filePath("file"), "x");
    // A plain file stands where a parent folder is needed. False already means another holder, so
    // this has to be an exception.
    SingleInstanceLock lock([this] { return dir.filePath("file/data"); });
    EXPECT_THROW(resultOf(lock.acquire()), DataFolderException);
}

} // namespace
} // namespace startup
