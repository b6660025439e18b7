#pragma once

#include "toolkit/widgets/stateful_component.h"

namespace lumiq {

// How a shown or hidden child moves.
enum class VisibilityMotion {
    // The side navigation: its box widens from the start edge while the child slides in from
    // one full width to the left.
    Sidebar,
    // The navigation bar and dock: their box grows upwards from the bottom edge while the child
    // slides up from one full height below.
    BottomNavigation,
};

// Shows or hides one child with a slide, a fade and a change of its extent along the motion's
// axis, over 300 ms each way. Hidden, the child leaves the tree and takes no space; while it
// hides, it already takes no input, focus or part in accessibility, and it stays as it was when
// hiding began. Showing again half way turns back from where it stands.
class AnimatedVisibility final : public toolkit::StatefulComponent {
public:
    AnimatedVisibility(bool visible, VisibilityMotion motion, toolkit::ComponentPtr child,
                       toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_visible(visible), m_motion(motion),
          m_child(std::move(child))
    {}

    [[nodiscard]] bool visible() const { return m_visible; }
    [[nodiscard]] VisibilityMotion motion() const { return m_motion; }
    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    bool m_visible;
    VisibilityMotion m_motion;
    toolkit::ComponentPtr m_child;
};

} // namespace lumiq
