/*
 * Times the layout of 5,000 short mixed-script rows in three ways: through TextPainter with the
 * shared layout cache emptied before every pass, through TextPainter after a pass that fills that
 * cache, and through QTextLayout alone. All three walk the same strings, built once on first use,
 * in the same row style, so their item rates can be compared. The cache outlives a single
 * benchmark, so both TextPainter variants set its state themselves and do not depend on which ran
 * before.
 */
#include "bench/offscreen_application.h"
#include "toolkit/painting/text_layout_cache.h"
#include "toolkit/painting/text_painter.h"

#include <QTextLayout>

#include <benchmark/benchmark.h>

namespace {

using namespace toolkit;

constexpr int kRows = 5000;

// Short rows as a list shows them: a name, a CJK word and an emoji, numbered so that no two
// are alike.
const std::vector<QString>& rows()
{
    static const std::vector<QString> kRowsText = [] {
        const QStringList names{"Tokyo relay", "Frankfurt", "Auto select", "Direct"};
        const QStringList words{QString::fromUtf8("东京"), QString::fromUtf8("香港节点"),
                                QString::fromUtf8("日本"), QString::fromUtf8("新加坡")};
        const QStringList emoji{QString::fromUtf8("🇯🇵"), QString::fromUtf8("🇩🇪"),
                                QString::fromUtf8("🚀"), QString::fromUtf8("👍🏽")};
        std::vector<QString> result;
        // Name and emoji advance together and the word moves on every fourth row, so 16
        // combinations repeat and only the number tells rows apart. Row 5 takes emoji 1, name 1
        // and word (5 / 4) % 4 = 1. The three-string arg fills %1 to %3 in one go and leaves %4
        // for the number.
        for (int i = 0; i < kRows; ++i)
            result.push_back(
                QString("%1 %2 %3 %4").arg(emoji[i % 4], names[i % 4], words[(i / 4) % 4]).arg(i));
        return result;
    }();
    return kRowsText;
}

TextStyle rowStyle()
{
    TextStyle style;
    style.fontSize = 15;
    // The 20.0 keeps the division in floating point; 20 / 15 in integers would give 1. The ratio
    // times the font size of 15 is 20.
    style.height = 20.0 / 15;
    return style;
}

void layOutRows()
{
    for (const QString& row : rows()) {
        // A new painter per row, so nothing carries over from one pass to the next in the painter
        // itself, only in the shared cache.
        TextPainter painter(TextSpan{row, rowStyle(), {}});
        painter.setMaxLines(1);
        painter.setEllipsis(QString::fromUtf16(TextPainter::kEllipsis));
        painter.layout(0, 320);
        benchmark::DoNotOptimize(painter.height());
    }
}

void BM_TextRowsCold(benchmark::State& state)
{
    offscreenApplication();
    for (auto _ : state) {
        state.PauseTiming();
        // Emptied with the clock stopped, so the pass pays for layout but not for discarding the
        // last pass's entries.
        TextLayoutCache::shared().clear();
        state.ResumeTiming();
        layOutRows();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_TextRowsCold)->Unit(benchmark::kMillisecond);

void BM_TextRowsFromCache(benchmark::State& state)
{
    offscreenApplication();
    TextLayoutCache::shared().clear();
    // An untimed pass, so that the first timed one already meets a used cache.
    layOutRows();
    for (auto _ : state)
        layOutRows();
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_TextRowsFromCache)->Unit(benchmark::kMillisecond);

// The floor: QTextLayout alone over the same strings in the same font, one line each.
void BM_TextRowsBareLayout(benchmark::State& state)
{
    offscreenApplication();
    const QFont font = rowStyle().font();
    for (auto _ : state) {
        for (const QString& row : rows()) {
            QTextLayout layout(row, font);
            layout.beginLayout();
            QTextLine line = layout.createLine();
            // The width matches the painter's maximum of 320. Only one line is created, so text
            // that does not fit is left out without an ellipsis.
            line.setLineWidth(320);
            layout.endLayout();
            benchmark::DoNotOptimize(line.naturalTextWidth());
        }
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_TextRowsBareLayout)->Unit(benchmark::kMillisecond);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
