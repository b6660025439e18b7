#pragma once

#include "toolkit/rendering/axis_direction.h"
#include "toolkit/widgets/scroll_physics.h"
#include "toolkit/widgets/stateful_component.h"

#include <chrono>
#include <functional>

namespace toolkit {

class ScrollController;
class ViewportOffset;

enum class Primary { No, Yes };

// Where ensureVisible() puts its target: at the given alignment, or only as far as needed to
// show its start (when it is above or before the viewport) or its end (below or after).
enum class ScrollAlignmentPolicy { Explicit, KeepVisibleAtStart, KeepVisibleAtEnd };

struct ScrollableOptions {
    AxisDirection axisDirection = AxisDirection::Down;
    // Borrowed; a scrollable without one makes its own (or takes the primary controller, when
    // primary).
    ScrollController* controller = nullptr;
    Primary primary = Primary::No;
    // Put on top of the scroll behaviour's physics.
    ScrollPhysics::Ptr physics;
};

// Makes its viewport scroll: keeps a scroll position from its controller, moves it by drags
// along the axis, wheel turns (through the pointer signal resolver, so that only the innermost
// scrollable under the pointer takes a turn) and Page Up, Page Down, Home and End that nobody
// below handled, and sends the scroll notifications from its place. It wraps the viewport in
// the scroll behaviour's scrollbar and overscroll indicator, and publishes itself to its
// subtree as the enclosing scrollable.
class Scrollable final : public StatefulComponent {
public:
    using ViewportBuilder = std::function<ComponentPtr(BuildContext&, ViewportOffset&)>;

    Scrollable(ScrollableOptions options, ViewportBuilder viewportBuilder, Key key = {})
        : StatefulComponent(std::move(key)), m_options(std::move(options)),
          m_viewportBuilder(std::move(viewportBuilder))
    {}

    [[nodiscard]] const ScrollableOptions& options() const { return m_options; }
    [[nodiscard]] const ViewportBuilder& viewportBuilder() const { return m_viewportBuilder; }
    [[nodiscard]] std::unique_ptr<State> createState() const override;

    // Scrolls every scrollable around the context, innermost first, so that the context's
    // render node shows in each by the policy (at `alignment` from 0, the leading edge, to 1,
    // the trailing edge, for Explicit); over `duration` when it is not zero, all at once.
    static void ensureVisible(BuildContext& context,
                              ScrollAlignmentPolicy policy = ScrollAlignmentPolicy::Explicit,
                              double alignment = 0.0,
                              std::chrono::milliseconds duration = std::chrono::milliseconds(0));

private:
    ScrollableOptions m_options;
    ViewportBuilder m_viewportBuilder;
};

} // namespace toolkit
