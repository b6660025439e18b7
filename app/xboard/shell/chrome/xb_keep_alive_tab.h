#pragma once

#include "toolkit/widgets/stateless_component.h"

namespace xbpanel {

// A page of the shell's swipeable pages that is kept while swiped out of view, so the tab keeps
// its state, controllers and scroll position. It adds nothing else around the page.
class XbKeepAliveTab final : public toolkit::StatelessComponent {
public:
    explicit XbKeepAliveTab(toolkit::ComponentPtr child, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_child(std::move(child))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    toolkit::ComponentPtr m_child;
};

} // namespace xbpanel
