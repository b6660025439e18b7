/*
 * Checks the dashboard's table card, whose selector switches between open connections, recent
 * requests and DNS queries. showCard mounts the card at a width held in a notifier, and
 * resizeTable changes that width on the mounted card, so its sort order carries over. Header and
 * rows are told apart by fixed bands: 70 to 110 for the header, 110 down for the rows. addRequest
 * and addDns feed the providers; the table redraws from delayed snapshots, so tests let at least
 * 300 ms pass before they expect new rows. Walks over the render tree find what plain texts do not
 * tell, such as ellipses, handles and colours.
 */
#include "app/views/dashboard/cards/connections_table.h"

#include "app/common/common_print.h"
#include "app/features/connection/record_texts.h"
#include "app/views/dashboard/dashboard_density.h"
#include "app/widgets/records/column_widths.h"
#include "tests/app/views/connection/requests_page_fixture.h"

#include "lumiq_ui/lists/table_layout.h"
#include "lumiq_ui/navigation/card_page_route.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"

namespace views::dashboard {
namespace {

using namespace std::chrono_literals;

// The table card in a wide dashboard's slot, on the real state container with the stand-in
// core holding five open connections, one of them UDP.
class ConnectionsTableTest : public connection_test::RequestsPage {
protected:
    ConnectionsTableTest() : RequestsPage(5) {}

    void showCard(double width = 1000)
    {
        // The width is set before mounting, so that the first build uses it. The builder returns
        // the same card object on each change of the notifier, which resizes the mounted card and
        // does not start a new one.
        cardWidth.setValue(width);
        auto card = std::make_shared<ConnectionsTableCard>(container);
        showPage(std::make_shared<toolkit::Align>(
            std::make_shared<DashboardDensityScope>(DashboardDensity::Standard, 1.0,
                                                    std::make_shared<toolkit::ListenableBuilder>(
                                                        cardWidth,
                                                        [this, card](toolkit::BuildContext&) {
                                                            return toolkit::ConstrainedBox::sized(
                                                                cardWidth.value(), 460, card);
                                                        })),
            toolkit::Alignment::topLeft));
        step(100ms);
    }
    // The card's own width: a table as wide as `tableWidth` inside the card's padding.
    void resizeTable(double tableWidth)
    {
        // The padding lies on both sides, so it is added twice. If kCardSide were 8, a table of
        // 620 would need a card of 636.
        cardWidth.setValue(tableWidth + 2 * kCardSide);
        step(100ms);
    }
    // The table's texts below the selector and the header, top to bottom.
    [[nodiscard]] QStringList rowTexts() { return textsIn(QRectF(0, 110, cardWidth.value(), 350)); }
    // firstHandle and cutHeaderTexts use this same band, and rowTexts starts where it ends. If the
    // selector or header changes height, all four have to change together.
    [[nodiscard]] QStringList headerTexts()
    {
        return textsIn(QRectF(0, 70, cardWidth.value(), 40));
    }
    // Adds one query and sets the separate counter to index + 1. The counter matches the list when
    // a caller numbers from 0 without gaps: after index 49 it reads 50.
    void addDns(int index, std::int64_t delay)
    {
        models::DnsQuery query;
        query.domain = "q" + std::to_string(index) + ".example";
        query.type = "A";
        query.delay = delay;
        // The remainder keeps the last part of the address between 0 and 249; index 260 gives 10.
        query.answers = {"10.0.0." + std::to_string(index % 250)};
        query.time = models::DateTime::now();
        container.notifier(providers::dnsQueriesProvider)->add(std::move(query));
        container.notifier(providers::dnsQueryCountProvider)->setState(index + 1);
    }
    // Copies the fixture's record for this index and changes the copy, since held records are
    // const. The bytes become the download, and the exit becomes the chain's sole entry.
    void addRequest(int index, std::int64_t bytes, std::string exit = "DIRECT")
    {
        models::TrackerInfo info = *connection_test::requestRecord(index);
        info.download = bytes;
        info.chains = {std::move(exit)};
        container.notifier(providers::requestsProvider)
            ->add(std::make_shared<const models::TrackerInfo>(std::move(info)));
    }
    [[nodiscard]] bool rowsHold(const QString& text) { return rowTexts().contains(text); }
    // The centre of the header's leftmost resize handle, between its first two columns.
    [[nodiscard]] std::optional<QPointF> firstHandle()
    {
        std::optional<QRectF> found;
        std::function<void(toolkit::RenderObject&)> visit = [&](toolkit::RenderObject& at) {
            // A handle is known by its exact width, the resizer's own constant, together with a
            // centre inside the header band. Boxes of that width elsewhere are passed over, and
            // the smallest left edge wins.
            if (auto* box = dynamic_cast<toolkit::RenderBox*>(&at);
                box && box->size().width() == lumiq::TableColumnResizer::kHandleWidth) {
                const QRectF bounds =
                    box->transformTo(nullptr).mapRect(QRectF(QPointF(), box->size()));
                if (QRectF(0, 70, cardWidth.value(), 40).contains(bounds.center()) &&
                    (!found || bounds.left() < found->left()))
                    found = bounds;
            }
            at.visitChildren(visit);
        };
        visit(view.root().renderView());
        return found ? std::optional(found->center()) : std::nullopt;
    }
    // The header's texts that end in an ellipsis.
    [[nodiscard]] std::vector<std::string> cutHeaderTexts()
    {
        std::vector<std::string> cut;
        const QRectF header(0, 70, cardWidth.value(), 40);
        std::function<void(toolkit::RenderObject&)> visit = [&](toolkit::RenderObject& at) {
            if (auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&at)) {
                const QRectF bounds =
                    paragraph->transformTo(nullptr).mapRect(QRectF(QPointF(), paragraph->size()));
                // The centre decides, so a text that merely reaches into the band with an edge is
                // not taken for a header title.
                if (header.contains(bounds.center()) && paragraph->painter().didExceedMaxLines())
                    cut.push_back(paragraph->text().toPlainText().toStdString());
            }
            at.visitChildren(visit);
        };
        visit(view.root().renderView());
        return cut;
    }
    // The settings are copied into a member because find returns a pointer into them. The pointer
    // is good until the next call, which overwrites the copy. Null means that nothing is stored
    // for the table.
    [[nodiscard]] const widgets::ColumnWidthMap* storedWidths(const std::string& table)
    {
        m_settings = container.read(providers::appSettingProvider);
        return m_settings.tableColumnWidths.find(table);
    }
    // The colour the first run of the last-painted text reading `text` is drawn in.
    [[nodiscard]] std::optional<toolkit::Color> colourOf(const QString& text)
    {
        // The walk goes on after a match and later matches overwrite earlier ones, which is how
        // the last one wins. The text asked for must not be empty, because front() needs a run to
        // read.
        std::optional<toolkit::Color> colour;
        std::function<void(toolkit::RenderObject&)> visit = [&](toolkit::RenderObject& at) {
            if (auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&at);
                paragraph && paragraph->text().toPlainText() == text)
                colour = paragraph->text().runs().front().style.color;
            at.visitChildren(visit);
        };
        visit(view.root().renderView());
        return colour;
    }

    // The card's padding less the 8 its segments sit out by, on either side.
    const double kCardSide = cardPaddingOf(DashboardDensity::Standard).left - 8;
    // The selector row sits this far inside the table's edges.
    const double kSelectorInset = dashboardSegmentTop(DashboardDensity::Standard) - kCardSide;
    // The builder, the header and row bands and the handle search all read this value, so they
    // follow a resize together.
    toolkit::ValueNotifier<double> cardWidth{1000};

private:
    models::AppSettingProps m_settings;
};

TEST_F(ConnectionsTableTest, StoppedShowsNoDataThenTheConnectionsFillWithinASecond)
{
    showCard();
    EXPECT_TRUE(shows("No data"));
    EXPECT_FALSE(shows("TCP 4"));
    // A little over a second, so that a tick which ignored the core's status would have run and
    // been counted.
    step(1100ms);
    EXPECT_EQ(listCalls(), 0) << "nothing is asked of a core that is not connected";

    connect();
    step(1100ms);
    waitFor([&] { return findStarting("video.example.com").has_value(); });
    EXPECT_FALSE(shows("No data"));
    EXPECT_TRUE(shows("5")) << "the first segment counts the open connections";
    EXPECT_TRUE(shows("TCP 4"));
    EXPECT_TRUE(shows("UDP 1"));
    EXPECT_EQ(calls(core::CoreMethod::ConnectionCount), 0) << "the list is counted, not asked";
}

TEST_F(ConnectionsTableTest, EveryHeaderTitleShowsWholeBesideItsSortArrow)
{
    connect();
    // Wide enough for the columns that depend on the width, Protocol, Duration and Rule, so their
    // titles are checked too.
    showCard(1600);
    waitFor([&] { return findStarting("video.example.com").has_value(); });
    const QStringList titles = headerTexts();
    // Keeps the loop from passing without titles.
    ASSERT_TRUE(titles.contains("Down"));
    EXPECT_EQ(cutHeaderTexts(), std::vector<std::string>());
    for (const QString& title : titles) {
        SCOPED_TRACE(title.toStdString());
        // The sorted column's title shares its cell with the arrow, so the check after the tap
        // covers the case with the least room.
        tapText(title);
        step(100ms);
        EXPECT_EQ(cutHeaderTexts(), std::vector<std::string>());
    }
}

TEST_F(ConnectionsTableTest, ChipsNeedTheConnectionsFeedAndRoomInTheSelectorRow)
{
    connect();
    showCard();
    waitFor([&] { return findStarting("video.example.com").has_value(); });
    // The selector row is inset on both sides. Adding the inset twice leaves the row exactly 619
    // wide here and exactly 620 in the next step, one on each side of the limit.
    resizeTable(619 + 2 * kSelectorInset);
    EXPECT_FALSE(shows("TCP 4")) << "a selector row less than 620 wide";
    resizeTable(620 + 2 * kSelectorInset);
    EXPECT_TRUE(shows("TCP 4"));

    tapText("Recent requests");
    // The width has not changed since the chips were shown, so it is the change of feed that
    // removes them.
    EXPECT_FALSE(shows("TCP 4"));
    EXPECT_TRUE(shows("No data")) << "no requests were reported";
}

TEST_F(ConnectionsTableTest, SwitchingBackToConnectionsFetchesAtOnce)
{
    connect();
    showCard();
    waitFor([&] { return findStarting("video.example.com").has_value(); });
    tapText("Recent requests");
    step(2500ms);
    // Read long after the switch away, so that a call still under way at that moment is already
    // counted and the next one belongs to the switch back.
    const int before = listCalls();
    EXPECT_TRUE(shows("No data"));

    const std::optional<test_support::ShownText> live = find("Live connections");
    ASSERT_TRUE(live);
    view.tap(live->bounds.center());
    step(50ms);
    waitFor([&] { return listCalls() > before; });
    waitFor([&] { return findStarting("video.example.com").has_value(); });
    EXPECT_EQ(listCalls(), before + 1) << "fetched on the switch, not on the next tick";
}

TEST_F(ConnectionsTableTest, ABurstOfDnsQueriesRedrawsOnce300MsAfterTheFirst)
{
    showCard();
    tapText("DNS queries");
    // Five groups of ten with 16 ms after each: the first query comes at 0 ms, the last at 64 ms,
    // and the loop ends at 80 ms. The checks then fall at 230 ms, before the snapshot is due, and
    // at 380 ms, after it.
    for (int index = 0; index < 50; ++index) {
        addDns(index, index);
        if (index % 10 == 9)
            step(16ms);
    }
    step(150ms);
    EXPECT_TRUE(shows("No data")) << "the table waits for the snapshot";
    EXPECT_FALSE(shows("50"));
    step(150ms);
    EXPECT_TRUE(shows("q49.example")) << "the newest first";
    EXPECT_TRUE(shows("50")) << "the segment's count follows";
    EXPECT_FALSE(shows("No data"));
}

TEST_F(ConnectionsTableTest, TookSortsSlowestThenFastestThenTheListOrder)
{
    showCard();
    tapText("DNS queries");
    // With delays of 30, 90 and 10 the three orders differ: newest first reads q3, q2, q1, slowest
    // first q2, q1, q3, and fastest first q3, q1, q2.
    for (const auto& [index, delay] : {std::pair{1, 30}, {2, 90}, {3, 10}})
        addDns(index, delay);
    step(400ms);
    // Texts come top to bottom, so the first that ends in .example is the top row's domain. The
    // rows are read again on each call; without a match the result is empty.
    const auto firstDomain = [&] {
        for (const QString& text : rowTexts())
            if (text.endsWith(".example"))
                return text;
        return QString();
    };
    EXPECT_EQ(firstDomain(), "q3.example") << "newest first";
    const char* order[] = {"q2.example", "q3.example", "q3.example"};
    const char* why[] = {"slowest first", "fastest first", "back to the list order"};
    for (int tap = 0; tap < 3; ++tap) {
        tapText("Took");
        EXPECT_EQ(firstDomain(), QString::fromLatin1(order[tap])) << why[tap];
    }
    // q3 heads both the fastest-first order and the list order, so the top row cannot tell them
    // apart. The place of q1 can: it stands above q2 when sorted fastest first and below it in the
    // list order.
    EXPECT_EQ(rowTexts().indexOf("q1.example") > rowTexts().indexOf("q2.example"), true)
        << "the list order is newest first";
}

TEST_F(ConnectionsTableTest, ManyRequestsShowTheHundredNewestOrTheHundredLargestOfAll)
{
    showCard();
    tapText("Recent requests");
    // Request 7 gets a billion bytes and the others no more than 2,000 each. It is the largest by
    // far, yet 1,993 newer requests stand above it in the list.
    for (int index = 1; index <= 2000; ++index)
        addRequest(index, index == 7 ? 1'000'000'000 : index);
    step(400ms);
    EXPECT_TRUE(findStarting("host2000.example").has_value()) << "the newest first";

    // Passing needs the sort to come before the cut to a hundred rows; with the cut first, request
    // 7 would be gone before any sizes were compared.
    tapText("Traffic");
    EXPECT_TRUE(findStarting("host7.example").has_value())
        << "the largest of all 2,000, though it is far below the newest hundred";
    // 1,000,000,000 / 1,048,576 is 953.67, rounded to one decimal.
    EXPECT_TRUE(shows("953.7 MB"));
}

TEST_F(ConnectionsTableTest, ConnectionColumnsFollowTheWidthAndTheRuleSortSurvivesNarrowing)
{
    connect();
    struct Case {
        double width;
        bool protocol;
        bool rule;
    };
    showCard();
    waitFor([&] { return findStarting("video.example.com").has_value(); });
    tapText("Rule");
    // Taken while the Rule column is there, to compare with the top row after the column has been
    // away at 619 and 620.
    const QString firstByRule = rowTexts().value(0);
    // Protocol and Duration come and go together between 619 and 620, so one flag stands for both.
    // Rule joins them by 880.
    for (const Case& c : {Case{619, false, false}, Case{620, true, false}, Case{880, true, true}}) {
        resizeTable(c.width);
        const QStringList header = headerTexts();
        EXPECT_EQ(header.contains("Protocol"), c.protocol) << c.width;
        EXPECT_EQ(header.contains("Duration"), c.protocol) << c.width;
        EXPECT_EQ(header.contains("Rule"), c.rule) << c.width;
    }
    EXPECT_EQ(rowTexts().value(0), firstByRule) << "sorted by rule again once it is back";
}

TEST_F(ConnectionsTableTest, AHandleDragStopsTheNextColumnAt48AndADoubleTapForgetsTheWidths)
{
    showCard();
    tapText("Recent requests");
    const std::optional<QPointF> handle = firstHandle();
    ASSERT_TRUE(handle);
    // Far past where "Source" reaches its narrowest.
    view.pointerDown(*handle);
    step(16ms);
    // Eight moves of 50 with a frame after each, 400 in all, so that the columns are resized step
    // by step during the drag.
    for (int move = 1; move <= 8; ++move) {
        view.pointerMove(*handle + QPointF(50 * move, 0));
        step(16ms);
    }
    view.pointerUp(*handle + QPointF(400, 0));
    step(300ms);
    const widgets::ColumnWidthMap* stored = storedWidths("dashboard.requests");
    ASSERT_NE(stored, nullptr);
    ASSERT_NE(stored->find("source"), nullptr);
    EXPECT_EQ(*stored->find("source"), 48);
    ASSERT_NE(stored->find("time"), nullptr);
    // The time column starts at 76 and takes the whole 400, which makes 476. Source gives way
    // until it is 48 wide and then stops, so the drag goes on at the cost of columns further
    // right.
    EXPECT_EQ(*stored->find("time"), 76 + 400) << "the rest came from the flexible columns";

    // The drag moved the boundary and the handle with it, so its place has to be looked up again.
    const std::optional<QPointF> moved = firstHandle();
    ASSERT_TRUE(moved);
    // Two taps 100 ms apart count as one double tap.
    view.tap(*moved);
    step(100ms);
    view.tap(*moved);
    step(400ms);
    EXPECT_EQ(storedWidths("dashboard.requests"), nullptr) << "the table's entry is gone";
    ASSERT_TRUE(firstHandle());
    EXPECT_EQ(firstHandle()->x(), handle->x()) << "the columns are back at their own widths";
}

TEST_F(ConnectionsTableTest, TheBuiltInRejectExitIsMutedAndAGroupNamedRejectIsNot)
{
    showCard();
    tapText("Recent requests");
    // The two exits differ in letter case alone, so the table has to compare the name exactly.
    addRequest(1, 10, "REJECT");
    addRequest(2, 10, "Reject");
    step(400ms);
    ASSERT_TRUE(shows("REJECT"));
    ASSERT_TRUE(shows("Reject"));
    // The time cell supplies the muted colour to compare with, which keeps a fixed colour value
    // out of the test. Its text is worked out from the held record, because the start time changes
    // from run to run.
    const QString time = QString::fromStdString(features::connection::recordTimeText(
        container.read(providers::requestsProvider).items()->front()->start));
    const std::optional<toolkit::Color> muted = colourOf(time);
    // Without this, a time that was not found would give nullopt, and the last check would hold
    // for the wrong reason.
    ASSERT_TRUE(muted) << "the time of day is drawn in the muted colour";
    EXPECT_EQ(colourOf("REJECT"), muted);
    EXPECT_NE(colourOf("Reject"), muted);
}

TEST_F(ConnectionsTableTest, AMovingRouteHoldsTheTableAndTheNewestRowsShowOnceItRests)
{
    showCard();
    tapText("Recent requests");
    addRequest(1, 10);
    step(400ms);
    ASSERT_TRUE(findStarting("host1.example").has_value());

    auto above = std::make_shared<lumiq::CardPageRoute>(
        [](toolkit::BuildContext&) { return toolkit::ConstrainedBox::sized(10, 10); });
    (void)navigator().push(above);
    step(16ms);
    addRequest(2, 10);
    // The request came 16 ms after the push, so its 300 ms wait ends at 316 ms and the check falls
    // at 366 ms. By then nothing but the moving route can keep the row away.
    step(350ms);
    EXPECT_FALSE(findStarting("host2.example").has_value())
        << "the snapshot is due, but the route above still moves";

    navigator().pop();
    // Covers the route's way out as well as the held snapshot that follows it.
    step(1500ms);

    EXPECT_TRUE(findStarting("host2.example").has_value()) << "the held snapshot ran";
    EXPECT_TRUE(findStarting("host1.example").has_value());
}

} // namespace
} // namespace views::dashboard
