/*
 * Lays out the dashboard in two forms: a grid for wide views and a single list for narrow ones.
 * For the grid, DesktopDashboard::build reads density, scale and insets, waits for the view's
 * size, has planDashboardGrid turn them into widths, row heights and a choice of last row, and
 * lets GridBuilder make the rows from that plan. The grid's cards are fixed by the code, whereas
 * the list shows the stored kinds that the platform supports. The list page either scrolls its
 * cards or hands the same kinds to DashboardEditor. The plan and the built rows must agree on
 * padding, spacing and row count, since the last row's height depends on them.
 */
#include "app/views/dashboard/dashboard_layout.h"

#include "app/providers/dashboard_state.h"
#include "app/ui/screen_state.h"
#include "app/views/dashboard/cards/update_status_slot.h"
#include "app/views/dashboard/dashboard_cards.h"
#include "app/views/dashboard/dashboard_editor.h"

#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/kit/inherited.h"
#include "reactive/container.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/sliver_components.h"
#include "toolkit/widgets/standard_scroll_physics.h"

#include <algorithm>

namespace views::dashboard {
namespace {

using models::DashboardWidget;
using toolkit::ComponentPtr;

// Widest a grid column may get, before scaling. At scale 1 with spacing 16, four columns stop
// growing at 4 * 440 + 48 = 1808 units; further width goes to the side padding.
constexpr double kGridColumnCap = 440;
// Width the narrow list and the editor aim for. The side margin is half of what is left over: a
// view 800 wide gives 120 on each side.
constexpr double kNarrowContentWidth = 560;
// Smallest side margin, which applies below a width of 592. At 400 the halved remainder is -80, so
// 16 is used and the cards get 368.
constexpr double kNarrowSideMargin = 16;
// While editing, cards stay built this many view heights past the view.
constexpr double kEditorBuiltViews = 11;
constexpr double kNarrowBottomGap = 16;
// The service status card splits into two inner columns from this column width up.
constexpr double kTwoServiceColumnsWidth = 290;

// One card in a grid row. With the span left out the card takes one column; the spans of a row are
// meant to add up to the column count.
struct GridCell {
    DashboardCardKind kind;
    int span = 1;
};

// Anything but Android counts as desktop, so a platform added to the enumeration gets the system
// proxy and TUN tiles unless it is named here.
bool isDesktop(models::SupportPlatform platform)
{
    return platform != models::SupportPlatform::Android;
}

// Puts the whole content into one sliver, so the page scrolls as a single box and its cards are
// not built one by one as they come into view.
ComponentPtr scrolling(ComponentPtr content, std::optional<double> cacheExtent = std::nullopt)
{
    toolkit::ScrollViewOptions options;
    options.scrollable.physics = std::make_shared<toolkit::AlwaysScrollableScrollPhysics>();
    options.cacheExtent = cacheExtent;
    return std::make_shared<toolkit::CustomScrollView>(
        options, std::vector<ComponentPtr>{
                     std::make_shared<toolkit::SliverToBoxAdapter>(std::move(content))});
}

ComponentPtr verticalStretch(std::vector<ComponentPtr> children, double spacing)
{
    toolkit::FlexOptions column;
    column.direction = toolkit::Axis::Vertical;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    column.spacing = spacing;
    return std::make_shared<toolkit::Flex>(column, std::move(children));
}

// Turns a plan into sized components. It keeps references to the container and the plan, so it
// must not outlive either; build uses it as a local beside the plan and lets no component hold it.
class GridBuilder {
public:
    GridBuilder(reactive::Container& container, const DashboardGridPlan& plan, double spacing)
        : m_container(container), m_plan(plan), m_spacing(spacing)
    {}

    // Adds the gaps that a wide card covers: with columns of 300 and spacing 16, a span of 2 is
    // 616, exactly as wide as two single cards and their gap. A span of 1 adds no gap.
    [[nodiscard]] double spanWidth(int span) const
    {
        return span * m_plan.columnWidth + m_spacing * (span - 1);
    }

    [[nodiscard]] ComponentPtr card(DashboardCardKind kind) const
    {
        return std::make_shared<toolkit::RepaintBoundary>(buildDashboardCard(m_container, kind));
    }

    // Sets widths but no height: the cards stretch to whatever height the caller gives. It
    // therefore has to sit in a box of known height, from row() or from an expanded place in the
    // column.
    [[nodiscard]] ComponentPtr cells(const std::vector<GridCell>& cells) const
    {
        std::vector<ComponentPtr> children;
        for (const GridCell& cell : cells)
            children.push_back(toolkit::ConstrainedBox::sized(spanWidth(cell.span), std::nullopt,
                                                              card(cell.kind)));
        toolkit::FlexOptions row;
        row.mainAxisSize = toolkit::MainAxisSize::Min;
        row.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        row.spacing = m_spacing;
        return std::make_shared<toolkit::Align>(toolkit::Flex::row(std::move(children), row),
                                                toolkit::Alignment::topLeft);
    }

    [[nodiscard]] ComponentPtr row(const std::vector<GridCell>& cellsOfRow, double height) const
    {
        return toolkit::ConstrainedBox::sized(std::nullopt, height, cells(cellsOfRow));
    }

    // Spans the full grid but splits it 3 to 2 instead of by columns. With four columns of 300 and
    // spacing 16 the row is 1248 wide; less the gap, 1232 is shared as 739.2 and 492.8. Its height
    // comes from the expanded place it is put in.
    [[nodiscard]] ComponentPtr tableRow() const
    {
        toolkit::FlexOptions row;
        row.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        row.spacing = m_spacing;
        return toolkit::ConstrainedBox::sized(
            spanWidth(m_plan.columns), std::nullopt,
            toolkit::Flex::row(
                {toolkit::Flexible::expanded(card(DashboardCardKind::ConnectionsTable), 3),
                 toolkit::Flexible::expanded(card(DashboardCardKind::ProxyGroups), 2)},
                row));
    }

private:
    reactive::Container& m_container;
    // A reference, not a copy: the plan has to stay alive while rows are being made.
    const DashboardGridPlan& m_plan;
    double m_spacing;
};

} // namespace

DashboardGridRows DashboardGridRows::of(DashboardDensity density, double scale)
{
    const bool compact = density == DashboardDensity::Compact;
    return {.status = (compact ? 176 : 208) * scale,
            .bar = (compact ? 56 : 64) * scale,
            .info = (compact ? 152 : 176) * scale,
            .summary = (compact ? 112 : 120) * scale};
}

// Works out the grid from sizes alone, without building anything. `columns` must be at least 1, as
// it is a divisor. For a width of 1400, four columns, spacing 16, scale 1 and no side padding, the
// gaps take 48 and each column gets 338.
DashboardGridPlan planDashboardGrid(QSizeF space, int columns, double spacing,
                                    DashboardDensity density, double scale,
                                    DashboardGridPadding padding)
{
    const double gaps = spacing * (columns - 1);
    const double horizontal = padding.start + padding.end;
    // The cap limits wide views, and the outer max keeps the width from going negative when the
    // padding and gaps alone exceed the view.
    const double column = std::max(
        0.0, std::min((space.width() - horizontal - gaps) / columns, kGridColumnCap * scale));
    // Width the cap left unused: at 2000 wide the columns stop at 440 and 2000 - 48 - 1760 = 192
    // remains. It is held at 0 when the columns have already shrunk to nothing.
    const double leftOver = std::max(0.0, space.width() - horizontal - gaps - column * columns);
    const DashboardGridRows rows = DashboardGridRows::of(density, scale);
    // Height of the four-column grid without its last row: both paddings, three rows, and three
    // gaps, the third being the one before the last row. With padding 60 and 24, spacing 16 and
    // the taller rows at scale 1 this is 84 + 448 + 48 = 580. Adding a fixed row in build means
    // adding it and a gap here.
    const double fixed =
        padding.top + padding.bottom + rows.status + rows.bar + rows.info + 3 * spacing;
    DashboardGridEnd end = DashboardGridEnd::ScrollingSummary;
    // The table is tried first, then the summary cards, and if neither fits the page scrolls. With
    // 580 fixed and a summary of 120, the summary needs a height of 700. Other column counts skip
    // the test and keep the scrolling end.
    if (columns == 4) {
        const double available = space.height();
        if (available >= fixed + connectionsTableMinHeight(density, scale))
            end = DashboardGridEnd::Table;
        else if (available >= fixed + rows.summary)
            end = DashboardGridEnd::Summary;
    }
    // Half of the unused width goes to each side, so the 192 of a 2000-wide view becomes 96 and 96
    // and the grid is centred within its padding.
    return {.columns = columns,
            .columnWidth = column,
            .startPadding = padding.start + leftOver / 2,
            .endPadding = padding.end + leftOver / 2,
            .rows = rows,
            .end = end,
            .fixedHeight = fixed};
}

// Keeps the stored order, and repeats if there are any; `stored` itself is not changed, so kinds
// hidden here are not lost from it.
std::vector<DashboardWidget> shownDashboardWidgets(const std::vector<DashboardWidget>& stored,
                                                   models::SupportPlatform platform)
{
    std::vector<DashboardWidget> shown;
    std::ranges::copy_if(stored, std::back_inserter(shown), [platform](DashboardWidget kind) {
        return models::isShownOn(kind, platform);
    });
    return shown;
}

ComponentPtr DesktopDashboard::build(toolkit::BuildContext& context) const
{
    const DashboardDensity density = DashboardDensityScope::of(context);
    const double scale = DashboardDensityScope::scaleOf(context);
    const DashboardGridPadding padding{.top = lumiq::headerExtentOf(context),
                                       .bottom =
                                           toolkit::MediaScope::paddingOf(context).bottom + 24};
    // The plan needs the real size, so it is made inside the builder and made again when that runs
    // with other constraints. The closure copies what it needs instead of holding the component,
    // but takes the container by reference, so the container must outlive it.
    return std::make_shared<toolkit::LayoutBuilder>(
        [&container = m_container, platform = m_platform, columns = m_columns, spacing = m_spacing,
         density, scale, padding](toolkit::BuildContext&,
                                  const toolkit::BoxConstraints& constraints) -> ComponentPtr {
            const QSizeF space(constraints.maxWidth, constraints.maxHeight);
            const DashboardGridPlan plan =
                planDashboardGrid(space, columns, spacing, density, scale, padding);
            const GridBuilder grid(container, plan, spacing);
            const DashboardGridRows& rows = plan.rows;
            // Both choices cover two columns, two tiles of one or one tile of two, so the rows
            // below add up on either kind of platform.
            std::vector<GridCell> network;
            if (isDesktop(platform))
                network = {{DashboardCardKind::SystemProxyTile}, {DashboardCardKind::TunTile}};
            else
                network = {{DashboardCardKind::VpnTile, 2}};
            // Two halves of the grid: one column each out of two, or two each out of four.
            const std::vector<GridCell> summary{
                {DashboardCardKind::ConnectionStats, columns / 2},
                {DashboardCardKind::ProxyGroupsSummary, columns / 2}};

            std::vector<ComponentPtr> children;
            // Seven rows of fixed height. The plan's end is ScrollingSummary for two columns, so
            // the content gets no set height below and may grow past the view.
            if (columns == 2) {
                children = {
                    grid.row({{DashboardCardKind::CurrentOutbound, 2}}, rows.status),
                    grid.row({{DashboardCardKind::UploadSpeed}, {DashboardCardKind::DownloadSpeed}},
                             rows.status),
                    grid.row({{DashboardCardKind::OutboundModeBar, 2}}, rows.bar),
                    grid.row(network, rows.bar),
                    grid.row({{DashboardCardKind::IntranetIp}, {DashboardCardKind::Profiles}},
                             rows.info),
                    grid.row({{DashboardCardKind::ServiceStatus}, {DashboardCardKind::MemoryInfo}},
                             rows.info),
                    grid.row(summary, rows.summary)};
            } else {
                // The mode bar's two columns and the network tiles' two fill the four-column row.
                std::vector<GridCell> bar{{DashboardCardKind::OutboundModeBar, 2}};
                bar.insert(bar.end(), network.begin(), network.end());
                // At scale 1 a column of 338 gets the usual card and one of 280 the single-column
                // variant. The limit scales too, so the choice follows the space relative to the
                // enlarged content.
                const DashboardCardKind service =
                    plan.columnWidth >= kTwoServiceColumnsWidth * scale
                        ? DashboardCardKind::ServiceStatus
                        : DashboardCardKind::ServiceStatusOneColumn;
                children = {grid.row({{DashboardCardKind::CurrentOutbound, 2},
                                      {DashboardCardKind::UploadSpeed},
                                      {DashboardCardKind::DownloadSpeed}},
                                     rows.status),
                            grid.row(bar, rows.bar),
                            grid.row({{DashboardCardKind::IntranetIp},
                                      {DashboardCardKind::Profiles},
                                      {service},
                                      {DashboardCardKind::MemoryInfo}},
                                     rows.info)};
                // The first two ends expand into the height that is left, which works because the
                // content is given the view's height further down. The scrolling end has no such
                // height to share out and so takes the fixed summary row.
                switch (plan.end) {
                case DashboardGridEnd::Table:
                    children.push_back(toolkit::Flexible::expanded(grid.tableRow()));
                    break;
                case DashboardGridEnd::Summary:
                    children.push_back(toolkit::Flexible::expanded(grid.cells(summary)));
                    break;
                case DashboardGridEnd::ScrollingSummary:
                    children.push_back(grid.row(summary, rows.summary));
                    break;
                }
            }
            toolkit::FlexOptions column;
            column.direction = toolkit::Axis::Vertical;
            column.mainAxisSize = toolkit::MainAxisSize::Min;
            column.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
            column.spacing = spacing;
            // Top and bottom must be the values the plan counted in its fixed height; the side
            // values come from the plan, as they include the centring.
            ComponentPtr content = std::make_shared<toolkit::Padding>(
                toolkit::EdgeInsets{plan.startPadding, padding.top, plan.endPadding,
                                    padding.bottom},
                std::make_shared<toolkit::Flex>(column, std::move(children)));
            // Pins the content to the view's height, so the expanded last row gets the rest: 900 -
            // 580 = 320 in the example above. The condition has to match the expanded cases of the
            // switch.
            if (plan.end != DashboardGridEnd::ScrollingSummary)
                content = toolkit::ConstrainedBox::sized(std::nullopt, space.height(), content);
            return scrolling(std::move(content));
        });
}

namespace {

// Holds no fields of its own: the kinds come from the dashboard provider and the editing flag from
// the component, so both modes start from the same filtered list.
class MobileDashboardState final : public ui::ScreenState<MobileDashboard> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const MobileDashboard& page = component();
        const std::vector<DashboardWidget> shown = shownDashboardWidgets(
            watch(providers::dashboardStateProvider).dashboardWidgets, page.platform());
        const double top = lumiq::headerExtentOf(context);
        const double bottom = lumiq::BottomInsetScope::insetOf(context) +
                              toolkit::MediaScope::paddingOf(context).bottom + kNarrowBottomGap;
        if (page.editing()) {
            // Padding and cacheExtent are filled in by the builder below, once the view's size is
            // known.
            DashboardEditorOptions editing{.platform = page.platform(),
                                           .shown = shown,
                                           .padding = {},
                                           .spacing = page.spacing(),
                                           .cacheExtent = 0,
                                           .endEditing = page.endEditing()};
            return std::make_shared<toolkit::LayoutBuilder>(
                [&container = page.container(), editing, top,
                 bottom](toolkit::BuildContext&, const toolkit::BoxConstraints& constraints) {
                    const double side = std::max((constraints.maxWidth - kNarrowContentWidth) / 2,
                                                 kNarrowSideMargin);
                    // The captured options are const and the builder may run again, so each run
                    // fills in and moves away its own copy.
                    DashboardEditorOptions options = editing;
                    options.padding = toolkit::EdgeInsets{side, top, side, bottom};
                    // Scales with the view: a height of 800 keeps cards built for 8800 beyond it.
                    options.cacheExtent = kEditorBuiltViews * constraints.maxHeight;
                    return std::make_shared<DashboardEditor>(container, std::move(options));
                });
        }
        std::vector<ComponentPtr> cards;
        // The key is made from the kind, not from the position, so a card can be recognised after
        // the list is reordered.
        for (DashboardWidget kind : shown)
            cards.push_back(std::make_shared<toolkit::RepaintBoundary>(
                buildDashboardCard(page.container(), cardKindOf(kind)),
                page.cardKeyOf()(kind).key()));
        // The outer column adds no gap; the update slot is handed the page's spacing instead, so
        // any space below it is its own to add. The cards are spaced by the inner column.
        ComponentPtr list =
            verticalStretch({std::make_shared<UpdateStatusSlot>(page.container(), page.spacing()),
                             verticalStretch(std::move(cards), page.spacing())},
                            0);
        // The list is made once, outside the builder, so a change of width wraps the same list in
        // new padding without creating the cards again.
        return std::make_shared<toolkit::LayoutBuilder>(
            [list, top, bottom](toolkit::BuildContext&,
                                const toolkit::BoxConstraints& constraints) -> ComponentPtr {
                // The same margin formula as in the editing branch; if the two differed, the cards
                // would shift sideways when editing starts or ends.
                const double side =
                    std::max((constraints.maxWidth - kNarrowContentWidth) / 2, kNarrowSideMargin);
                return scrolling(std::make_shared<toolkit::Padding>(
                    toolkit::EdgeInsets{side, top, side, bottom}, list));
            });
    }
};

} // namespace

std::unique_ptr<toolkit::State> MobileDashboard::createState() const
{
    return std::make_unique<MobileDashboardState>();
}

} // namespace views::dashboard
