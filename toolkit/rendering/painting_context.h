#pragma once

#include "toolkit/painting/canvas.h"
#include "toolkit/painting/clip_path_layer.h"
#include "toolkit/painting/color_matrix.h"

#include <functional>
#include <memory>
#include <optional>

namespace toolkit {

class ContainerLayer;
class Layer;
class RenderObject;

// Where a render node paints: a canvas recording into the current layer, and ways to push a
// child layer (opacity, transform, clip, colour filter) around part of the painting. Repaint
// boundaries are painted into their own retained layer and only re-recorded when marked.
class PaintingContext final {
public:
    using PaintFunction = std::function<void(PaintingContext& context, QPointF offset)>;

    // Records a repaint boundary's painting afresh into its own layer.
    static void repaintCompositedChild(RenderObject& boundary);
    // Records the painter into a layer that is not part of the frame (a snapshot's image).
    static void record(ContainerLayer& into, const PaintFunction& painter);

    PaintingContext(const PaintingContext&) = delete;
    PaintingContext& operator=(const PaintingContext&) = delete;
    ~PaintingContext();

    [[nodiscard]] Canvas& canvas();
    void paintChild(RenderObject& child, QPointF offset);

    void pushLayer(std::shared_ptr<ContainerLayer> layer, const PaintFunction& painter,
                   QPointF offset);
    // Places a layer that draws by itself (it paints no children) after what was painted so far;
    // what is painted next lands above it. The layer draws in the current coordinates.
    void appendLayer(std::shared_ptr<Layer> leaf);
    void pushOpacity(QPointF offset, double opacity, const PaintFunction& painter);
    // The transform applies around the offset: the painter draws at the origin of the transformed
    // space.
    void pushTransform(QPointF offset, const QTransform& transform, const PaintFunction& painter);
    void pushClipPath(QPointF offset, const QPainterPath& path, ClipBehavior behavior,
                      const PaintFunction& painter);
    void pushColorFilter(QPointF offset, const ColorMatrix& matrix, const PaintFunction& painter);

private:
    explicit PaintingContext(ContainerLayer& container);

    void stopRecording();

    ContainerLayer& m_container;
    std::optional<DisplayList> m_recording;
    std::optional<Canvas> m_canvas;
};

} // namespace toolkit
