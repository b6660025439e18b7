/*
 * Keeps a transform set at construction and gives the same value out as `transform()` and, through
 * the base class's interface, as an optional that is always filled.
 */
#pragma once

#include "toolkit/painting/layer.h"

#include <QTransform>

namespace toolkit {

// Children drawn through a transform.
class TransformLayer final : public ContainerLayer {
public:
    explicit TransformLayer(QTransform transform) : m_transform(transform) {}

    [[nodiscard]] const QTransform& transform() const { return m_transform; }
    void compose(QPainter& painter) const override;
    [[nodiscard]] std::optional<QTransform> ownTransform() const override { return m_transform; }

private:
    QTransform m_transform;
};

} // namespace toolkit
