/*
 * Compares two ways of drawing the same grid of icons: through the icon views, which find their
 * bytes in a store, and as decoded images painted directly. The store is filled and the images
 * decoded once, before timing. Each iteration then builds a new view and component tree and
 * renders it, so differences between the two runs come from the icon views.
 */
#include "bench/offscreen_application.h"

#include "app/widgets/icons/fitted_image_painter.h"
#include "app/widgets/icons/icon_store.h"
#include "app/widgets/icons/icon_views.h"

#include "lumiq_ui/theme/theme.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/painting/canvas.h"
#include "toolkit/rendering/custom_painter.h"
#include "toolkit/widgets/icon_theme_scope.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/wrap.h"

#include <QBuffer>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

constexpr int kGridIcons = 500;
constexpr double kGridIconSide = 32;
// The grid fits whole: 25 icons of 32 with gaps of 8 take 992 of the 1000 width, and the 20 rows
// that 500 icons need take 792 of the 800 height.
constexpr QSizeF kGridView(1000, 800);
constexpr double kGridDpr = 2.0;

QByteArray gridPng(int index)
{
    QImage image(QSize(96, 96), QImage::Format_ARGB32);
    // The hue steps by 7 degrees and wraps, so index 52 gets 364 % 360 = 4. Colours repeat from
    // index 360 on.
    image.fill(QColor::fromHsv(index * 7 % 360, 200, 220));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The same index must give the same text each time, since the icon is stored under this address
// and later asked for by it.
QString gridAddress(int index)
{
    return QString("https://icons.example.com/%1.png").arg(index);
}

toolkit::ComponentPtr iconGrid(std::vector<toolkit::ComponentPtr> icons, widgets::IconStore& store)
{
    toolkit::WrapOptions wrap;
    wrap.spacing = 8;
    wrap.runSpacing = 8;
    return std::make_shared<lumiq::Theme>(
        lumiq::ThemeData::create(
            {.colorScheme = lumiq::ColorScheme::fromSeed(lumiq::Brightness::Light, 0xFF6750A4)}),
        std::make_shared<widgets::IconStoreScope>(
            store, std::make_shared<toolkit::IconThemeScope>(
                       toolkit::IconThemeData{.size = kGridIconSide},
                       std::make_shared<toolkit::Wrap>(wrap, std::move(icons)))));
}

// A fresh view shows 500 icons whose bytes the cache already holds, drawn whole at dpr 2: the
// icon views (cache look-up, decoded image reuse, layout) against the same decoded images
// painted directly.
void cachedIconGrid(benchmark::State& state)
{
    offscreenApplication();
    const bool throughViews = state.range(0) == 1;
    widgets::IconStore store{widgets::IconStore::Options{}};
    std::vector<QImage> decoded;
    for (int i = 0; i < kGridIcons; ++i) {
        auto bytes = std::make_shared<const QByteArray>(gridPng(i));
        store.remoteIcons().write(gridAddress(i), bytes);
        // Decoding through the store from the same shared bytes does this work ahead of the timed
        // loop.
        decoded.push_back(*store.rasterImage(bytes));
    }
    const auto grid = [&] {
        std::vector<toolkit::ComponentPtr> icons;
        for (int i = 0; i < kGridIcons; ++i)
            icons.push_back(
                throughViews ? toolkit::ComponentPtr(
                                   std::make_shared<widgets::CommonTargetIcon>(gridAddress(i)))
                             : toolkit::ConstrainedBox::sized(
                                   kGridIconSide, kGridIconSide,
                                   std::make_shared<toolkit::CustomPaint>(
                                       std::make_shared<widgets::FittedImagePainter>(decoded[i]))));
        return iconGrid(std::move(icons), store);
    };
    // The store is declared outside the loop, so it outlives each view and what it holds carries
    // over between iterations.
    for (auto _ : state) {
        toolkit::HeadlessView view(kGridView, kGridDpr);
        view.setContent(grid());
        benchmark::DoNotOptimize(view.render());
    }
}
// Argument 0 paints the decoded images directly and 1 goes through the icon views.
BENCHMARK(cachedIconGrid)
    ->ArgName("views")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
