/*
 * Checks the memory figures as plain arithmetic, then the memory card and its sheet against a core
 * whose replies are set by switches. The fixture turns byte counts into such a switch before the
 * page starts; tests then mount the card, open the sheet with a tap and read the shown texts.
 * Readings arrive some time after they are asked for, so expected figures are waited for, and
 * polling is judged by how far the call count moves.
 */
#include "app/views/dashboard/cards/memory_info.h"

#include "app/common/common_print.h"
#include "app/views/dashboard/cards/memory_bar.h"
#include "app/views/dashboard/cards/memory_snapshot_load.h"
#include "app/views/dashboard/dashboard_density.h"
#include "tests/app/views/connection/requests_page_fixture.h"

#include "toolkit/widgets/layout_components.h"

namespace views::dashboard {
namespace {

using namespace std::chrono_literals;

// A binary megabyte, 1,048,576 bytes; 100 of them appear on the card as "100 MB".
constexpr std::int64_t kMb = 1 << 20;

TEST(MemoryFigures, SharesOtherMemoryAndBarParts)
{
    struct Share {
        std::int64_t bytes;
        std::int64_t total;
        const char* text;
    };
    // One decimal is kept unless it is zero: 12.34 becomes "12.3%" but 12.0 becomes "12%". A total
    // of 0 gives "0%" instead of a division by zero.
    for (const Share& share : {Share{1234, 10000, "12.3%"}, Share{1200, 10000, "12%"},
                               Share{5, 0, "0%"}, Share{100, 100, "100%"}, Share{1, 3, "33.3%"}})
        EXPECT_EQ(memoryShareText(share.bytes, share.total).toStdString(), share.text);

    // Other memory is the resident size less the four named parts: 100 - 40 - 30 - 5 - 10 = 15.
    // The parts add up to 85, so a resident size of 85 leaves 0, and one of 10 would give -75 but
    // is held at 0.
    models::CoreMemoryStats stats{100 * kMb, 40 * kMb, 30 * kMb, 5 * kMb, 10 * kMb};
    EXPECT_EQ(otherCoreMemory(models::MemorySnapshot::of(1, stats)), 15 * kMb);
    stats.rss = 85 * kMb;
    EXPECT_EQ(otherCoreMemory(models::MemorySnapshot::of(1, stats)), 0) << "the parts fill it";
    stats.rss = 10 * kMb;
    EXPECT_EQ(otherCoreMemory(models::MemorySnapshot::of(1, stats)), 0) << "never below 0";
    EXPECT_EQ(otherCoreMemory(models::MemorySnapshot{}), 0);

    // Parts that add up to 0 get no share instead of dividing by zero. A negative part counts as
    // 0, so in the last case the 3 takes all 100.
    EXPECT_EQ(MemoryBar::sharesOf({{0, {}}, {0, {}}}), (std::vector<double>{0, 0}));
    EXPECT_EQ(MemoryBar::sharesOf({{1, {}}, {3, {}}}), (std::vector<double>{25, 75}));
    EXPECT_EQ(MemoryBar::sharesOf({{-5, {}}, {3, {}}}), (std::vector<double>{0, 100}));
}

// Outlives the page and the core, so that a reading still in flight when a test ends logs into
// a live logger.
struct PageLogger {
    PageLogger()
    {
        // The sink captures this object's address, so the logger has to stay where it was built.
        logger.setSink([this](const models::Log& log) { logged.push_back(log); });
    }

    common::CommonPrint logger;
    std::vector<models::Log> logged;
};

// The memory card on a dashboard-sized slot, on the real state container with the stand-in
// core reporting `rss`, 40, 30, 5 and 10 MB.
class MemoryCardTest : protected PageLogger, public connection_test::RequestsPage {
protected:
    // PageLogger comes first among the bases, so it is built before RequestsPage and destroyed
    // after it; swapping them would end the logger while readings may still arrive. withMemory()
    // is static because it runs before the bases exist.
    explicit MemoryCardTest(QStringList switches = {}, std::int64_t rss = 100 * kMb)
        : RequestsPage(0, withMemory(std::move(switches), rss))
    {}

    static QStringList withMemory(QStringList switches, std::int64_t rss)
    {
        switches.push_back(QStringLiteral("OMBREL_STANDIN_RESULT=core.memory={\"rss\":%1,"
                                          "\"heap-inuse\":%2,\"heap-idle\":%3,"
                                          "\"stack-inuse\":%4,\"runtime-other\":%5}")
                               .arg(rss)
                               .arg(40 * kMb)
                               .arg(30 * kMb)
                               .arg(5 * kMb)
                               .arg(10 * kMb));
        return switches;
    }

    // Mobile leaves the height open, so the card sets its own. The top left alignment matters to
    // openSheet(), which taps a fixed point.
    void showCard(DashboardDensity density = DashboardDensity::Standard)
    {
        showPage(std::make_shared<toolkit::Align>(
            std::make_shared<DashboardDensityScope>(
                density, 1.0,
                toolkit::ConstrainedBox::sized(
                    320,
                    density == DashboardDensity::Mobile ? std::optional<double>()
                                                        : std::optional<double>(180),
                    std::make_shared<dashboard::MemoryInfo>(container, &logger))),
            toolkit::Alignment::topLeft));
        step(100ms);
    }
    void openSheet()
    {
        // Aims 20 in from the right edge of the 320-wide card, near its top, so the card must
        // already be shown at the view's origin.
        view.tap({320 - 20, 24});
        step(600ms);
    }
    void closeSheet()
    {
        navigator().pop();
        step(600ms);
    }
    // Calls the handler of the first action directly, without a tap. The sheet must be open, since
    // neither an empty action list nor an absent handler is checked for.
    void pressRelease() { pageFrame().actions.front().onPressed->operator()(); }
    [[nodiscard]] int memoryCalls() { return calls(core::CoreMethod::CoreMemory); }
};

TEST_F(MemoryCardTest, TheCardShowsTheAppAloneUntilTheCoreConnectsThenBoth)
{
    showCard();
    EXPECT_TRUE(shows("App"));
    EXPECT_TRUE(shows("0 B")) << "the core's part while it is not connected";
    EXPECT_EQ(memoryCalls(), 0) << "nothing is asked of a core that is not connected";

    connect();
    waitFor([&] { return shows("100 MB"); });
    // A lower bound, because the card may have polled more than once while the test waited.
    EXPECT_GE(memoryCalls(), 1);
}

TEST_F(MemoryCardTest, TheSheetBreaksTheCoreDownAndPausesTheCardUntilItCloses)
{
    connect();
    showCard();
    waitFor([&] { return shows("100 MB"); });
    openSheet();
    // With 100 MB resident, each megabyte is one percent, so the reported 40, 30, 5 and 10 leave
    // 15 for Other.
    for (const char* text : {"Heap in use", "40%", "Heap idle", "30%", "Goroutine stacks", "5%",
                             "Runtime overhead", "10%", "Other", "15%", "Resident memory", "100%"})
        EXPECT_TRUE(shows(text)) << text;

    // Only the sheet polls while it is open: one reading at once and one every 2 s.
    const int opened = memoryCalls();
    // One reading at once and those at 2, 4 and 6 s make at most 4. A card still polling behind
    // the sheet would add about three more.
    step(6100ms);
    EXPECT_LE(memoryCalls() - opened, 4);

    const int beforeClosing = memoryCalls();
    // This steps only 600 ms, well short of the 2 s interval, so a higher count means that the
    // card did not wait for its next turn.
    closeSheet();
    EXPECT_GT(memoryCalls(), beforeClosing) << "the card reads again at once";
}

TEST_F(MemoryCardTest, ReleasingTwiceRunsOneCollectionAndSaysSo)
{
    connect();
    showCard();
    waitFor([&] { return shows("100 MB"); });
    openSheet();
    // No time is stepped between the two presses, so the second comes while the first release is
    // still under way.
    pressRelease();
    pressRelease();
    waitFor([&] { return !presenter->banners.empty(); });
    EXPECT_EQ(calls(core::CoreMethod::CoreGc), 1);
    ASSERT_EQ(presenter->banners.size(), 1u);
    const std::string said = presenter->bannerTexts().front();
    EXPECT_TRUE(said == "Memory released" || said.starts_with("Released ")) << said;
}

TEST_F(MemoryCardTest, WithTheCoreStoppedTheSheetSaysSo)
{
    // connect() is left out on purpose: without it the core counts as not running.
    showCard();
    openSheet();
    EXPECT_TRUE(shows("Core is not running"));
    EXPECT_FALSE(shows("Heap in use"));
}

// Adds an error for core.gc alone. The memory switch is still appended, so readings succeed and
// only the release fails.
class FailingCollection : public MemoryCardTest {
protected:
    FailingCollection()
        : MemoryCardTest({QStringLiteral("OMBREL_STANDIN_ERROR=core.gc=core_unavailable")})
    {}
};

TEST_F(FailingCollection, AFailedReleaseSaysSoAndIsLogged)
{
    connect();
    showCard();
    openSheet();
    pressRelease();
    waitFor([&] { return !presenter->banners.empty(); });
    EXPECT_EQ(presenter->bannerTexts(), (std::vector<std::string>{"Failed to release memory"}));
    // The banner is compared whole and gives no cause, while the log is searched for its prefix,
    // since the error's own text follows it.
    EXPECT_TRUE(std::any_of(logged.begin(), logged.end(), [](const models::Log& log) {
        return log.payload.find("releaseMemory error: ") != std::string::npos;
    }));
}

} // namespace
} // namespace views::dashboard
