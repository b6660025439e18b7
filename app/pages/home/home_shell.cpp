/*
 * Lays out the home's pages with their bottom navigation and turns a tap on it into a change of
 * section. The state watches the navigation state and the floating setting, and from them builds a
 * stack of pages and dock with the docked bar beneath it. Safe-area insets are split between the
 * parts by wrapping each in changed media facts. A tap writes a label to currentPageLabelProvider,
 * the provider the page view listens to, so the shell never moves the pages itself.
 */
#include "app/pages/home/home_shell.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/enum_labels.h"
#include "app/providers/navigation_state.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/ui/navigation_item_parts.h"
#include "app/ui/screen_state.h"

#include "lumiq_ui/chrome/navigation_bar.h"
#include "lumiq_ui/chrome/navigation_dock.h"
#include "lumiq_ui/icons/animated_glyph.h"
#include "lumiq_ui/kit/inherited.h"
#include "lumiq_ui/lists/animated_visibility.h"
#include "lumiq_ui/navigation/bar_item_presence.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "reactive/container.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/stateless_component.h"

#include <vector>

namespace home {
namespace {

// The child under a copy of the media facts with some safe-area insets taken away.
toolkit::ComponentPtr withoutInsets(toolkit::BuildContext& context, bool left, bool top, bool right,
                                    bool bottom, toolkit::ComponentPtr child)
{
    // Without a media scope above there are no insets to take away, and the child is returned
    // unwrapped.
    const toolkit::MediaFacts* facts = toolkit::MediaScope::maybeOf(context);
    if (!facts)
        return child;
    // A copy is changed, so widgets outside the child's subtree still read the full insets.
    toolkit::MediaFacts kept = *facts;
    if (left)
        kept.padding.left = 0;
    if (top)
        kept.padding.top = 0;
    if (right)
        kept.padding.right = 0;
    if (bottom)
        kept.padding.bottom = 0;
    return std::make_shared<toolkit::MediaScope>(kept, std::move(child));
}

// The navigation sits on the bottom edge: only the bottom inset is its concern.
class NavigationPadding final : public toolkit::StatelessComponent {
public:
    explicit NavigationPadding(toolkit::ComponentPtr child) : m_child(std::move(child)) {}
    toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        // The flags run left, top, right, bottom, and true removes an inset: only the bottom one
        // is left for the bar or dock to keep clear of.
        return withoutInsets(context, true, true, true, false, m_child);
    }

private:
    toolkit::ComponentPtr m_child;
};

// On the mobile layout the navigation takes the bottom; the pages keep only the top inset.
class BodyPadding final : public toolkit::StatelessComponent {
public:
    BodyPadding(bool mobile, toolkit::ComponentPtr child)
        : m_mobile(mobile), m_child(std::move(child))
    {}
    toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        // Wider layouts have no bottom navigation to take over an inset, so the pages receive the
        // media facts unchanged.
        if (!m_mobile)
            return m_child;
        return withoutInsets(context, true, false, true, true, m_child);
    }

private:
    bool m_mobile;
    toolkit::ComponentPtr m_child;
};

// Builds the dock and the bar on each pass and lets two conditions that exclude each other decide
// which is visible: mobile with the floating setting gives the dock, mobile without it the bar,
// and any other view mode neither. Switching the setting therefore changes visibility flags and
// leaves the shape of the tree alone.
class HomeShellState final : public ui::ScreenState<HomeShell> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const providers::NavigationState navigation = watch(providers::navigationStateProvider);
        const bool mobile = navigation.viewMode == models::ViewMode::Mobile;
        // Selects the one setting the layout depends on, rather than watching the settings as a
        // whole.
        const bool floating =
            watch(providers::appSettingProvider.select([](const models::AppSettingProps& settings) {
                return settings.floatingNavigationBar;
            }));

        toolkit::FocusOptions group;
        group.kind = toolkit::FocusKind::TraversalGroup;
        group.debugLabel = "home pages";
        // The dock lies over the pages, so its extent is passed down for them to leave room at
        // their end. The bar has a place of its own in the column below and covers nothing, hence
        // 0 in that case.
        const double inset = mobile && floating ? lumiq::NavigationDock::extentOf(context) : 0.0;
        toolkit::ComponentPtr body = std::make_shared<toolkit::Focus>(
            group, std::make_shared<lumiq::BottomInsetScope>(
                       inset, std::make_shared<BodyPadding>(mobile, component().child())));

        // No top edge is given, so the dock is held to the bottom and sides and keeps its own
        // height.
        toolkit::Positioned::Edges bottom;
        bottom.left = bottom.right = bottom.bottom = 0.0;
        auto dock = std::make_shared<toolkit::Positioned>(
            bottom, std::make_shared<lumiq::AnimatedVisibility>(
                        mobile && floating, lumiq::VisibilityMotion::BottomNavigation,
                        std::make_shared<lumiq::BarItemPresence>(
                            lumiq::PresenceKind::Held,
                            std::make_shared<NavigationPadding>(dockOf(context, navigation)))));
        // Children paint in list order: the dock has to come after the body to lie on top of it.
        auto stack = std::make_shared<toolkit::Stack>(
            std::vector<toolkit::ComponentPtr>{toolkit::Positioned::fill(std::move(body)),
                                               std::move(dock)},
            toolkit::Alignment::topLeft, toolkit::StackFit::Expand);
        auto bar = std::make_shared<lumiq::AnimatedVisibility>(
            mobile && !floating, lumiq::VisibilityMotion::BottomNavigation,
            std::make_shared<NavigationPadding>(barOf(context, navigation)));

        toolkit::FlexOptions options;
        options.direction = toolkit::Axis::Vertical;
        options.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        const toolkit::Color page(
            lumiq::colorIn(lumiq::SurfaceLevel::Page, lumiq::colorSchemeOf(context)));
        // The expanded stack takes the height that the bar leaves over, so the pages end where the
        // bar begins.
        return toolkit::DecoratedBox::colored(
            page, std::make_shared<toolkit::Flex>(
                      options, std::vector<toolkit::ComponentPtr>{
                                   toolkit::Flexible::expanded(std::move(stack)), std::move(bar)}));
    }

private:
    // The labels are copied when the navigation is built, so an index is resolved against the same
    // list that the destinations were made from, even if the items change before the tap. With
    // Dashboard, Proxies and Tools, index 2 selects Tools, while -1 or 3 does nothing. The
    // callback holds a reference to the container and not to this state, so the container must
    // outlive it.
    [[nodiscard]] std::function<void(int)> selectIn(const providers::NavigationState& navigation)
    {
        std::vector<models::PageLabel> labels;
        for (const providers::NavigationItem& item : navigation.navigationItems)
            labels.push_back(item.label);
        return [&container = component().container(), labels](int index) {
            if (index >= 0 && std::size_t(index) < labels.size())
                container.notifier(providers::currentPageLabelProvider)
                    ->setState(labels[std::size_t(index)]);
        };
    }

    // Destinations must keep the sequence of navigationItems, because both currentIndex and the
    // callback from selectIn count in it. The glyphs are handed over as they are, unlike in barOf.
    toolkit::ComponentPtr dockOf(toolkit::BuildContext& context,
                                 const providers::NavigationState& navigation)
    {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        std::vector<lumiq::NavigationDockDestination> destinations;
        for (const providers::NavigationItem& item : navigation.navigationItems)
            destinations.push_back(
                {navigation::glyphOf(item),
                 QString::fromStdString(l10n::pageLabelText(words, item.label))});
        return std::make_shared<lumiq::NavigationDock>(
            std::move(destinations), int(navigation.currentIndex), selectIn(navigation));
    }

    // Follows the same sequence rule as dockOf, but wraps each glyph in an AnimatedGlyph that is
    // told whether its item is the current one. That is why the loop runs over indices.
    toolkit::ComponentPtr barOf(toolkit::BuildContext& context,
                                const providers::NavigationState& navigation)
    {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        std::vector<lumiq::NavigationDestination> destinations;
        for (std::size_t index = 0; index < navigation.navigationItems.size(); ++index) {
            const providers::NavigationItem& item = navigation.navigationItems[index];
            // The index is converted to a signed type for the comparison, so a negative
            // currentIndex would match no item.
            destinations.push_back(
                {std::make_shared<lumiq::AnimatedGlyph>(
                     navigation::glyphOf(item), std::int64_t(index) == navigation.currentIndex),
                 QString::fromStdString(l10n::pageLabelText(words, item.label))});
        }
        return std::make_shared<lumiq::NavigationBar>(
            std::move(destinations), int(navigation.currentIndex), selectIn(navigation));
    }
};

} // namespace

std::unique_ptr<toolkit::State> HomeShell::createState() const
{
    return std::make_unique<HomeShellState>();
}

} // namespace home
