#pragma once

namespace xbpanel {

enum class HomeArrangement { Mobile, Desktop };

// The panel tabs' breakpoints: the wide arrangement from 840 of the tab's own width, whatever
// layout the shell chose.
inline constexpr double kHomeDesktopFrom = 840;

[[nodiscard]] constexpr HomeArrangement homeArrangementFor(double width)
{
    return width >= kHomeDesktopFrom ? HomeArrangement::Desktop : HomeArrangement::Mobile;
}

// How wide the wide arrangement's content may grow, so that lines stay readable on large
// screens.
[[nodiscard]] constexpr double homeContentMaxWidthFor(double width)
{
    if (width >= 2400)
        return 1480;
    if (width >= 1680)
        return 1240;
    return 1000;
}

} // namespace xbpanel
