/*
 * Covers two things shown together for local files: the text that tells how long ago an update
 * was, and the function that reads a file's size and modification time. The text tests run on the
 * stage's own clock, so minutes pass by advancing the view and the results don't depend on real
 * time. They follow the text through its minute tick, an inactive page and a paused application.
 * The file test works on real files in a temporary folder.
 */
#include "app/widgets/time/last_update_time_text.h"
#include "app/widgets/time/local_file_info.h"

#include "tests/app/ui/small_view_stage.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

namespace widgets {
namespace {

using namespace std::chrono_literals;
using ui::testing::SmallViewStage;

// Takes the time from the stage's clock, not the system's, because the widget's age is measured as
// that clock advances.
models::DateTime stageTimeAgo(SmallViewStage& stage, std::chrono::milliseconds ago)
{
    return models::DateTime::fromMillisecondsSinceEpoch(stage.nowMs() - ago.count());
}

TEST(LastUpdateTimeText, ReadsJustNowUnderAMinuteAndMovesOnWithTheMinuteTick)
{
    SmallViewStage stage;
    stage.show(
        std::make_shared<LastUpdateTimeText>(stageTimeAgo(stage, 59s), toolkit::TextStyle{}));
    EXPECT_EQ(stage.texts(), std::vector<QString>{"Just now"});
    // The text is not read again between ticks.
    stage.view.advance(59s);
    // The update is 118 seconds old by now, yet the text stays as it was, since the first tick
    // comes 60 seconds after the widget was shown.
    EXPECT_EQ(stage.texts(), std::vector<QString>{"Just now"});
    stage.view.advance(1s);
    // At the tick the age is 119 seconds, which rounds down to one minute; the next tick finds 179
    // seconds, hence two.
    EXPECT_EQ(stage.texts(), std::vector<QString>{"1 minute ago"});
    stage.view.advance(60s);
    EXPECT_EQ(stage.texts(), std::vector<QString>{"2 minutes ago"});

    SmallViewStage compact;
    compact.show(std::make_shared<LastUpdateTimeText>(stageTimeAgo(compact, 3h),
                                                      toolkit::TextStyle{}, TimeTextForm::Compact));
    EXPECT_EQ(compact.texts(), std::vector<QString>{"3h ago"});
}

TEST(LastUpdateTimeText, TicksOnlyWhileItHasATimeAndItsPageIsActive)
{
    {
        SmallViewStage stage;
        stage.show(std::make_shared<LastUpdateTimeText>(std::nullopt, toolkit::TextStyle{}));
        stage.view.advance(1s);
        EXPECT_EQ(stage.texts(), std::vector<QString>{""});
        // With no time to show, the text is empty and no timer is left waiting, which is what an
        // idle view means here.
        EXPECT_TRUE(stage.view.isIdle());
    }
    SmallViewStage stage;
    const models::DateTime time = stageTimeAgo(stage, 30s);
    // The last argument says whether the page is active. An inactive page starts no tick even
    // though there is a time to show.
    stage.show(std::make_shared<LastUpdateTimeText>(time, toolkit::TextStyle{}), 400, false);
    stage.view.advance(1s);
    EXPECT_TRUE(stage.view.isIdle());

    stage.show(std::make_shared<LastUpdateTimeText>(time, toolkit::TextStyle{}), 400, true);
    EXPECT_FALSE(stage.view.isIdle());
    // The application leaving the foreground stops the tick; coming back reads the time at once.
    stage.view.root().lifecycle().setValue(toolkit::AppLifecycleState::Paused);
    stage.view.advance(5min);
    EXPECT_TRUE(stage.view.isIdle());
    EXPECT_EQ(stage.texts(), std::vector<QString>{"Just now"});
    stage.view.root().lifecycle().setValue(toolkit::AppLifecycleState::Resumed);
    stage.view.pump();
    // The age is 30 seconds plus the 1 second and 5 minutes advanced, 331 seconds in all, so the
    // text jumps straight to five minutes without waiting for a tick.
    EXPECT_EQ(stage.texts(), std::vector<QString>{"5 minutes ago"});
}

TEST(LocalFileInfo, GivesSizeAndTimeOfRegularFilesOnly)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::filesystem::path root = folder.path().toStdString();
    // The temporary stream closes at the end of the statement, so the bytes are on file before the
    // modification time is set below; a later write would change that time again.
    std::ofstream(root / "geoip.dat") << "12345";
    std::ofstream(root / "unset.dat") << "ab";
    std::filesystem::create_directory(root / "folder");
    std::filesystem::create_symlink(root / "geoip.dat", root / "link.dat");
    // File times use their own clock, whose epoch may differ from the system clock's, so the
    // values need converting.
    const auto at = [](std::chrono::sys_seconds time) {
        return std::chrono::file_clock::from_sys(time);
    };
    const std::chrono::sys_seconds written{std::chrono::seconds(1'715'774'400)};
    std::filesystem::last_write_time(root / "geoip.dat", at(written));
    // Mid-1970: what a file system reports for a time never set.
    std::filesystem::last_write_time(root / "unset.dat",
                                     at(std::chrono::sys_seconds{std::chrono::days(180)}));

    const models::DateTime writtenTime =
        models::DateTime::fromMillisecondsSinceEpoch(1'715'774'400'000);
    // The link reports the size and time of its target. A time in 1970 gives no modification time
    // but keeps the size, while a folder or a missing file gives no result at all.
    const struct {
        const char* name;
        std::optional<LocalFileInfo> expected;
    } cases[] = {
        {"geoip.dat", LocalFileInfo{5, writtenTime}},
        {"link.dat", LocalFileInfo{5, writtenTime}},
        {"unset.dat", LocalFileInfo{2, std::nullopt}},
        {"folder", std::nullopt},
        {"missing.dat", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<LocalFileInfo> info = localFileInfo(root / c.name);
        ASSERT_EQ(info.has_value(), c.expected.has_value());
        // Folders and missing files end here, as there is nothing to dereference.
        if (!info)
            continue;
        EXPECT_EQ(info->size, c.expected->size);
        ASSERT_EQ(info->modified.has_value(), c.expected->modified.has_value());
        if (info->modified) {
            EXPECT_EQ(info->modified->millisecondsSinceEpoch(),
                      writtenTime.millisecondsSinceEpoch());
        }
    }
}

} // namespace
} // namespace widgets
