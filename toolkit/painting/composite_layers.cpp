#include "toolkit/painting/clip_path_layer.h"
#include "toolkit/painting/color_filter_layer.h"
#include "toolkit/painting/offscreen_group.h"
#include "toolkit/painting/offset_layer.h"
#include "toolkit/painting/opacity_layer.h"
#include "toolkit/painting/transform_layer.h"

#include <QImage>

namespace toolkit {

void OffsetLayer::compose(QPainter& painter) const
{
    painter.save();
    painter.translate(m_offset);
    composeChildren(painter);
    painter.restore();
}

void TransformLayer::compose(QPainter& painter) const
{
    painter.save();
    painter.setTransform(m_transform, true);
    composeChildren(painter);
    painter.restore();
}

void OpacityLayer::compose(QPainter& painter) const
{
    if (m_opacity <= 0.0)
        return;
    if (m_opacity >= 1.0) {
        composeChildren(painter);
        return;
    }
    composeOffscreen(
        painter, std::nullopt, [this](QPainter& inner) { composeChildren(inner); },
        [this](QImage& group, QPoint) {
            QPainter fade(&group);
            fade.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            fade.fillRect(group.rect(), QColor(0, 0, 0, qRound(m_opacity * 255)));
        });
}

void ClipPathLayer::compose(QPainter& painter) const
{
    if (m_behavior == ClipBehavior::None) {
        composeChildren(painter);
        return;
    }
    if (m_behavior == ClipBehavior::HardEdge) {
        painter.save();
        painter.setClipPath(m_path, Qt::IntersectClip);
        composeChildren(painter);
        painter.restore();
        return;
    }
    const QTransform device = painter.deviceTransform();
    composeOffscreen(
        painter, m_path.boundingRect(), [this](QPainter& inner) { composeChildren(inner); },
        [&](QImage& group, QPoint origin) {
            // Destination-in through a fill would leave pixels outside the path untouched, so the
            // path is drawn into a mask of its own that covers the whole group.
            QImage mask(group.size(), QImage::Format_ARGB32_Premultiplied);
            mask.fill(Qt::transparent);
            {
                QPainter shape(&mask);
                shape.setRenderHint(QPainter::Antialiasing);
                shape.translate(-origin);
                shape.setTransform(device, true);
                shape.fillPath(m_path, Qt::black);
            }
            QPainter apply(&group);
            apply.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            apply.drawImage(0, 0, mask);
        });
}

void ColorFilterLayer::compose(QPainter& painter) const
{
    composeOffscreen(
        painter, std::nullopt, [this](QPainter& inner) { composeChildren(inner); },
        [this](QImage& group, QPoint) { m_matrix.apply(group); });
}

} // namespace toolkit
