#pragma once

#include "toolkit/rendering/render_proxy_box.h"
#include "toolkit/widgets/render_component.h"

#include <QRectF>
#include <QTransform>

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace lumiq {

// The visible surface of an element inside its render box, in the box's coordinates.
using SurfaceRectOf = std::function<QRectF(const toolkit::RenderBox& box)>;

struct PressTransformValues {
    // 0 at rest, 1 fully pressed; springs may carry it past either end.
    double press = 0.0;
    // Kept for listeners; the matrix does not use it.
    double lift = 0.0;
    QPointF pull = {};
    // How many pixels the longer side grows at press 1.
    double travel = 16.0;
    // None: the box's own bounds.
    SurfaceRectOf surfaceRectOf = {};
};

// Paints its child scaled about its surface's centre by the press and shifted (and stretched)
// by the pull. Layout, coordinate conversion and the positions handed to the child stay
// untransformed: only the picture and the reach of touches change. A touch in the enlarged
// visual area outside the box reaches the child at the nearest point of the box. At rest it
// paints its child directly, without a layer.
class RenderPressTransform final : public toolkit::RenderProxyBox {
public:
    using ListenerId = std::size_t;

    explicit RenderPressTransform(PressTransformValues values) : m_values(std::move(values)) {}

    [[nodiscard]] const PressTransformValues& values() const { return m_values; }
    // Changing any of these repaints and tells the listeners, in the order they were added.
    void setPress(double press);
    void setLift(double lift);
    void setPull(QPointF pull);
    // These take effect at the next paint and tell nobody.
    void setTravel(double travel) { m_values.travel = travel; }
    void setSurfaceRectOf(SurfaceRectOf surfaceRectOf)
    {
        m_values.surfaceRectOf = std::move(surfaceRectOf);
    }

    // The press matrix in this box's coordinates (a point maps as `matrix.map(point)`).
    [[nodiscard]] QTransform pressMatrix() const;
    [[nodiscard]] bool isAtRest() const
    {
        return m_values.press == 0.0 && m_values.pull == QPointF();
    }

    ListenerId addListener(std::function<void()> listener);
    void removeListener(ListenerId id);
    // Expires when this box goes, for listeners that may outlive it.
    [[nodiscard]] std::weak_ptr<const void> lifetime() const { return m_lifetime; }

    bool hitTest(toolkit::HitTestResult& result, QPointF position) override;
    void paint(toolkit::PaintingContext& context, QPointF offset) override;

private:
    void changed();

    PressTransformValues m_values;
    std::vector<std::pair<ListenerId, std::function<void()>>> m_listeners;
    ListenerId m_nextListener = 0;
    std::shared_ptr<const void> m_lifetime = std::make_shared<int>(0);
};

// The component of a render press transform; its owner rebuilds it with new values.
class PressTransform final : public toolkit::RenderComponent {
public:
    PressTransform(PressTransformValues values, toolkit::ComponentPtr child, toolkit::Key key = {})
        : RenderComponent(toolkit::onlyChild(std::move(child)), std::move(key)),
          m_values(std::move(values))
    {}

    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext& context) const override;
    void updateRenderBox(toolkit::BuildContext& context, toolkit::RenderBox& box) const override;

private:
    PressTransformValues m_values;
};

// The rectangle a box covers on screen once every enclosing press transform is applied, in the
// box's own coordinates; its plain bounds without one.
[[nodiscard]] QRectF visualRectOf(const toolkit::RenderBox& box);

// Calls `listener` whenever a press transform above `node` moves; returns the function that
// stops it, which must run before the listener's owner goes away. It may run after a transform
// went, which then has nothing left to stop.
[[nodiscard]] std::function<void()> listenToPressTransforms(toolkit::RenderObject& node,
                                                            std::function<void()> listener);

} // namespace lumiq
