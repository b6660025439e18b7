#include "app/views/dashboard/cards/connection_stats.h"

#include "app/application/start_frame.h"
#include "app/common/common_print.h"
#include "app/views/dashboard/dashboard_density.h"
#include "tests/app/views/connection/requests_page_fixture.h"

#include "toolkit/widgets/layout_components.h"

namespace views::dashboard {
namespace {

using namespace std::chrono_literals;

// Outlives the page and the core, so that a count still in flight when a test ends logs into a
// live logger.
struct CardLogger {
    CardLogger()
    {
        // The sink holds this object's address, so a CardLogger must stay where it was built.
        logger.setSink([this](const models::Log& log) { logged.push_back(log); });
    }

    common::CommonPrint logger;
    std::vector<models::Log> logged;
};

// The statistics card on a dashboard-sized slot, on the real state container with the stand-in
// core holding `connections` open connections.
class ConnectionStatsTest : protected CardLogger, public connection_test::RequestsPage {
protected:
    // The order of the bases carries the lifetime: CardLogger stands first, so it is built first
    // and destroyed last. With the two swapped, the logger would end before the page that uses it.
    explicit ConnectionStatsTest(int connections = 3, QStringList switches = {})
        : RequestsPage(connections, std::move(switches), {application::startFrameSectionPages()})
    {}

    void showCard()
    {
        // Align lets the box keep its 420 by 96 in the top left corner instead of filling the
        // view.
        showPage(std::make_shared<toolkit::Align>(
            std::make_shared<DashboardDensityScope>(
                DashboardDensity::Standard, 1.0,
                toolkit::ConstrainedBox::sized(
                    420, 96, std::make_shared<ConnectionStatsCard>(container, &logger))),
            toolkit::Alignment::topLeft));
        step(100ms);
    }
    void setCounts(std::int64_t requests, std::int64_t dns)
    {
        container.notifier(providers::requestCountProvider)->setState(requests);
        container.notifier(providers::dnsQueryCountProvider)->setState(dns);
    }
    [[nodiscard]] int countCalls() { return calls(core::CoreMethod::ConnectionCount); }
};

TEST_F(ConnectionStatsTest, StoppedShowsNoConnectionsWithoutAskingThenTheCoreCountsThem)
{
    showCard();
    for (const char* label : {"Live connections", "Recent requests", "DNS queries"})
        EXPECT_TRUE(shows(label)) << label;
    EXPECT_TRUE(shows("0"));
    // Long enough for a poll that ignored the core's status to run and be counted.
    step(4100ms);
    EXPECT_EQ(countCalls(), 0) << "nothing is asked of a core that is not connected";

    connect();
    waitFor([&] { return shows("3"); });
    // At least one, since the card may have asked again before the figure was seen.
    EXPECT_GE(countCalls(), 1);
    EXPECT_EQ(listCalls(), 0) << "the card only counts";
}

class FailingConnectionCount : public ConnectionStatsTest {
protected:
    // The core holds three connections but answers the count with an error, so a 3 on the card
    // would mean that the number came from somewhere else.
    FailingConnectionCount()
        : ConnectionStatsTest(
              3, {QStringLiteral("OMBREL_STANDIN_ERROR=connection.count=core_unavailable")})
    {}
};

TEST_F(FailingConnectionCount, KeepsTheNumberPollsOnAndLogsAtDebug)
{
    connect();
    showCard();
    // The second call is the proof that the first failure did not stop the polling.
    waitFor([&] { return countCalls() >= 2; });
    EXPECT_TRUE(shows("0"));
    EXPECT_FALSE(shows("3"));
    const auto failure = std::find_if(logged.begin(), logged.end(), [](const models::Log& log) {
        return log.payload.starts_with("[APP] dashboard connections error: ");
    });
    ASSERT_NE(failure, logged.end());
    EXPECT_EQ(failure->logLevel, models::LogLevel::Debug);
}

TEST_F(ConnectionStatsTest, RequestAndDnsFiguresChangeAtMostOncePer300Ms)
{
    showCard();
    // The wait runs from the first change: 41 and 71 come at 0 ms, 42 and 72 at 100 ms, nothing
    // may show at 200 ms, and the later pair must show at 350 ms. If the second change restarted
    // the wait, it would end at 400 ms and the check at 350 ms would fail.
    setCounts(41, 71);
    step(100ms);
    setCounts(42, 72);
    step(100ms);
    EXPECT_FALSE(shows("41") || shows("42") || shows("71") || shows("72"))
        << "no figure changes before 300 ms have passed";
    step(150ms);
    EXPECT_TRUE(shows("42"));
    EXPECT_TRUE(shows("72"));
    EXPECT_FALSE(shows("41"));

    setCounts(99999, 123456);
    step(350ms);
    // Five digits are still written out with a separator, while 123,456 is shortened to whole
    // thousands, 123K.
    EXPECT_TRUE(shows("99,999"));
    EXPECT_TRUE(shows("123K"));
}

class LargeConnectionCount : public ConnectionStatsTest {
protected:
    // The core holds no connections here; the switch alone sets the answer, so the figure can come
    // only from the count call.
    LargeConnectionCount()
        : ConnectionStatsTest(0, {QStringLiteral("OMBREL_STANDIN_RESULT=connection.count=123456")})
    {}
};

TEST_F(LargeConnectionCount, ShowsInTheCompactForm)
{
    connect();
    showCard();
    waitFor([&] { return shows("123K"); });
}

TEST_F(ConnectionStatsTest, EachFigureOpensItsFeedInASheet)
{
    connect();
    showCard();
    waitFor([&] { return shows("3"); });
    // The title is a text the opened feed must show. For recent requests it equals the card's own
    // label, so there the canPop check is what tells that a route was pushed.
    struct Case {
        const char* label;
        const char* title;
    };
    for (const Case& feed :
         {Case{"Live connections", "Running"}, Case{"Recent requests", "Recent requests"},
          Case{"DNS queries", "No DNS queries yet"}}) {
        tapText(QString::fromLatin1(feed.label));
        step(600ms);
        EXPECT_EQ(navigator().canPop(), true) << feed.label;
        EXPECT_TRUE(shows(QString::fromLatin1(feed.title))) << feed.label;
        // The sheet is closed and given time to leave, so that the next label is tapped on the
        // bare card.
        navigator().pop();
        step(600ms);
    }
}

// A narrow view, where the feeds open in a snapping bottom sheet that takes the offset.
class NarrowConnectionStats : public ConnectionStatsTest {
protected:
    // Assigned in the body, since a member of a base class cannot be named in the initializer
    // list; showCard comes later and so meets the narrow size.
    NarrowConnectionStats() { size = QSizeF(420, 800); }
};

TEST_F(NarrowConnectionStats, RecentFeedsOpenAtTheirEnd)
{
    addRequests(1, 300);
    auto dns = container.notifier(providers::dnsQueriesProvider);
    for (int index = 1; index <= 300; ++index) {
        models::DnsQuery query;
        query.domain = "q" + std::to_string(index) + ".example";
        query.type = "A";
        query.time = models::DateTime::now();
        dns->add(std::move(query));
    }
    showCard();
    struct Case {
        const char* label;
        const char* newest;
        const char* oldest;
    };
    for (const Case& feed : {Case{"Recent requests", "host300.example", "host1.example"},
                             Case{"DNS queries", "q300.example", "q1.example"}}) {
        // The label is located first and the tap sent straight to the view, so that little more
        // than the 32 ms below passes before the sheet is read.
        const std::optional<test_support::ShownText> figure = find(QString::fromLatin1(feed.label));
        ASSERT_TRUE(figure);
        view.tap(figure->bounds.center());
        // From the sheet's first frame on, not after a jump.
        step(32ms);
        EXPECT_TRUE(findStarting(QString::fromLatin1(feed.newest)).has_value()) << feed.label;
        // Two forms of the oldest row are looked for: a request's text goes on with a colon and
        // its port, while a DNS domain stands alone as a whole text.
        EXPECT_FALSE(findStarting(QString::fromLatin1(feed.oldest) + ":").has_value() ||
                     shows(QString::fromLatin1(feed.oldest)))
            << feed.label;
        navigator().pop();
        step(600ms);
    }
}

} // namespace
} // namespace views::dashboard
