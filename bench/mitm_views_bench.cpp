/*
 * Measures the exchange inspector on large bodies: flinging a hex dump of 16 MiB, flinging a plain
 * list of the same row texts for comparison, and opening the response view of a 4 MiB JSON body.
 * The two flings share timeFlingsThere, which drives the touches and keeps the laps. The opening
 * benchmark first waits until the body served by a stub core is decoded, then times only the frame
 * that shows it. Each page is mounted through mitmApp and at the end swapped for an empty box
 * while the objects it uses are still alive.
 */
#include "bench/frame_lap.h"
#include "bench/offscreen_application.h"

#include "app/core/core_handler_interface.h"
#include "app/features/connection/views/mitm_hex_view.h"
#include "app/features/connection/views/mitm_side_view.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/intl/message_registry.h"
#include "app/l10n/locale.h"
#include "app/mitm/mitm_hex_rows.h"
#include "app/presentation/dialogs.h"
#include "app/providers/build_switches.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/mitm_capture.h"
#include "app/ui/localizations_scope.h"

#include "lumiq_ui/app/app.h"
#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "reactive/container.h"
#include "reactive/microtask_queue.h"
#include "toolkit/gestures/pointer_event.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/sliver_list.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/text_components.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

namespace {

using std::chrono::milliseconds;
using toolkit::ComponentPtr;

constexpr QSizeF kMitmViewSize(800, 720);
constexpr double kMitmDpr = 2.0;
constexpr auto kMitmFrame = milliseconds(16);

const std::shared_ptr<const l10n::AppLocalizations>& mitmWords()
{
    static const auto words = l10n::AppLocalizations::load(
        std::make_shared<l10n::MessageRegistry>(), l10n::Locale{"en", {}, {}});
    return words;
}

ComponentPtr mitmApp(ComponentPtr home)
{
    return std::make_shared<l10n::LocalizationsScope>(
        l10n::Locale{"en", {}, {}}, l10n::LocalizationsScope::Resources().add(mitmWords()),
        std::make_shared<lumiq::ViewScope>(
            kMitmViewSize.toSize(), false, QSizeF(),
            std::make_shared<lumiq::LumiqApp>(lumiq::LumiqAppOptions{
                .home = std::move(home),
                .theme = lumiq::ThemeData::create({.colorScheme = lumiq::ColorScheme::fromSeed(
                                                       lumiq::Brightness::Light, 0xFF6750A4),
                                                   .platform = lumiq::TargetPlatform::Windows})})));
}

// Built once on the first call and kept in static storage, which is why the row builders can hold
// a reference to it.
const std::string& sixteenMebibytes()
{
    static const std::string bytes = [] {
        std::string made(std::size_t(16) << 20, '\0');
        // The index / 7 term breaks up the pattern: index * 131 alone repeats every 256 bytes, so
        // every sixteenth row of 16 bytes would show the same values. Index 1 gives 131, index 2
        // gives 262 % 256 = 6 and index 7 gives 918 % 256 = 150.
        for (std::size_t index = 0; index < made.size(); ++index)
            made[index] = char((index * 131 + index / 7) % 256);
        return made;
    }();
    return bytes;
}

// The same rows as the dump, one text each at the dump's extent, in a bare kit list: no page
// frame, no note.
class BareHexList final : public toolkit::StatelessComponent {
public:
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext&) const override
    {
        return std::make_shared<toolkit::LayoutBuilder>(
            [](toolkit::BuildContext& context, const toolkit::BoxConstraints& constraints) {
                toolkit::TextStyle style =
                    lumiq::resolveTextStyle(lumiq::AppTextStyle::Footnote, context);
                style.fontFamily = QStringLiteral("JetBrainsMono");
                // One digit stands for all characters because the font is monospaced. It is
                // measured in the very style the rows are drawn in; another style would put a
                // wrong number of bytes in a row.
                const QSizeF zero =
                    lumiq::Measure::of(context).measureText({QStringLiteral("0"), style});
                const std::string& bytes = sixteenMebibytes();
                const int offsetWidth = mitm::hexOffsetWidth(bytes.size());
                const int perRow =
                    mitm::hexBytesPerRow(offsetWidth, zero.width(), constraints.maxWidth);
                toolkit::TextOptions line;
                // Each row has a fixed extent of one text line plus 4 px, so a text that wrapped
                // would not fit.
                line.maxLines = 1;
                line.softWrap = false;
                // The builder runs after this layout call, as rows scroll in, so it copies the
                // style and the counts and refers only to the static bytes. At 16 bytes a row the
                // list has 16,777,216 / 16 = 1,048,576 rows, which an int holds.
                return std::make_shared<toolkit::ListView>(
                    toolkit::ScrollViewOptions{},
                    toolkit::SliverChildBuilderDelegate{
                        [&bytes, perRow, offsetWidth, style, line](toolkit::BuildContext&,
                                                                   int index) -> ComponentPtr {
                            return std::make_shared<toolkit::Text>(
                                QString::fromStdString(mitm::hexRowText(bytes, std::size_t(index),
                                                                        perRow, offsetWidth)),
                                style, line);
                        },
                        int(mitm::hexRowCount(bytes.size(), perRow)),
                        {}},
                    zero.height() + 4);
            });
    }
};

void rest(toolkit::HeadlessView& view)
{
    // Drained before the loop, because queued reactive work may still change the page: an idle
    // view with such work pending would otherwise count as at rest.
    reactive::MicrotaskQueue::main().drain();
    while (!view.isIdle())
        view.advance(kMitmFrame);
}

// A touch drags 240 px from `from` in five frames, lets go and the list glides to rest; every
// frame is timed from the input to the finished image. Each iteration flings up, then back down
// over the same ground, so that every iteration moves alike from the top.
void timeFlingsThere(benchmark::State& state, toolkit::HeadlessView& view, QPointF from)
{
    using toolkit::PointerDeviceKind;
    double frames = 0;
    bench::Lap slowest, total;
    const auto frame = [&](const std::function<void()>& input) {
        const bench::Lap took = bench::timed([&] {
            input();
            view.advance(kMitmFrame);
            benchmark::DoNotOptimize(view.root().toImage());
        });
        slowest = {std::max(slowest.wall, took.wall), std::max(slowest.cpu, took.cpu)};
        total = {total.wall + took.wall, total.cpu + took.cpu};
        ++frames;
    };
    // A direction of 1 moves the finger up: from y = 500 the moves land on 452, 404, 356, 308 and
    // 260, and the release comes at 260 too, so letting go adds no distance.
    const auto fling = [&](double direction) {
        frame([&] { view.pointerDown(from, PointerDeviceKind::Touch); });
        for (int move = 1; move <= 5; ++move)
            frame([&] {
                view.pointerMove(from - QPointF(0, direction * 48.0 * move),
                                 PointerDeviceKind::Touch);
            });
        frame([&] {
            view.pointerUp(from - QPointF(0, direction * 240.0), PointerDeviceKind::Touch);
        });
        while (!view.isIdle())
            frame([] {});
    };
    rest(view);
    for (auto _ : state) {
        fling(1);
        fling(-1);
    }
    state.counters["frames"] = frames / double(state.iterations());
    state.counters["slowest frame cpu ms"] = slowest.cpu;
    state.counters["slowest frame wall ms"] = slowest.wall;
    state.counters["mean frame cpu ms"] = frames > 0 ? total.cpu / frames : 0;
}

// The hex dump of a 16 MiB body: a million rows of 16 bytes, built as they show.
void flingTheHexDumpOf16MiB(benchmark::State& state)
{
    // The container keeps the address of the dialogs and the page is given the container, so the
    // order of declaration matters: locals are destroyed in reverse, the view first and the
    // dialogs last.
    presentation::Dialogs dialogs{*mitmWords()};
    reactive::Container container{{providers::dialogsProvider.overrideWithValue(&dialogs)}};
    toolkit::HeadlessView view{kMitmViewSize.toSize(), kMitmDpr};
    models::MitmBodyContent content;
    content.bytes = sixteenMebibytes();
    view.setContent(mitmApp(std::make_shared<features::connection::MitmHexView>(
        container, QStringLiteral("Response body"), std::move(content))));
    timeFlingsThere(state, view, QPointF(400, 500));
    // The page is taken down here, while the container still exists, and the rest lets work queued
    // by that run out.
    view.setContent(toolkit::ConstrainedBox::sized(0, 0));
    rest(view);
}
BENCHMARK(flingTheHexDumpOf16MiB)->Unit(benchmark::kMillisecond);

// The same fling over a bare kit list of the same row texts.
void flingABareListOfTheSameRows(benchmark::State& state)
{
    toolkit::HeadlessView view{kMitmViewSize.toSize(), kMitmDpr};
    view.setContent(mitmApp(std::make_shared<BareHexList>()));
    timeFlingsThere(state, view, QPointF(400, 500));
    view.setContent(toolkit::ConstrainedBox::sized(0, 0));
    rest(view);
}
BENCHMARK(flingABareListOfTheSameRows)->Unit(benchmark::kMillisecond);

std::string fourMebibytesOfJson()
{
    std::string json = "[";
    // The size is checked before each record is added, so the text ends a little over 4 MiB, by at
    // most one record and the closing bracket. The first record gets no comma in front, which
    // keeps the array valid.
    for (int index = 0; json.size() < (std::size_t(4) << 20); ++index)
        json += (index ? "," : "") + std::string("{\"id\":") + std::to_string(index) +
                ",\"name\":\"user " + std::to_string(index) +
                "\",\"roles\":[\"reader\",\"writer\"],\"active\":true}";
    return json + "]";
}

// A core that keeps one exchange's response body.
class OneBodyCore final : public core::CoreHandlerInterface {
public:
    explicit OneBodyCore(const std::string& bytes)
    {
        m_body.data = QByteArray::fromStdString(bytes).toBase64().toStdString();
    }
    QCoro::Task<records::Json> invoke(core::CoreMethod method, records::Json,
                                      std::optional<reactive::Milliseconds>) override
    {
        // A method other than MitmBody gets a default Json, and the arguments are ignored, so the
        // same body comes back whichever exchange is asked for.
        co_return method == core::CoreMethod::MitmBody ? m_body.toJson() : records::Json();
    }
    QCoro::Task<core::CoreLifecycleResult> start() override
    {
        co_return core::CoreLifecycleResult{};
    }
    QCoro::Task<core::CoreLifecycleResult> restart() override
    {
        co_return core::CoreLifecycleResult{};
    }

private:
    models::MitmBody m_body;
};

// Shows its page once opened, nothing before; its state is handed out to be opened and closed.
class Opening;
class OpeningState final : public toolkit::StateOf<Opening> {
public:
    ComponentPtr build(toolkit::BuildContext&) override;
    void setOpen(bool open)
    {
        // The flag changes inside setState, which marks the component for a rebuild; the new
        // content appears with the next frame, not in this call.
        setState([&] { m_open = open; });
    }

protected:
    void initState() override;

private:
    bool m_open = false;
};

class Opening final : public toolkit::StatefulComponent {
public:
    // The slot points at a variable of the caller, which has to outlive the mount. What initState
    // writes there is usable only while the component is mounted.
    Opening(std::function<ComponentPtr()> page, OpeningState** slot)
        : m_page(std::move(page)), m_slot(slot)
    {}
    [[nodiscard]] const std::function<ComponentPtr()>& page() const { return m_page; }
    [[nodiscard]] OpeningState** slot() const { return m_slot; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override
    {
        return std::make_unique<OpeningState>();
    }

private:
    std::function<ComponentPtr()> m_page;
    OpeningState** m_slot;
};

ComponentPtr OpeningState::build(toolkit::BuildContext&)
{
    // Closing swaps the page for an empty box, so each opening builds the page from nothing
    // instead of updating an old one. The first call fetches the function and the second runs it.
    return m_open ? component().page()() : toolkit::ConstrainedBox::sized(0, 0);
}

void OpeningState::initState()
{
    *component().slot() = this;
}

// The response side of an exchange with a 4 MiB JSON body, opened once the body is decoded: its
// first frame, built and drawn.
void openTheResponseOfA4MiBJsonBody(benchmark::State& state)
{
    QGuiApplication& application = offscreenApplication();
    const std::string json = fourMebibytesOfJson();
    OneBodyCore core(json);
    presentation::Dialogs dialogs{*mitmWords()};
    reactive::Container container{{providers::dialogsProvider.overrideWithValue(&dialogs),
                                   providers::coreHandlerProvider.overrideWithValue(&core),
                                   providers::mitmFeatureProvider.overrideWithValue(true)}};
    models::MitmExchange exchange;
    exchange.id = 1;
    exchange.status = 200;
    exchange.responseSize = std::int64_t(json.size());
    exchange.responseHeader = {{"Content-Type", {"application/json"}}};
    // Held, so that the decoded body waits for every opening.
    bool decoded = false;
    // The key repeats the id and content type of the exchange above; the two have to agree for the
    // held body to be the one the response view shows.
    const reactive::Subscription body = container.listen(
        providers::mitmBodyProvider({1, "application/json", true}),
        [&decoded](const auto*,
                   const reactive::AsyncValue<std::optional<models::MitmBodyContent>>& next) {
            decoded = decoded || next.hasData();
        },
        reactive::Fire::Immediately);
    // The loop leaves only once data has arrived, so no opening is timed against a body still
    // being decoded.
    while (!decoded)
        application.processEvents(QEventLoop::WaitForMoreEvents, 50);

    toolkit::HeadlessView view{kMitmViewSize.toSize(), kMitmDpr};
    OpeningState* opening = nullptr;
    view.setContent(mitmApp(std::make_shared<Opening>(
        [&container, &exchange] {
            return std::make_shared<features::connection::MitmSideView>(container, exchange, true);
        },
        &opening)));
    // By the end of this the closed component is mounted and has filled opening through initState;
    // until then the pointer is null.
    rest(view);
    for (auto _ : state) {
        opening->setOpen(true);
        view.advance(kMitmFrame);
        benchmark::DoNotOptimize(view.root().toImage());
        // Closing is left out of the time, and the view rests so that each opening starts from the
        // same closed state.
        state.PauseTiming();
        opening->setOpen(false);
        rest(view);
        state.ResumeTiming();
    }
    view.setContent(toolkit::ConstrainedBox::sized(0, 0));
    rest(view);
}
BENCHMARK(openTheResponseOfA4MiBJsonBody)->Unit(benchmark::kMillisecond);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
