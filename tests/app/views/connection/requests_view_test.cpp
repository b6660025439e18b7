#include "app/views/connection/requests_view.h"

#include "app/presentation/dialogs.h"
#include "app/providers/app_state_overrides.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/ui/localizations_scope.h"
#include "tests/support/app/shown_texts.h"
#include "tests/support/core/standin_core_fixture.h"
#include "tests/support/loaded_messages.h"
#include "tests/support/lumiq_ui/kit_scene.h"
#include "tests/support/providers/recording_presenter.h"

#include "lumiq_ui/app.h"
#include "lumiq_ui/inherited.h"
#include "lumiq_ui/view_scope.h"

#include "reactive/microtask_queue.h"

#include <gtest/gtest.h>

#include <map>

namespace connection {
namespace {

using namespace std::chrono_literals;

// The stand-in's handler, counting the calls of each method.
class CountingHandler final : public core::CoreHandlerInterface {
public:
    explicit CountingHandler(core::CoreHandlerInterface& inner) : m_inner(inner) {}

    QCoro::Task<records::Json> invoke(core::CoreMethod method, records::Json arguments,
                                      std::optional<reactive::Milliseconds> timeout) override
    {
        ++calls[method];
        return m_inner.invoke(method, std::move(arguments), timeout);
    }
    QCoro::Task<core::CoreLifecycleResult> start() override { return m_inner.start(); }
    QCoro::Task<core::CoreLifecycleResult> restart() override { return m_inner.restart(); }

    std::map<core::CoreMethod, int> calls;

private:
    core::CoreHandlerInterface& m_inner;
};

class RequestsViewTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        view.setContent(toolkit::ConstrainedBox::sized(0, 0));
        view.advance(1s);
    }

    void show(std::optional<models::RequestFeed> feed = std::nullopt, bool active = true)
    {
        toolkit::MediaFacts facts = view.root().mediaFacts();
        facts.size = size;
        view.setMediaFacts(facts);
        view.setContent(std::make_shared<l10n::LocalizationsScope>(
            l10n::Locale{"en", {}, {}}, l10n::LocalizationsScope::Resources().add(words),
            std::make_shared<lumiq::ViewScope>(
                size, size.width() <= 600, QSizeF(),
                std::make_shared<lumiq::PageActivityScope>(
                    active, std::make_shared<lumiq::LumiqApp>(lumiq::LumiqAppOptions{
                                .home = std::make_shared<RequestsView>(container, feed),
                                .theme = lumiq::testing::kitTheme()})))));
        view.advance(500ms);
    }
    // Lets the core answer and the worker rank, a frame of virtual time at a time.
    void waitFor(const std::function<bool()>& condition)
    {
        test_support::processUntil([&] {
            reactive::MicrotaskQueue::main().drain();
            view.advance(16ms);
            return condition();
        });
    }
    [[nodiscard]] bool shows(const QString& text)
    {
        return test_support::findShownText(view, text, QRectF(QPointF(), size)).has_value();
    }
    [[nodiscard]] int listCalls() { return counting.calls[core::CoreMethod::ConnectionList]; }

    QSizeF size{1280, 720};
    std::shared_ptr<const l10n::AppLocalizations> words =
        test_support::loadMessages(l10n::Locale{"en", {}, {}});
    core_test::StandinCore standin{{QStringLiteral("OMBREL_STANDIN_SYNTHETIC_CONNECTIONS=3")}};
    CountingHandler counting{standin.handler};
    presentation::Dialogs dialogs{*words};
    std::shared_ptr<providers_test::RecordingPresenter> presenter =
        std::make_shared<providers_test::RecordingPresenter>();
    toolkit::HeadlessView view{size};
    reactive::Container container{
        [this] {
            dialogs.setPresenter(presenter);
            auto overrides =
                providers::buildStartupOverrides(common::AppState{}, models::Config{}, false);
            overrides.push_back(providers::coreHandlerProvider.overrideWithValue(&counting));
            overrides.push_back(providers::dialogsProvider.overrideWithValue(&dialogs));
            return overrides;
        }(),
        view.timers()};
};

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
    EXPECT_FALSE(shows("No Connections yet"));
    waitFor([&] { return shows("No Connections yet"); });
    EXPECT_EQ(listCalls(), 0) << "a core that is not connected is not asked";
}

TEST_F(RequestsViewTest, TheRecentFeedShowsHeldRequestsAndCoalescesBursts)
{
    auto requests = container.notifier(providers::requestsProvider);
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

    for (int index = 40; index <= 300; ++index)
        requests->add(request(index));
    view.advance(299ms);
    EXPECT_FALSE(shows("host300.example:443"));
    view.advance(1ms);
    view.advance(0ms);
    EXPECT_TRUE(shows("host300.example:443")) << "the newest request shows at the top";
    // A page opened with a fixed feed never stores it.
    EXPECT_EQ(container.read(providers::appSettingProvider).requestFeed, models::RequestFeed::Live);
}

TEST_F(RequestsViewTest, TheTableColumnsFollowTheWidth)
{
    struct Case {
        double width;
        models::RequestFeed feed;
        std::vector<QString> shown;
        std::vector<QString> absent;
    };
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
        view.setContent(toolkit::ConstrainedBox::sized(0, 0));
        show(c.feed);
        waitFor([&] { return shows("Exit"); });
        for (const QString& title : c.shown)
            EXPECT_TRUE(shows(title)) << title.toStdString();
        for (const QString& title : c.absent)
            EXPECT_FALSE(shows(title)) << title.toStdString();
    }
}

} // namespace
} // namespace connection
