/*
 * Lays out four small windows in a two-by-two grid, each a navigation sidebar or pane beside the
 * same page, and supplies the touch that opens the sidebar in the last one. sidebarScene makes
 * each sidebar and hands it to sidebarWindow, which gives it a fixed size, its own media facts and
 * its own overlay. openFloatingSidebar finds its target by arithmetic on the same window size and
 * gap, so a change to the grid's order, spacing or nesting has to be matched there.
 */
#include "lumiq_ui/gallery/sidebar_scenes.h"

#include "lumiq_ui/gallery/gallery_glyphs.h"

#include "lumiq_ui/chrome/navigation_sidebar.h"
#include "lumiq_ui/chrome/navigation_sidebar_pane.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/press/surface.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/overlay.h"
#include "toolkit/widgets/stateless_component.h"
#include "toolkit/widgets/text_components.h"

namespace lumiq::gallery {
namespace {

using toolkit::ComponentPtr;

constexpr QSizeF kSidebarWindow(400, 250);
constexpr double kSidebarSceneGap = 16;

// Index 1, "Profiles", is the entry that the sidebars and the halfway pane select, and SidebarPage
// repeats it as its title. Keep the two in step when reordering.
std::vector<SidebarDestination> sidebarPages()
{
    return {{searchGlyph(), "Proxies"},
            {plusGlyph(), "Profiles"},
            {binGlyph(), "Requests"},
            {backGlyph(), "Connections and rules overview"}};
}

// The page beside the sidebar: a title and a few lines on the card level.
class SidebarPage final : public toolkit::StatelessComponent {
public:
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const ColorScheme& scheme = colorSchemeOf(context);
        toolkit::FlexOptions column;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
        column.spacing = 10;
        std::vector<ComponentPtr> lines{std::make_shared<toolkit::Text>(
            "Profiles", resolveTextStyle(AppTextStyle::Headline, context))};
        for (const char* line : {"Home network", "Office", "Travel"})
            lines.push_back(std::make_shared<toolkit::Text>(line));
        return std::make_shared<Surface>(
            SurfaceOptions{.color = toolkit::Color(colorIn(SurfaceLevel::Card, scheme))},
            std::make_shared<toolkit::Padding>(toolkit::EdgeInsets::all(16),
                                               toolkit::Flex::column(std::move(lines), column)));
    }
};

// One window of the scene: the sidebar (or a pane) beside the page, in an overlay of its own.
ComponentPtr sidebarWindow(ComponentPtr sidebar)
{
    // The size is given three times, to the media facts, the view scope and the box, so that
    // content asking for the window's size gets 400 by 250 and not that of the view that hosts the
    // whole grid.
    toolkit::MediaFacts facts;
    facts.size = kSidebarWindow;
    toolkit::FlexOptions row;
    row.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    // Built once and captured by shared pointer, so the overlay entry returns the same component
    // each time its builder runs.
    auto content = toolkit::Flex::row(
        {std::move(sidebar), toolkit::Flexible::expanded(std::make_shared<SidebarPage>())}, row);
    return toolkit::ConstrainedBox::sized(
        kSidebarWindow.width(), kSidebarWindow.height(),
        std::make_shared<toolkit::MediaScope>(
            facts, std::make_shared<ViewScope>(
                       kSidebarWindow, false, QSizeF(),
                       std::make_shared<toolkit::Overlay>(std::vector<toolkit::OverlayEntryPtr>{
                           std::make_shared<toolkit::OverlayEntry>(
                               [content](toolkit::BuildContext&) { return content; })}))));
}

ComponentPtr sidebar(bool expanded)
{
    // The empty callback means that picking a destination leaves index 1 selected.
    return std::make_shared<NavigationSidebar>(sidebarPages(), 1, expanded, [](int) {});
}

} // namespace

ComponentPtr sidebarScene()
{
    toolkit::FlexOptions grid;
    grid.mainAxisSize = toolkit::MainAxisSize::Min;
    grid.spacing = kSidebarSceneGap;
    // Copied after the size and gap are set, so rows and column share them and only the direction
    // differs.
    toolkit::FlexOptions column = grid;
    column.direction = toolkit::Axis::Vertical;
    auto halfway = std::make_shared<SidebarPane>(
        SidebarPaneOptions{.t = 0.5, .destinations = sidebarPages(), .selectedIndex = 1});
    // The collapsed sidebar at the bottom right must stay last, since openFloatingSidebar aims at
    // that cell.
    return toolkit::Flex::column(
        {toolkit::Flex::row({sidebarWindow(sidebar(false)), sidebarWindow(std::move(halfway))},
                            grid),
         toolkit::Flex::row({sidebarWindow(sidebar(true)), sidebarWindow(sidebar(false))}, grid)},
        column);
}

void openFloatingSidebar(toolkit::HeadlessView& view)
{
    // A frame has to run first, or there is no laid-out toggle for the touch to hit.
    view.pump();
    // The toggle of the last window, in the gallery's 16 px frame: 4 above it, 2 around it.
    const double left = 16 + kSidebarWindow.width() + kSidebarSceneGap;
    // With 400 by 250 windows and a gap of 16, left is 432 and top is 282, which puts the touch at
    // (456, 308).
    const double top = 16 + kSidebarWindow.height() + kSidebarSceneGap;
    view.tap({left + 24, top + 4 + 2 + 20}, toolkit::PointerDeviceKind::Touch);
}

} // namespace lumiq::gallery
