#include "bench/offscreen_application.h"
#include "lumiq_ui/glass/glass_presets.h"
#include "lumiq_ui/glass/liquid_glass.h"
#include "lumiq_ui/glass/liquid_glass_host.h"
#include "lumiq_ui/glass/liquid_glass_host_layer.h"
#include "lumiq_ui/glass/liquid_glass_layer.h"
#include "lumiq_ui/glass/liquid_glass_scope.h"
#include "lumiq_ui/hct/color_scheme.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/painting/canvas.h"
#include "toolkit/painting/gaussian_blur.h"
#include "toolkit/painting/picture_layer.h"
#include "toolkit/painting/same_thread_blending.h"
#include "toolkit/rendering/render_decorated_box.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/stack_components.h"

#include <QPainter>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

using namespace lumiq;
using toolkit::Color;
using toolkit::ComponentPtr;

// A band of the size a wide bar captures: 1,280 × 200 logical pixels at device pixel ratio 1,
// under a blur that halves the capture.
constexpr QRectF kBand(0, 0, 1280, 200);
constexpr double kBandBlur = 4.0;

// Content beneath the band: 64 columns of 10 coloured cells, as a page's picture holds them.
std::shared_ptr<toolkit::PictureLayer> bandContent(std::uint32_t tint)
{
    toolkit::DisplayList list;
    toolkit::Canvas canvas(list);
    for (int column = 0; column < 64; ++column)
        for (int row = 0; row < 10; ++row) {
            const auto shade = std::uint32_t((row * 7 + column * 13) % 200);
            canvas.fillRect({column * 20.0 + 1, row * 20.0 + 1, 18, 18},
                            Color(0xFF000000u | shade << 16 | tint));
        }
    return std::make_shared<toolkit::PictureLayer>(std::move(list));
}

// A capture pass that draws the band again every time: its content alternates between two
// pictures, so no band can be kept. The pass replays the content into the half-resolution band,
// blurs it and records the pane's picture over it.
void captureAndBlurBand(benchmark::State& state)
{
    LiquidGlassStyle style;
    style.blur = kBandBlur;
    style.refraction = 0;
    auto pane = std::make_shared<LiquidGlassLayer>();
    LiquidGlassLayer::Pane values;
    values.rect = kBand;
    values.style = style;
    pane->setPane(values);
    const std::shared_ptr<toolkit::PictureLayer> contents[] = {bandContent(0x40),
                                                               bandContent(0xC0)};
    auto host = std::make_shared<LiquidGlassHostLayer>();
    host->setBounds(kBand);
    int frame = 0;
    for (auto _ : state) {
        host->removeAllChildren();
        host->append(contents[frame++ % 2]);
        host->append(pane);
        host->capture();
        benchmark::DoNotOptimize(host->atlases().front().image.constBits());
    }
    const QSize atlas = host->atlases().front().image.size();
    state.counters["atlas width"] = atlas.width();
    state.counters["atlas height"] = atlas.height();
    state.counters["atlas draws"] = host->work().draws;
}
BENCHMARK(captureAndBlurBand)->Unit(benchmark::kMillisecond);

// The blur alone, over an image of the band's atlas size and at its sigma.
void blurBandAlone(benchmark::State& state)
{
    QImage band(640, 128, QImage::Format_ARGB32_Premultiplied);
    band.fill(QColor(0x30, 0x60, 0xC0));
    const double sigma = std::sqrt(std::pow(kBandBlur * 0.5, 2) - 0.25);
    for (auto _ : state) {
        toolkit::gaussianBlur(band, sigma);
        benchmark::DoNotOptimize(band.constBits());
    }
}
BENCHMARK(blurBandAlone)->Unit(benchmark::kMillisecond);

constexpr QSizeF kViewSize(800, 600);
constexpr double kDpr = 2.0;

// Runs `paint` once for each band of rows of `deviceRect`, under a clip to the band: the engine
// blends a band's rows on the painting thread where it would hand a whole drawing to its pool.
void paintInBands(QPainter& painter, const QRect& deviceRect, const std::function<void()>& paint)
{
    for (int top = deviceRect.top(); top <= deviceRect.bottom();
         top += toolkit::kSameThreadBandRows) {
        painter.save();
        const QTransform world = painter.worldTransform();
        painter.setWorldTransform(QTransform::fromScale(1 / kDpr, 1 / kDpr));
        painter.setClipRect(
            QRect(deviceRect.left(), top, deviceRect.width(),
                  std::min(toolkit::kSameThreadBandRows, deviceRect.bottom() + 1 - top)),
            Qt::IntersectClip);
        painter.setWorldTransform(world);
        paint();
        painter.restore();
    }
}

// A pane's composite (its backdrop scaled under its rounded shape, tint, edge strokes) at a table
// of sizes in device pixels at dpr 2, painted as one drawing, which the engine hands to its pool
// in slices, or in bands of rows on the painting thread, the same pixels without the hand-off.
// On two cores the pool wins at every size here: a band replays the whole composite under its
// clip, and that costs more than the hand-off saves. Arguments: width, height (device pixels),
// banded.
void composeGlassPane(benchmark::State& state)
{
    offscreenApplication();
    const QSizeF size(double(state.range(0)) / kDpr, double(state.range(1)) / kDpr);
    const bool banded = state.range(2) != 0;
    const ColorScheme scheme = ColorScheme::fromSeed(Brightness::Light, 0xFF6750A4);
    auto pane = std::make_shared<LiquidGlassLayer>();
    LiquidGlassLayer::Pane values;
    values.rect = QRectF(QPointF(4, 4), size);
    values.style = dockGlassStyle(scheme);
    values.radius = toolkit::BorderRadius::circular(std::min(size.height(), 62.0) / 2);
    pane->setPane(values);
    auto host = std::make_shared<LiquidGlassHostLayer>();
    host->setDevicePixelRatio(kDpr);
    host->setBounds(values.rect.adjusted(-4, -4, 4, 4));
    host->append(bandContent(0x40));
    host->append(pane);
    host->capture();
    QImage target((values.rect.size().toSize() + QSize(8, 8)) * kDpr,
                  QImage::Format_ARGB32_Premultiplied);
    target.setDevicePixelRatio(kDpr);
    target.fill(Qt::white);
    QPainter painter(&target);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect device =
        painter.deviceTransform().mapRect(values.rect).toAlignedRect().adjusted(-1, -1, 1, 1);
    const auto& picture = pane->glassPicture();
    for (auto _ : state) {
        if (banded)
            paintInBands(painter, device, [&] { picture->replay(painter); });
        else
            picture->replay(painter);
        benchmark::DoNotOptimize(target.constBits());
    }
    state.counters["device pixels"] = double(state.range(0) * state.range(1));
}
BENCHMARK(composeGlassPane)
    ->ArgsProduct({{200}, {70}, {0, 1}})
    ->ArgsProduct({{400}, {140}, {0, 1}})
    ->ArgsProduct({{716}, {124}, {0, 1}})
    ->ArgsProduct({{800}, {280}, {0, 1}})
    ->ArgsProduct({{1000}, {300}, {0, 1}})
    ->ArgsProduct({{1200}, {350}, {0, 1}})
    ->ArgsProduct({{1552}, {400}, {0, 1}})
    ->ArgsProduct({{2560}, {400}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// The 1,000-component page of the navigation benchmark: 50 rows of 10 coloured cells.
ComponentPtr page()
{
    std::vector<ComponentPtr> rows;
    for (int row = 0; row < 50; ++row) {
        std::vector<ComponentPtr> cells;
        for (int cell = 0; cell < 10; ++cell) {
            const auto shade = std::uint32_t((row * 7 + cell * 13) % 200);
            cells.push_back(toolkit::Flexible::expanded(std::make_shared<toolkit::Padding>(
                toolkit::EdgeInsets::all(1),
                toolkit::DecoratedBox::colored(Color(0xFF000000u | shade << 16 | 0x40),
                                               toolkit::ConstrainedBox::sized(std::nullopt, 10)))));
        }
        rows.push_back(toolkit::Flex::row(std::move(cells)));
    }
    return toolkit::DecoratedBox::colored(Color(0xFFF6F7FA),
                                          toolkit::Flex::column(std::move(rows)));
}

enum class Glass { Off, On };

ComponentPtr placed(QRectF rect, ComponentPtr child)
{
    toolkit::Positioned::Edges edges;
    edges.left = rect.left();
    edges.top = rect.top();
    edges.width = rect.width();
    edges.height = rect.height();
    return std::make_shared<toolkit::Positioned>(edges, std::move(child));
}

// Two chrome bars at the top and the dock at the bottom, over the page; with glass off they are
// plain surfaces of their tint, as the kit paints them when glass is off.
ComponentPtr chromeOverPage(Glass glass)
{
    const ColorScheme scheme = ColorScheme::fromSeed(Brightness::Light, 0xFF6750A4);
    const auto surface = [glass](const LiquidGlassStyle& style) -> ComponentPtr {
        if (glass == Glass::Off)
            return toolkit::DecoratedBox::colored(style.tint.withAlpha(1.0));
        LiquidGlassOptions options;
        options.style = style;
        return std::make_shared<LiquidGlass>(options);
    };
    ComponentPtr stack = std::make_shared<toolkit::Stack>(std::vector<ComponentPtr>{
        toolkit::Positioned::fill(page()),
        placed({12, 8, 776, 52}, surface(chromeGlassStyle(scheme))),
        placed({12, 68, 776, 44}, surface(chromeGlassStyle(scheme))),
        placed({200, 520, 400, 64}, surface(dockGlassStyle(scheme))),
    });
    return std::make_shared<LiquidGlassScope>(
        glass == Glass::On, LiquidGlassQuality::Ultra,
        std::make_shared<LiquidGlassHost>(glass == Glass::On, std::move(stack)));
}

toolkit::RenderObject* firstDecoratedBox(toolkit::RenderObject& node)
{
    if (dynamic_cast<toolkit::RenderDecoratedBox*>(&node))
        return &node;
    toolkit::RenderObject* found = nullptr;
    node.visitChildren([&found](toolkit::RenderObject& child) {
        if (!found)
            found = firstDecoratedBox(child);
    });
    return found;
}

// A frame in which the page beneath the glass paints again, as any change to it makes it:
// every band of every level is captured and blurred afresh. At dpr 2 the chrome bars' blur halves
// their captures, the dock's sharp capture keeps the device resolution and its haze is taken at
// an eighth of it.
void pageFrameUnderGlass(benchmark::State& state, Glass glass, double dpr = kDpr)
{
    offscreenApplication();
    toolkit::HeadlessView view(kViewSize, dpr);
    view.setContent(chromeOverPage(glass));
    (void)view.render();
    toolkit::RenderObject* pageBox = firstDecoratedBox(view.root().renderView());
    for (auto _ : state) {
        pageBox->markNeedsPaint();
        benchmark::DoNotOptimize(view.render());
    }
}

void pageFrameGlassOff(benchmark::State& state)
{
    pageFrameUnderGlass(state, Glass::Off);
}
BENCHMARK(pageFrameGlassOff)->Unit(benchmark::kMillisecond);

void pageFrameGlassOn(benchmark::State& state)
{
    pageFrameUnderGlass(state, Glass::On);
}
BENCHMARK(pageFrameGlassOn)->Unit(benchmark::kMillisecond);

void pageFrameGlassOnAtDpr1(benchmark::State& state)
{
    pageFrameUnderGlass(state, Glass::On, 1.0);
}
BENCHMARK(pageFrameGlassOnAtDpr1)->Unit(benchmark::kMillisecond);

// A frame with nothing changed: the glass keeps every atlas and picture and is only composed.
void stillFrameGlassOn(benchmark::State& state)
{
    offscreenApplication();
    toolkit::HeadlessView view(kViewSize, kDpr);
    view.setContent(chromeOverPage(Glass::On));
    (void)view.render();
    for (auto _ : state)
        benchmark::DoNotOptimize(view.render());
}
BENCHMARK(stillFrameGlassOn)->Unit(benchmark::kMillisecond);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
