#pragma once

#include "app/enum/app_state_enums.h"
#include "app/enum/proxies_style_enums.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Where the proxies page's layouts put groups and rows, as numbers: the grid's columns, the
// list's lanes, each group's top and the scroll targets, so that both layouts scroll to a
// proxy without building its card.
namespace views::proxies {

// Both layouts keep their cards this far from the page's sides and, above the frame's bottom
// clearance, from its end.
inline constexpr double kPageSidePadding = 16;
inline constexpr double kPageBottomPadding = 16;
// How long a scroll to a group's selected proxy runs, on the ease-out cubic curve.
inline constexpr std::chrono::milliseconds kScrollToSelectedMotion{300};

// Below an unfolded group's rows, so that its last cards do not touch the section's end.
inline constexpr double kRowsTail = 2;

// About one column per 250 pixels, never fewer than 2; a tight layout adds one, a loose one
// takes one away (so only a loose layout can show a single column).
[[nodiscard]] int proxyColumnsFor(models::ProxiesLayout layout, double width);

// The gap between lanes and groups: 8 on a phone, 12 on a laptop, 16 on a desktop, shrunk with
// a text scale below 1 and never grown.
[[nodiscard]] double spacingForViewMode(models::ViewMode mode, double scale);

struct ListGeometry {
    int lanes = 1;
    int columns = 1;
    double spacing = 0;
    // The width of a lane's cards, inside its padding.
    double laneInnerWidth = 0;
    friend bool operator==(const ListGeometry&, const ListGeometry&) = default;
};

// The list layout at a page width: up to three lanes of at least 360 (one on a phone), dealt
// the groups in turn, and the card columns a lane's width holds.
[[nodiscard]] ListGeometry listGeometryFor(double width, models::ViewMode mode,
                                           models::ProxiesLayout layout, double scale);

struct GroupExtent {
    std::size_t proxies = 0;
    bool unfolded = false;
};

struct GroupPitches {
    double header = 0;
    // A row of cards and the gap below it.
    double row = 0;
    double spacing = 0;
};

// Each group's top within its lane, counted from the first group: lane i holds groups i,
// i + lanes, ...; a folded group takes its header, an unfolded one its rows and 2 more.
[[nodiscard]] std::vector<double> groupOffsets(const std::vector<GroupExtent>& groups, int lanes,
                                               int columns, const GroupPitches& pitches);

// How far below the grid's top the row of the selected proxy starts; none when the group does
// not list it.
[[nodiscard]] std::optional<double> selectedRowOffset(int columns,
                                                      const std::vector<std::string>& names,
                                                      const std::string& selected, double pitch);

struct ScrollView {
    double position = 0;
    double viewport = 0;
    // The frame's header over the top of the list.
    double headerExtent = 0;
    double maxScroll = 0;
};

// Where to jump so that a group's header (its top and height) lies wholly in view before the
// group folds or unfolds; none when it already does.
[[nodiscard]] std::optional<double> keepHeaderInView(double top, double headerHeight,
                                                     const ScrollView& view);

} // namespace views::proxies
