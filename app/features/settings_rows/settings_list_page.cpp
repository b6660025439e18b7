/*
 * Stacks a page's sections in one scrolling column and frames it with a titled bar. The insets are
 * computed from the context, so it must be the context of the window the page is shown in.
 */
#include "app/features/settings_rows/settings_list_page.h"

#include "app/ui/scaffold/scaffold.h"

#include "lumiq_ui/kit/context.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/sliver_components.h"
#include "toolkit/widgets/standard_scroll_physics.h"

namespace features::settings_rows {
namespace {

constexpr double kSettingsSideInset = 16;
constexpr double kSettingsTopSpace = 16;
constexpr double kSettingsBottomSpace = 20;

} // namespace

toolkit::ComponentPtr settingsListPage(toolkit::BuildContext& context, QString title,
                                       std::vector<toolkit::ComponentPtr> sections,
                                       std::vector<lumiq::IconButtonData> actions)
{
    // One box of every section: they are few, and a remembered offset then lands where it was.
    toolkit::FlexOptions column;
    column.direction = toolkit::Axis::Vertical;
    // The column is as tall as its sections together, while stretching makes each one fill the
    // inset width.
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    auto content = std::make_shared<toolkit::Flex>(column, std::move(sections));
    toolkit::ScrollViewOptions scrolling;
    // Keeps the list draggable even when the sections are shorter than the window.
    scrolling.scrollable.physics = std::make_shared<toolkit::AlwaysScrollableScrollPhysics>();
    // The order is left, top, right, bottom. With a header of 56 and a bottom clearance of 0, the
    // insets are 16, 72, 16 and 20. They scroll along with the sections.
    const toolkit::EdgeInsets padding{
        kSettingsSideInset, lumiq::headerExtentOf(context) + kSettingsTopSpace, kSettingsSideInset,
        lumiq::bottomClearanceOf(context) + kSettingsBottomSpace};
    ui::ScaffoldOptions frame;
    frame.title = std::move(title);
    frame.actions = std::move(actions);
    frame.body = std::make_shared<toolkit::CustomScrollView>(
        scrolling,
        std::vector<toolkit::ComponentPtr>{std::make_shared<toolkit::SliverPadding>(
            padding, std::make_shared<toolkit::SliverToBoxAdapter>(std::move(content)))});
    return std::make_shared<ui::Scaffold>(std::move(frame));
}

} // namespace features::settings_rows
