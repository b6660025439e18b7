/*
 * Builds a row of navigation sidebar and page content from the watched navigation state, and
 * writes the user's choices back to the container. A picked entry sets the current page label and
 * the toggle flips a setting; both come back as a rebuild through the watched providers. Layout
 * feeds a second path: the width the content is given is turned into the sidebar's width and
 * published once the frame is over. One focus node spans the sidebar, so that a page switch can
 * tell whether the keyboard focus was inside it and return it there.
 */
#include "app/manager/app_sidebar_container.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/enum_labels.h"
#include "app/providers/navigation_state.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/ui/navigation_item_parts.h"
#include "app/ui/screen_state.h"

#include "lumiq_ui/chrome/end_side_border.h"
#include "lumiq_ui/chrome/hairline_side.h"
#include "lumiq_ui/chrome/navigation_sidebar.h"
#include "lumiq_ui/lists/animated_visibility.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "reactive/container.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/focus_manager.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/paint_components.h"

#include <vector>

namespace manager {
namespace {

class AppSidebarContainerState final : public ui::ScreenState<AppSidebarContainer> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const providers::NavigationState navigation = watch(providers::navigationStateProvider);
        const std::optional<double> blur = watch(providers::windowBlurProvider);
        const toolkit::Color page(
            lumiq::colorIn(lumiq::SurfaceLevel::Page, lumiq::colorSchemeOf(context)));
        // The sidebar stays in the row in the mobile layout too, merely not shown, so that its
        // coming and going can be animated. The content gives up an inset only while this is true.
        const bool shown = navigation.viewMode != models::ViewMode::Mobile;
        const bool leftToRight =
            toolkit::DirectionScope::of(context) == toolkit::TextDirection::LeftToRight;
        // The sidebar keeps the inset of its own edge, the content loses it while the sidebar
        // stands there.
        toolkit::ComponentPtr side = std::make_shared<lumiq::AnimatedVisibility>(
            shown, lumiq::VisibilityMotion::Sidebar,
            withoutSideInset(context, !leftToRight,
                             sidebar(context, navigation, blur ? page.withAlpha(*blur) : page),
                             leftToRight));
        // The content's width is first known during layout, so a layout builder reports it from
        // there. The child is made once per build and handed back unchanged by each layout.
        auto content = std::make_shared<toolkit::LayoutBuilder>(
            [this, child = withoutSideInset(context, shown && leftToRight, component().child(),
                                            shown && !leftToRight)](
                toolkit::BuildContext&, const toolkit::BoxConstraints& constraints) {
                publishSideWidth(constraints.maxWidth);
                return child;
            });
        std::vector<toolkit::ComponentPtr> row{
            std::move(side), toolkit::Flexible::expanded(std::make_shared<toolkit::ClipPath>(
                                 [](QSizeF size) {
                                     QPainterPath path;
                                     path.addRect(QRectF(QPointF(), size));
                                     return path;
                                 },
                                 std::move(content), toolkit::ClipBehavior::HardEdge))};
        toolkit::FlexOptions options;
        options.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        // With window blur on, nothing is painted behind the content and the sidebar alone carries
        // the page colour, with the blur value as its alpha. Without blur the page colour fills
        // the whole row.
        return toolkit::DecoratedBox::colored(blur ? toolkit::Color(0x00000000) : page,
                                              toolkit::Flex::row(std::move(row), options));
    }

private:
    toolkit::ComponentPtr sidebar(toolkit::BuildContext& context,
                                  const providers::NavigationState& navigation,
                                  toolkit::Color color)
    {
        reactive::Container& container = component().container();
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        // Both lists are filled in the same loop and must stay parallel: the index the sidebar
        // reports for a destination is used to look up its label.
        std::vector<lumiq::SidebarDestination> destinations;
        std::vector<models::PageLabel> labels;
        for (const providers::NavigationItem& item : navigation.navigationItems) {
            destinations.push_back(
                {navigation::glyphOf(item),
                 QString::fromStdString(l10n::pageLabelText(words, item.label))});
            labels.push_back(item.label);
        }
        const bool desktop = navigation.viewMode == models::ViewMode::Desktop;
        // Outside the desktop layout the watch is not reached, so the setting neither expands the
        // sidebar nor makes this view depend on it.
        const bool expanded =
            desktop &&
            watch(providers::appSettingProvider.select(
                [](const models::AppSettingProps& settings) { return settings.sidebarExpanded; }));
        // Stays empty outside the desktop layout, where there is no expanded state to flip.
        std::function<void()> onToggle;
        if (desktop) {
            onToggle = [&container] {
                container.notifier(providers::appSettingProvider)
                    ->update([](models::AppSettingProps settings) {
                        // Flips the value held when the toggle is pressed, not the one this build
                        // saw.
                        settings.sidebarExpanded = !settings.sidebarExpanded;
                        return settings;
                    });
            };
        }
        toolkit::ShapeDecoration decoration;
        decoration.color = color;
        decoration.shape = std::make_shared<lumiq::EndSideBorder>(lumiq::hairlineSideOf(context));
        // The node marks the sidebar's subtree for select(). It takes no focus itself and is
        // passed over in keyboard traversal, which leaves the focus to the entries below it.
        toolkit::FocusOptions focus;
        focus.node = &m_sidebarFocus;
        focus.canRequestFocus = false;
        focus.skipTraversal = true;
        return std::make_shared<toolkit::DecoratedBox>(
            decoration,
            std::make_shared<toolkit::Focus>(
                focus,
                std::make_shared<lumiq::NavigationSidebar>(
                    std::move(destinations), int(navigation.currentIndex), expanded,
                    [this, labels](int index) { select(labels, index); }, std::move(onToggle))));
    }

    // Switching the page rebuilds what holds the focus; a keyboard user moving through the
    // sidebar is given the focus back on the entry once the new page has been drawn.
    void select(const std::vector<models::PageLabel>& labels, int index)
    {
        // The sign is tested before the cast, since -1 as a size_t would be a huge index.
        if (index < 0 || std::size_t(index) >= labels.size())
            return;
        // The focus has to be looked up before the label is set, because the switch may move it. A
        // node without a manager counts as focus outside the sidebar.
        toolkit::FocusManager* focus = m_sidebarFocus.manager();
        toolkit::FocusNode* held = focus ? focus->primaryFocus() : nullptr;
        const bool inSidebar = held && held->isDescendantOf(m_sidebarFocus);
        component()
            .container()
            .notifier(providers::currentPageLabelProvider)
            ->setState(labels[std::size_t(index)]);
        if (!inSidebar)
            return;
        // The order of the tests matters: the view must be alive before its focus node is read,
        // and the held pointer must be found in the tree before it is followed.
        scheduler().addPostFrameCallback([this, held, alive = this->alive()](auto&&...) {
            // Only a node still under the sidebar is touched: one that went may be gone.
            if (alive.isAlive() && holds(m_sidebarFocus, held) && held->isFocusable())
                held->requestFocus();
        });
    }

    // Searches the subtree depth first by comparing addresses. The sought node is never
    // dereferenced, so its pointer may be stale; the starting node itself does not count.
    [[nodiscard]] static bool holds(const toolkit::FocusNode& under, const toolkit::FocusNode* node)
    {
        for (const toolkit::FocusNode* child : under.children()) {
            if (child == node || holds(*child, node))
                return true;
        }
        return false;
    }

    // What the sidebar takes of the view's width, for pages that lay out against the window.
    void publishSideWidth(double contentWidth)
    {
        reactive::Container& container = component().container();
        // Told after the frame: the holder's readers rebuild, which a layout must not start.
        // The view's width is read then, so that it is the one this layout was made for.
        scheduler().addPostFrameCallback([&container, contentWidth,
                                          alive = this->alive()](auto&&...) {
            // For a view 1000 wide and content laid out at 760, the published width is 240;
            // content that fills the view gives 0.
            if (alive.isAlive())
                container.notifier(providers::sideWidthProvider)
                    ->setState(container.read(providers::viewSizeProvider).width - contentWidth);
        });
    }

    // A copy of the media facts without the left or right safe-area inset.
    [[nodiscard]] static toolkit::ComponentPtr withoutSideInset(toolkit::BuildContext& context,
                                                                bool left,
                                                                toolkit::ComponentPtr child,
                                                                bool right = false)
    {
        const toolkit::MediaFacts* facts = toolkit::MediaScope::maybeOf(context);
        // With no media facts above, or no side to clear, the child goes back without a scope of
        // its own.
        if (!facts || (!left && !right))
            return child;
        // Changed on a copy, since the facts found belong to an enclosing scope that other
        // components read as well.
        toolkit::MediaFacts kept = *facts;
        if (left)
            kept.padding.left = 0;
        if (right)
            kept.padding.right = 0;
        return std::make_shared<toolkit::MediaScope>(kept, std::move(child));
    }

    // Must outlive the built Focus component, which holds its address; as a member it also stays
    // the same node across rebuilds.
    toolkit::FocusNode m_sidebarFocus{"sidebar"};
};

} // namespace

std::unique_ptr<toolkit::State> AppSidebarContainer::createState() const
{
    return std::make_unique<AppSidebarContainerState>();
}

} // namespace manager
