#pragma once

#include "lumiq_ui/glass/glass_backdrop.h"
#include "lumiq_ui/glass/glass_capture_geometry.h"
#include "lumiq_ui/glass/glass_profiles.h"
#include "lumiq_ui/glass/liquid_glass_glow.h"
#include "lumiq_ui/glass/liquid_glass_rim.h"
#include "lumiq_ui/glass/liquid_glass_style.h"

#include "toolkit/painting/border_radius.h"
#include "toolkit/painting/display_list.h"
#include "toolkit/painting/layer.h"

#include <QPainterPath>
#include <QRectF>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace lumiq {

class FragmentProgram;

// A glass pane in the layer tree. It draws nothing of what lies beneath it by itself: the glass
// host above it captures that at compositing time and hands the layer its backdrop, from which
// the layer records its glass picture (the program's, or the fallback painting). A layer no host
// reached in the current pass composes its frosted body alone: tint, edge highlight and inner
// shade, with no backdrop. While glass is suppressed it composes nothing.
class LiquidGlassLayer final : public toolkit::Layer {
public:
    enum class ShapeKind { Corners, Outline, Goo };

    // What the pane painter sets on every paint.
    struct Pane {
        const FragmentProgram* program = nullptr;
        QRectF rect;
        // Clamped corner radii; zero for outline and goo shapes.
        toolkit::BorderRadius radius;
        ShapeKind kind = ShapeKind::Corners;
        // The outline or goo path in the layer's coordinates; empty for corners.
        QPainterPath path;
        EdgeProfile profile{};
        GooBlock goo{};
        LiquidGlassStyle style;
        LiquidGlassGlow glow;
        std::optional<QRectF> hold;
        std::optional<double> holdFrost;
        bool steadyFrost = false;
        std::optional<LiquidGlassRim> rim;
        // Panes of one group never see each other as backdrop; compared as the same object.
        const void* group = nullptr;
    };

    static constexpr std::size_t kUniformCount = 281;

    [[nodiscard]] const Pane& pane() const { return m_pane; }
    void setPane(Pane pane) { m_pane = std::move(pane); }

    // The outline of the glass: the rounded superellipse of rect and radius, or the path.
    [[nodiscard]] QPainterPath shape() const;

    // Host side. The stamp is the number of the capture pass that last processed the layer.
    [[nodiscard]] int stamp() const { return m_stamp; }
    void setStamp(int pass) { m_stamp = pass; }
    // Records the glass picture for the pass over the backdrop, unless what it would be recorded
    // from is what the current picture was recorded from.
    void recordGlassPicture(int pass, const GlassBackdrop& backdrop);
    // Forgets the glass picture and what it was recorded from.
    void dropCaptureState() const;
    [[nodiscard]] const std::shared_ptr<const toolkit::DisplayList>& glassPicture() const
    {
        return m_glassPicture;
    }
    // The uniforms the glass picture was recorded with; empty without one.
    [[nodiscard]] const std::vector<float>& uniforms() const { return m_uniforms; }
    // How often a glass picture was recorded, for tests and benchmarks to see reuse.
    [[nodiscard]] int glassRecordings() const { return m_glassRecordings; }
    [[nodiscard]] int bodyRecordings() const { return m_bodyRecordings; }
    // The capture geometry the host keeps for the pane while it holds, one per kind of capture.
    [[nodiscard]] std::optional<GlassCaptureGeometry>& heldGeometry(CaptureKind kind)
    {
        return m_heldGeometry[std::size_t(kind)];
    }

    void compose(QPainter& painter) const override;

private:
    struct BodyKey {
        QRectF rect;
        toolkit::BorderRadius radius;
        QPainterPath path;
        LiquidGlassStyle style;
        std::optional<LiquidGlassRim> rim;

        bool operator==(const BodyKey&) const = default;
    };
    struct UniformRecord {
        qint64 image = 0;
        QPainterPath path;
        QPainter::CompositionMode blend = QPainter::CompositionMode_SourceOver;
        const FragmentProgram* program = nullptr;
        std::vector<float> uniforms;

        bool operator==(const UniformRecord&) const = default;
    };

    [[nodiscard]] std::vector<float> uniformsFor(const GlassBackdrop& backdrop) const;
    void paintFallback(toolkit::DisplayList& list, const GlassBackdrop& backdrop) const;

    Pane m_pane;
    int m_stamp = -1;
    std::array<std::optional<GlassCaptureGeometry>, 2> m_heldGeometry;
    // The capture state: composing without a host drops it, so it is mutable.
    mutable std::shared_ptr<const toolkit::DisplayList> m_glassPicture;
    mutable std::optional<UniformRecord> m_lastRecord;
    mutable std::vector<float> m_uniforms;
    int m_glassRecordings = 0;
    mutable std::optional<BodyKey> m_bodyKey;
    mutable std::shared_ptr<const toolkit::DisplayList> m_bodyPicture;
    mutable int m_bodyRecordings = 0;
};

// The frosted body of a pane: its tint, edge highlight and inner shade, and its rim's shine.
// Over a backdrop the tint is laid as it is; without one it is strengthened to stand in for the
// backdrop it lacks.
enum class OverCapture { No, Yes };
void paintGlassBody(toolkit::Canvas& canvas, const LiquidGlassLayer::Pane& pane,
                    OverCapture overCapture);

} // namespace lumiq
