#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <memory>

namespace toolkit {
class PageController;
}

namespace home {

// One page of the home's page view. While the page view moves, the page is drawn from a picture
// of itself; with the fade it stays in place and fades out (or in) instead of sliding, as far
// as it is away from its place.
class FadeTabPage final : public toolkit::StatefulComponent {
public:
    FadeTabPage(std::shared_ptr<toolkit::PageController> controller, int displayPosition, bool fade,
                toolkit::ComponentPtr child);

    [[nodiscard]] const std::shared_ptr<toolkit::PageController>& controller() const
    {
        return m_controller;
    }
    [[nodiscard]] int displayPosition() const { return m_displayPosition; }
    [[nodiscard]] bool fade() const { return m_fade; }
    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    // How far, in pages, the page view has moved this page from its place: 0 in place, ±1 a
    // whole page away; 0 while the controller has no laid-out position.
    [[nodiscard]] static double offsetOf(const toolkit::PageController& controller,
                                         int displayPosition);

private:
    // Shared: the pages may be taken down after the page view that made the controller.
    std::shared_ptr<toolkit::PageController> m_controller;
    int m_displayPosition;
    bool m_fade;
    toolkit::ComponentPtr m_child;
};

} // namespace home
