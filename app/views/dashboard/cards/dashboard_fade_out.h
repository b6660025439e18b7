#pragma once

#include "toolkit/widgets/stateless_component.h"

#include <array>

namespace views::dashboard {

// Where the fade of a box `height` high starts: fully opaque down to the middle stop, then
// transparent by the bottom over the last 44 pixels, or over all of a shorter box.
[[nodiscard]] std::array<double, 3> dashboardFadeStops(double height);

// A scroll view whose lower edge fades out, without scroll bars.
class DashboardFadeOut final : public toolkit::StatelessComponent {
public:
    static constexpr double kFade = 44;

    explicit DashboardFadeOut(toolkit::ComponentPtr scrollView, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_scrollView(std::move(scrollView))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    toolkit::ComponentPtr m_scrollView;
};

} // namespace views::dashboard
