#pragma once

#include "toolkit/gestures/drag_details.h"
#include "toolkit/widgets/notification.h"
#include "toolkit/widgets/scroll_metrics.h"

#include <optional>

namespace toolkit {

// The family of notifications a scrollable sends about its offset. `depth` counts the viewports
// between the scrollable and the listener: 0 for the listener's own scrollable, 1 for one nested
// in it, and so on.
class ScrollNotification : public Notification {
public:
    ScrollNotification(ScrollMetrics metrics, BuildContext* context)
        : m_metrics(metrics), m_context(context)
    {}

    [[nodiscard]] const ScrollMetrics& metrics() const { return m_metrics; }
    // The scrollable's place in the tree.
    [[nodiscard]] BuildContext* context() const { return m_context; }
    [[nodiscard]] int depth() const { return m_depth; }

protected:
    void visitAncestor(const Element& element) override;

private:
    ScrollMetrics m_metrics;
    BuildContext* m_context;
    int m_depth = 0;
};

class ScrollStartNotification final : public ScrollNotification {
public:
    ScrollStartNotification(ScrollMetrics metrics, BuildContext* context,
                            std::optional<DragStartDetails> dragDetails = std::nullopt)
        : ScrollNotification(metrics, context), dragDetails(std::move(dragDetails))
    {}
    // Present when a drag started the scroll.
    std::optional<DragStartDetails> dragDetails;
};

class ScrollUpdateNotification final : public ScrollNotification {
public:
    ScrollUpdateNotification(ScrollMetrics metrics, BuildContext* context, double scrollDelta,
                             std::optional<DragUpdateDetails> dragDetails = std::nullopt)
        : ScrollNotification(metrics, context), scrollDelta(scrollDelta),
          dragDetails(std::move(dragDetails))
    {}
    double scrollDelta;
    std::optional<DragUpdateDetails> dragDetails;
};

// A move the physics refused: positive past the end, negative past the start.
class OverscrollNotification final : public ScrollNotification {
public:
    OverscrollNotification(ScrollMetrics metrics, BuildContext* context, double overscroll,
                           double velocity,
                           std::optional<DragUpdateDetails> dragDetails = std::nullopt)
        : ScrollNotification(metrics, context), overscroll(overscroll), velocity(velocity),
          dragDetails(std::move(dragDetails))
    {}
    double overscroll;
    double velocity;
    std::optional<DragUpdateDetails> dragDetails;
};

class ScrollEndNotification final : public ScrollNotification {
public:
    ScrollEndNotification(ScrollMetrics metrics, BuildContext* context,
                          std::optional<DragEndDetails> dragDetails = std::nullopt)
        : ScrollNotification(metrics, context), dragDetails(std::move(dragDetails))
    {}
    std::optional<DragEndDetails> dragDetails;
};

class UserScrollNotification final : public ScrollNotification {
public:
    UserScrollNotification(ScrollMetrics metrics, BuildContext* context, ScrollDirection direction)
        : ScrollNotification(metrics, context), direction(direction)
    {}
    ScrollDirection direction;
};

// The extents changed without a scroll (content grew, the viewport was resized).
class ScrollMetricsNotification final : public ScrollNotification {
public:
    using ScrollNotification::ScrollNotification;
};

} // namespace toolkit
