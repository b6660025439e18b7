/*
 * Runs the capture pass of a glass host, then composes its children. The pass finds the panes,
 * works out the regions each must capture, sorts the visible ones into depth levels and builds an
 * atlas per level, recording the pictures of one level before it turns to the next. Panes that are
 * no longer found or visible lose their capture state. The pass number links the two halves: a
 * pane composes its glass only when its stamp is that of the current pass.
 */
#include "lumiq_ui/glass/liquid_glass_host_layer.h"

#include "lumiq_ui/glass/glass_capture_pass.h"
#include "lumiq_ui/glass/glass_capture_plan.h"
#include "lumiq_ui/glass/glass_suppression.h"
#include "lumiq_ui/glass/liquid_glass_layer.h"

#include <algorithm>

namespace lumiq {

namespace {

// How many host layers are composing their children right now. A host composed inside another
// leaves the capture to the outer one, which sees its panes too. UI thread only.
int& hostsComposing()
{
    static int depth = 0;
    return depth;
}

// A zero scale leaves an axis without a mapping rather than dividing by it.
double over(double numerator, double denominator)
{
    return denominator == 0 ? 0.0 : numerator / denominator;
}

// Where the pane finds the capture in the atlas, from pane-local offsets to atlas pixels.
BackdropSlot slotOf(const GlassCaptureEntry& entry, const GlassCapture& capture)
{
    // The fields hold the inverse mapping, offset = c + e * pixel, and d and f do the same
    // vertically. With m11 = 2, dx = 0, a pane left of 10, a capture left of 4, a capture scale of
    // 0.5 and a slot left of 8, the pane's left edge lies at pixel (20 - 4) * 0.5 + 8 = 16; m11 *
    // s is 1, so c = -16 and e = 1.
    const QTransform& m = entry.matrix;
    const QRectF& r = entry.layer->pane().rect;
    const QRectF& c = capture.region.geometry.captureRect;
    const double s = capture.region.geometry.captureScale;
    const QRectF slot = capture.slot;
    BackdropSlot mapped;
    mapped.c = -over((m.m11() * r.left() + m.dx() - c.left()) * s + slot.left(), m.m11() * s);
    mapped.d = -over((m.m22() * r.top() + m.dy() - c.top()) * s + slot.top(), m.m22() * s);
    mapped.e = over(1.0, m.m11() * s);
    mapped.f = over(1.0, m.m22() * s);
    // Half a pixel in, so that bilinear sampling never reads the neighbouring slot.
    mapped.bounds = slot.adjusted(0.5, 0.5, -0.5, -0.5);
    return mapped;
}

GlassBackdrop backdropOf(const GlassCaptureEntry& entry, const QImage& atlas, double dpr)
{
    GlassBackdrop backdrop;
    backdrop.image = atlas;
    backdrop.main = slotOf(entry, entry.main);
    // The inverse of the pane's full scale: a ratio of 2 and a pane scale of 1.5 give 1/3.
    backdrop.pixelScale = over(1.0, dpr * paneScale(entry.matrix));
    backdrop.baseSigma = entry.main.region.geometry.baseSigma;
    if (entry.haze) {
        backdrop.haze = slotOf(entry, *entry.haze);
        backdrop.hazeWeight = entry.style.haze;
    }
    backdrop.veil = entry.main.veil;
    backdrop.blend =
        entry.boundary ? QPainter::CompositionMode_Source : QPainter::CompositionMode_SourceOver;
    return backdrop;
}

} // namespace

LiquidGlassHostLayer::~LiquidGlassHostLayer()
{
    // The references are weak, as a pane may be destroyed before its host.
    for (const std::weak_ptr<LiquidGlassLayer>& found : m_found)
        if (const auto layer = found.lock())
            layer->dropCaptureState();
}

void LiquidGlassHostLayer::compose(QPainter& painter) const
{
    // Tested before the guard below raises the counter; after it, no host would find the counter
    // at 0.
    if (hostsComposing() == 0 && !isGlassSuppressed())
        capture();
    struct Composing {
        Composing() { ++hostsComposing(); }
        ~Composing() { --hostsComposing(); }
        Composing(const Composing&) = delete;
        Composing& operator=(const Composing&) = delete;
    } composing;
    composeChildren(painter);
}

void LiquidGlassHostLayer::capture() const
{
    // A new number makes all earlier stamps stale, so a pane this pass does not reach falls back
    // to its plain body.
    const int pass = advanceGlassCapturePass();
    std::vector<GlassCaptureEntry> found = findGlassPanes(*this, m_quality);
    // Panes found last time but not now release their pictures here, since they may never be
    // composed again.
    for (const std::weak_ptr<LiquidGlassLayer>& before : m_found) {
        const auto layer = before.lock();
        if (layer && std::none_of(found.begin(), found.end(), [&](const GlassCaptureEntry& entry) {
                return entry.layer == layer;
            }))
            layer->dropCaptureState();
    }
    m_found.clear();

    std::vector<GlassCaptureEntry> kept;
    for (GlassCaptureEntry& entry : found) {
        LiquidGlassLayer& layer = *entry.layer;
        m_found.push_back(entry.layer);
        const LiquidGlassLayer::Pane& pane = layer.pane();
        GlassCaptureInput input{
            entry.style, pane.rect, pane.hold, pane.holdFrost, pane.program != nullptr,
            entry.matrix};
        auto main = captureGeometry(input, m_devicePixelRatio, m_bounds,
                                    layer.heldGeometry(CaptureKind::Main));
        if (!main) {
            // Stamped without a picture: a pane the host cannot see composes nothing at all.
            layer.heldGeometry(CaptureKind::Haze).reset();
            layer.setStamp(pass);
            layer.dropCaptureState();
            continue;
        }
        entry.main.region = *main;
        if (entry.style.haze > 0) {
            input.kind = CaptureKind::Haze;
            if (auto haze = captureGeometry(input, m_devicePixelRatio, m_bounds,
                                            layer.heldGeometry(CaptureKind::Haze)))
                entry.haze = GlassCapture{CaptureKind::Haze, *haze, {}, {}};
        } else {
            layer.heldGeometry(CaptureKind::Haze).reset();
        }
        kept.push_back(std::move(entry));
    }

    const int levels = assignGlassDepths(kept);
    // Only read during the pass; the alias owns nothing, the host outlives the pass.
    const std::shared_ptr<const toolkit::Layer> host(std::shared_ptr<const toolkit::Layer>(), this);
    // Levels that remain keep the atlas of the last pass for reuse; surplus ones are freed.
    m_atlases.resize(std::size_t(levels));
    // Ascending order matters: a level re-draws what lies beneath its panes, and that can include
    // glass of lower levels, whose pictures must be recorded by then.
    for (int level = 0; level < levels; ++level) {
        std::vector<AtlasCapture> captures;
        bool programs = false;
        for (GlassCaptureEntry& entry : kept) {
            if (entry.depth != level)
                continue;
            // These are pointers into kept, which must not grow or be moved from until the atlases
            // are built.
            captures.push_back({&entry, &entry.main});
            if (entry.haze)
                captures.push_back({&entry, &*entry.haze});
            // One pane with a program is enough to ask for band copying in the whole level.
            programs = programs || entry.layer->pane().program != nullptr;
        }
        BackdropAtlas& atlas = m_atlases[std::size_t(level)];
        // The old atlas is passed in for reuse and then overwritten by the result.
        atlas = buildBackdropAtlas(captures, host, &atlas, programs ? BandCopy::Yes : BandCopy::No,
                                   m_work);
        for (const GlassCaptureEntry& entry : kept)
            if (entry.depth == level)
                entry.layer->recordGlassPicture(pass,
                                                backdropOf(entry, atlas.image, m_devicePixelRatio));
    }
    m_panes = std::move(kept);
}

} // namespace lumiq
