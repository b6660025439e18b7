#pragma once

#include "toolkit/widgets/stateless_component.h"

namespace lumiq {

// Keeps a page of a lazily built container (a tab, a list item) alive while it is scrolled or
// switched away, so that its state and scroll position survive.
class KeepScope final : public toolkit::StatelessComponent {
public:
    explicit KeepScope(toolkit::ComponentPtr child, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_child(std::move(child))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    toolkit::ComponentPtr m_child;
};

} // namespace lumiq
