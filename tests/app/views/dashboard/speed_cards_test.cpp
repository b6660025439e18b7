#include "app/views/dashboard/cards/speed_cards.h"

#include "app/common/network/release_updater.h"
#include "app/providers/actions/common_action.h"
#include "app/providers/actions/exit_port.h"
#include "app/providers/runtime_holders.h"
#include "app/ui/localizations_scope.h"
#include "app/views/dashboard/dashboard_density.h"
#include "tests/support/app/action_world.h"
#include "tests/support/core/standin_proxy_fixture.h"
#include "tests/support/lumiq_ui/kit_scene.h"
#include "tests/support/providers/action_test_services.h"

#include "lumiq_ui/app/app.h"
#include "lumiq_ui/lists/line_chart.h"
#include "lumiq_ui/theme/theme.h"
#include "reactive/container.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace views::dashboard {
namespace {

using namespace std::chrono_literals;

// Fills the exit port that the action's ports ask for. The coroutine finishes at once, so a
// request to exit leaves the test process running.
class NoExit final : public providers::ExitPort {
public:
    QCoro::Task<void> requestExit(providers::SaveSettings) override { co_return; }
};

// Goes depth first and hands over each element before its children. The starting element itself is
// not handed over, only what lies below it.
void visitSpeedElements(toolkit::Element& element,
                        const std::function<void(toolkit::Element&)>& visit)
{
    element.visitChildren([&visit](toolkit::Element& child) {
        visit(child);
        visitSpeedElements(child, visit);
    });
}

// The stand-in core with its mixed port, made before the world that calls it.
struct SpeedCore {
    // Held in a base class instead of the fixture because members are built after all bases, and
    // ActionWorld already needs the handler in its constructor.
    core_test::ProxiedCore standin;
};

// The speed cards over the real state holders, their samples brought in by the common action
// from the stand-in core, whose mixed port a local server's download runs through.
class SpeedCardsTest : public ::testing::Test,
                       protected providers_test::ActionTestServices,
                       protected SpeedCore,
                       protected test_support::ActionWorld {
protected:
    SpeedCardsTest() : ActionWorld(*this, standin.handler) { global.setContainer(container); }
    // The world's stores still read what the cards asked for; they come back while the world
    // stands.
    void TearDown() override
    {
        // The cards leave the tree first, so they ask for nothing new while the remaining work is
        // brought to its end.
        view.setContent(toolkit::ConstrainedBox::sized(0, 0));
        view.advance(1s);
        finishWork([] { return 0; });
    }

    void show(toolkit::ComponentPtr card, DashboardDensity density = DashboardDensity::Standard,
              QSizeF size = {320, 208})
    {
        // A new application root each time: the root keeps the home it was first given.
        view.setContent(toolkit::ConstrainedBox::sized(0, 0));
        view.advance(16ms);
        // The density reaches the card through the scope around it. The key sits on the Align next
        // to the card, so texts() and charts() walk the card's own elements and not those of the
        // application root.
        view.setContent(std::make_shared<l10n::LocalizationsScope>(
            l10n::Locale{"en", {}, {}}, l10n::LocalizationsScope::Resources().add(words),
            std::make_shared<lumiq::LumiqApp>(lumiq::LumiqAppOptions{
                .home = std::make_shared<DashboardDensityScope>(
                    density, 1.0,
                    std::make_shared<toolkit::Align>(
                        toolkit::ConstrainedBox::sized(size.width(), size.height(), card),
                        toolkit::Alignment::topLeft, std::nullopt, std::nullopt, key.key())),
                .theme = lumiq::testing::kitTheme()})));
        view.advance(100ms);
    }
    std::vector<QString> texts()
    {
        std::vector<QString> shown;
        visitSpeedElements(element(), [&shown](toolkit::Element& child) {
            if (const auto* text = dynamic_cast<const toolkit::Text*>(&child.component()))
                shown.push_back(text->span().toPlainText());
        });
        return shown;
    }
    // Compares whole texts: "Peak 0 B/s" does not count as "0 B/s".
    bool shows(const QString& text) { return std::ranges::count(texts(), text) > 0; }
    // Pairs each chart with the size its render box was given by layout, so tests can check the
    // room it got as well as its values.
    std::vector<std::pair<const lumiq::LineChart*, QSizeF>> charts()
    {
        std::vector<std::pair<const lumiq::LineChart*, QSizeF>> found;
        visitSpeedElements(element(), [&found](toolkit::Element& child) {
            if (const auto* chart = dynamic_cast<const lumiq::LineChart*>(&child.component()))
                found.emplace_back(
                    chart, dynamic_cast<toolkit::RenderBox*>(child.findRenderObject())->size());
        });
        return found;
    }
    toolkit::Element& element() { return *dynamic_cast<toolkit::Element*>(key.currentContext()); }
    // Upload comes first, as in the provider's sample; a download test passes 0 for it. The
    // advance lets the cards show the new figures.
    void sample(double up, double down)
    {
        container.notifier(providers::trafficsProvider)->add({up, down});
        view.advance(16ms);
    }

    // The action takes these three, so they are declared before it and, as members go in reverse
    // order, outlive it. Its update folder lies in the temporary directory, which is removed with
    // the fixture.
    NoExit exit;
    ::network::ReleaseUpdater releases{
        {QUrl("http://127.0.0.1:9"), QUrl("http://127.0.0.1:9"), "me/app"}, "2.0.0", nullptr};
    QTemporaryDir downloads;
    providers::CommonAction action{
        container, global,
        providers::CommonActionPorts{running, exit, releases, downloads.filePath("update")}};
    toolkit::HeadlessView view{{400, 400}};
    toolkit::GlobalKey key;
};

TEST_F(SpeedCardsTest, WithoutSamplesEveryFigureReadsZeroAndTheChartIsEmpty)
{
    show(std::make_shared<SpeedCard>(container, TrafficDirection::Download));
    EXPECT_TRUE(shows("0 B/s"));
    EXPECT_TRUE(shows("Peak 0 B/s"));
    EXPECT_TRUE(shows("Total 0 B"));
    ASSERT_EQ(charts().size(), 1u);
    EXPECT_TRUE(charts().front().first->options().values.empty());

    show(std::make_shared<NetworkSpeedCard>(container), DashboardDensity::Mobile, {360, 400});
    // This card covers both directions, so there are two figures and two charts where the single
    // card has one of each.
    EXPECT_EQ(std::ranges::count(texts(), QString("0 B/s")), 2);
    EXPECT_EQ(charts().size(), 2u);
}

TEST_F(SpeedCardsTest, SpeedsReadInTheLargestUnitUpToTerabytes)
{
    show(std::make_shared<SpeedCard>(container, TrafficDirection::Download));
    // Units step by 1024: 1,572,864 is 1.5 times 1,048,576 and 1536 is 1.5 times 1024. 1024 to the
    // fifth power stays at 1024 TB, as no larger unit follows.
    const std::pair<double, QString> cases[] = {
        {1'048'576, "1 MB/s"},
        {1'572'864, "1.5 MB/s"},
        {1024.0 * 1024 * 1024 * 1024 * 1024, "1024 TB/s"},
        {1536, "1.5 KB/s"},
    };
    for (const auto& [speed, text] : cases) {
        sample(0, speed);
        EXPECT_TRUE(shows(text)) << text.toStdString();
    }
    // The loop ended on 1.5 KB/s, so the peak has to come from an earlier sample and not from the
    // latest.
    EXPECT_TRUE(shows("Peak 1024 TB/s")) << "the largest sample";
}

TEST_F(SpeedCardsTest, ACompactRowGivesTheChartLessRoomAndTheFigureASmallerStyle)
{
    show(std::make_shared<SpeedCard>(container, TrafficDirection::Upload),
         DashboardDensity::Compact, {320, 176});
    // The card is 32 lower than in the Standard case and the chart 26 lower, 62 against 88. What
    // surrounds the chart therefore takes 114 instead of 120.
    EXPECT_DOUBLE_EQ(charts().front().second.height(), 62);
    EXPECT_DOUBLE_EQ(charts().front().second.width(), 326) << "3 beyond each side";
    show(std::make_shared<SpeedCard>(container, TrafficDirection::Upload),
         DashboardDensity::Standard);
    EXPECT_DOUBLE_EQ(charts().front().second.height(), 88);
}

// At 320 wide a tile is narrower than "1013.7 KB/s" in the figure style: the figure is drawn
// smaller, whole, rather than cut at the tile's edge.
TEST_F(SpeedCardsTest, TheNarrowCardShrinksAFourDigitSpeedToFitItsTile)
{
    show(std::make_shared<NetworkSpeedCard>(container), DashboardDensity::Mobile, {320, 400});
    // 1,038,029 divided by 1024 is 1013.7, still below the step to MB, which makes the figure
    // about as long as it can get. Equal speeds put it in both tiles.
    sample(1'038'029, 1'038'029);
    ASSERT_EQ(std::ranges::count(texts(), QString("1013.7 KB/s")), 2);
    // The card fills the 320 wide box at the view's left edge.
    const QRectF card(0, 0, 320, 400);
    int figures = 0;
    visitSpeedElements(element(), [&](toolkit::Element& child) {
        const auto* text = dynamic_cast<const toolkit::Text*>(&child.component());
        if (!text || text->span().toPlainText() != "1013.7 KB/s")
            return;
        ++figures;
        const toolkit::RenderBox& box = *child.findRenderBox();
        // The box's own size is that of the layout; mapping it to the view's root applies the
        // scale it is painted with. The difference between the two widths is the shrinking.
        const QRectF shown = box.transformTo(nullptr).mapRect(QRectF(QPointF(), box.size()));
        EXPECT_GT(box.size().width(), shown.width() + 1) << "laid out whole, drawn smaller";
        // The tiles share the card at x = 160. A figure that starts left of it must end by 160,
        // the other by the card's edge at 320.
        const double tileEnd = shown.left() < card.center().x() ? card.center().x() : card.right();
        EXPECT_LE(shown.right(), tileEnd);
    });
    // The checks in the walk run only for figures that are found, so this count makes sure that
    // both were looked at.
    EXPECT_EQ(figures, 2);
}

TEST_F(SpeedCardsTest, ADownloadThroughTheMixedPortShowsItsSpeedAndTotal)
{
    const QByteArray body(3 * 1024 * 1024, 'x');
    // The handler refers to `body`, which is declared before the server and so outlives it.
    core_test::OriginServer origin([&body](httplib::Server& server) {
        server.Get("/big", [&body](const httplib::Request&, httplib::Response& response) {
            response.set_content(body.toStdString(), "application/octet-stream");
        });
    });
    show(std::make_shared<SpeedCard>(container, TrafficDirection::Download));
    outcome(action.updateTraffic());
    EXPECT_TRUE(shows("0 B/s")) << "nothing moved yet";

    const std::unique_ptr<QTcpSocket> client = standin.connectClient();
    // A proxy is asked with the full URL in the request line. "Connection: close" ends the reply
    // by closing, which is what readUntilClosed waits for.
    client->write("GET http://" + origin.authority() +
                  "/big HTTP/1.1\r\nHost: " + origin.authority() + "\r\nConnection: close\r\n\r\n");
    const QByteArray reply = core_test::readUntilClosed(*client);
    ASSERT_GE(reply.size(), body.size());
    // The stand-in counts a relay's bytes on its own loop; sample once it has.
    test_support::processUntil([&] {
        return standin.call(core::CoreMethod::TrafficTotal)["down"].get<double>() >=
               double(body.size());
    });

    outcome(action.updateTraffic());
    view.advance(16ms);
    EXPECT_FALSE(shows("0 B/s")) << "the download shows within the next sample";
    // The total may run a little over the body's 3 MB, as the reply has headers too, so only its
    // start and its unit are compared.
    EXPECT_TRUE(std::ranges::any_of(texts(), [](const QString& text) {
        return text.startsWith("Total 3") && text.endsWith(" MB");
    }));
    // Nothing moved since the last sample, so the speed falls back to zero while the peak keeps
    // the 3 MB of the sample before.
    outcome(action.updateTraffic());
    view.advance(16ms);
    EXPECT_TRUE(shows("0 B/s")) << "a quiet second reads nothing again";
    EXPECT_TRUE(shows("Peak 3 MB/s"));
}

} // namespace
} // namespace views::dashboard
