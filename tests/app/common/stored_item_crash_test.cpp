#include "app/common/stored_item_files.h"
#include "tests/support/crash_rounds.h"
#include "tests/support/test_files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using test_support::AfterKill;

constexpr int kItemDocumentSize = 256 << 10;

// A stored item's file, and the unpacked copy a restore takes it from.
QString itemIn(const QString& folder)
{
    return folder + "/scripts/7.js";
}

QString sourceIn(const QString& folder)
{
    return folder + "/unpacked/scripts/7.js";
}

// Run as a child by the test below: restores copy after copy until it is killed.
TEST(StoredItemCrashChild, CopiesUntilKilled)
{
    test_support::saveUntilKilled([](const QString& folder, int n) {
        test_support::writeFile(sourceIn(folder),
                                test_support::numberedDocument(n, kItemDocumentSize));
        ASSERT_TRUE(common::copyFileSafely(sourceIn(folder), itemIn(folder)));
    });
}

TEST(StoredItemCrash, KillDuringCopyLeavesTheLastCopiedFileWhole)
{
    QTemporaryDir dir(test_support::crashFolderTemplate());
    test_support::runCrashRounds({
        .childTest = "StoredItemCrashChild.CopiesUntilKilled",
        .folder = dir.path(),
        .check =
            [&](const AfterKill& kill) {
                const auto n = test_support::wholeDocumentNumber(
                    test_support::readFile(itemIn(dir.path())), kItemDocumentSize);
                ASSERT_TRUE(n);
                EXPECT_GE(*n, kill.lastDone.value_or(0));
            },
    });
}

} // namespace
