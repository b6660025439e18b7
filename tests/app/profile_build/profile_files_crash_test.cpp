/*
 * A child process saves numbered documents over one profile file until it is killed, and the
 * parent then reads that file back. The file must hold one whole document, numbered no lower than
 * the last save known to have finished. Both tests share the path helper and the document size, so
 * writer and reader agree.
 */
#include "app/profile_build/profile_files.h"
#include "tests/support/await_task.h"
#include "tests/support/crash_rounds.h"
#include "tests/support/test_files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using test_support::AfterKill;

// 256 << 10 is 262144.
constexpr int kProfileDocumentSize = 256 << 10;

QString profileIn(const QString& folder)
{
    return folder + "/profiles/42.yaml";
}

QCoro::Task<std::optional<std::string>> acceptEveryProfile(QString, std::string)
{
    co_return std::nullopt;
}

// Run as a child by the test below: saves the profile over and over until it is killed.
TEST(ProfileFilesCrashChild, SavesUntilKilled)
{
    const models::Profile profile = models::Profile::create(42, "A");
    test_support::saveUntilKilled([&](const QString& folder, int n) {
        (void)test_support::resultOf(profile_build::profile_files::saveFile(
            profile, test_support::numberedDocument(n, kProfileDocumentSize), &acceptEveryProfile,
            profileIn(folder)));
    });
}

TEST(ProfileFilesCrash, KillDuringSaveLeavesTheLastSavedProfileWhole)
{
    QTemporaryDir dir(test_support::crashFolderTemplate());
    test_support::runCrashRounds({
        .childTest = "ProfileFilesCrashChild.SavesUntilKilled",
        .folder = dir.path(),
        .check =
            [&](const AfterKill& kill) {
                const auto n = test_support::wholeDocumentNumber(
                    test_support::readFile(profileIn(dir.path())), kProfileDocumentSize);
                ASSERT_TRUE(n);
                // A kill can land after a save took effect but before it was counted, so a higher
                // number is fine.
                EXPECT_GE(*n, kill.lastDone.value_or(0));
            },
    });
}

} // namespace
