/*
 * Runs readTextFile through runInBackground and takes each result with resultOf, once for a file
 * with a two-byte UTF-8 letter and once for a missing file.
 */
#include "app/common/read_text_file.h"

#include "reactive/run_in_background.h"

#include <QFile>
#include <QTemporaryDir>

#include "tests/support/await_task.h"

#include <gtest/gtest.h>

namespace common {
namespace {

using reactive::runInBackground;
using test_support::resultOf;

TEST(BackgroundTask, ReadsTextFilesAndAnswersAbsentForMissingOnes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("h\xc3\xa9llo");
    // Closing flushes the buffered bytes before the background read opens the file.
    file.close();
    EXPECT_EQ(resultOf(runInBackground(readTextFile, path)), "h\u00e9llo");
    EXPECT_EQ(resultOf(runInBackground(readTextFile, dir.filePath("missing.txt"))), std::nullopt);
}

} // namespace
} // namespace common
