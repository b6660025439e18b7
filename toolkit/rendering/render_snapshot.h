#pragma once

#include "toolkit/foundation/listenable.h"
#include "toolkit/rendering/render_proxy_box.h"
#include "toolkit/rendering/snapshot_controller.h"

#include <QImage>

#include <memory>

namespace toolkit {

enum class SnapshotMode {
    // Snapshots while allowed; what cannot be captured (no pixels, or too many) paints live.
    Permissive,
    // Always paints live, whatever the controller says.
    Forbidden,
};

enum class SnapshotResize { No, Yes };

// While its controller allows it, paints a cached image of its child at the view's pixel ratio
// instead of the child: a frame that only moves it (a page sliding in) does not paint the child
// again. The image is taken afresh when the child repaints, when the controller is cleared and,
// when it resizes with the child, when the size changes; otherwise the old image stretches.
class RenderSnapshot final : public RenderProxyBox {
public:
    RenderSnapshot(std::shared_ptr<SnapshotController> controller, SnapshotMode mode,
                   SnapshotResize resize, double devicePixelRatio);

    void setController(std::shared_ptr<SnapshotController> controller);
    void setMode(SnapshotMode mode);
    void setResize(SnapshotResize resize);
    void setDevicePixelRatio(double devicePixelRatio);
    [[nodiscard]] bool hasSnapshot() const { return !m_image.isNull(); }
    void paint(PaintingContext& context, QPointF offset) override;

private:
    void dropSnapshot();
    void capture();

    std::shared_ptr<SnapshotController> m_controller;
    ListenerSubscription m_subscription;
    SnapshotMode m_mode;
    SnapshotResize m_resize;
    double m_devicePixelRatio;
    QImage m_image;
    QSizeF m_imageSize;
};

} // namespace toolkit
