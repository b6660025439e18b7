#pragma once

#include "toolkit/widgets/stateless_component.h"

namespace xbpanel {

// What the application root puts around its whole content in panel mode: the panel's snack-bar
// messenger over the content, below the application's theme (the kit theme the root derives
// from the application's own colour scheme, platform, fonts and density), so that every panel
// view below finds the theme and the messenger it shows transient messages in.
class XbUiCompatibilityHost final : public toolkit::StatelessComponent {
public:
    explicit XbUiCompatibilityHost(toolkit::ComponentPtr child) : m_child(std::move(child)) {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    toolkit::ComponentPtr m_child;
};

} // namespace xbpanel
