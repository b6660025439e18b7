/*
 * Measures what the home page costs to draw in a headless view: the change between two heavy
 * sections, and the first frame after the view's size is known. Each benchmark builds a stage
 * whose reactive container holds the settings, the section builders, the view size and the chosen
 * section. The benchmark then writes to that container and draws the frames that follow. Frame
 * times gather in tallies that become the reported counters, and the section change is also set
 * against a floor of two plain pictures. The size has to be reported before a section change is
 * timed.
 */
#include "bench/drawn_frames.h"
#include "bench/offscreen_application.h"
#include "bench/thousand_node_page.h"

#include "app/common/app_state.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/intl/message_registry.h"
#include "app/models/settings/config.h"
#include "app/pages/home/home_page.h"
#include "app/providers/app_state_overrides.h"
#include "app/providers/navigation_state.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/ui/localizations_scope.h"
#include "app/views/navigation/section_navigation_builder.h"

#include "lumiq_ui/app/app.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/theme/theme.h"
#include "reactive/container.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/stateless_component.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <map>

namespace {

using models::PageLabel;
using namespace std::chrono_literals;

// The mobile layout: at most 600 wide.
constexpr QSizeF kHomeBenchSize(400, 800);
constexpr double kHomeBenchDpr = 2.0;

// The kit's view facts follow the view's size, as the frame's do.
class HomeBenchViewScope final : public toolkit::StatelessComponent {
public:
    explicit HomeBenchViewScope(toolkit::ComponentPtr child) : m_child(std::move(child)) {}
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const QSizeF size = toolkit::MediaScope::sizeOf(context);
        // The second argument is the mobile flag: the bench's 400 wide view gives true, and a
        // width of exactly 600 still would.
        return std::make_shared<lumiq::ViewScope>(size, size.width() <= 600, QSizeF(), m_child);
    }

private:
    toolkit::ComponentPtr m_child;
};

// The home on the mobile layout whose dashboard and profiles sections are pages of some 1,000
// nodes each, in English under the kit's root.
struct HomeStage {
    explicit HomeStage(models::TabAnimation animation, bool floatingDock = true)
    {
        // The settings are written before any content is set, so the first build already sees the
        // wanted animation and dock.
        container.notifier(providers::appSettingProvider)
            ->update([animation, floatingDock](auto settings) {
                settings.tabAnimation = animation;
                settings.floatingNavigationBar = floatingDock;
                return settings;
            });
        view.setContent(std::make_shared<l10n::LocalizationsScope>(
            l10n::Locale{"en", {}, {}}, l10n::LocalizationsScope::Resources().add(words),
            std::make_shared<lumiq::LumiqApp>(lumiq::LumiqAppOptions{
                .navigatorKey = rootNavigator,
                .home = std::make_shared<HomeBenchViewScope>(
                    std::make_shared<home::HomePage>(container)),
                .theme = lumiq::ThemeData::create({.colorScheme = lumiq::ColorScheme::fromSeed(
                                                       lumiq::Brightness::Light, 0xFF6750A4)})})));
        view.pump();
    }
    // The page was built from the container, which is declared last and so destroyed first. The
    // content is therefore swapped for an empty box while both are alive, and a second of view
    // time lets timers still pending run out.
    ~HomeStage()
    {
        view.setContent(toolkit::ConstrainedBox::sized(0, 0));
        view.advance(1s);
    }
    // Kept out of the constructor so that a benchmark can choose whether the work it sets off
    // falls inside the timed part.
    void reportSize()
    {
        container.notifier(providers::viewSizeProvider)
            ->setState({kHomeBenchSize.width(), kHomeBenchSize.height()});
    }
    // Only the state changes here; the caller has to drive the view for the change to be drawn.
    void choose(PageLabel label)
    {
        container.notifier(providers::currentPageLabelProvider)->setState(label);
    }

    // The order of these members matters: the words are loaded from the registry, and the
    // container takes its timers from the view, so each must be declared after what it uses.
    std::shared_ptr<l10n::MessageRegistry> registry = std::make_shared<l10n::MessageRegistry>();
    std::shared_ptr<const l10n::AppLocalizations> words =
        l10n::AppLocalizations::load(registry, l10n::Locale{"en", {}, {}});
    toolkit::HeadlessView view{kHomeBenchSize, kHomeBenchDpr};
    toolkit::GlobalKey rootNavigator;
    reactive::Container container{
        [] {
            auto overrides =
                providers::buildStartupOverrides(common::AppState{}, models::Config{}, false);
            std::map<PageLabel, navigation::SectionBuilder> sections;
            for (const PageLabel label :
                 {PageLabel::Dashboard, PageLabel::Profiles, PageLabel::Tools}) {
                const std::uint32_t tint = label == PageLabel::Dashboard ? 0x40 : 0x80;
                // The tint is captured by value because the builder is called long after this loop
                // has ended.
                sections[label] = [tint](toolkit::BuildContext&) { return thousandNodePage(tint); };
            }
            overrides.push_back(providers::navigationBuilderProvider.overrideWithValue(
                std::make_shared<const views::navigation::SectionNavigationBuilder>(
                    std::move(sections))));
            return overrides;
        }(),
        view.timers()};
};

// What a frame of the change cannot go below: the two pages' pictures drawn over the view,
// the incoming one half faded, at the view's pixel ratio.
double snapshotFloorMs()
{
    // 400 by 800 at a ratio of 2 gives pictures of 800 by 1600 pixels.
    const QSize pixels = (kHomeBenchSize * kHomeBenchDpr).toSize();
    QImage outgoing(pixels, QImage::Format_ARGB32_Premultiplied);
    QImage incoming(pixels, QImage::Format_ARGB32_Premultiplied);
    outgoing.fill(0xFF204060);
    incoming.fill(0xFF608040);
    // The target starts with undefined pixels, which does no harm: the outgoing picture is opaque
    // and covers all of it before anything is blended.
    QImage target(pixels, QImage::Format_ARGB32_Premultiplied);
    bench::DrawnFrames frames;
    for (int i = 0; i < 60; ++i) {
        const auto start = std::chrono::steady_clock::now();
        QPainter painter(&target);
        painter.drawImage(0, 0, outgoing);
        painter.setOpacity(0.5);
        painter.drawImage(0, 0, incoming);
        // Ending the painter inside the timed span makes sure the drawing is complete before the
        // clock is read.
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
        frames.add(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    return frames.totalMs / frames.count;
}

// Dashboard to profiles and back on the mobile layout, every frame drawn whole at dpr 2: the
// slowest and the mean frame of the change, against drawing the two pages' pictures alone. The
// floating dock blurs what moves under it in every frame; the docked bar does not.
void sectionChangeBetweenThousandNodePages(benchmark::State& state, models::TabAnimation animation,
                                           bool floatingDock)
{
    offscreenApplication();
    HomeStage stage(animation, floatingDock);
    stage.reportSize();
    // A second of view time lets the opening of the page settle, so that its work does not count
    // towards the change.
    stage.view.advance(1s);
    const auto changeTo = [&](PageLabel label, bench::DrawnFrames& frames) {
        stage.choose(label);
        bench::drawFramesUntilIdle(stage.view, frames);
    };
    // One round trip goes to a tally that is thrown away, so first-time work stays out of the
    // results. It ends on the dashboard, where each iteration starts and ends too.
    bench::DrawnFrames warmUp;
    changeTo(PageLabel::Profiles, warmUp);
    changeTo(PageLabel::Dashboard, warmUp);
    bench::DrawnFrames change;
    for (auto _ : state) {
        changeTo(PageLabel::Profiles, change);
        changeTo(PageLabel::Dashboard, change);
    }
    // Measured after the loop, so it adds nothing to the benchmark's own time.
    const double floor = snapshotFloorMs();
    state.counters["slowest frame ms"] = change.slowestMs;
    state.counters["mean frame ms"] = change.totalMs / change.count;
    state.counters["pictures alone ms"] = floor;
    state.counters["mean / pictures"] = change.totalMs / change.count / floor;
    // Frames per iteration, which is two changes: 400 frames over 10 iterations give 40, or about
    // 20 for each change.
    state.counters["frames"] = double(change.count) / double(state.iterations());
}
BENCHMARK_CAPTURE(sectionChangeBetweenThousandNodePages, fade, models::TabAnimation::Fade, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(sectionChangeBetweenThousandNodePages, slide, models::TabAnimation::Slide, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(sectionChangeBetweenThousandNodePages, fade_docked_bar,
                  models::TabAnimation::Fade, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(sectionChangeBetweenThousandNodePages, slide_docked_bar,
                  models::TabAnimation::Slide, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// The home's first frame once the view has reported its size: the shell, the dock and the
// shown section built, laid out and drawn.
void homeFirstFrameAfterTheSizeReport(benchmark::State& state)
{
    offscreenApplication();
    bench::DrawnFrames first;
    for (auto _ : state) {
        // Building the stage and letting one 16 ms step pass without a reported size stay untimed.
        state.PauseTiming();
        auto stage = std::make_unique<HomeStage>(models::TabAnimation::Fade);
        stage->view.advance(16ms);
        state.ResumeTiming();
        stage->reportSize();
        // The counters take only the time this call returns, while the benchmark's own time also
        // includes the size report before it.
        first.add(bench::drawFrame(stage->view));
        state.PauseTiming();
        // The stage is on the heap so that it can be torn down here, while timing is paused; its
        // destructor drives the view for another second.
        stage.reset();
        state.ResumeTiming();
    }
    state.counters["first frame ms"] = first.totalMs / first.count;
    state.counters["slowest first frame ms"] = first.slowestMs;
}
BENCHMARK(homeFirstFrameAfterTheSizeReport)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
