/*
 * Times the frames of a card page sliding over another and back, and beside it the bare drawing of
 * two full-size images. Pages come from cardPage(), whose route builds a grid of coloured cells
 * with a row of bar actions on top. The push and pop benchmark mounts a navigator once and then
 * drives it, drawing frames until the view is idle after each step, so that no transition runs
 * into the next.
 */
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/navigation/bar_item_glyph.h"
#include "lumiq_ui/navigation/bar_item_presence.h"
#include "lumiq_ui/navigation/card_page_route.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/theme_data.h"

#include "bench/drawn_frames.h"
#include "bench/offscreen_application.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/stack_components.h"

#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

using namespace toolkit;

constexpr QSizeF kViewSize(800, 600);
// With the view size above, a frame is 1,600 by 1,200 device pixels.
constexpr double kDpr = 2.0;

// Some 1,000 components: a column of 50 rows of 10 coloured cells with gaps.
ComponentPtr cells(std::uint32_t tint)
{
    std::vector<ComponentPtr> rows;
    for (int row = 0; row < 50; ++row) {
        std::vector<ComponentPtr> line;
        for (int cell = 0; cell < 10; ++cell) {
            // Spreads the cells over 0 to 199: row 3, cell 4 gives 21 + 52 = 73. The shade goes
            // into the red byte and the tint into the low bits, so a tint of 0x40 makes that cell
            // 0xFF490040. A tint must stay below 0x10000 to leave the red byte alone.
            const auto shade = std::uint32_t((row * 7 + cell * 13) % 200);
            line.push_back(Flexible::expanded(std::make_shared<Padding>(
                EdgeInsets::all(1),
                DecoratedBox::colored(Color(0xFF000000u | shade << 16 | tint),
                                      ConstrainedBox::sized(std::nullopt, 10)))));
        }
        rows.push_back(Flex::row(std::move(line)));
    }
    return DecoratedBox::colored(Color(0xFFF6F7FA), Flex::column(std::move(rows)));
}

// The page with bar actions along its top right, which lift while the page moves.
ComponentPtr page(std::uint32_t tint, int actionCount)
{
    std::vector<ComponentPtr> actions;
    for (int i = 0; i < actionCount; ++i) {
        actions.push_back(std::make_shared<lumiq::BarItemPresence>(
            lumiq::PresenceKind::Item,
            std::make_shared<lumiq::BarItemGlyph>(
                std::make_shared<lumiq::GlyphIcon>(lumiq::checkGlyph()))));
    }
    // Left unset on the other sides, so the row is held 8 from the top and the right. With no
    // actions it is still there, but empty.
    Positioned::Edges bar;
    bar.top = 8;
    bar.right = 8;
    return std::make_shared<Stack>(
        std::vector<ComponentPtr>{
            std::make_shared<Positioned>(Positioned::Edges{0, 0, 0, 0, {}, {}}, cells(tint)),
            std::make_shared<Positioned>(bar, Flex::row(std::move(actions)))},
        Alignment::topLeft, StackFit::Expand);
}

std::shared_ptr<lumiq::CardPageRoute> cardPage(std::uint32_t tint, int actionCount)
{
    // Captures by value, because the route keeps the builder and runs it after this function has
    // returned.
    return std::make_shared<lumiq::CardPageRoute>(
        [tint, actionCount](BuildContext&) { return page(tint, actionCount); });
}

// Push and pop of a 1,000-node card page over another, each with as many bar actions as the
// argument says, every frame timed after one push and pop to warm up: the slowest frame, the
// mean frame and the frames per push and pop.
void pushPopCardPages(benchmark::State& state)
{
    const int actions = int(state.range(0));
    offscreenApplication();
    HeadlessView view(kViewSize, kDpr);
    GlobalKey key;
    NavigatorOptions options;
    options.initialRouteObject = cardPage(0x40, actions);
    view.setContent(std::make_shared<lumiq::Theme>(
        lumiq::ThemeData::create(
            {.colorScheme = lumiq::ColorScheme::fromSeed(lumiq::Brightness::Light, 0xFF6750A4)}),
        std::make_shared<lumiq::ViewScope>(kViewSize, true, QSizeF(),
                                           std::make_shared<Navigator>(options, key.key()))));
    // Has to come before the state is fetched: the key finds the navigator's state once the tree
    // has been built, and the result is dereferenced unchecked.
    view.pump();
    auto& navigator = *key.currentState<NavigatorState>();
    // Each round ends with the first page alone again, so all rounds start alike. The two tints
    // differ, which gives the pushed page other colours than the one below.
    const auto pushAndPop = [&](bench::DrawnFrames& frames) {
        (void)navigator.push(cardPage(0xC0, actions));
        bench::drawFramesUntilIdle(view, frames);
        navigator.pop();
        bench::drawFramesUntilIdle(view, frames);
    };
    // Its timings are thrown away, so the costs of a first showing stay out of the counters.
    bench::DrawnFrames warmUp;
    pushAndPop(warmUp);
    bench::DrawnFrames frames;
    for (auto _ : state)
        pushAndPop(frames);
    state.counters["slowest frame ms"] = frames.slowestMs;
    state.counters["mean frame ms"] = frames.totalMs / frames.count;
    // The frames were summed over all rounds, so dividing by the iterations gives the number for
    // one push with its pop.
    state.counters["frames"] = double(frames.count) / double(state.iterations());
}
BENCHMARK(pushPopCardPages)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(10);

// The floor of a card frame: the two pages' snapshot images drawn into the frame, one shifted.
void drawTwoSnapshotImages(benchmark::State& state)
{
    offscreenApplication();
    const QSize pixels = (kViewSize * kDpr).toSize();
    QImage below(pixels, QImage::Format_ARGB32_Premultiplied);
    // With the ratio set on the images and on the frame, drawing positions are in logical units
    // and the pixels map one to one.
    below.setDevicePixelRatio(kDpr);
    below.fill(QColor(0x30, 0x60, 0x40));
    QImage above(pixels, QImage::Format_ARGB32_Premultiplied);
    above.setDevicePixelRatio(kDpr);
    above.fill(QColor(0x30, 0x60, 0xC0));
    QImage frame(pixels, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(kDpr);
    for (auto _ : state) {
        // Clears the last pass's result, so each pass composes from the same start; this fill is
        // part of the measured time.
        frame.fill(Qt::transparent);
        QPainter painter(&frame);
        painter.setRenderHint(QPainter::Antialiasing);
        // The lower image spans -240 to 560 and the upper one 400 to 1,200, so both are clipped by
        // the 800-wide frame. The upper is drawn last and covers the overlap from 400 to 560.
        painter.drawImage(QPointF(-240, 0), below);
        painter.drawImage(QPointF(400, 0), above);
        // Finishes the painting before the image is handed on as the result.
        painter.end();
        benchmark::DoNotOptimize(frame);
    }
}
BENCHMARK(drawTwoSnapshotImages)->Unit(benchmark::kMillisecond);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
