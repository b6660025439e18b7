#pragma once

#include "toolkit/widgets/tab_controller.h"

#include <memory>

namespace widgets {

// A group strip's tab controller, which late taps and menu choices may still reach after the
// pages have let it go: once disposed, moves are ignored rather than made on a dead controller.
class OwnedTabController final {
public:
    static constexpr std::chrono::milliseconds kMove{300};

    OwnedTabController(toolkit::FrameScheduler& scheduler, int length, int initialIndex)
        : m_controller(std::make_unique<toolkit::TabController>(scheduler, length, initialIndex))
    {}

    [[nodiscard]] bool isDisposed() const { return !m_controller; }
    // Valid until dispose().
    [[nodiscard]] toolkit::TabController& controller() const { return *m_controller; }

    // Moves to the page at `index` over 300 ms on the ease curve; nothing once disposed or for an
    // index outside the pages.
    void animateToIfValid(int index);
    void dispose() { m_controller.reset(); }

private:
    std::unique_ptr<toolkit::TabController> m_controller;
};

} // namespace widgets
