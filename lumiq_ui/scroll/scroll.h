#pragma once

#include "toolkit/painting/edge_insets.h"
#include "toolkit/widgets/stateless_component.h"

#include <functional>
#include <optional>

namespace toolkit {
class ScrollController;
}

namespace lumiq {

struct ScrollbarOptions {
    // Borrowed; none takes the primary scroll controller of the context.
    toolkit::ScrollController* controller = nullptr;
    bool alwaysShowThumb = false;
    // Insets the track on top of the media padding.
    toolkit::EdgeInsets padding;
    // Told the scrub rate when a thumb drag starts (1), whenever the rate changes while it runs,
    // and none when it ends.
    std::function<void(std::optional<double> rate)> onScrub;
    // This bar decorates the controller's scroll view, so the ambient behaviour adds none.
    bool ownBar = false;
};

// The kit scrollbar around one scroll view: a capsule thumb, 6 thick at rest and 10 while
// hovered or dragged, that fades out 1.2 s after scrolling stops. Inside a sheet it hides, and
// takes no presses, until the sheet rests at its largest detent. On touch platforms a thumb
// dragged with the finger away to the side scrubs finely: every 48 px halves the rate, down
// to an eighth, and a release after scrubbing does not fling.
class Scrollbar final : public toolkit::StatelessComponent {
public:
    Scrollbar(ScrollbarOptions options, toolkit::ComponentPtr child)
        : m_options(std::move(options)), m_child(std::move(child))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

    // The scrub rate for a finger `sideways` px from where the drag began.
    [[nodiscard]] static double scrubRateFor(double sideways, bool touchPlatform);

private:
    ScrollbarOptions m_options;
    toolkit::ComponentPtr m_child;
};

} // namespace lumiq
