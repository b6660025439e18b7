#include "bench/frame_lap.h"
#include "bench/offscreen_application.h"

#include "app/enum/app_setting_enums.h"
#include "app/gallery/start_frame_scenes.h"
#include "app/providers/outbound_ip_probe.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/service_status.h"
#include "app/providers/settings_holders.h"
#include "app/views/dashboard/dashboard_card_stand_in.h"

#include "lumiq_ui/gallery/gallery_scenes.h"
#include "lumiq_ui/theme/theme.h"
#include "reactive/container.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_sliver_multi_box_adaptor.h"
#include "toolkit/rendering/semantics_data.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"

#include <benchmark/benchmark.h>

#include <QPainter>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <optional>

namespace {

using namespace std::chrono_literals;
using toolkit::ComponentPtr;

constexpr double kDashboardDpr = 2.0;
constexpr auto kFrame = 16ms;
constexpr int kFramesPerSecond = 60;
constexpr int kSampledSeconds = 5;

// Frames drawn as the window draws them: the clock moves a frame on, then the areas the tree
// repainted are composed into the backing store, clipped to them as a paint event is.
class WindowFrames {
public:
    WindowFrames(toolkit::HeadlessView& view, QSizeF window)
        : m_view(view),
          m_backing((window * kDashboardDpr).toSize(), QImage::Format_ARGB32_Premultiplied)
    {
        m_backing.setDevicePixelRatio(kDashboardDpr);
    }

    // The whole page composed afresh, as a window's first paint or an uncovered window draws it.
    bench::Lap composeAll()
    {
        (void)m_view.root().takeDirtyAreas();
        return bench::timed([this] {
            QPainter painter(&m_backing);
            painter.setRenderHint(QPainter::Antialiasing);
            m_view.root().compose(painter);
        });
    }
    // Runs input, then one frame; its processor time.
    double operator()(const std::function<void()>& input = {})
    {
        const bench::Lap took = bench::timed([&] {
            if (input)
                input();
            m_view.advance(kFrame);
            QRegion region;
            for (const QRectF& area : m_view.root().takeDirtyAreas())
                region += area.toAlignedRect();
            if (region.isEmpty())
                return;
            QPainter painter(&m_backing);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setClipRegion(region);
            m_view.root().compose(painter);
        });
        m_slowest = std::max(m_slowest, took.cpu);
        m_total += took.cpu;
        ++m_count;
        return took.cpu;
    }

    [[nodiscard]] double slowestMs() const { return m_slowest; }
    [[nodiscard]] double meanMs() const { return m_count ? m_total / m_count : 0; }

private:
    toolkit::HeadlessView& m_view;
    QImage m_backing;
    double m_slowest = 0;
    double m_total = 0;
    int m_count = 0;
};

std::shared_ptr<const lumiq::ThemeData> lightTheme()
{
    return lumiq::gallery::galleryTheme(lumiq::Brightness::Light, lumiq::gallery::kDefaultSeed);
}

// The program as it opens, on the dashboard, at dpr 2, with the state container it runs over;
// `widgets`, when given, is the stored list of cards.
// `around`, when given, wraps the program.
struct DashboardStage {
    explicit DashboardStage(
        QSizeF window, std::vector<models::DashboardWidget> widgets = {},
        const std::function<ComponentPtr(ComponentPtr)>& around =
            [](ComponentPtr shown) { return shown; })
        : view(window, kDashboardDpr)
    {
        view.setContent(std::make_shared<lumiq::Theme>(
            lightTheme(), around(ui::gallery::startFrame(
                              window, {.onContainer = [this, widgets](reactive::Container& shown) {
                                  container = &shown;
                                  if (widgets.empty())
                                      return;
                                  shown.notifier(providers::appSettingProvider)
                                      ->update([widgets](models::AppSettingProps props) {
                                          props.dashboardWidgets = widgets;
                                          return props;
                                      });
                              }}))));
        view.advance(2s);
    }
    ~DashboardStage()
    {
        view.setContent(toolkit::ConstrainedBox::sized(0, 0));
        view.advance(1s);
    }

    toolkit::HeadlessView view;
    reactive::Container* container = nullptr;
};

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// The wide dashboard's frames while a sample arrives every second, with speeds that change
// every time; beside them the same page repainted whole without a new sample, and its frames
// without samples, where nothing but its own motion repaints.
void wideDashboardWithASampleASecond(benchmark::State& state)
{
    offscreenApplication();
    DashboardStage sampled(ui::gallery::kStartFrameWide);
    DashboardStage still(ui::gallery::kStartFrameWide);
    WindowFrames withSamples(sampled.view, ui::gallery::kStartFrameWide);
    WindowFrames without(still.view, ui::gallery::kStartFrameWide);
    // The page has been on screen before the first sample: its first paint, which blurs every
    // shadow and rasterises every glyph for the first time, is not one of the frames.
    (void)withSamples.composeAll();
    (void)without.composeAll();
    double rate = 1000;
    double wholePage = 0;
    int wholePages = 0;
    for (auto _ : state) {
        for (int second = 0; second < kSampledSeconds; ++second) {
            rate = rate > 1e9 ? 1000 : rate * 1.7;
            withSamples([&] {
                sampled.container->notifier(providers::trafficsProvider)
                    ->add(models::Traffic{rate / 3, rate});
            });
            for (int frame = 1; frame < kFramesPerSecond; ++frame)
                withSamples();
            for (int frame = 0; frame < kFramesPerSecond; ++frame)
                without();
            wholePage += without.composeAll().cpu;
            ++wholePages;
        }
    }
    state.counters["slowest sampled frame ms"] = withSamples.slowestMs();
    state.counters["mean sampled frame ms"] = withSamples.meanMs();
    state.counters["mean still frame ms"] = without.meanMs();
    state.counters["whole page repaint ms"] = wholePage / wholePages;
    state.counters["slowest sampled / whole page"] =
        withSamples.slowestMs() / (wholePage / wholePages);
}
BENCHMARK(wideDashboardWithASampleASecond)->Unit(benchmark::kMillisecond)->Iterations(1);

// The page's first frames in a fresh window: from the content set to the first image (the
// frame that learns the window's size), and to the frame that first draws the dashboard.
void dashboardFirstFrame(benchmark::State& state)
{
    offscreenApplication();
    const auto theme = lightTheme();
    double firstMs = 0;
    double dashboardMs = 0;
    double slowestDashboardMs = 0;
    for (auto _ : state) {
        toolkit::HeadlessView view(ui::gallery::kStartFrameWide, kDashboardDpr);
        const auto start = std::chrono::steady_clock::now();
        view.setContent(std::make_shared<lumiq::Theme>(
            theme, ui::gallery::startFrame(ui::gallery::kStartFrameWide)));
        view.pump();
        benchmark::DoNotOptimize(view.root().toImage());
        firstMs += msSince(start);
        view.advance(kFrame);
        benchmark::DoNotOptimize(view.root().toImage());
        const double shown = msSince(start);
        dashboardMs += shown;
        slowestDashboardMs = std::max(slowestDashboardMs, shown);
        state.PauseTiming();
        view.setContent(toolkit::ConstrainedBox::sized(0, 0));
        view.advance(1s);
        state.ResumeTiming();
    }
    const double runs = double(state.iterations());
    state.counters["first image ms"] = firstMs / runs;
    state.counters["dashboard drawn ms"] = dashboardMs / runs;
    state.counters["slowest dashboard drawn ms"] = slowestDashboardMs;
}
BENCHMARK(dashboardFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

// Every card the narrow list can hold here: the dragged one and nine below it.
const std::vector<models::DashboardWidget> kEditedCards{
    models::DashboardWidget::CurrentOutbound, models::DashboardWidget::NetworkSpeed,
    models::DashboardWidget::OutboundMode,    models::DashboardWidget::NetworkTakeover,
    models::DashboardWidget::ServiceStatus,   models::DashboardWidget::Profiles,
    models::DashboardWidget::ProxyGroups,     models::DashboardWidget::ConnectionStats,
    models::DashboardWidget::IntranetIp,      models::DashboardWidget::MemoryInfo};

std::optional<QPointF> centreOfNamed(toolkit::RenderObject& at, const QString& name)
{
    if (const toolkit::SemanticsData* data = at.semantics();
        data && (data->tooltip == name || data->label == name)) {
        if (auto* box = dynamic_cast<toolkit::RenderBox*>(&at))
            return box->transformTo(nullptr).mapRect(QRectF(QPointF(), box->size())).center();
    }
    std::optional<QPointF> found;
    at.visitChildren([&](toolkit::RenderObject& child) {
        if (!found)
            found = centreOfNamed(child, name);
    });
    return found;
}

int childCount(toolkit::RenderObject& node)
{
    int count = 0;
    node.visitChildren([&count](toolkit::RenderObject&) { ++count; });
    return count;
}

// The lazily built list below the node with the most items laid out.
toolkit::RenderSliverMultiBoxAdaptor* longestList(toolkit::RenderObject& at)
{
    toolkit::RenderSliverMultiBoxAdaptor* found =
        dynamic_cast<toolkit::RenderSliverMultiBoxAdaptor*>(&at);
    at.visitChildren([&](toolkit::RenderObject& child) {
        toolkit::RenderSliverMultiBoxAdaptor* below = longestList(child);
        if (below && (!found || childCount(*below) > childCount(*found)))
            found = below;
    });
    return found;
}

// The narrow page being edited, every card in the list; `around`, when given, wraps the program.
struct EditedDashboard : DashboardStage {
    explicit EditedDashboard(
        QSizeF window, const std::function<ComponentPtr(ComponentPtr)>& around =
                           [](ComponentPtr shown) { return shown; })
        : DashboardStage(window, kEditedCards, around)
    {
        if (const std::optional<QPointF> pencil =
                centreOfNamed(view.root().renderView(), QStringLiteral("Edit dashboard")))
            view.tap(*pencil);
        view.advance(1s);
    }
};

// The first repaint boundary at or below the node: an edited item's card, without the gap
// below it.
toolkit::RenderBox* firstBoundary(toolkit::RenderObject& at)
{
    if (at.isRepaintBoundary())
        return dynamic_cast<toolkit::RenderBox*>(&at);
    toolkit::RenderBox* found = nullptr;
    at.visitChildren([&](toolkit::RenderObject& child) {
        if (!found)
            found = firstBoundary(child);
    });
    return found;
}

// Where the edited list's items stand, in view coordinates, and each card's size: read from a
// window tall enough to lay every card out.
struct ItemPlaces {
    double top = 0;
    std::vector<double> extents;
    std::vector<QSizeF> cardSizes;
};

ItemPlaces editedItemPlaces()
{
    EditedDashboard tall(QSizeF(ui::gallery::kStartFrameNarrow.width(), 4000));
    ItemPlaces places;
    if (toolkit::RenderSliverMultiBoxAdaptor* list = longestList(tall.view.root().renderView())) {
        bool first = true;
        list->visitChildren([&](toolkit::RenderObject& child) {
            auto& box = static_cast<toolkit::RenderBox&>(child);
            if (first)
                places.top = box.transformTo(nullptr).map(QPointF()).y();
            first = false;
            places.extents.push_back(box.size().height());
            const toolkit::RenderBox* card = firstBoundary(box);
            places.cardSizes.push_back(card ? card->size() : box.size());
        });
    }
    return places;
}

// The same edited page with a plain box of each card's size in its place: the editor's sway,
// lift and reorder alone, without what the cards paint.
ComponentPtr plainBoxesFor(const ItemPlaces& places, ComponentPtr program)
{
    std::map<models::DashboardWidget, QSizeF> sizes;
    for (std::size_t at = 0; at < places.cardSizes.size() && at < kEditedCards.size(); ++at)
        sizes[kEditedCards[at]] = places.cardSizes[at];
    // Both dimensions are set: the card stands in a stack beside its remove button, which leaves
    // its width loose, and a box without a width would be drawn as nothing.
    return std::make_shared<views::dashboard::DashboardCardStandIn>(
        [sizes](models::DashboardWidget kind) -> ComponentPtr {
            const auto size = sizes.find(kind);
            const QSizeF shown = size == sizes.end() ? QSizeF(300, 100) : size->second;
            return toolkit::DecoratedBox::colored(
                toolkit::Color(0xFFE8E0F0u),
                toolkit::ConstrainedBox::sized(shown.width(), shown.height()));
        },
        std::move(program));
}

// A mouse lifts the first item, moves it down a frame at a time to the window's lower edge,
// holds it there while the list scrolls to its end, and drops it; every frame is timed, and
// frames go on a second after the drop.
void dragTheFirstItemDown(toolkit::HeadlessView& view, WindowFrames& frames, double top)
{
    const double bottom = ui::gallery::kStartFrameNarrow.height() - 30;
    const QPointF press(120, top + 30);
    QPointF at = press;
    frames([&] { view.pointerDown(at); });
    while (at.y() < bottom) {
        at.setY(std::min(bottom, at.y() + 12));
        frames([&] { view.pointerMove(at); });
    }
    for (int frame = 0; frame < 3 * kFramesPerSecond; ++frame)
        frames();
    frames([&] { view.pointerUp(at); });
    for (int frame = 0; frame < kFramesPerSecond; ++frame)
        frames();
}

// The first card of the edited list dragged over the nine below it, its lifted copy under
// the pointer and the swaying cards making way; beside it the same drag over the same page
// edited with plain boxes of the cards' sizes in their places, swaying, lifted and making way
// alike.
void dragACardOverTheEditedList(benchmark::State& state)
{
    offscreenApplication();
    const ItemPlaces places = editedItemPlaces();
    EditedDashboard edited(ui::gallery::kStartFrameNarrow);
    EditedDashboard plain(ui::gallery::kStartFrameNarrow, [&places](ComponentPtr program) {
        return plainBoxesFor(places, std::move(program));
    });
    WindowFrames cards(edited.view, ui::gallery::kStartFrameNarrow);
    WindowFrames boxes(plain.view, ui::gallery::kStartFrameNarrow);
    (void)cards.composeAll();
    (void)boxes.composeAll();
    for (auto _ : state) {
        dragTheFirstItemDown(edited.view, cards, places.top);
        dragTheFirstItemDown(plain.view, boxes, places.top);
    }
    state.counters["items"] = double(places.extents.size());
    state.counters["slowest card frame ms"] = cards.slowestMs();
    state.counters["mean card frame ms"] = cards.meanMs();
    state.counters["slowest box frame ms"] = boxes.slowestMs();
    state.counters["mean box frame ms"] = boxes.meanMs();
    state.counters["mean cards / boxes"] = cards.meanMs() / boxes.meanMs();
}
BENCHMARK(dragACardOverTheEditedList)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()

namespace {

// Every status card busy: the exit address being probed again (its badge spins, the address
// stays) and the four shown services being checked (their cells breathe).
void probeEverything(reactive::Container& container)
{
    providers::RoutedProbeState<std::string, models::IpInfo> probed;
    probed.entries[""] = {models::ProbePhase::Probing, models::IpInfo{"203.0.113.7", "jp"},
                          std::nullopt};
    container.notifier(providers::outboundIpProbeProvider)->setState(probed);
    providers::RoutedProbeState<models::ServiceTarget, models::ServiceCheck> services;
    for (const models::ServiceTarget target :
         {models::ServiceTarget::Google, models::ServiceTarget::Github,
          models::ServiceTarget::Youtube, models::ServiceTarget::Chatgpt})
        services.entries[target].phase = models::ProbePhase::Probing;
    container.notifier(providers::serviceStatusProvider)->setState(services);
}

// The wide dashboard with its status cards live: the start toggle morphing between stopped and
// running every 600 ms, the exit badge spinning and four service cells being checked; beside
// it the same page at rest, repainted whole.
void wideDashboardWithLiveStatusCards(benchmark::State& state)
{
    offscreenApplication();
    DashboardStage live(ui::gallery::kStartFrameWide);
    DashboardStage still(ui::gallery::kStartFrameWide);
    WindowFrames frames(live.view, ui::gallery::kStartFrameWide);
    WindowFrames rest(still.view, ui::gallery::kStartFrameWide);
    (void)frames.composeAll();
    (void)rest.composeAll();
    constexpr int kFramesPerTurn = 36;
    bool running = false;
    double wholePage = 0;
    int wholePages = 0;
    for (auto _ : state) {
        for (int second = 0; second < kSampledSeconds; ++second) {
            for (int frame = 0; frame < kFramesPerSecond; ++frame) {
                const int shown = second * kFramesPerSecond + frame;
                if (shown % kFramesPerTurn != 0) {
                    frames();
                    continue;
                }
                running = !running;
                frames([&] {
                    live.container->notifier(providers::runTimeProvider)
                        ->setState(running ? std::optional<std::int64_t>(3'723'000) : std::nullopt);
                    probeEverything(*live.container);
                });
            }
            wholePage += rest.composeAll().cpu;
            ++wholePages;
        }
    }
    state.counters["slowest live frame ms"] = frames.slowestMs();
    state.counters["mean live frame ms"] = frames.meanMs();
    state.counters["whole page at rest ms"] = wholePage / wholePages;
    state.counters["slowest live / whole page at rest"] =
        frames.slowestMs() / (wholePage / wholePages);
}
BENCHMARK(wideDashboardWithLiveStatusCards)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
