#include "toolkit/painting/blur_layer.h"

#include "toolkit/painting/gaussian_blur.h"
#include "toolkit/painting/offscreen_group.h"

#include <QImage>

#include <cmath>

namespace toolkit {

void BlurLayer::compose(QPainter& painter) const
{
    if (m_sigma <= 0.0) {
        composeChildren(painter);
        return;
    }
    // A uniform scale is all the group needs: the blur is round in device pixels.
    const double scale = std::sqrt(std::abs(painter.deviceTransform().determinant()));
    const double spread = 3.0 * m_sigma;
    composeOffscreen(
        painter, m_bounds.adjusted(-spread, -spread, spread, spread),
        [this](QPainter& inner) { composeChildren(inner); },
        [this, scale](QImage& group, QPoint) { gaussianBlur(group, m_sigma * scale); });
}

} // namespace toolkit
