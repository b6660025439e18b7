#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace toolkit {
class ViewportOffset;
}

namespace views::proxies {

// Where an unfolded group with rows lies in its lane, in scroll offsets from the lane's start.
struct PinnedSpan {
    std::size_t group = 0;
    double top = 0;
    // The group's rows and the tail below them.
    double rows = 0;
    friend bool operator==(const PinnedSpan&, const PinnedSpan&) = default;
};

// Which header is pinned at a scroll position, and how far up the next group pushes it: the
// header of the group whose rows pass under the view's top stays at the top until the group's
// end meets its bottom.
struct PinnedHeader {
    std::size_t group = 0;
    double top = 0;
    friend bool operator==(const PinnedHeader&, const PinnedHeader&) = default;
};
[[nodiscard]] std::optional<PinnedHeader> pinnedHeaderAt(const std::vector<PinnedSpan>& spans,
                                                         double headerExtent, double pixels);

// One lane of the list layout: its slivers in a viewport at the list's scroll offset, the first
// lane's own and every other lane's a follower of it, and over them the header of the group
// whose rows are passing under the lane's top.
class ProxiesLane final : public toolkit::StatefulComponent {
public:
    struct Options {
        // The list's scroll offset; the first lane reports the scroll extents through it.
        toolkit::ViewportOffset* offset = nullptr;
        bool leads = true;
        std::vector<toolkit::ComponentPtr> slivers;
        std::vector<PinnedSpan> spans;
        // How far below the lane's top the frame's header ends: headers pin there.
        double inset = 0;
        double headerExtent = 0;
        std::function<toolkit::ComponentPtr(std::size_t group)> header;
    };

    explicit ProxiesLane(Options options, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_options(std::move(options))
    {}

    [[nodiscard]] const Options& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    Options m_options;
};

} // namespace views::proxies
