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
        painter, m_bounds, [this](QPainter& inner) { composeChildren(inner); },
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
    const QTransform device = painter.transform();
    composeOffscreen(
        painter, m_path.boundingRect(), [this](QPainter& inner) { composeChildren(inner); },
        [&](QImage& group, QPoint origin) {
            QPainter mask(&group);
            mask.setRenderHint(QPainter::Antialiasing);
            mask.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            mask.translate(-origin);
            mask.setTransform(device, true);
            mask.fillPath(m_path, Qt::black);
        });
}

void ColorFilterLayer::compose(QPainter& painter) const
{
    composeOffscreen(
        painter, m_bounds, [this](QPainter& inner) { composeChildren(inner); },
        [this](QImage& group, QPoint) { m_matrix.apply(group); });
}

} // namespace toolkit
