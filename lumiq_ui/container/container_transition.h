#pragma once

#include "lumiq_ui/container/container_frame.h"

#include "toolkit/foundation/text_direction.h"
#include "toolkit/painting/canvas.h"
#include "toolkit/painting/color.h"
#include "toolkit/rendering/render_container_box.h"
#include "toolkit/scheduler/animation.h"
#include "toolkit/widgets/render_component.h"

#include <memory>
#include <optional>

namespace lumiq {

class OpenContainerRoute;

// Paints the closed and the open view of a container transform into one moving frame: inside
// it the closed view fades out and the open view fades in, both scaled to the frame's width;
// outside it, in light schemes, a soft shadow. Its children are the closed view (when the
// route has taken it over) and the open view, in that order.
class RenderContainerTransition final : public toolkit::RenderContainerBox {
public:
    struct Look {
        toolkit::Color pageColor;
        toolkit::Color surfaceColor;
        bool isLight = true;
        toolkit::TextDirection direction = toolkit::TextDirection::LeftToRight;
        bool operator==(const Look&) const = default;
    };

    RenderContainerTransition(std::shared_ptr<OpenContainerRoute> route, Look look);
    ~RenderContainerTransition() override;

    void setRoute(std::shared_ptr<OpenContainerRoute> route);
    void setLook(const Look& look);

    // The frame painted now; none while the route rests open.
    [[nodiscard]] std::optional<ContainerFrame> currentFrame() const;
    [[nodiscard]] double closedOpacity() const;
    [[nodiscard]] double openOpacity() const;

    void paint(toolkit::PaintingContext& context, QPointF offset) override;
    bool hitTest(toolkit::HitTestResult& result, QPointF position) override;
    void applyPaintTransform(const toolkit::RenderObject& child,
                             QTransform& transform) const override;
    void
    visitChildrenForSemantics(const std::function<void(toolkit::RenderObject&)>& visitor) override;

protected:
    void performLayout() override;
    bool hitTestChildren(toolkit::HitTestResult& result, QPointF position) override;

private:
    struct ReverseStart {
        double value;
        ContainerFrame lerp;
        ContainerFrame zoom;
    };

    void listen();
    void unlisten();
    void handleChange();
    void handleStatus();
    [[nodiscard]] toolkit::RenderBox* closedChild() const;
    [[nodiscard]] toolkit::RenderBox* openChild() const;
    [[nodiscard]] QRectF source() const;
    [[nodiscard]] toolkit::BorderRadius sourceRadius() const;
    [[nodiscard]] QTransform openMatrix(const ContainerFrame& frame) const;
    [[nodiscard]] std::optional<QTransform> closedMatrix(const ContainerFrame& frame) const;
    void paintShadow(toolkit::Canvas& canvas, const ContainerFrame& frame, QPointF offset) const;

    std::shared_ptr<OpenContainerRoute> m_route;
    Look m_look;
    std::optional<ReverseStart> m_reverseStart;
    bool m_openVisible = false;
    toolkit::ListenerId m_valueListener = 0;
    toolkit::ListenerId m_statusListener = 0;
    toolkit::ListenerId m_followListener = 0;
};

class ContainerTransition final : public toolkit::RenderComponent {
public:
    ContainerTransition(std::shared_ptr<OpenContainerRoute> route, toolkit::Color pageColor,
                        toolkit::Color surfaceColor, toolkit::ComponentPtr closed,
                        toolkit::ComponentPtr open);

    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext& context) const override;
    void updateRenderBox(toolkit::BuildContext& context, toolkit::RenderBox& box) const override;

private:
    [[nodiscard]] RenderContainerTransition::Look lookOf(toolkit::BuildContext& context) const;

    std::shared_ptr<OpenContainerRoute> m_route;
    toolkit::Color m_pageColor;
    toolkit::Color m_surfaceColor;
};

} // namespace lumiq
