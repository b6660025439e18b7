#pragma once

#include "toolkit/painting/color.h"
#include "toolkit/widgets/stateless_component.h"

namespace lumiq {

// A page's body inside a sheet: the content, with the sheet's tool bar floating over its top on
// a fading header and the foot, when there is one, pinned to its bottom above everything.
class FloatingHeaderBody final : public toolkit::StatelessComponent {
public:
    FloatingHeaderBody(toolkit::Color color, toolkit::ComponentPtr toolBar,
                       toolkit::ComponentPtr body, toolkit::ComponentPtr foot = nullptr)
        : m_color(color), m_toolBar(std::move(toolBar)), m_body(std::move(body)),
          m_foot(std::move(foot))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    toolkit::Color m_color;
    toolkit::ComponentPtr m_toolBar;
    toolkit::ComponentPtr m_body;
    toolkit::ComponentPtr m_foot;
};

} // namespace lumiq
