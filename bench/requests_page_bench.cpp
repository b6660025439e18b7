// The requests page on the real state container, at dpr 2, against the stand-in core:
// - the live feed over 10,000 synthetic connections flung while a poll lands every second, as
//   the table at 1280 x 720 (Arg 0) and as items at 600 x 720 (Arg 1). Each iteration flings
//   the page and then a bare ListView of the same 10,000 connections as fixed-extent text rows
//   the same way, so the ratios compare the two under the same load. A poll's answer and its
//   ranking on the worker are awaited between two frames, untimed: the frame after is the one
//   that applies it, reported on its own.
// - the recent feed following while 500 requests a second arrive, over 5 s of frames, as the
//   table (Arg 0) and as items (Arg 1); every frame, the arrivals before it included, is timed.
#include "app/core/core_handler_interface.h"
#include "app/models/common/tracker_info.h"
#include "app/presentation/dialogs.h"
#include "app/providers/app_state_overrides.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/ui/localizations_scope.h"
#include "app/views/connection/requests_view.h"
#include "bench/connected_core.h"
#include "bench/frame_lap.h"
#include "bench/offscreen_application.h"
#include "bench/striped_text_row.h"
#include "tests/support/loaded_messages.h"

#include "lumiq_ui/app/app.h"
#include "lumiq_ui/kit/inherited.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/theme/theme.h"

#include "reactive/microtask_queue.h"
#include "reactive/reactive.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_position.h"
#include "toolkit/widgets/scroll_view.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using bench::Lap;
using toolkit::PointerDeviceKind;

constexpr double kDpr = 2.0;
constexpr int kConnections = 10'000;
constexpr auto kFrame = 16ms;
constexpr QSizeF kTableSize(1280, 720);
constexpr QSizeF kItemsSize(600, 720);
// How long a poll may take to be answered and ranked before the run gives up on it.
constexpr qint64 kPollPatienceMs = 30'000;

QSizeF pageSize(std::int64_t arg)
{
    return arg == 0 ? kTableSize : kItemsSize;
}

// The core's calls straight over the client, counting the polls asked and answered.
class PollCountingHandler final : public core::CoreHandlerInterface {
public:
    explicit PollCountingHandler(core::CoreRpcClient& client) : m_client(client) {}

    QCoro::Task<records::Json> invoke(core::CoreMethod method, records::Json arguments,
                                      std::optional<reactive::Milliseconds> timeout) override
    {
        const bool isPoll = method == core::CoreMethod::ConnectionList;
        if (isPoll)
            ++asked;
        auto call = m_client.invoke(method, std::move(arguments), timeout);
        records::Json answer = co_await std::move(call);
        if (isPoll)
            ++answered;
        co_return answer;
    }
    // As the application's handler lists them: read into records where the reply is parsed.
    QCoro::Task<std::vector<models::TrackerInfo>> connectionList() override
    {
        ++asked;
        auto call = m_client.connectionList();
        std::vector<models::TrackerInfo> listed = co_await std::move(call);
        ++answered;
        co_return listed;
    }
    QCoro::Task<core::CoreLifecycleResult> start() override
    {
        co_return core::CoreLifecycleResult{};
    }
    QCoro::Task<core::CoreLifecycleResult> restart() override
    {
        co_return core::CoreLifecycleResult{};
    }

    int asked = 0;
    int answered = 0;

private:
    core::CoreRpcClient& m_client;
};

// Set before the stand-in starts, which inherits the environment.
bool withSyntheticConnections()
{
    qputenv("OMBREL_STANDIN_SYNTHETIC_CONNECTIONS", QByteArray::number(kConnections));
    return true;
}

QCoro::Task<void> initialise(core::CoreRpcClient& client, QString home, bool* done)
{
    const records::Json init = {{"home-dir", home.toStdString()}, {"version", 1}};
    co_await client.invoke(core::CoreMethod::CoreInit, init);
    *done = true;
}

std::shared_ptr<const lumiq::ThemeData> kitTheme()
{
    return lumiq::ThemeData::create(
        {.colorScheme = lumiq::ColorScheme::fromSeed(lumiq::Brightness::Light, 0xFF6750A4),
         .platform = lumiq::TargetPlatform::Windows});
}

// The requests page in the application's kit on the real state container, its clock the view's,
// the stand-in core holding 10,000 connections behind it.
struct RequestsPage {
    QGuiApplication& application = offscreenApplication();
    bool synthetic = withSyntheticConnections();
    bench_support::ConnectedCore core;
    PollCountingHandler handler{core.client};
    std::shared_ptr<const l10n::AppLocalizations> words =
        test_support::loadMessages(l10n::Locale{"en", {}, {}});
    presentation::Dialogs dialogs{*words};
    QSizeF size;
    // Before the view, whose tree listens to it until the view goes.
    toolkit::ScrollController scroll;
    toolkit::HeadlessView view;
    toolkit::GlobalKey navigatorKey;
    reactive::Container container{
        [this] {
            auto overrides =
                providers::buildStartupOverrides(common::AppState{}, models::Config{}, false);
            overrides.push_back(providers::coreHandlerProvider.overrideWithValue(&handler));
            overrides.push_back(providers::dialogsProvider.overrideWithValue(&dialogs));
            return overrides;
        }(),
        view.timers()};
    int pollsMissed = 0;

    RequestsPage(QSizeF pageSize, models::RequestFeed feed) : size(pageSize), view(pageSize, kDpr)
    {
        bool initialised = false;
        auto init = initialise(core.client, core.home.path(), &initialised);
        bench_support::spinUntil(initialised);
        toolkit::MediaFacts facts = view.root().mediaFacts();
        facts.size = size;
        view.setMediaFacts(facts);
        auto page = std::make_shared<views::connection::RequestsView>(container, feed, &scroll);
        view.setContent(std::make_shared<l10n::LocalizationsScope>(
            l10n::Locale{"en", {}, {}}, l10n::LocalizationsScope::Resources().add(words),
            std::make_shared<lumiq::ViewScope>(
                size, size.width() <= 600, QSizeF(),
                std::make_shared<lumiq::PageActivityScope>(
                    true, std::make_shared<lumiq::LumiqApp>(
                              lumiq::LumiqAppOptions{.navigatorKey = navigatorKey,
                                                     .home = std::move(page),
                                                     .theme = kitTheme()})))));
    }
    // The page leaves the tree while the container it reads is still there.
    ~RequestsPage()
    {
        view.setContent(toolkit::ConstrainedBox::sized(0, 0));
        view.pump();
    }

    // What the event loop and the microtasks hand on, without waiting.
    static void runPending()
    {
        QCoreApplication::processEvents();
        reactive::MicrotaskQueue::main().drain();
    }
    // Until the poll asked last is answered, ranked and handed to the page, which then waits
    // for its next frame.
    void awaitPoll()
    {
        QElapsedTimer patience;
        patience.start();
        while (handler.answered < handler.asked || !view.root().buildOwner().hasDirtyElements()) {
            if (patience.elapsed() > kPollPatienceMs) {
                ++pollsMissed;
                return;
            }
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
            reactive::MicrotaskQueue::main().drain();
        }
    }
    // One frame, timed from its input to the finished image; a poll it starts is awaited after
    // it, untimed. Whether it started one.
    bool frame(const std::function<void()>& input, Lap* took)
    {
        runPending();
        const int asked = handler.asked;
        const Lap lap = bench::timed([&] {
            input();
            view.advance(kFrame);
            benchmark::DoNotOptimize(view.root().toImage());
        });
        if (took)
            *took = lap;
        if (handler.asked == asked)
            return false;
        awaitPoll();
        return true;
    }
    // Frames, untimed, until the list stands and nothing but the next poll is pending.
    void rest()
    {
        while ((scroll.hasClients() && scroll.position().isScrolling()) ||
               view.scheduler().hasScheduledFrame())
            frame([] {}, nullptr);
    }
};

// Rows of the same ten thousand connections in a bare ListView, one text line of a fixed extent.
struct BareRows {
    toolkit::ScrollController scroll;
    toolkit::HeadlessView view;

    BareRows(QSizeF size, double extent) : view(size, kDpr)
    {
        toolkit::ScrollViewOptions options;
        options.scrollable.controller = &scroll;
        auto list = std::make_shared<toolkit::ListView>(
            options,
            toolkit::SliverChildBuilderDelegate{
                [extent](toolkit::BuildContext&, int index) -> toolkit::ComponentPtr {
                    return stripedTextRow(
                        {extent, 15, toolkit::EdgeInsets::symmetric(16, 8)}, index,
                        QStringLiteral("%1   app%2   host%3.example.com:443   tcp   Match   "
                                       "exit%4   12.3KB/s   1.2MB")
                            .arg(index)
                            .arg(index % 40)
                            .arg(index % 200)
                            .arg(index % 6));
                },
                kConnections,
                {}},
            extent);
        view.setContent(std::make_shared<lumiq::Theme>(kitTheme(), std::move(list)));
        view.pump();
    }
};

// The slowest and the summed frames of a motion, and how many.
struct FrameLaps {
    Lap slowest;
    Lap total;
    int count = 0;

    void add(const Lap& lap)
    {
        slowest = {std::max(slowest.wall, lap.wall), std::max(slowest.cpu, lap.cpu)};
        total = {total.wall + lap.wall, total.cpu + lap.cpu};
        ++count;
    }
    [[nodiscard]] double meanWall() const { return count ? total.wall / count : 0; }
    [[nodiscard]] double meanCpu() const { return count ? total.cpu / count : 0; }
};

void flingLiveFeedAgainstBareList(benchmark::State& state)
{
    const QSizeF size = pageSize(state.range(0));
    RequestsPage page(size, models::RequestFeed::Live);
    page.container.notifier(providers::coreStatusProvider)->setState(models::CoreStatus::Connected);
    // The first poll and a few more, so that the ranker knows every connection's speed.
    while (page.handler.answered < 3)
        page.frame([] {}, nullptr);
    page.rest();
    BareRows bare(size, state.range(0) == 0 ? 36 : 64);

    const QPointF from(size.width() / 2, size.height() - 120);
    FrameLaps pageFrames, pollFrames, otherFrames, bareFrames;
    // A touch drags 240 px up in five frames and lets go; the fling runs to its rest.
    const auto flingOn = [&](toolkit::HeadlessView& view, toolkit::ScrollController& scroll,
                             const std::function<bool(const std::function<void()>&, Lap*)>& frame,
                             FrameLaps& laps, FrameLaps* pollLaps) {
        bool pollPending = false;
        const auto timedFrame = [&](const std::function<void()>& input) {
            Lap took;
            const bool polled = frame(input, &took);
            laps.add(took);
            if (pollLaps)
                (pollPending ? *pollLaps : otherFrames).add(took);
            pollPending = polled;
        };
        view.pointerDown(from, PointerDeviceKind::Touch);
        for (int step = 1; step <= 5; ++step)
            timedFrame([&] {
                view.pointerMove(from - QPointF(0, 48.0 * step), PointerDeviceKind::Touch);
            });
        timedFrame([&] { view.pointerUp(from - QPointF(0, 240.0), PointerDeviceKind::Touch); });
        while (scroll.position().isScrolling())
            timedFrame([] {});
    };
    const auto bareFrame = [&](const std::function<void()>& input, Lap* took) {
        *took = bench::timed([&] {
            input();
            bare.view.advance(kFrame);
            benchmark::DoNotOptimize(bare.view.root().toImage());
        });
        return false;
    };
    double restPx = 0;
    for (auto _ : state) {
        state.PauseTiming();
        page.scroll.jumpTo(0.0);
        page.rest();
        bare.scroll.jumpTo(0.0);
        while (!bare.view.isIdle())
            bare.view.advance(kFrame);
        state.ResumeTiming();
        flingOn(
            page.view, page.scroll,
            [&](const std::function<void()>& input, Lap* took) { return page.frame(input, took); },
            pageFrames, &pollFrames);
        restPx = page.scroll.offset();
        flingOn(bare.view, bare.scroll, bareFrame, bareFrames, nullptr);
        state.PauseTiming();
        page.rest();
        state.ResumeTiming();
    }
    state.counters["rest px"] = restPx;
    state.counters["frames"] = double(pageFrames.count) / double(state.iterations());
    state.counters["polls applied"] = double(pollFrames.count) / double(state.iterations());
    state.counters["polls missed"] = page.pollsMissed;
    state.counters["slowest frame wall ms"] = pageFrames.slowest.wall;
    state.counters["slowest frame cpu ms"] = pageFrames.slowest.cpu;
    state.counters["mean frame wall ms"] = pageFrames.meanWall();
    state.counters["slowest poll frame wall ms"] = pollFrames.slowest.wall;
    state.counters["slowest poll frame cpu ms"] = pollFrames.slowest.cpu;
    state.counters["slowest other frame wall ms"] = otherFrames.slowest.wall;
    state.counters["bare slowest frame wall ms"] = bareFrames.slowest.wall;
    state.counters["bare mean frame wall ms"] = bareFrames.meanWall();
    state.counters["slowest vs bare"] = pageFrames.slowest.cpu / bareFrames.slowest.cpu;
    state.counters["mean vs bare"] = pageFrames.meanCpu() / bareFrames.meanCpu();
}
BENCHMARK(flingLiveFeedAgainstBareList)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// A request as the core reports it, of a host of its own.
std::shared_ptr<const models::TrackerInfo> request(int index)
{
    models::TrackerInfo info;
    info.id = "request-" + std::to_string(index);
    info.metadata.network = index % 5 == 0 ? "udp" : "tcp";
    info.metadata.host = "host" + std::to_string(index) + ".example.com";
    info.metadata.destinationIP =
        "10.0." + std::to_string(index / 250 % 250) + "." + std::to_string(index % 250);
    info.metadata.destinationPort = "443";
    info.metadata.process = "app" + std::to_string(index % 40);
    info.rule = index % 3 == 0 ? "DomainSuffix" : "Match";
    info.rulePayload = index % 3 == 0 ? "example.com" : "";
    info.chains = {"exit" + std::to_string(index % 6)};
    info.start = models::DateTime::now();
    return std::make_shared<const models::TrackerInfo>(std::move(info));
}

void followRecentFeedAt500RequestsASecond(benchmark::State& state)
{
    constexpr int kPerFrame = 8;
    constexpr int kFrames = 5'000 / 16;
    RequestsPage page(pageSize(state.range(0)), models::RequestFeed::Recent);
    auto requests = page.container.notifier(providers::requestsProvider);
    int next = 0;
    for (; next < 2'000; ++next)
        requests->add(request(next));
    page.rest();

    FrameLaps frames;
    int over8 = 0;
    for (auto _ : state) {
        for (int i = 0; i < kFrames; ++i) {
            Lap took;
            page.frame(
                [&] {
                    for (int k = 0; k < kPerFrame; ++k)
                        requests->add(request(next++));
                },
                &took);
            frames.add(took);
            over8 += took.wall > 8.0 ? 1 : 0;
        }
    }
    state.counters["frames"] = double(frames.count) / double(state.iterations());
    state.counters["slowest frame wall ms"] = frames.slowest.wall;
    state.counters["slowest frame cpu ms"] = frames.slowest.cpu;
    state.counters["mean frame wall ms"] = frames.meanWall();
    state.counters["frames over 8 ms"] = double(over8) / double(state.iterations());
}
BENCHMARK(followRecentFeedAt500RequestsASecond)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
