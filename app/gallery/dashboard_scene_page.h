#pragma once

#include "toolkit/widgets/stateless_component.h"

namespace ui::gallery {

// The dashboard's page colour behind a scene's cards, with `padding` around them.
class DashboardScenePage final : public toolkit::StatelessComponent {
public:
    explicit DashboardScenePage(toolkit::ComponentPtr child, double padding = 0)
        : m_child(std::move(child)), m_padding(padding)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    toolkit::ComponentPtr m_child;
    double m_padding;
};

} // namespace ui::gallery
