#pragma once

#include "lumiq_ui/container/container_frame.h"
#include "lumiq_ui/navigation/card_route.h"
#include "lumiq_ui/navigation/deferred_push.h"
#include "lumiq_ui/navigation/drag_back.h"

#include "reactive/lifetime_token.h"
#include "toolkit/foundation/text_direction.h"
#include "toolkit/painting/shape_border.h"
#include "toolkit/scheduler/animation.h"
#include "toolkit/widgets/captured_scopes.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/stateless_component.h"

#include <functional>
#include <memory>
#include <optional>

namespace toolkit {
class FocusNode;
}

namespace lumiq {

class ContainerFlight;
class OffsetFollower;

// Builds the closed view of a container, given the action that opens it.
using ClosedViewBuilder = std::function<toolkit::ComponentPtr(toolkit::BuildContext& context,
                                                              std::function<void()> open)>;
// Builds the open view, given the action that closes it with a value (or none).
using OpenViewBuilder = std::function<toolkit::ComponentPtr(
    toolkit::BuildContext& context, std::function<void(toolkit::RouteResult)> close)>;

// The closed view under the key that moves its element between the page and the route: the
// same component in both places, so that its state moves along.
class ClosedView final : public toolkit::StatelessComponent {
public:
    ClosedView(ClosedViewBuilder builder, std::function<void()> open, toolkit::Key key)
        : StatelessComponent(std::move(key)), m_builder(std::move(builder)), m_open(std::move(open))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        return m_builder(context, m_open);
    }

private:
    ClosedViewBuilder m_builder;
    std::function<void()> m_open;
};

// The route of a container transform: the closed view in the page below grows into the open
// page and shrinks back into its place on closing, on springs; while open the whole page can
// be dragged away along either axis and flies home on release. It measures where the closed
// view lies, takes the view's element into its own tree while it moves (the page keeps an
// empty box of the same size there) and hands it back once closed.
class OpenContainerRoute final : public CardRoute,
                                 public DeferredPushRoute,
                                 public DragBackGesture {
public:
    OpenContainerRoute(ClosedViewBuilder closedBuilder, OpenViewBuilder openBuilder,
                       std::shared_ptr<const toolkit::ShapeBorder> shape,
                       toolkit::GlobalKey hideableKey, toolkit::GlobalKey closedBuilderKey);
    ~OpenContainerRoute() override;

    [[nodiscard]] std::chrono::milliseconds transitionDuration() const override;
    [[nodiscard]] std::chrono::milliseconds reverseTransitionDuration() const override;
    [[nodiscard]] bool recedesPrevious() const override { return true; }
    [[nodiscard]] std::optional<double> barTracking() const override;
    [[nodiscard]] toolkit::Animation<double>& cardEntry() const override;
    [[nodiscard]] DeferredPush* deferredPushOf() override { return &m_deferredPush; }
    DeferredPush& deferredPush() override { return m_deferredPush; }

    [[nodiscard]] toolkit::ComponentPtr buildPage(toolkit::BuildContext& context) override;
    [[nodiscard]] toolkit::ComponentPtr buildTransitions(toolkit::BuildContext& context,
                                                         toolkit::Animation<double>& animation,
                                                         toolkit::Animation<double>& secondary,
                                                         toolkit::ComponentPtr child) override;
    BarItems updateBarItems() override;

    // Pops the route with the value: the push completes with it.
    void closeContainer(toolkit::RouteResult returnValue = std::nullopt);

    // Drag-back, along either axis.
    [[nodiscard]] bool acceptsDrag() const override;
    void startDrag(QPointF origin, QSizeF pageSize, toolkit::DragAxis axis) override;
    void updateDrag(QPointF delta) override;
    void endDrag(QPointF velocity) override;
    void cancelDrag() override;

    // What the transition paints from.
    [[nodiscard]] const toolkit::BorderRadius& closedRadius() const { return m_closedRadius; }
    // Where the closed view lies in the navigator with the page below's recession undone.
    [[nodiscard]] const std::optional<QRectF>& closedRect() const { return m_closedRect; }
    // The same with the recession the page below shows now, for a route of the given size.
    [[nodiscard]] std::optional<QRectF> sourceRect(QSizeF size) const;
    [[nodiscard]] bool closedMeasured() const { return m_closedMeasured; }
    [[nodiscard]] toolkit::ValueNotifier<QPointF>& followOffset() { return m_followOffset; }
    [[nodiscard]] bool isDragging() const { return m_dragging; }
    [[nodiscard]] bool isTracking() const { return m_tracking; }
    [[nodiscard]] bool isFlyingHome() const { return m_dismissal != nullptr; }
    // The frame while the pointer drags the page, and while it flies home.
    [[nodiscard]] ContainerFrame dragFrame(QSizeF size, toolkit::TextDirection direction) const;
    [[nodiscard]] ContainerFrame dismissalFrame(QSizeF size, const QRectF& source,
                                                const toolkit::BorderRadius& sourceRadius) const;

    [[nodiscard]] static const toolkit::SpringDescription& openSpring();
    [[nodiscard]] static const toolkit::SpringDescription& closeSpring();
    // The opening's starting speed, in progress units per second.
    [[nodiscard]] static double openSpeed();

protected:
    void install() override;
    void didPush() override;
    bool didPop(const toolkit::RouteResult& result) override;
    void onAnimationStatus(toolkit::AnimationStatus status) override;
    void dispose() override;

private:
    void animateTo(double target, std::optional<double> velocity = std::nullopt);
    void takeMeasurements(bool afterNextFrame);
    void measureInSourceRoute();
    void updateOpenSnapshot();
    void refreshSourceCard();
    void startFlight();
    void settleDrag(bool pop);
    void finishDrag();
    void resetDrag();
    void restoreFocus();
    [[nodiscard]] double dragProgress() const;
    [[nodiscard]] double dragScale() const { return 1.0 - 0.4 * dragProgress(); }
    [[nodiscard]] QPointF dragCentre(QSizeF size, toolkit::TextDirection direction) const;
    [[nodiscard]] toolkit::TextDirection ambientDirection() const;
    [[nodiscard]] double sourceSecondary() const;
    [[nodiscard]] class HideableState* hideable() const;
    [[nodiscard]] toolkit::ComponentPtr closedChild();

    ClosedViewBuilder m_closedBuilder;
    OpenViewBuilder m_openBuilder;
    toolkit::BorderRadius m_closedRadius;
    toolkit::GlobalKey m_hideableKey;
    toolkit::GlobalKey m_closedBuilderKey;
    DeferredPush m_deferredPush;

    std::weak_ptr<toolkit::Route> m_sourceRoute;
    bool m_sourceRecedes = false;
    toolkit::ValueNotifier<QPointF> m_followOffset{QPointF()};
    std::shared_ptr<ContainerFlight> m_dismissal;
    std::optional<QRectF> m_closedRect;
    bool m_closedMeasured = false;
    std::optional<toolkit::CapturedScopes> m_capturedThemes;
    // Bumped on every change of the closed rectangle, the measured flag or the themes.
    toolkit::ValueNotifier<int> m_closedChanges{0};
    std::shared_ptr<toolkit::SnapshotController> m_closedSnapshot;
    std::shared_ptr<toolkit::SnapshotController> m_openSnapshot;
    toolkit::ComponentPtr m_closedChild;
    toolkit::ListenerId m_followListener = 0;

    bool m_dragging = false;
    bool m_tracking = false;
    QPointF m_dragOrigin;
    toolkit::DragAxis m_dragAxis = toolkit::DragAxis::Horizontal;
    QSizeF m_dragSize;
    QPointF m_dragOffset;
    std::unique_ptr<OffsetFollower> m_follower;
    toolkit::FocusNode* m_focusBeforeDrag = nullptr;
    // Last, so that what the route's motion and frames call back after it has gone does nothing.
    reactive::LifetimeToken m_lifetime;
};

} // namespace lumiq
