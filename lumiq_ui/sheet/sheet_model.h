#pragma once

#include "lumiq_ui/sheet/sheet_route.h"

#include "reactive/lifetime_token.h"
#include "toolkit/foundation/value_notifier.h"
#include "toolkit/painting/border_radius.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace lumiq {

class FrameClock;
class FrameTicker;

// Resting at a detent.
struct SheetResting {
    std::size_t index;
};

// Settling towards a detent on the sheet spring; advanced one frame at a time.
struct SheetSettling {
    std::size_t index;
    // The current extent minus the target detent's extent.
    double offset;
    // Pixels per second, upward positive.
    double velocity;
    double dampingRatio;
};

// Held by a drag (interactive) or frozen by the model itself.
struct SheetHolding {
    // The held extent before clamping.
    double position;
    // Raw drag distance beyond the last detent, shown through the rubber band.
    double overdrag;
    bool interactive;
};

using SheetActivity = std::variant<SheetResting, SheetSettling, SheetHolding>;

// The box that lays the sheet's content out, as the model sees it: the sheet's viewport asks
// it to lay out again when the height the model negotiates changes.
class SheetContentLink {
public:
    virtual ~SheetContentLink() = default;

    // The height offered to the content at its last layout, if it was laid out.
    [[nodiscard]] virtual std::optional<double> paddedExtent() const = 0;
    virtual void requestLayout() = 0;
};

// The behaviour of one bottom sheet: turns the route's detents into pixel extents for the
// current viewport, content and keyboard, and applies drags, wheel steps and releases, driving
// the route's own animation below the first detent and when the sheet is dismissed.
//
// Lengths are logical pixels; an extent is the visible height above the keyboard, measured up
// from the bottom of the viewport. Deltas and velocities are positive upward.
class SheetModel final {
public:
    using ListenerId = std::size_t;

    SheetModel(SheetRoute& route, FrameClock& clock);
    ~SheetModel();
    SheetModel(const SheetModel&) = delete;
    SheetModel& operator=(const SheetModel&) = delete;

    // Set by each layout of the sheet.
    void setViewport(double height, double width, double keyboardInset);
    // The content's natural height when shorter than offered, else +infinity. Returns whether
    // it changed; a settle under way re-aims at its detent's new extent.
    bool setContentHeight(double height);

    // The viewport's layout: stores the viewport and returns the height to lay the content
    // out at.
    double layout(double height, double width, double keyboardInset);
    // Takes up the desired layout height once the content has filled the current one; returns
    // whether the layout height changed.
    bool adoptLayoutExtent();
    // After the content's layout, for sheets that fit their content.
    void syncContentHeight();
    // The content measured `height` high when offered `offered`.
    void measured(double height, double offered);
    // Extra height for the content laid out under the floating sheet's scale, so that it spans
    // `extent` less the floating margin.
    [[nodiscard]] double contentPadding(double extent) const;
    // After the viewport's layout: the lift, `expanded` and the corners follow.
    void afterLayout(const std::optional<toolkit::BorderRadius>& displayCorners);

    [[nodiscard]] double contentHeight() const { return m_contentHeight; }
    [[nodiscard]] double layoutExtent() const { return m_layoutExtent; }
    [[nodiscard]] double desiredLayoutExtent() const { return m_desiredLayoutExtent; }
    [[nodiscard]] double filledHeight() const { return m_filledHeight; }
    [[nodiscard]] std::optional<double> requestedMeasureExtent() const
    {
        return m_requestedMeasureExtent;
    }
    std::optional<double> takeMeasureRequest()
    {
        return std::exchange(m_requestedMeasureExtent, {});
    }
    void setContentChildHeight(double height) { m_contentChildHeight = height; }
    [[nodiscard]] double keyboardInset() const { return m_keyboardInset; }
    [[nodiscard]] double viewportWidth() const { return m_viewportWidth; }
    [[nodiscard]] double viewportHeight() const { return m_viewportHeight; }
    [[nodiscard]] SheetContentLink* content() const { return m_content; }
    void setContent(SheetContentLink* content) { m_content = content; }

    // Whether the content's natural height caps the detents (the sheet view measures it).
    [[nodiscard]] bool fitsContent() const { return m_fitsContent; }
    [[nodiscard]] std::vector<double> detentExtents() const;
    [[nodiscard]] double maxExtent() const;
    [[nodiscard]] double stretchRoom(double extent) const;
    [[nodiscard]] double currentExtent() const;
    [[nodiscard]] double expansionProgress() const;
    [[nodiscard]] double detachment() const;
    // The horizontal scale of the floating sheet.
    [[nodiscard]] double dragScale() const;
    [[nodiscard]] bool isExpanded() const;
    [[nodiscard]] double topDetentExtent() const;
    [[nodiscard]] const SheetActivity& activity() const { return m_activity; }

    void settleTo(std::size_t index, double velocity);
    void stepBy(double wheelDelta);
    void hold(bool interactive);
    // Returns the part of `delta` the sheet consumed, in the caller's units.
    double dragBy(double delta, bool stretches = false);
    void release(double velocity);
    double captureDragScale();
    [[nodiscard]] double rescaleDrag(double value) const;
    void handleRouteReverse();

    toolkit::ValueNotifier<bool>& settling() { return m_settling; }
    toolkit::ValueNotifier<bool>& expanded() { return m_expanded; }
    toolkit::ValueNotifier<double>& lift() { return m_lift; }
    // Published after the frame, like `expanded`.
    toolkit::ValueNotifier<toolkit::BorderRadius>& corners() { return m_corners; }

    ListenerId addListener(std::function<void()> listener);
    void removeListener(ListenerId id);

private:
    void tick();
    void rest(std::size_t index);
    void stop();
    void notifyChanged();
    void updateExpanded();
    [[nodiscard]] double applyDrag(bool stretches, double delta);
    void releaseScaled(double velocity);
    void dismiss(double velocity, double firstHeight);
    void syncLift();
    [[nodiscard]] double capturedScale() const;
    void retarget(double extentBefore);
    void noteMeasureDemand();
    void updateCorners(const std::optional<toolkit::BorderRadius>& displayCorners);

    SheetRoute& m_route;
    FrameClock& m_clock;
    std::vector<double> m_detents;
    bool m_fitsContent;
    std::unique_ptr<FrameTicker> m_ticker;
    std::optional<std::chrono::microseconds> m_lastTickTime;
    bool m_expandedUpdatePending = false;
    toolkit::ValueNotifier<bool> m_settling{false};
    toolkit::ValueNotifier<bool> m_expanded{false};
    toolkit::ValueNotifier<double> m_lift{0.0};
    bool m_routeDragged = false;
    double m_viewportHeight = 0.0;
    double m_viewportWidth = 0.0;
    double m_keyboardInset = 0.0;
    double m_contentHeight = std::numeric_limits<double>::infinity();
    toolkit::ValueNotifier<toolkit::BorderRadius> m_corners{toolkit::BorderRadius{}};
    bool m_cornersUpdatePending = false;
    // The largest offered height at which the content was last measured to fill it.
    double m_filledHeight = 0.0;
    std::optional<double> m_requestedMeasureExtent;
    double m_desiredLayoutExtent = 0.0;
    double m_layoutExtent = 0.0;
    double m_contentChildHeight = 0.0;
    SheetContentLink* m_content = nullptr;
    SheetActivity m_activity = SheetResting{0};
    std::optional<double> m_dragScaleAtDown;
    SheetRoute::ListenerId m_routeListener;
    std::vector<std::pair<ListenerId, std::function<void()>>> m_listeners;
    ListenerId m_nextListener = 0;
    // Last, so that deferred publications do nothing after destruction.
    reactive::LifetimeToken m_lifetime;
};

} // namespace lumiq
