#pragma once

#include "lumiq_ui/glass/glass_backdrop_atlas.h"
#include "lumiq_ui/glass/glass_capture_entry.h"
#include "lumiq_ui/glass/liquid_glass_quality.h"

#include "toolkit/painting/layer.h"

#include <QRectF>

#include <memory>
#include <vector>

namespace lumiq {

class LiquidGlassLayer;

// The layer of a glass host. Composing it first runs a capture pass over everything beneath it,
// unless a host above it is composing (the outermost host captures for all of them) or glass is
// suppressed: it finds every glass layer, works out what each must capture and how finely,
// orders overlapping panes into depth levels, re-draws what lies beneath the panes of each
// level into that level's atlas and hands each pane its slice. Then it composes its children,
// the panes drawing their glass over what was composed before them.
//
// What a pass produces is kept for the next: an atlas whose bands would be drawn from the same
// pictures the same way keeps its image, and a pane handed the same slice keeps its picture, so
// a still frame re-draws and re-records nothing.
class LiquidGlassHostLayer final : public toolkit::ContainerLayer {
public:
    LiquidGlassHostLayer() = default;
    ~LiquidGlassHostLayer() override;
    LiquidGlassHostLayer(const LiquidGlassHostLayer&) = delete;
    LiquidGlassHostLayer& operator=(const LiquidGlassHostLayer&) = delete;

    [[nodiscard]] double devicePixelRatio() const { return m_devicePixelRatio; }
    void setDevicePixelRatio(double ratio) { m_devicePixelRatio = ratio; }
    [[nodiscard]] LiquidGlassQuality quality() const { return m_quality; }
    void setQuality(LiquidGlassQuality quality) { m_quality = quality; }
    // The host's box in the layer's coordinates; panes outside it are not captured.
    [[nodiscard]] const QRectF& bounds() const { return m_bounds; }
    void setBounds(const QRectF& bounds) { m_bounds = bounds; }

    void compose(QPainter& painter) const override;
    // One capture pass, as composing runs it.
    void capture() const;

    // What the last pass did: its visible panes with their depths and captures, and each
    // level's atlas.
    [[nodiscard]] const std::vector<GlassCaptureEntry>& capturedPanes() const { return m_panes; }
    [[nodiscard]] const std::vector<BackdropAtlas>& atlases() const { return m_atlases; }
    // The rasterising all passes did so far.
    [[nodiscard]] const AtlasWork& work() const { return m_work; }

private:
    double m_devicePixelRatio = 1.0;
    LiquidGlassQuality m_quality = LiquidGlassQuality::Ultra;
    QRectF m_bounds;
    // The capture state, kept from pass to pass.
    mutable std::vector<BackdropAtlas> m_atlases;
    mutable std::vector<std::weak_ptr<LiquidGlassLayer>> m_found;
    mutable std::vector<GlassCaptureEntry> m_panes;
    mutable AtlasWork m_work;
};

} // namespace lumiq
