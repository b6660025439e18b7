#include "toolkit/painting/layer.h"

#include "toolkit/painting/opaque_cover.h"

#include <QPaintDevice>

namespace toolkit {

namespace {

// What of the painter's device the children may reach, in the coordinates they are drawn in;
// none where a transform makes it costly to tell.
std::optional<QRectF> deviceAreaOf(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    const QTransform& transform = painter.deviceTransform();
    if (!device || transform.type() > QTransform::TxScale)
        return std::nullopt;
    return transform.inverted().mapRect(QRectF(0, 0, device->width(), device->height()));
}

} // namespace

void ContainerLayer::composeChildren(QPainter& painter) const
{
    // A child that opens by painting the whole device opaquely hides everything its elder
    // siblings drew: they are not drawn at all. A page's background over the window's is one,
    // and each is the size of the window.
    auto from = m_children.begin();
    if (m_children.size() > 1) {
        if (const std::optional<QRectF> area = deviceAreaOf(painter)) {
            for (auto at = m_children.end() - 1; at != m_children.begin(); --at) {
                if (opensWithOpaqueCover(**at, *area)) {
                    from = at;
                    break;
                }
            }
        }
    }
    for (; from != m_children.end(); ++from)
        (*from)->compose(painter);
}

} // namespace toolkit
