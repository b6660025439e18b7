#pragma once

#include <cstddef>

namespace toolkit {
class ScrollController;
} // namespace toolkit

namespace lumiq {

class ExtentManager;

// Lets a screen make a kit list jump to an item, built or not. The list attaches it while it
// shows; the last list to attach it wins.
class ListController {
public:
    [[nodiscard]] bool isAttached() const { return m_extentManager != nullptr; }
    [[nodiscard]] ExtentManager* extentManager() const { return m_extentManager; }

    void attach(ExtentManager& manager) { m_extentManager = &manager; }
    // Only the list it is still attached to lets it go.
    void detach(const ExtentManager& manager)
    {
        if (m_extentManager == &manager)
            m_extentManager = nullptr;
    }

    // Scrolls the controller's one position at once to centre the item, unless the position
    // already rests at the bound the item lies beyond. Needs an attached controller.
    void jumpToIndex(std::size_t index, toolkit::ScrollController& scrollController) const;

private:
    ExtentManager* m_extentManager = nullptr;
};

} // namespace lumiq
