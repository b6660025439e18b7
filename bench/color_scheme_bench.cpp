#include "lumiq_ui/hct/color_scheme.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using lumiq::Argb;
using lumiq::Brightness;
using lumiq::ColorScheme;
using lumiq::ColorStyle;

// Varied, reproducible seeds spread over the colour cube.
Argb seedAt(std::uint32_t i)
{
    return 0xFF000000u | ((i * 2654435761u) & 0x00FFFFFFu);
}

// Cold: every scheme has a seed never seen before, so palettes, role caches and the content
// variant's analogous hue are all computed.
void BM_SchemeFromSeedCold(benchmark::State& state)
{
    const auto style = static_cast<ColorStyle>(state.range(0));
    std::uint32_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ColorScheme::fromSeed(Brightness::Dark, seedAt(++i), style));
    }
    state.SetLabel(style == ColorStyle::Vivid ? "vivid" : "soft");
}
BENCHMARK(BM_SchemeFromSeedCold)
    ->Arg(int(ColorStyle::Vivid))
    ->Arg(int(ColorStyle::Soft))
    ->Unit(benchmark::kMicrosecond);

// Warm: switching one seed between light and dark reuses its palettes and their tones.
void BM_SchemeFromSeedWarm(benchmark::State& state)
{
    const auto style = static_cast<ColorStyle>(state.range(0));
    const Argb seed = seedAt(7);
    bool dark = false;
    for (auto _ : state) {
        dark = !dark;
        benchmark::DoNotOptimize(
            ColorScheme::fromSeed(dark ? Brightness::Dark : Brightness::Light, seed, style));
    }
    state.SetLabel(style == ColorStyle::Vivid ? "vivid" : "soft");
}
BENCHMARK(BM_SchemeFromSeedWarm)
    ->Arg(int(ColorStyle::Vivid))
    ->Arg(int(ColorStyle::Soft))
    ->Unit(benchmark::kMicrosecond);

} // namespace
