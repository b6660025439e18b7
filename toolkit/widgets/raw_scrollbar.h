#pragma once

#include "reactive/timer_service.h"
#include "toolkit/gestures/pointer_event.h"
#include "toolkit/painting/color.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/scrollbar_painter.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/stateful_component.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace toolkit {

class ScrollController;
class ScrollDragController;
class ScrollNotification;
class ScrollPosition;

struct RawScrollbarOptions {
    // Borrowed; none takes the primary scroll controller of the context.
    ScrollController* controller = nullptr;
    // Keep the thumb shown instead of fading it out once scrolling stops.
    bool thumbVisibility = false;
    Color thumbColor{0x66BCBCBC};
    double thickness = 6.0;
    double minThumbLength = 18.0;
    double mainAxisMargin = 0.0;
    double crossAxisMargin = 0.0;
    std::chrono::milliseconds fadeDuration{300};
    // How long the thumb stays after the last scroll before it fades.
    std::chrono::milliseconds timeToFade{600};
    // Which scroll notifications move the thumb; none takes those of the scroll view directly
    // inside (depth 0).
    std::function<bool(const ScrollNotification&)> notificationPredicate;
    // Whether the thumb can be dragged and the track tapped.
    bool interactive = true;
};

// A scrollbar over the scroll view inside it: a thumb along the right edge (or the bottom, for
// a horizontal view) that shows while the view scrolls and fades out after it stops, which the
// pointer can drag (scrolling the view by as much as the thumb moves, flinging on release) and
// whose track a press pages towards. Its track is inset by the media padding.
//
// The component is open to extension: a kit derives from it and from its state to restyle the
// thumb (updateScrollbarPainter), to see the thumb's press start, update and end, and hovers.
class RawScrollbar : public StatefulComponent {
public:
    RawScrollbar(RawScrollbarOptions options, ComponentPtr child, Key key = {})
        : StatefulComponent(std::move(key)), m_options(std::move(options)),
          m_child(std::move(child))
    {}

    [[nodiscard]] const RawScrollbarOptions& options() const { return m_options; }
    [[nodiscard]] const ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<State> createState() const override;

private:
    RawScrollbarOptions m_options;
    ComponentPtr m_child;
};

class RawScrollbarState : public StateOf<RawScrollbar> {
public:
    ~RawScrollbarState() override;

    ComponentPtr build(BuildContext& context) override;

    [[nodiscard]] const ScrollbarPainter& painter() const { return *m_painter; }

protected:
    void initState() override;
    void didChangeDependencies() override;
    void didUpdateComponent(const Component& old) override;
    void dispose() override;

    // The thumb's look from the options and the fade; an override sets its own after calling
    // this. Run whenever any of it may have changed.
    virtual void updateScrollbarPainter();
    // A press took the thumb, at `position` in the bar's coordinates.
    virtual void handleThumbPressStart(QPointF position);
    virtual void handleThumbPressUpdate(QPointF position);
    // `velocity` along the main axis, in pixels per second of pointer travel.
    virtual void handleThumbPressEnd(QPointF position, double velocity);
    virtual void handleHover(const PointerEvent& event);
    virtual void handleHoverExit(const PointerEvent& event);
    [[nodiscard]] virtual bool enableGestures() const { return component().options().interactive; }
    [[nodiscard]] bool isPointerOverScrollbar(QPointF position, PointerDeviceKind kind,
                                              bool forHover) const;

    // The controller the bar follows: the component's, else the primary one of the context.
    [[nodiscard]] ScrollController* scrollController() const;
    // Known once the scroll view has reported its metrics.
    [[nodiscard]] std::optional<Axis> axis() const;
    [[nodiscard]] ScrollbarPainter& painterRef() { return *m_painter; }

private:
    bool handleNotification(ScrollNotification& notification);
    void readMetricsAfterFrame();
    void show();
    void scheduleFade();
    void trackTap(const PointerEvent& down);
    [[nodiscard]] ScrollPosition* onePosition() const;

    std::shared_ptr<ScrollbarPainter> m_painter = std::make_shared<ScrollbarPainter>();
    std::unique_ptr<AnimationController> m_fade;
    reactive::TimerHandle m_fadeTimer;
    ScrollDragController* m_thumbDrag = nullptr;
    std::optional<QPointF> m_lastThumbPosition;
    bool m_hoverShown = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace toolkit
