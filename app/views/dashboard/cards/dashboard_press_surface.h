#pragma once

#include "toolkit/widgets/component.h"

#include <QString>

#include <functional>

namespace views::dashboard {

struct DashboardPressSurfaceOptions {
    // The tooltip and the accessible button's name.
    QString label;
    bool enabled = true;
    std::function<void()> onTap = {};
    std::function<void(bool)> onHover = {};
    std::function<void(bool)> onPressedChanged = {};
    std::function<void(bool)> onFocusChange = {};
};

// How the status card's round controls take a press: a tooltip and one accessible button over
// the kit's elastic press and a press region that reports hover, press and focus to the control.
[[nodiscard]] toolkit::ComponentPtr dashboardPressSurface(DashboardPressSurfaceOptions options,
                                                          toolkit::ComponentPtr child);

} // namespace views::dashboard
