// The logs and DNS pages on the real state container, at dpr 2, 1280 x 720, each against a bare
// ListView of the same rows as one text line each, moved the same way:
// - the logs page while the stand-in core sends 5,000 lines a second: following the newest
//   (Arg 0), then dragged into older lines and flung (Arg 1). Frames are paced to 16 ms of wall
//   time so that the lines arrive at the rate they would; the frame that applies a batch of
//   lines is reported on its own.
// - the DNS page's table of 3,000 queries flung.
// - the dashboard's table card sorted by traffic over 2,000 recent requests while 8 more arrive
//   every frame, so that it takes and sorts a new snapshot every 300 ms.
#include "app/core/core_event_listener.h"
#include "app/models/common/dns_query.h"
#include "app/presentation/dialogs.h"
#include "app/providers/app_state_overrides.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/ui/localizations_scope.h"
#include "app/views/dashboard/cards/connections_table.h"
#include "app/views/dashboard/dashboard_density.h"
#include "app/views/dns_queries/dns_queries_view.h"
#include "app/views/logs/logs_view.h"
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
#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/widgets/layout_components.h"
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
#include <optional>
#include <string>

namespace {

using namespace std::chrono_literals;
using bench::Lap;
using toolkit::PointerDeviceKind;

constexpr double kDpr = 2.0;
// The step of the view's clock per frame. The logs benchmark waits out the same 16 ms of real time
// as well; the others draw their frames back to back.
constexpr auto kFrame = 16ms;
constexpr QSizeF kPageSize(1280, 720);
// Both the length of the bare list and the number of lines that the logs benchmark waits for
// before it starts its timed loop.
constexpr int kLogRows = 5'000;
constexpr int kDnsRows = 3'000;

std::shared_ptr<const lumiq::ThemeData> kitTheme()
{
    // Seed colour and platform are fixed, and the page and the bare list both take their theme
    // from here, so a difference between them does not come from styling.
    return lumiq::ThemeData::create(
        {.colorScheme = lumiq::ColorScheme::fromSeed(lumiq::Brightness::Light, 0xFF6750A4),
         .platform = lumiq::TargetPlatform::Windows});
}

// The slowest and the summed frames of a motion, and how many.
struct FrameLaps {
    Lap slowest;
    Lap total;
    int count = 0;

    void add(const Lap& lap)
    {
        // Wall and CPU maxima are kept apart and may come from different frames: laps of 5 ms
        // wall, 4 ms CPU and of 7 ms wall, 2 ms CPU give a slowest of 7 and 4, a total of 12 and 6
        // and a mean CPU of 3.
        slowest = {std::max(slowest.wall, lap.wall), std::max(slowest.cpu, lap.cpu)};
        total = {total.wall + lap.wall, total.cpu + lap.cpu};
        ++count;
    }
    // Zero when no frame was added, which avoids a division by zero.
    [[nodiscard]] double meanCpu() const { return count ? total.cpu / count : 0; }
};

// One frame of a view, timed from its input to the finished image.
Lap timedFrame(toolkit::HeadlessView& view, const std::function<void()>& input)
{
    // Input, one step of the clock and the drawing into an image all fall into the lap.
    // DoNotOptimize keeps the image, which nothing else uses, from being optimised away.
    return bench::timed([&] {
        input();
        view.advance(kFrame);
        benchmark::DoNotOptimize(view.root().toImage());
    });
}

// A touch drags `by` px in five frames and lets go; the frames run until the view rests.
void flingOn(toolkit::HeadlessView& view, double by,
             const std::function<void(const std::function<void()>&)>& frame)
{
    // An upward drag starts 120 px above the bottom edge, a downward one at y = 200. With `by` =
    // -600 the finger goes from 600 to 0 in steps of 120 px; larger values carry it beyond the
    // window, as 600 does from 200 to 800.
    const QPointF from(kPageSize.width() / 2, by < 0 ? kPageSize.height() - 120 : 200);
    view.pointerDown(from, PointerDeviceKind::Touch);
    for (int step = 1; step <= 5; ++step)
        frame(
            [&] { view.pointerMove(from + QPointF(0, by * step / 5), PointerDeviceKind::Touch); });
    frame([&] { view.pointerUp(from + QPointF(0, by), PointerDeviceKind::Touch); });
    // Ends as soon as no frame is scheduled, but after 240 frames, 3.84 s of the view's clock, at
    // the latest. A page that keeps receiving data may go on scheduling frames and would otherwise
    // hold the loop.
    for (int rest = 0; rest < 240 && view.scheduler().hasScheduledFrame(); ++rest)
        frame([] {});
}

// The core's log lines and DNS queries put into their holders, as the core manager does.
class HolderFeed final : public core::CoreEventListener {
public:
    explicit HolderFeed(reactive::Container& container) : m_container(container) {}
    void onLog(const models::Log& log) override
    {
        // The line goes into the holder before it is counted, so a caller that sees `received`
        // grow can rely on the holder having been given the line. The count is a plain int, so it
        // has to be read on the thread that delivers the events.
        m_container.notifier(providers::logsProvider)->add(log);
        ++received;
    }

    int received = 0;

private:
    reactive::Container& m_container;
};

bool withLogRate()
{
    // A process started later inherits this variable, so it has to be set before the core is. The
    // function returns a value only so that it can initialise a member, which fixes its place in
    // RecordPage's construction.
    qputenv("OMBREL_STANDIN_LOG_RATE", QByteArray::number(5'000));
    return true;
}

QCoro::Task<void> initialise(core::CoreRpcClient& client, QString home, bool* done)
{
    const records::Json init = {{"home-dir", home.toStdString()}, {"version", 1}};
    // The core is initialised first and asked for its log only after that reply has come; the flag
    // behind `done` is set after both. `home` is taken by value, so it outlives the suspensions,
    // while the client and the flag must be kept alive by the caller.
    co_await client.invoke(core::CoreMethod::CoreInit, init);
    co_await client.invoke(core::CoreMethod::LogStart, records::Json::object());
    *done = true;
}

// A page in the application's kit on the real state container, its clock the view's, with the
// stand-in core sending log lines behind it.
struct RecordPage {
    // The order of these members matters, as each is initialised from earlier ones: the
    // application comes first, the log rate before the core, the words before the dialogs, the
    // dialogs and the view before the container, and the container before the feed.
    QGuiApplication& application = offscreenApplication();
    bool rate = withLogRate();
    bench_support::ConnectedCore core;
    std::shared_ptr<const l10n::AppLocalizations> words =
        test_support::loadMessages(l10n::Locale{"en", {}, {}});
    presentation::Dialogs dialogs{*words};
    toolkit::HeadlessView view{kPageSize, kDpr};
    toolkit::GlobalKey navigatorKey;
    // Startup overrides come first and the dialogs are added to them. The view's timers become the
    // container's clock, so a delay inside a provider passes when the view is advanced and not by
    // real time.
    reactive::Container container{
        [this] {
            auto overrides =
                providers::buildStartupOverrides(common::AppState{}, models::Config{}, false);
            overrides.push_back(providers::dialogsProvider.overrideWithValue(&dialogs));
            return overrides;
        }(),
        view.timers()};
    std::shared_ptr<HolderFeed> feed = std::make_shared<HolderFeed>(container);

    explicit RecordPage(const std::function<toolkit::ComponentPtr(reactive::Container&)>& page)
    {
        core.events.addListener(feed);
        // The view's media facts are given the page size as well, so that widgets which ask for
        // the window size get the same 1280 × 720 as those that read the ViewScope.
        toolkit::MediaFacts facts = view.root().mediaFacts();
        facts.size = kPageSize;
        view.setMediaFacts(facts);
        view.setContent(std::make_shared<l10n::LocalizationsScope>(
            l10n::Locale{"en", {}, {}}, l10n::LocalizationsScope::Resources().add(words),
            std::make_shared<lumiq::ViewScope>(
                kPageSize, false, QSizeF(),
                std::make_shared<lumiq::PageActivityScope>(
                    true, std::make_shared<lumiq::LumiqApp>(
                              lumiq::LumiqAppOptions{.navigatorKey = navigatorKey,
                                                     .home = page(container),
                                                     .theme = kitTheme()})))));
        // One second on the view's clock takes the page past its opening animations before
        // anything is measured.
        view.advance(1s);
    }
    ~RecordPage()
    {
        // Runs before the members are destroyed: the page is swapped for an empty box and a frame
        // is pumped, so its widgets leave the tree while the container and the dialogs they use
        // still exist.
        view.setContent(toolkit::ConstrainedBox::sized(0, 0));
        view.pump();
    }
    void startLogs()
    {
        // The coroutine writes to this local flag and its task is held in `init`, so the function
        // must not return before the flag is set; spinUntil waits for exactly that.
        bool initialised = false;
        auto init = initialise(core.client, core.home.path(), &initialised);
        bench_support::spinUntil(initialised);
    }
};

// The same rows in a bare ListView, one text line of 36 px each.
struct BareRows {
    // Declared before the view and therefore destroyed after it, since the list in the view holds
    // a pointer to this controller.
    toolkit::ScrollController scroll;
    toolkit::HeadlessView view{kPageSize, kDpr};

    BareRows(int rows, std::function<QString(int)> text)
    {
        toolkit::ScrollViewOptions options;
        options.scrollable.controller = &scroll;
        auto list = std::make_shared<toolkit::ListView>(
            options,
            toolkit::SliverChildBuilderDelegate{
                [text](toolkit::BuildContext&, int index) -> toolkit::ComponentPtr {
                    // The row height of 36 has to agree with the extent of 36.0 given to the
                    // ListView below, which places the rows by that number and not by their
                    // content.
                    return stripedTextRow({36, 15, toolkit::EdgeInsets::symmetric(16, 8)}, index,
                                          text(index));
                },
                rows,
                {}},
            36.0);
        view.setContent(std::make_shared<lumiq::Theme>(kitTheme(), std::move(list)));
        view.pump();
    }
    void rest()
    {
        // Each fling of the bare list starts from the same offset with no motion left over, so its
        // rounds are alike. Callers pause the timer around this.
        scroll.jumpTo(0.0);
        while (!view.isIdle())
            view.advance(kFrame);
    }
};

QString logText(int index)
{
    return QStringLiteral("info   12:00:%1   [TCP] 192.168.1.%2:%3 --> host%4.example.com:443 "
                          "match DomainSuffix(example.com) using Tokyo 01")
        .arg(index % 60)
        .arg(index % 200)
        .arg(40'000 + index)
        .arg(index % 500);
}

void logsPageAt5000LinesASecondAgainstBareList(benchmark::State& state)
{
    const bool scrolledAway = state.range(0) == 1;
    RecordPage page([](reactive::Container& container) -> toolkit::ComponentPtr {
        return std::make_shared<views::logs::LogsView>(container);
    });
    // Started after the page is built, so the first lines already arrive at a feed and a container
    // that are in place.
    page.startLogs();
    BareRows bare(kLogRows, logText);

    QElapsedTimer pace;
    pace.start();
    FrameLaps pageFrames, batchFrames, bareFrames;
    // Lines received since the last frame ended, whether while it waited or in its own turn of
    // the loop, are applied by the next one.
    int applied = 0;
    // Waits out the frame's 16 ms of wall time, taking in the lines that arrive meanwhile.
    const auto pageFrame = [&](const std::function<void()>& input) {
        while (pace.elapsed() < 16)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 2);
        // Restarted before the frame is drawn, so the drawing counts towards the next 16 ms: a
        // frame that takes 6 ms leaves about 10 ms of waiting. A frame longer than 16 ms is
        // followed by the next one at once.
        pace.restart();
        const Lap lap = timedFrame(page.view, [&] {
            // Events and microtasks are handled within the lap, so the cost of taking in lines and
            // of the state changes they cause belongs to the frame that shows them.
            QCoreApplication::processEvents();
            reactive::MicrotaskQueue::main().drain();
            input();
        });
        pageFrames.add(lap);
        // `applied` is the count at the end of the last frame, so any line that came during the
        // wait or inside this lap makes it a batch frame. Such a lap is in both sums, the page's
        // and the batch's.
        if (page.feed->received != applied)
            batchFrames.add(lap);
        applied = page.feed->received;
    };
    const auto bareFrame = [&](const std::function<void()>& input) {
        bareFrames.add(timedFrame(bare.view, input));
    };
    // Fill the held lines up to the bound first.
    while (page.feed->received < kLogRows)
        pageFrame([] {});
    for (auto _ : state) {
        if (scrolledAway) {
            // The finger moves down to reach older lines, 60 frames pass while new lines keep
            // arriving, then a stroke twice as long goes back towards the newest.
            flingOn(page.view, 600, pageFrame);
            for (int frame = 0; frame < 60; ++frame)
                pageFrame([] {});
            flingOn(page.view, -1200, pageFrame);
        } else {
            // 120 frames of 16 ms are 1.92 s, in which about 9,600 lines arrive at 5,000 a second.
            for (int frame = 0; frame < 120; ++frame)
                pageFrame([] {});
        }
        state.PauseTiming();
        bare.rest();
        state.ResumeTiming();
        flingOn(bare.view, -600, bareFrame);
    }
    state.counters["lines received"] = page.feed->received;
    state.counters["frames"] = double(pageFrames.count) / double(state.iterations());
    state.counters["slowest frame cpu ms"] = pageFrames.slowest.cpu;
    state.counters["slowest frame wall ms"] = pageFrames.slowest.wall;
    state.counters["mean frame cpu ms"] = pageFrames.meanCpu();
    state.counters["slowest batch frame cpu ms"] = batchFrames.slowest.cpu;
    state.counters["bare slowest frame cpu ms"] = bareFrames.slowest.cpu;
    state.counters["bare mean frame cpu ms"] = bareFrames.meanCpu();
    // Compares CPU time, since the wall time of a page frame can also hold pauses that have
    // nothing to do with drawing.
    state.counters["mean vs bare"] = pageFrames.meanCpu() / bareFrames.meanCpu();
}
BENCHMARK(logsPageAt5000LinesASecondAgainstBareList)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

models::DnsQuery dnsQuery(int index)
{
    models::DnsQuery query;
    query.domain = "host" + std::to_string(index % 700) + ".example.com";
    query.type = index % 3 == 2 ? "AAAA" : "A";
    query.initiator = models::DnsQueryInitiator(index % 5);
    query.delay = 3 + index * 17 % 140;
    query.time = models::DateTime::now();
    query.cached = index % 4 == 1;
    query.answers = {"10.0." + std::to_string(index / 250 % 250) + "." +
                     std::to_string(index % 250)};
    return query;
}

void flingDnsTableAgainstBareList(benchmark::State& state)
{
    RecordPage page([](reactive::Container& container) -> toolkit::ComponentPtr {
        return std::make_shared<views::dns_queries::DnsQueriesView>(container);
    });
    auto queries = page.container.notifier(providers::dnsQueriesProvider);
    for (int index = 0; index < kDnsRows; ++index)
        queries->add(dnsQuery(index));
    // Gives the table time on the view's clock to take in the 3,000 queries, so that the flings do
    // not pay for the first fill.
    page.view.advance(1s);
    BareRows bare(kDnsRows, [](int index) {
        const models::DnsQuery query = dnsQuery(index);
        return QStringLiteral("12:00:00   %1   %2   App   %3   %4 ms")
            .arg(QString::fromStdString(query.domain), QString::fromStdString(query.type),
                 QString::fromStdString(query.answers.front()))
            .arg(query.delay);
    });

    FrameLaps pageFrames, bareFrames;
    const auto pageFrame = [&](const std::function<void()>& input) {
        pageFrames.add(timedFrame(page.view, input));
    };
    const auto bareFrame = [&](const std::function<void()>& input) {
        bareFrames.add(timedFrame(bare.view, input));
    };
    // The table is flung down and back up in turn, so it stays away from the end of its content
    // without a reset. The bare list is put back to the top instead and flung the same way each
    // time.
    double direction = -600;
    for (auto _ : state) {
        flingOn(page.view, direction, pageFrame);
        state.PauseTiming();
        bare.rest();
        state.ResumeTiming();
        flingOn(bare.view, -600, bareFrame);
        direction = -direction;
    }
    state.counters["frames"] = double(pageFrames.count) / double(state.iterations());
    state.counters["slowest frame cpu ms"] = pageFrames.slowest.cpu;
    state.counters["slowest frame wall ms"] = pageFrames.slowest.wall;
    state.counters["mean frame cpu ms"] = pageFrames.meanCpu();
    state.counters["bare slowest frame cpu ms"] = bareFrames.slowest.cpu;
    state.counters["bare mean frame cpu ms"] = bareFrames.meanCpu();
    state.counters["mean vs bare"] = pageFrames.meanCpu() / bareFrames.meanCpu();
    state.counters["slowest vs bare"] = pageFrames.slowest.cpu / bareFrames.slowest.cpu;
}
BENCHMARK(flingDnsTableAgainstBareList)->Unit(benchmark::kMillisecond)->Iterations(5);

// The centre of the last-painted text that reads `wanted`.
std::optional<QPointF> centreOfText(toolkit::RenderObject& at, const QString& wanted)
{
    // Stays empty if no paragraph matches the whole text exactly. A hit is mapped to the
    // coordinates of the view, ready to be tapped.
    std::optional<QPointF> found;
    if (auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&at)) {
        if (paragraph->text().toPlainText() == wanted)
            found = paragraph->transformTo(nullptr)
                        .mapRect(QRectF(QPointF(), paragraph->size()))
                        .center();
    }
    // The walk goes on after a hit, and a later one replaces it: what comes later in the tree is
    // painted on top, so the tap reaches the visible copy, for example in an open menu.
    at.visitChildren([&](toolkit::RenderObject& child) {
        if (std::optional<QPointF> inside = centreOfText(child, wanted))
            found = inside;
    });
    return found;
}

std::shared_ptr<const models::TrackerInfo> request(int index)
{
    models::TrackerInfo info;
    // The id follows from the index, so callers have to use each index once to get distinct
    // requests.
    info.id = "request-" + std::to_string(index);
    info.metadata.network = index % 5 == 0 ? "udp" : "tcp";
    info.metadata.host = "host" + std::to_string(index) + ".example.com";
    info.metadata.destinationPort = "443";
    info.metadata.process = "app" + std::to_string(index % 40);
    info.rule = index % 3 == 0 ? "DomainSuffix" : "Match";
    info.rulePayload = index % 3 == 0 ? "example.com" : "";
    info.chains = {"exit" + std::to_string(index % 6)};
    // Multiplying and wrapping scatters the sizes, so that arrival order is not traffic order and
    // sorting has work to do: index 100 gives 791,900 bytes and index 6,000 gives 47,514,000 %
    // 40,000,000 = 7,514,000. The cast makes the product 64 bits wide.
    info.download = std::int64_t(index) * 7'919 % 40'000'000;
    info.upload = std::int64_t(index) * 104'729 % 3'000'000;
    info.start = models::DateTime::now();
    return std::make_shared<const models::TrackerInfo>(std::move(info));
}

void tableCardResortingRequests(benchmark::State& state)
{
    constexpr int kPerFrame = 8;
    // 3,000 / 16 is 187 in whole numbers, so a round covers 2,992 ms of the view's clock and adds
    // 187 × 8 = 1,496 requests.
    constexpr int kFrames = 3'000 / 16;
    RecordPage page([](reactive::Container& container) -> toolkit::ComponentPtr {
        return std::make_shared<toolkit::Align>(
            std::make_shared<views::dashboard::DashboardDensityScope>(
                views::dashboard::DashboardDensity::Standard, 1.0,
                toolkit::ConstrainedBox::sized(
                    kPageSize.width(), 420,
                    std::make_shared<views::dashboard::ConnectionsTableCard>(container))),
            toolkit::Alignment::topLeft);
    });
    auto requests = page.container.notifier(providers::requestsProvider);
    // Runs on through the first fill and the rounds without a reset, so ids stay unique: the first
    // timed request is number 2,000.
    int next = 0;
    for (; next < 2'000; ++next)
        requests->add(request(next));
    // The two taps depend on their order, as the second text is looked up only after the first tap
    // has had 600 ms to take effect. A text that is not found is passed over without a tap, but
    // the clock still moves on.
    for (const char* text : {"Recent requests", "Traffic"}) {
        if (const std::optional<QPointF> at =
                centreOfText(page.view.root().renderView(), QString::fromLatin1(text)))
            page.view.tap(*at);
        page.view.advance(600ms);
    }
    // The card as it shows before the re-sorting starts: its first picture blurs its shadows and
    // rasterises its masks and glyphs, which no frame of the running card does again.
    benchmark::DoNotOptimize(page.view.root().toImage());

    FrameLaps frames;
    int over8 = 0;
    for (auto _ : state) {
        for (int i = 0; i < kFrames; ++i) {
            // The eight requests are added inside the lap, so the cost of storing them counts as
            // part of the frame, as does a new snapshot that falls due in it.
            const Lap lap = timedFrame(page.view, [&] {
                for (int k = 0; k < kPerFrame; ++k)
                    requests->add(request(next++));
            });
            frames.add(lap);
            // Judged by wall time, unlike the mean, which is CPU time. The sum runs over all
            // rounds and is divided by their number when it is reported.
            over8 += lap.wall > 8.0 ? 1 : 0;
        }
    }
    state.counters["frames"] = double(frames.count) / double(state.iterations());
    state.counters["slowest frame cpu ms"] = frames.slowest.cpu;
    state.counters["slowest frame wall ms"] = frames.slowest.wall;
    state.counters["mean frame cpu ms"] = frames.meanCpu();
    state.counters["frames over 8 ms"] = double(over8) / double(state.iterations());
}
BENCHMARK(tableCardResortingRequests)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
