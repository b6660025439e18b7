#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <vector>

namespace toolkit {
class TabController;
}

namespace lumiq {

// One page per tab, swiped sideways and kept in step with the tab controller both ways:
// selecting a tab moves the pages over 300 ms, and swiping moves the controller's offset and
// finally its index. A jump over several tabs looks like a move to the next page: the page
// left behind is swapped next to the target first, so the pages between never show. The
// controller must outlive the component's element; replacing it jumps to its index.
class TabBarView final : public toolkit::StatefulComponent {
public:
    TabBarView(toolkit::TabController& controller, std::vector<toolkit::ComponentPtr> children,
               toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_controller(&controller),
          m_children(std::move(children))
    {}

    [[nodiscard]] toolkit::TabController& controller() const { return *m_controller; }
    [[nodiscard]] const std::vector<toolkit::ComponentPtr>& children() const { return m_children; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    toolkit::TabController* m_controller;
    std::vector<toolkit::ComponentPtr> m_children;
};

} // namespace lumiq
