/*
 * Turns the painting of render objects into a tree of layers. Drawing gathers in one recording,
 * opened on the first canvas() call. Before another layer is appended, that recording is closed
 * into a picture layer, which keeps the container's children in painting order.
 */
#include "toolkit/rendering/painting_context.h"

#include "toolkit/painting/color_filter_layer.h"
#include "toolkit/painting/offset_layer.h"
#include "toolkit/painting/opacity_layer.h"
#include "toolkit/painting/picture_layer.h"
#include "toolkit/painting/transform_layer.h"
#include "toolkit/rendering/render_object.h"

namespace toolkit {

PaintingContext::PaintingContext(ContainerLayer& container) : m_container(container) {}

// Flushes what was drawn last, so the container must outlive the context.
PaintingContext::~PaintingContext()
{
    stopRecording();
}

void PaintingContext::repaintCompositedChild(RenderObject& boundary)
{
    if (!boundary.m_layer)
        boundary.m_layer = std::make_shared<OffsetLayer>();
    // The retained layer still holds the previous painting, which would otherwise stay beneath the
    // new one.
    boundary.m_layer->removeAllChildren();
    boundary.m_needsPaint = false;
    PaintingContext context(*boundary.m_layer);
    boundary.paint(context, QPointF());
}

void PaintingContext::record(ContainerLayer& into, const PaintFunction& painter)
{
    PaintingContext context(into);
    painter(context, QPointF());
}

// The reference holds only until the recording stops, so ask again after paintChild(),
// appendLayer() or a push.
Canvas& PaintingContext::canvas()
{
    if (!m_canvas) {
        m_recording.emplace();
        m_canvas.emplace(*m_recording);
    }
    return *m_canvas;
}

void PaintingContext::stopRecording()
{
    if (!m_recording)
        return;
    // The canvas was built on the recording, so it goes before the recording is moved out.
    m_canvas.reset();
    if (!m_recording->isEmpty())
        m_container.append(std::make_shared<PictureLayer>(std::move(*m_recording)));
    m_recording.reset();
}

void PaintingContext::paintChild(RenderObject& child, QPointF offset)
{
    if (!child.isRepaintBoundary()) {
        child.m_needsPaint = false;
        child.paint(*this, offset);
        return;
    }
    // An unmarked boundary reuses its layer as it is. Its content was recorded at the origin, so
    // moving it only takes a new layer offset.
    if (child.m_needsPaint || !child.m_layer)
        repaintCompositedChild(child);
    stopRecording();
    child.m_layer->setOffset(offset);
    m_container.append(child.m_layer);
}

void PaintingContext::pushLayer(std::shared_ptr<ContainerLayer> layer, const PaintFunction& painter,
                                QPointF offset)
{
    stopRecording();
    m_container.append(layer);
    PaintingContext child(*layer);
    painter(child, offset);
}

void PaintingContext::appendLayer(std::shared_ptr<Layer> leaf)
{
    stopRecording();
    m_container.append(std::move(leaf));
}

void PaintingContext::pushOpacity(QPointF offset, double opacity, const PaintFunction& painter)
{
    pushLayer(std::make_shared<OpacityLayer>(opacity), painter, offset);
}

void PaintingContext::pushTransform(QPointF offset, const QTransform& transform,
                                    const PaintFunction& painter)
{
    // Qt applies the left factor first, so the offset is added after the transform: with scale 2
    // and offset (10, 0), point (5, 0) lands at (20, 0). The painter then gets a zero offset, or
    // it would count twice.
    const QTransform placed = transform * QTransform::fromTranslate(offset.x(), offset.y());
    pushLayer(std::make_shared<TransformLayer>(placed), painter, QPointF());
}

void PaintingContext::pushClipPath(QPointF offset, const QPainterPath& path, ClipBehavior behavior,
                                   const PaintFunction& painter)
{
    // Without clipping no layer is needed, and the painter continues in the current recording.
    if (behavior == ClipBehavior::None) {
        painter(*this, offset);
        return;
    }
    // The path comes relative to the offset, so it is moved to where the painter draws.
    pushLayer(std::make_shared<ClipPathLayer>(path.translated(offset), behavior), painter, offset);
}

void PaintingContext::pushColorFilter(QPointF offset, const ColorMatrix& matrix,
                                      const PaintFunction& painter)
{
    pushLayer(std::make_shared<ColorFilterLayer>(matrix), painter, offset);
}

} // namespace toolkit
