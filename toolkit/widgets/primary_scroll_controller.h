#pragma once

#include "toolkit/widgets/inherited_component.h"

namespace toolkit {

class BuildContext;
class ScrollController;

// The controller that scrollables of a subtree use when they are given none and say they are
// primary: the one a page's keyboard shortcuts and its chrome (a tap on the title) reach.
class PrimaryScrollController final : public InheritedComponent {
public:
    PrimaryScrollController(ScrollController* controller, ComponentPtr child)
        : InheritedComponent(std::move(child)), m_controller(controller)
    {}

    [[nodiscard]] ScrollController* controller() const { return m_controller; }
    [[nodiscard]] static ScrollController* of(BuildContext& context);
    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        return static_cast<const PrimaryScrollController&>(old).m_controller != m_controller;
    }

private:
    ScrollController* m_controller;
};

} // namespace toolkit
