#pragma once

#include "toolkit/painting/text_span.h"
#include "toolkit/widgets/stateless_component.h"

namespace views::dashboard {

// One line that fits the width it is given: a text a little too long (up to 4/3 of the width)
// is drawn smaller, never larger, from the start; a longer one is cut with an ellipsis and
// shows whole in a tooltip, since shrinking it further would make it unreadable.
class DashboardFitText final : public toolkit::StatelessComponent {
public:
    static constexpr double kMostShrink = 0.75;

    DashboardFitText(QString text, toolkit::TextStyle style)
        : m_span{std::move(text), std::move(style), {}}
    {}
    explicit DashboardFitText(toolkit::TextSpan span) : m_span(std::move(span)) {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    toolkit::TextSpan m_span;
};

} // namespace views::dashboard
