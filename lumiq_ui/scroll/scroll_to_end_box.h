#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <functional>

namespace toolkit {
class ScrollController;
}

namespace lumiq {

struct ScrollToEndBoxOptions {
    // Borrowed: the controller of the feed's scroll view.
    toolkit::ScrollController* controller = nullptr;
    // The owner keeps the feed at its end.
    bool following = false;
    // The user scrolled towards the start, or a scroll of a following feed ended short of the
    // end: the owner should stop following.
    std::function<void()> onEndLeft;
    // A scroll of a feed not following came to rest at its end.
    std::function<void()> onEndReached;
};

// Around a live feed's scroll view: reports the user leaving the end and coming to rest at it,
// and jumps to the end when the owner switches following on away from it.
class ScrollToEndBox final : public toolkit::StatefulComponent {
public:
    ScrollToEndBox(ScrollToEndBoxOptions options, toolkit::ComponentPtr child)
        : m_options(std::move(options)), m_child(std::move(child))
    {}

    [[nodiscard]] const ScrollToEndBoxOptions& options() const { return m_options; }
    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    ScrollToEndBoxOptions m_options;
    toolkit::ComponentPtr m_child;
};

} // namespace lumiq
