/*
 * Computes the page's positions from plain numbers, without state or widgets. listGeometryFor
 * settles the gap first, then the lanes, then the width inside a lane and last its columns, as
 * each step needs the one before. groupOffsets takes lane and column counts and gives the tops
 * that keepHeaderInView can work with, while selectedRowOffset measures within one group's rows.
 */
#include "app/views/proxies/proxies_list_geometry.h"

#include <algorithm>
#include <cmath>

namespace views::proxies {
namespace {

constexpr double kColumnWidth = 250;
constexpr double kMinLaneWidth = 360;
constexpr int kMaxLanes = 3;
constexpr double kPagePadding = 32;
constexpr double kLanePadding = 20;
// Past the header, so that a header jumped to from below does not sit on the view's edge.
constexpr double kBelowHeaderMargin = 24;

} // namespace

int proxyColumnsFor(models::ProxiesLayout layout, double width)
{
    // Rounds up, so a width of 600 gives 3 columns, 2 when loose and 4 when tight. Zero or
    // negative widths fall back to 2 before the layout adjusts them.
    const int columns = std::max(2, int(std::ceil(std::max(0.0, width) / kColumnWidth)));
    switch (layout) {
    case models::ProxiesLayout::Loose:
        return columns - 1;
    case models::ProxiesLayout::Tight:
        return columns + 1;
    case models::ProxiesLayout::Standard:
        break;
    }
    return columns;
}

double spacingForViewMode(models::ViewMode mode, double scale)
{
    double spacing = 16;
    if (mode == models::ViewMode::Mobile)
        spacing = 8;
    else if (mode == models::ViewMode::Laptop)
        spacing = 12;
    return spacing * std::min(scale, 1.0);
}

ListGeometry listGeometryFor(double width, models::ViewMode mode, models::ProxiesLayout layout,
                             double scale)
{
    ListGeometry geometry;
    geometry.spacing = spacingForViewMode(mode, scale);
    const double content = std::max(0.0, width - kPagePadding);
    // n lanes need n * 360 plus n - 1 gaps; adding one gap to both sides turns that into a single
    // division. At width 1200 with a gap of 16, 1184 / 376 gives 3 lanes.
    geometry.lanes = mode == models::ViewMode::Mobile
                         ? 1
                         : std::clamp(int(std::floor((content + geometry.spacing) /
                                                     (kMinLaneWidth + geometry.spacing))),
                                      1, kMaxLanes);
    geometry.laneInnerWidth = std::max(
        0.0, (content - (geometry.lanes - 1) * geometry.spacing) / geometry.lanes - kLanePadding);
    geometry.columns = proxyColumnsFor(layout, geometry.laneInnerWidth);
    return geometry;
}

std::vector<double> groupOffsets(const std::vector<GroupExtent>& groups, int lanes, int columns,
                                 const GroupPitches& pitches)
{
    std::vector<double> laneEnds(std::size_t(std::max(1, lanes)), 0.0);
    std::vector<double> offsets;
    offsets.reserve(groups.size());
    for (std::size_t index = 0; index < groups.size(); ++index) {
        // A reference, so the additions below move this lane's end for the next group dealt to it.
        double& end = laneEnds[index % laneEnds.size()];
        offsets.push_back(end);
        end += pitches.header + pitches.spacing;
        const GroupExtent& group = groups[index];
        if (group.unfolded && group.proxies > 0 && columns > 0) {
            // Division rounded up: 7 proxies in 3 columns take 3 rows.
            const std::size_t rows = (group.proxies + std::size_t(columns) - 1) / columns;
            end += double(rows) * pitches.row + kRowsTail;
        }
    }
    return offsets;
}

std::optional<double> selectedRowOffset(int columns, const std::vector<std::string>& names,
                                        const std::string& selected, double pitch)
{
    const auto found = std::ranges::find(names, selected);
    if (found == names.end() || columns <= 0)
        return std::nullopt;
    // The integer division must happen before the conversion to double: index 7 in 3 columns is
    // row 2, not 2.33. If a name occurs twice, the first one counts.
    return double(std::distance(names.begin(), found) / columns) * pitch;
}

std::optional<double> keepHeaderInView(double top, double headerHeight, const ScrollView& view)
{
    const double bottom = top + headerHeight;
    const double visible = std::max(0.0, view.viewport - view.headerExtent);
    const double viewTop = view.position;
    const double viewBottom = viewTop + visible;
    if (top >= viewTop && bottom <= viewBottom)
        return std::nullopt;
    double target = top;
    // A header wholly above goes to the view's top. One below, or cut off nearer the lower edge,
    // is aligned to the bottom: with 600 visible from 500, a header from 1080 to 1130 gives 1130 -
    // 600 + 24 = 554.
    if (bottom > viewTop) {
        const double alignedBelow = bottom - visible + kBelowHeaderMargin;
        if (top >= viewBottom || std::abs(bottom - viewTop) >= std::abs(viewBottom - top))
            target = alignedBelow;
    }
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires.
    return std::clamp(target, 0.0, std::max(0.0, view.maxScroll));
}

} // namespace views::proxies
