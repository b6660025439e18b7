#pragma once

#include "lumiq_ui/glass/glass_capture_entry.h"

#include "toolkit/painting/layer_replay.h"

#include <QImage>
#include <QRect>

#include <memory>
#include <span>
#include <vector>

namespace lumiq {

// A horizontal strip of an atlas whose slots share one blur. `drawn` describes everything its
// slots were drawn from; a band whose list is equal to an earlier one's holds the same pixels.
struct BackdropBand {
    std::vector<toolkit::LayerReplay::Drawn> drawn;
    QRect rect;
    double sigma = 0.0;
};

// The backdrop image of one depth level: a slot for each capture of the level's panes, in
// bands of equal blur stacked from the top.
struct BackdropAtlas {
    std::vector<BackdropBand> bands;
    QImage image;
};

// One capture to place in the atlas, and the pane it belongs to.
struct AtlasCapture {
    const GlassCaptureEntry* entry = nullptr;
    GlassCapture* capture = nullptr;
};

// Whether bands that show what a band of the previous atlas showed are copied from it rather
// than drawn and blurred again. It pays only where the glass program runs; elsewhere the copy
// costs about what the blur saves.
enum class BandCopy { No, Yes };

// How much rasterising an atlas build did, for tests and benchmarks to see reuse.
struct AtlasWork {
    // Atlas images drawn afresh.
    int draws = 0;
    int bandsCopied = 0;
};

// Builds a level's atlas: gives every capture its slot, re-draws beneath each pane what `host`
// composes there (from the pane's boundary up to the pane, with the glass of panes of lower
// levels already recorded in this pass, and covering veils folded into the capture's veil
// colour until something is drawn over them), blurs each band, and keeps the previous image
// when every band would be drawn from the same pictures the same way.
[[nodiscard]] BackdropAtlas buildBackdropAtlas(std::span<const AtlasCapture> captures,
                                               const std::shared_ptr<const toolkit::Layer>& host,
                                               const BackdropAtlas* previous, BandCopy copy,
                                               AtlasWork& work);

} // namespace lumiq
