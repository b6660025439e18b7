/*
 * Checks what the page makes of its two feeds, the live one polled from the core and the recent
 * one read from the requests provider. Tests that need live rows set the core status to Connected
 * first, since the list is not requested otherwise; tests of the recent feed add records to the
 * provider. show then mounts the page, time is advanced, and the texts and call counts are read.
 * The header test also walks the render tree, because a shown text does not tell whether it was
 * cut.
 */
#include "tests/app/views/connection/requests_page_fixture.h"

#include "toolkit/rendering/render_paragraph.h"

namespace views::connection {
namespace {

using namespace std::chrono_literals;

using RequestsViewTest = connection_test::RequestsPage;

TEST_F(RequestsViewTest, TheLiveFeedPollsWhileSeenAndClosesEveryConnection)
{
    container.notifier(providers::coreStatusProvider)->setState(models::CoreStatus::Connected);
    show();
    EXPECT_TRUE(shows("Running")) << "without a stored feed the page opens on the open ones";
    waitFor([&] { return shows("video.example.com:443"); });
    EXPECT_TRUE(shows("api.example.org:443"));
    EXPECT_TRUE(shows("Download")) << "the wide live table shows the rates";

    // Another page stops the calls; coming back polls at once.
    show(std::nullopt, false);
    // Read after the page has gone away, so that earlier polls do not count. Five seconds would
    // hold several polls of a feed that was still running.
    const int paused = listCalls();
    view.advance(5s);
    EXPECT_EQ(listCalls(), paused);
    show(std::nullopt, true);
    waitFor([&] { return listCalls() == paused + 1; });

    // The bar's close button stands left of the search's partner, the More button.
    view.tap({1186, 36});
    waitFor([&] { return shows("No Connections yet"); });
    EXPECT_EQ(counting.calls[core::CoreMethod::ConnectionCloseAll], 1);
    EXPECT_EQ(standin.call(core::CoreMethod::ConnectionCount), 0);
}

TEST_F(RequestsViewTest, WithTheCoreStoppedTheLiveFeedLoadsThenSaysItHasNone)
{
    show();
    // Straight after mounting, the page must not claim that there is nothing. The empty text
    // follows later, and the count below shows that it comes without a call.
    EXPECT_FALSE(shows("No Connections yet"));
    waitFor([&] { return shows("No Connections yet"); });
    EXPECT_EQ(listCalls(), 0) << "a core that is not connected is not asked";
}

TEST_F(RequestsViewTest, TheRecentFeedShowsHeldRequestsAndCoalescesBursts)
{
    auto requests = container.notifier(providers::requestsProvider);
    // Builds a record whose texts follow from its index: 39 gives the id r39 and a row that reads
    // host39.example:443.
    auto request = [](int index) {
        models::TrackerInfo info;
        info.id = "r" + std::to_string(index);
        info.metadata.network = "tcp";
        info.metadata.host = "host" + std::to_string(index) + ".example";
        info.metadata.destinationPort = "443";
        info.start = models::DateTime::now();
        return std::make_shared<const models::TrackerInfo>(std::move(info));
    };
    for (int index = 0; index < 40; ++index)
        requests->add(request(index));
    show(models::RequestFeed::Recent);
    EXPECT_TRUE(shows("Recent requests"));
    EXPECT_TRUE(shows("host39.example:443")) << "the feed opens at its newest request";
    EXPECT_FALSE(shows("host0.example:443"));

    // 261 requests, 40 to 300, arrive with no time between them. They share one wait of 300 ms, so
    // at 299 ms the last is not shown yet and at 300 ms it is.
    for (int index = 40; index <= 300; ++index)
        requests->add(request(index));
    view.advance(299ms);
    EXPECT_FALSE(shows("host300.example:443"));
    view.advance(1ms);
    // Moves the clock by nothing; it gives the update released at 300 ms a frame to appear in
    // before the texts are read.
    view.advance(0ms);
    EXPECT_TRUE(shows("host300.example:443")) << "the newest request shows at the top";
    // A page opened with a fixed feed never stores it.
    EXPECT_EQ(container.read(providers::appSettingProvider).requestFeed, models::RequestFeed::Live);
}

TEST_F(RequestsViewTest, TheTableColumnsFollowTheWidth)
{
    // One page width and feed, with the titles its header must show and those it must leave out.
    struct Case {
        double width;
        models::RequestFeed feed;
        std::vector<QString> shown;
        std::vector<QString> absent;
    };
    // 999 and 1000 lie on either side of a step of the recent table: below it a single Traffic
    // column takes the place of Download and Upload, and Protocol is left out. The live table
    // gains Protocol and Duration somewhere between 1100 and 1200.
    const Case cases[] = {
        {999, models::RequestFeed::Recent, {"Rule", "Traffic"}, {"Protocol"}},
        {1000, models::RequestFeed::Recent, {"Protocol", "Download", "Upload"}, {"Traffic"}},
        {1100, models::RequestFeed::Live, {"Downloaded", "Rule"}, {"Protocol", "Duration"}},
        {1200, models::RequestFeed::Live, {"Protocol", "Duration"}, {"Traffic"}},
    };
    container.notifier(providers::coreStatusProvider)->setState(models::CoreStatus::Connected);
    models::TrackerInfo request;
    request.id = "r";
    request.metadata.host = "held.example";
    container.notifier(providers::requestsProvider)
        ->add(std::make_shared<const models::TrackerInfo>(request));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        size = {c.width, 720};
        // An empty box takes the page off the view, so that each case mounts a new page and does
        // not resize the last one.
        view.setContent(toolkit::ConstrainedBox::sized(0, 0));
        show(c.feed);
        // Exit stands in the header in all four cases. Once it shows, the table is drawn, and a
        // missing title is really left out and not just late.
        waitFor([&] { return shows("Exit"); });
        for (const QString& title : c.shown)
            EXPECT_TRUE(shows(title)) << title.toStdString();
        for (const QString& title : c.absent)
            EXPECT_FALSE(shows(title)) << title.toStdString();
    }
}

TEST_F(RequestsViewTest, AtSixteenHundredEveryHeaderTitleShowsWholeBesideItsSortArrow)
{
    // The header's texts in the row of "Exit" that end in an ellipsis.
    const auto cutHeaderTexts = [this] {
        std::vector<std::string> cut;
        const std::optional<test_support::ShownText> exit = find("Exit");
        // An empty result would read as "nothing cut" and let the test pass without a table, so a
        // missing header yields an entry that makes the comparison fail.
        if (!exit)
            return std::vector<std::string>{"no header"};
        const double middle = exit->bounds.center().y();
        // A std::function, because the visitor has to call itself by name to go down the tree.
        std::function<void(toolkit::RenderObject&)> visit = [&](toolkit::RenderObject& at) {
            if (auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&at)) {
                const QRectF bounds =
                    paragraph->transformTo(nullptr).mapRect(QRectF(QPointF(), paragraph->size()));
                // A text belongs to the header row when the middle line of Exit runs through it.
                // If that middle is at 110, a text from 98 to 118 counts and one from 124 to 140
                // does not.
                if (bounds.top() < middle && bounds.bottom() > middle &&
                    paragraph->painter().didExceedMaxLines())
                    cut.push_back(paragraph->text().toPlainText().toStdString());
            }
            at.visitChildren(visit);
        };
        visit(view.root().renderView());
        return cut;
    };
    container.notifier(providers::coreStatusProvider)->setState(models::CoreStatus::Connected);
    models::TrackerInfo request;
    request.id = "r";
    request.metadata.host = "held.example";
    container.notifier(providers::requestsProvider)
        ->add(std::make_shared<const models::TrackerInfo>(request));
    size = {1600, 720};
    for (const models::RequestFeed feed :
         {models::RequestFeed::Recent, models::RequestFeed::Live}) {
        SCOPED_TRACE(feed == models::RequestFeed::Live ? "live" : "recent");
        view.setContent(toolkit::ConstrainedBox::sized(0, 0));
        show(feed);
        waitFor([&] {
            return shows(feed == models::RequestFeed::Live ? "video.example.com:443"
                                                           : "held.example");
        });
        EXPECT_EQ(cutHeaderTexts(), std::vector<std::string>());
        // The strip at the height of Exit, across the whole page. It is worked out again on each
        // call, since a tap sorts the table and may lay the header out anew; without Exit it is
        // empty.
        const auto headerRow = [this] {
            const std::optional<test_support::ShownText> exit = find("Exit");
            return exit ? QRectF(0, exit->bounds.top(), size.width(), exit->bounds.height())
                        : QRectF();
        };
        const QStringList titles = textsIn(headerRow());
        // Keeps the loop below from passing on an empty list of titles.
        ASSERT_TRUE(titles.contains("Download"));
        for (const QString& title : titles) {
            SCOPED_TRACE(title.toStdString());
            // The tap sorts by this column and puts the arrow beside its title, which leaves the
            // text less room. Bounding the tap to the header keeps it off equal texts elsewhere on
            // the page.
            tapText(title, headerRow());
            EXPECT_EQ(cutHeaderTexts(), std::vector<std::string>());
        }
    }
}

} // namespace
} // namespace views::connection
