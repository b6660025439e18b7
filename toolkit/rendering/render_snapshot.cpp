#include "toolkit/rendering/render_snapshot.h"

#include "toolkit/painting/layer.h"
#include "toolkit/rendering/painting_context.h"
#include "toolkit/rendering/pipeline_owner.h"

#include <cmath>

namespace toolkit {

namespace {

// A side longer than this is not worth an image: it paints live.
constexpr int kMaxSnapshotSide = 8192;

} // namespace

RenderSnapshot::RenderSnapshot(std::shared_ptr<SnapshotController> controller, SnapshotMode mode,
                               SnapshotResize resize, double devicePixelRatio)
    : m_mode(mode), m_resize(resize), m_devicePixelRatio(devicePixelRatio)
{
    setController(std::move(controller));
}

void RenderSnapshot::setController(std::shared_ptr<SnapshotController> controller)
{
    if (controller == m_controller)
        return;
    m_subscription.reset();
    m_controller = std::move(controller);
    if (m_controller) {
        m_subscription = ListenerSubscription(*m_controller, [this] {
            dropSnapshot();
            markNeedsPaint();
        });
    }
    dropSnapshot();
    markNeedsPaint();
}

void RenderSnapshot::setMode(SnapshotMode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    dropSnapshot();
    markNeedsPaint();
}

void RenderSnapshot::setResize(SnapshotResize resize)
{
    if (resize == m_resize)
        return;
    m_resize = resize;
    markNeedsPaint();
}

void RenderSnapshot::setDevicePixelRatio(double devicePixelRatio)
{
    if (devicePixelRatio == m_devicePixelRatio)
        return;
    m_devicePixelRatio = devicePixelRatio;
    dropSnapshot();
    markNeedsPaint();
}

void RenderSnapshot::dropSnapshot()
{
    m_image = QImage();
}

void RenderSnapshot::capture()
{
    dropSnapshot();
    const QSize pixels(int(std::ceil(size().width() * m_devicePixelRatio)),
                       int(std::ceil(size().height() * m_devicePixelRatio)));
    // Only an attached box paints, so it has an owner.
    if (!owner() || pixels.isEmpty() || pixels.width() > kMaxSnapshotSide ||
        pixels.height() > kMaxSnapshotSide)
        return;
    ContainerLayer recorded;
    PaintingContext::record(recorded, [this](PaintingContext& context, QPointF offset) {
        context.paintChild(*child(), offset);
    });
    // Capture images come and go with every transition: the tree's pool keeps their memory.
    QImage image = owner()->imagePool().paint(
        pixels, m_devicePixelRatio, [&recorded](QPainter& painter) { recorded.compose(painter); });
    if (image.isNull())
        return;
    m_image = std::move(image);
    m_imageSize = size();
}

void RenderSnapshot::paint(PaintingContext& context, QPointF offset)
{
    if (!child())
        return;
    const bool allowed =
        m_mode != SnapshotMode::Forbidden && m_controller && m_controller->allowSnapshotting();
    if (!allowed) {
        dropSnapshot();
        context.paintChild(*child(), offset);
        return;
    }
    const bool resized = m_resize == SnapshotResize::Yes && m_imageSize != size();
    if (m_image.isNull() || child()->needsPaint() || resized)
        capture();
    if (m_image.isNull()) {
        context.paintChild(*child(), offset);
        return;
    }
    context.canvas().drawImage(QRectF(offset, m_imageSize), m_image);
}

} // namespace toolkit
