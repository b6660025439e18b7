/*
 * Drives the connections page with taps, wheel moves and steps of the view's clock, then checks
 * the texts on it, the stored settings and the calls the core received. The live tests begin with
 * showRunning and read the chip strip or a row's menu. The recent ones fill the held list with
 * addRequests, mount the page with showRecent and find rows by their host through rowTop. A change
 * reaches the screen after time has passed, so a test lets time run with settle, step, advance or
 * waitFor before it judges the result.
 */
#include "tests/app/views/connection/requests_page_fixture.h"

#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_position.h"

#include <QClipboard>
#include <QGuiApplication>

namespace connection_test {
namespace {

// Twelve open connections: "tcp" but for the fifth and tenth, exits DIRECT, Tokyo 01,
// Frankfurt 02 and Oregon 03 three each, the last two without a process.
class TwelveConnections : public RequestsPage {
protected:
    TwelveConnections() : RequestsPage(12) {}
};

TEST_F(TwelveConnections, WideChipsOfferEveryOptionAndARowsChainAddsItsExitOnce)
{
    showRunning();
    EXPECT_EQ(stripTexts(), (QStringList{"TCP", "UDP", "DomainKeyword", "DomainSuffix", "GeoIP",
                                         "Match", "RuleSet"}));

    tapText("UDP", stripArea());
    waitFor([&] { return !shows("video.example.com:443"); });
    EXPECT_TRUE(shows("10.0.0.4:443")) << "a connection without a host reads its address";
    EXPECT_TRUE(shows("api.example.org:443"));
    EXPECT_EQ(stripTexts().size(), 7) << "the filter does not narrow the options";

    // The exit chip of the one UDP connection through Tokyo 01, tapped twice.
    tapText("Tokyo 01");
    // The strip now holds a chip that reads Tokyo 01 as well, so the second tap is confined to the
    // area from y = 124 down, where the rows are. Unbounded, it could hit the new chip and take
    // the filter off.
    tapText("Tokyo 01", QRectF(0, 124, size.width(), size.height() - 124));
    waitFor([&] { return !shows("api.example.org:443"); });
    EXPECT_EQ(stripTexts(), (QStringList{"TCP", "UDP", "DomainKeyword", "DomainSuffix", "GeoIP",
                                         "Match", "RuleSet", "Tokyo 01"}))
        << "the chain's filter is added once, after the options";
    EXPECT_TRUE(shows("10.0.0.4:443"));

    // Tapping an active chip takes its filter off. UDP goes and Tokyo 01 stays, so a TCP
    // connection through that exit comes back while one through another exit does not.
    tapText("UDP", stripArea());
    waitFor([&] { return shows("mail.example.com:80"); });
    EXPECT_FALSE(shows("video.example.com:443")) << "the exit filter still holds";
}

TEST_F(TwelveConnections, GroupingIsStoredAndNoneRemovesIt)
{
    showRunning();
    openMoreMenu();
    EXPECT_FALSE(shows("Filter")) << "a wide page shows its options as chips instead";
    tapText("Group by");
    tapText("App");
    EXPECT_EQ(storedGrouping(), "app");
    EXPECT_TRUE(findStarting("Other (2)")) << "the connections without a process";
    EXPECT_TRUE(findStarting("browser (5)"));

    openMoreMenu();
    tapText("Group by");
    tapText("None");
    EXPECT_FALSE(findStarting("Other"));
    // nullopt means that no entry is left, which is not the same as a stored name for "no
    // grouping".
    EXPECT_EQ(storedGrouping(), std::nullopt);
}

TEST_F(TwelveConnections, NarrowPagesFilterFromTheMenuAndShowOnlyTheActiveChips)
{
    // Set before showRunning, so that the page is narrow from its first layout.
    size = {600, 720};
    showRunning();
    EXPECT_FALSE(shows("DomainKeyword")) << "no option chips";

    openMoreMenu();
    EXPECT_TRUE(shows("Group by"));
    tapText("Filter");
    for (const char* entry : {"Protocol", "Rule", "TCP", "UDP", "GeoIP"})
        EXPECT_TRUE(shows(entry)) << entry;
    tapText("UDP");
    // Escape closes the menu, and 600 ms let it leave the screen; until then its own entries are
    // among the page's texts.
    view.pressKey(Qt::Key_Escape);
    step(600ms);
    waitFor([&] { return !findStarting("video.example.com:443").has_value(); });
    EXPECT_EQ(stripTexts(), QStringList{"UDP"});
    EXPECT_TRUE(findStarting("api.example.org:443").has_value());
}

TEST_F(RequestsPage, ARowsMenuClosesOnlyItsConnectionAndCopiesWithANotice)
{
    showRunning();
    openMenuAt("api.example.org:443");
    tapText("Copy destination");
    // The row reads api.example.org:443 but the clipboard gets the address, so the text is taken
    // from the connection's record and not from what the row shows.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "10.0.0.1:443");
    EXPECT_EQ(presenter->bannerTexts(), std::vector<std::string>{"Copied successfully"});

    openMenuAt("video.example.com:443");
    tapText("Close connection");
    waitFor([&] { return !shows("video.example.com:443"); });
    EXPECT_TRUE(shows("api.example.org:443"));
    EXPECT_TRUE(shows("cdn.example.net:443"));
    // The two counts tell one close from a close of everything, which would also make this row
    // vanish.
    EXPECT_EQ(calls(core::CoreMethod::ConnectionClose), 1);
    EXPECT_EQ(calls(core::CoreMethod::ConnectionCloseAll), 0);
}

class RecentRequests : public RequestsPage {
protected:
    // Mounts the page fixed to the recent feed. With a controller the feed scrolls on it and the
    // test can read its offset; with null the feed uses one of its own.
    void showRecent(toolkit::ScrollController* scroll = nullptr)
    {
        showPage(std::make_shared<views::connection::RequestsView>(
            container, models::RequestFeed::Recent, scroll));
    }
    // The top edge of a request's row, or nullopt when its text is not on the page. It serves as a
    // visibility check, and two readings compared show whether the row has moved.
    [[nodiscard]] std::optional<double> rowTop(int index)
    {
        const auto found = find(QString("host%1.example:443").arg(index));
        return found ? std::optional<double>(found->bounds.top()) : std::nullopt;
    }
    // Lets the 300 ms throttle run and the rows settle.
    void settle() { view.advance(1s); }

    // A host's controller, so that the test reads the feed's offset and extent.
    toolkit::ScrollController scroll;
};

TEST_F(RecentRequests, AwayFromTheEndTheRowsInViewStayWhileNewOnesAreHeldUpTo2000)
{
    addRequests(0, 999);
    showRecent(&scroll);
    ASSERT_TRUE(rowTop(999)) << "the feed opens at its newest request";

    // Away from the newest, down to the oldest.
    view.wheel({640, 400}, {0, -120});
    settle();
    // Offset 0 is the oldest end and maxScrollExtent the newest, with newer rows above older ones.
    // That is why row 1 has the smaller top below, and why the difference is one row's height.
    scroll.jumpTo(0);
    settle();
    ASSERT_TRUE(rowTop(0));
    const double oldest = *rowTop(0);
    const double rowExtent = oldest - *rowTop(1);
    const double extent = scroll.position().maxScrollExtent();

    addRequests(1000, 1049);
    settle();
    EXPECT_EQ(rowTop(0), oldest) << "the rows in view stay in place";
    EXPECT_DOUBLE_EQ(scroll.position().pixels(), 0);
    EXPECT_NEAR(scroll.position().maxScrollExtent() - extent, 50 * rowExtent, 0.5)
        << "the 50 new requests are held above them";

    // The source keeps its newest 2,000 and drops r0 to r49; the held list keeps them and
    // takes new ones only up to 2,000.
    addRequests(1050, 2049);
    settle();
    EXPECT_EQ(rowTop(0), oldest) << "rows the source dropped stay";
    // 1,000 rows were held at the first reading, so the cap of 2,000 leaves room for 1,000 more.
    // Of the 1,050 requests added since then the last 50 are not taken in, hence 1000 row heights
    // and not 1050.
    EXPECT_NEAR(scroll.position().maxScrollExtent() - extent, 1000 * rowExtent, 0.5);

    // Back at the end, the current list shows and is followed.
    scroll.jumpTo(scroll.position().maxScrollExtent() - 10);
    // The jump stops 10 short, so the end is reached by a scroll and not by the jump itself.
    view.wheel({640, 400}, {0, 120});
    settle();
    EXPECT_TRUE(rowTop(2049));
    addRequests(2050, 2050);
    settle();
    EXPECT_TRUE(rowTop(2050)) << "following again";
}

TEST_F(RecentRequests, AMovingRouteHoldsTheUpdateAndTheNewestRunsOnceItSettles)
{
    addRequests(0, 9);
    showRecent();
    ASSERT_TRUE(rowTop(9));

    // Request 10 arrives during the gesture and 400 ms outlast the 300 ms throttle, so its update
    // falls due while the route moves. Request 11 then arrives with that update still held.
    navigator().didStartUserGesture();
    addRequests(10, 10);
    view.advance(400ms);
    addRequests(11, 11);
    view.advance(1s);
    EXPECT_FALSE(rowTop(10)) << "nothing is applied while the route moves";

    navigator().didStopUserGesture();
    view.advance(500ms);
    // Row 11 proves that the held update reads the list when it runs; a copy kept from when
    // request 10 arrived would lack it.
    EXPECT_TRUE(rowTop(11));
}

TEST_F(RecentRequests, ADetailOpenedFromAGroupedRowShowsTheNewestRecord)
{
    // Stored before the page is mounted, so that the feed opens already grouped by host.
    container.notifier(providers::appSettingProvider)->update([](models::AppSettingProps props) {
        props.recordGroupings.set("requests", "host");
        return props;
    });
    addRequests(0, 2);
    size = {600, 720};
    showRecent();
    ASSERT_TRUE(findStarting("host1.example (1)"));
    tapText(findStarting("host1.example (1)")->text);
    ASSERT_TRUE(findStarting("host1.example:443"));

    models::RequestTraffic traffic;
    // The traffic is matched by the id r1 and comes after the row was shown, so a detail built
    // from the row's earlier record would miss it. 5 * 1024 * 1024 bytes read as 5MB.
    traffic.set("r1", models::ConnectionTraffic{.download = 5 * 1024 * 1024, .upload = 0});
    container.notifier(providers::requestsProvider)->applyTraffic(traffic);
    settle();
    tapText(findStarting("host1.example:443")->text);
    settle();
    EXPECT_TRUE(shows("Request details"));
    EXPECT_TRUE(shows("5MB")) << "the download the traffic event reported";
}

// On the feed's own controller and on a host's.
TEST_F(RecentRequests, BackFromAGroupingTheFeedShowsTheNewestAndScrolls)
{
    addRequests(0, 199);
    // The cast gives both entries of the braced list one type; a bare nullptr beside a
    // ScrollController pointer would not compile here.
    for (toolkit::ScrollController* host :
         {static_cast<toolkit::ScrollController*>(nullptr), &scroll}) {
        SCOPED_TRACE(host ? "host's controller" : "own controller");
        showRecent(host);
        ASSERT_TRUE(rowTop(199));
        for (const char* grouping : {"Host", "None"}) {
            openMoreMenu();
            tapText("Group by");
            tapText(grouping);
            settle();
        }
        ASSERT_FALSE(findStarting("host1.example (1)")) << "the groups are gone";
        const std::optional<double> newest = rowTop(199);
        ASSERT_TRUE(newest) << "the feed is at its newest request again";
        view.wheel({640, 400}, {0, -120});
        settle();
        // This also holds when the row has left the view, because nullopt differs from any
        // position.
        EXPECT_NE(rowTop(199), newest) << "the wheel moves the feed";
    }
}

TEST_F(RecentRequests, AtRestNothingIsPending)
{
    addRequests(0, 20);
    showRecent();
    settle();
    EXPECT_TRUE(view.isIdle());

    addRequests(21, 40);
    settle();
    ASSERT_TRUE(rowTop(40));
    // settle lets a full second pass, well over the 300 ms throttle, so a timer still pending here
    // would be one that keeps starting itself again.
    EXPECT_TRUE(view.isIdle()) << "the throttle and the rows come to rest after a burst";
}

TEST_F(RequestsPage, TheLiveFeedsOnlyTimerIsItsPollAndNoneOnceThePageIsAway)
{
    showRunning();
    // Waits until the opening animations are over and a single timer is left. One more list call
    // within the next second then identifies that timer as the poll.
    waitFor(
        [&] { return view.timers().pendingCount() == 1 && !view.scheduler().hasScheduledFrame(); });
    const int polls = listCalls();
    view.advance(1s);
    EXPECT_EQ(listCalls(), polls + 1) << "the one pending timer was the next poll";

    show(std::nullopt, false);
    waitFor([&] { return view.isIdle(); });
    // Read once the view is idle, so that calls made before the page went away are already in the
    // count.
    const int away = listCalls();
    view.advance(5s);
    EXPECT_TRUE(view.isIdle());
    EXPECT_EQ(listCalls(), away);
}

} // namespace
} // namespace connection_test
