// A page of cards, each a rounded rectangle filled in one colour and outlined by a translucent
// border, drawn at a device pixel ratio of 2 at a new fraction of a pixel in every frame, as a
// list in motion draws them: by Qt from the paths, and from the shapes' kept copies; and the
// page's background alone, which both draw.
#include "toolkit/painting/rounded_path.h"
#include "toolkit/painting/same_thread_blending.h"
#include "toolkit/painting/sliced_path_cache.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

constexpr double kDpr = 2.0;
constexpr int kRows = 14;
constexpr int kColumns = 2;

enum class Drawn { BackgroundOnly, ByQt, FromCopies };

void drawCards(benchmark::State& state, Drawn drawn)
{
    QImage page(int(840 * kDpr), int(720 * kDpr), QImage::Format_ARGB32_Premultiplied);
    page.setDevicePixelRatio(kDpr);
    const QPen border(QColor(0, 0, 0, 36), 1.0);
    toolkit::SlicedPathCache cache(4 << 20);
    int frame = 0;
    for (auto _ : state) {
        page.fill(QColor(240, 240, 244));
        QPainter painter(&page);
        painter.setRenderHint(QPainter::Antialiasing);
        // A fling moves the cards by a new fraction of a pixel each frame.
        painter.translate(0, -(frame++ % 64) * 0.37);
        for (int row = 0; row < kRows && drawn != Drawn::BackgroundOnly; ++row)
            for (int column = 0; column < kColumns; ++column) {
                const QRectF card(16 + column * 412, 12 + row * 52, 396, 44);
                const QPainterPath outline = toolkit::roundedPath(
                    card, toolkit::BorderRadius::circular(14), toolkit::CornerStyle::Circular);
                const QPainterPath edge = toolkit::roundedPath(
                    card.adjusted(0.5, 0.5, -0.5, -0.5), toolkit::BorderRadius::circular(13.5),
                    toolkit::CornerStyle::Circular);
                if (drawn == Drawn::ByQt) {
                    painter.fillPath(outline, QColor(250, 250, 250));
                    painter.strokePath(edge, toolkit::sameThreadPen(border, painter));
                } else {
                    cache.fill(painter, outline, QColor(250, 250, 250));
                    cache.stroke(painter, edge, border);
                }
            }
        benchmark::DoNotOptimize(page.constBits());
    }
    state.counters["cards"] = kRows * kColumns;
}

BENCHMARK_CAPTURE(drawCards, backgroundOnly, Drawn::BackgroundOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(drawCards, byQt, Drawn::ByQt)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(drawCards, fromCopies, Drawn::FromCopies)->Unit(benchmark::kMicrosecond);

} // namespace
