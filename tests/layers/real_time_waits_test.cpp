/*
 * Holds the real test sources against the allow-list in both directions, then checks the search
 * and the list's reader on planted files. In the real tree a wait without an entry fails, and so
 * does an entry without a wait. The planted cases write small files into temporary folders with
 * plant and compare complete results, including file, line and call.
 */
#include "tests/layers/real_time_waits.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace layers {
namespace {

namespace fs = std::filesystem;

const fs::path kAllowList = fs::path(PELAXON_SOURCE_DIR) / "tests/layers/real_time_allow_list.txt";

// Makes the parent folders first, since opening a stream does not create them. The stream is a
// temporary that closes at the end of its statement, so the text is written out before the caller
// searches the folder.
void plant(const fs::path& root, const std::string& file, const std::string& text)
{
    fs::create_directories((root / file).parent_path());
    std::ofstream(root / file) << text;
}

TEST(RealTimeWaits, TestsWaitInRealTimeOnlyWhereTheAllowListSaysWhy)
{
    const auto allowed = readAllowList(kAllowList);
    // Searches with an empty map on purpose: had the list been passed in, listed files would be
    // skipped and the check for stale entries below would fail for all of them.
    const auto waits = findRealTimeWaits(PELAXON_SOURCE_DIR, {});
    for (const RealTimeWait& wait : waits)
        if (!allowed.contains(wait.file))
            ADD_FAILURE() << describe(wait);
    // An entry whose file no longer waits would let a new wait in unseen.
    for (const auto& [file, reason] : allowed) {
        // One remaining wait is enough to keep an entry; the number of waits in a listed file is
        // not limited.
        EXPECT_TRUE(
            std::ranges::any_of(waits, [&](const RealTimeWait& wait) { return wait.file == file; }))
            << file << " is listed but waits on nothing";
    }
}

// Each row plants one test file whose second line is the code given.
TEST(RealTimeWaits, FindsEachKindOfWaitAndLeavesConditionsAndVirtualTimeAlone)
{
    struct Case {
        const char* name;
        const char* code;
        const char* found; // null when nothing should be found
    };
    // The last rows mark the boundary: a bare settle( belongs to a fixture and passes, while the
    // same word after test_support:: or testing:: is found.
    const Case cases[] = {
        {"a settle for real time", "    test_support::settle(20ms);", "test_support::settle("},
        {"the panel tests' settle", "    testing::settle();", "testing::settle("},
        {"a wait for nothing", "    waitUntil([] { return false; }, 5ms);",
         "waitUntil([] { return false; }"},
        {"a thread sleep", "    std::this_thread::sleep_for(1ms);", "sleep_for("},
        {"a Qt thread sleep", "    QThread::msleep(20);", "QThread::msleep("},
        {"draining to idle", "    test_support::drainIdle();", nullptr},
        {"a wait for a condition", "    processUntil([&] { return done; });", nullptr},
        {"a virtual clock", "    timers.advance(20ms);", nullptr},
        {"a fixture's own settle", "    settle(holder.state());", nullptr},
        {"a wait named in a comment", "    // no test_support::settle(20ms) here", nullptr},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        QTemporaryDir dir;
        const fs::path root = dir.path().toStdString();
        plant(root, "tests/app/planted_test.cpp", std::string("#include <x>\n") + row.code + "\n");
        const auto waits = findRealTimeWaits(root, {});
        // Rows without a find stop here, so the null pointer never reaches the std::string inside
        // RealTimeWait.
        if (!row.found) {
            EXPECT_TRUE(waits.empty());
            continue;
        }
        ASSERT_EQ(waits.size(), 1u);
        // The extra parentheses keep the commas inside the braces from being taken as separators
        // of macro arguments.
        EXPECT_EQ(waits[0], (RealTimeWait{"tests/app/planted_test.cpp", 2, row.found}));
        // The same tree with its file listed must give nothing, which shows that the exemption
        // works by relative path.
        EXPECT_TRUE(
            findRealTimeWaits(root, {{"tests/app/planted_test.cpp", "a slow server"}}).empty());
    }
}

// Covers one accepted list and the two ways a reason can be lacking: no colon at all, and only
// blanks after it.
TEST(RealTimeWaits, TheAllowListNeedsAReasonOnEveryLine)
{
    QTemporaryDir dir;
    const fs::path root = dir.path().toStdString();
    plant(root, "list.txt", "# comment\n\ntests/a.cpp: a slow server\n");
    EXPECT_EQ(readAllowList(root / "list.txt"),
              (std::map<std::string, std::string>{{"tests/a.cpp", "a slow server"}}));
    plant(root, "bare.txt", "tests/a.cpp\n");
    // The cast to void discards the result openly, because readAllowList is marked nodiscard.
    EXPECT_THROW((void)readAllowList(root / "bare.txt"), std::runtime_error);
    plant(root, "empty_reason.txt", "tests/a.cpp:   \n");
    EXPECT_THROW((void)readAllowList(root / "empty_reason.txt"), std::runtime_error);
}

} // namespace
} // namespace layers
