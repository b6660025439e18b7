#pragma once

#include "lumiq_ui/container/open_container_route.h"

#include "toolkit/painting/clip_behavior.h"
#include "toolkit/painting/shape_border.h"
#include "toolkit/widgets/stateful_component.h"

#include <QString>

#include <functional>
#include <memory>

namespace lumiq {

// How an open container opens its view. The first value opens a plain card page; every other
// one opens the container transform, in which the closed surface grows into the page. The
// application's rows pass `Push`, so they open card pages.
enum class OpenContainerTransition { Push, ContainerTransform };

// "OpenContainerTransition." and the value's name.
[[nodiscard]] QString toString(OpenContainerTransition transition);

struct OpenContainerOptions {
    // The closed surface's outline; its corner radii are where the transform starts from.
    std::shared_ptr<const toolkit::ShapeBorder> shape;
    // Given what the open view was closed with (none without a value), as soon as its route
    // pops: at the start of the closing motion. The container may be gone by then.
    std::function<void(const toolkit::RouteResult&)> onClosed;
    ClosedViewBuilder closedBuilder;
    OpenViewBuilder openBuilder;
    toolkit::ClipBehavior clipBehavior = toolkit::ClipBehavior::None;
    OpenContainerTransition transition = OpenContainerTransition::Push;
};

// A small closed view (a list row, a settings row) on a shaped surface that opens a full view
// over the page on the nearest navigator when it asks to, and hands what that view was closed
// with to `onClosed`.
class OpenContainer final : public toolkit::StatefulComponent {
public:
    explicit OpenContainer(OpenContainerOptions options, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_options(std::move(options))
    {}

    [[nodiscard]] const OpenContainerOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    OpenContainerOptions m_options;
};

} // namespace lumiq
