#include "app/pages/home/home_page.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/enum_labels.h"
#include "app/manager/app_sidebar_container.h"
#include "app/providers/navigation_state.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/ui/navigation_item_parts.h"

#include "lumiq_ui/icons/animated_glyph.h"
#include "lumiq_ui/navigation_bar.h"
#include "lumiq_ui/navigation_dock.h"
#include "lumiq_ui/surface_level.h"
#include "lumiq_ui/theme.h"
#include "reactive/container.h"
#include "reactive/subscription.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/stateless_component.h"

#include <vector>

namespace home {
namespace {

// The shown section's view, keyed by its label so that another section is a new subtree.
class ShownSection final : public toolkit::StatelessComponent {
public:
    explicit ShownSection(providers::NavigationItem item)
        : StatelessComponent(toolkit::Key::value(static_cast<long long>(item.label))),
          m_item(std::move(item))
    {}

    toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const auto builder = navigation::sectionBuilderOf(m_item);
        return builder && *builder ? (*builder)(context) : nullptr;
    }

private:
    providers::NavigationItem m_item;
};

class HomePageState final : public toolkit::StateOf<HomePage> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        reactive::Container& container = component().container();
        const toolkit::Color page(
            lumiq::colorIn(lumiq::SurfaceLevel::Page, lumiq::colorSchemeOf(context)));
        const common::ViewSize size = container.read(providers::viewSizeProvider);
        if (size.width <= 0 || size.height <= 0)
            return toolkit::DecoratedBox::colored(page, nullptr);
        return std::make_shared<manager::AppSidebarContainer>(
            container, toolkit::DecoratedBox::colored(page, shell(context)));
    }

protected:
    void initState() override
    {
        reactive::Container& container = component().container();
        const auto rebuild = [this](const auto*, const auto&) { setState(); };
        m_watchers.push_back(
            container.listen(providers::viewSizeProvider.select([](const common::ViewSize& size) {
                return size.width > 0 && size.height > 0;
            }),
                             rebuild));
        m_watchers.push_back(container.listen(providers::navigationStateProvider, rebuild));
        m_watchers.push_back(container.listen(
            providers::appSettingProvider.select([](const models::AppSettingProps& settings) {
                return settings.floatingNavigationBar;
            }),
            rebuild));
    }
    void dispose() override { m_watchers.clear(); }

private:
    toolkit::ComponentPtr shell(toolkit::BuildContext& context)
    {
        reactive::Container& container = component().container();
        const providers::NavigationState navigation =
            container.read(providers::navigationStateProvider);
        const bool mobile = navigation.viewMode == models::ViewMode::Mobile;
        const bool floating = container.read(providers::appSettingProvider).floatingNavigationBar;
        const auto shown = std::ranges::find(navigation.navigationItems, navigation.pageLabel,
                                             &providers::NavigationItem::label);
        toolkit::ComponentPtr body = shown == navigation.navigationItems.end()
                                         ? toolkit::ConstrainedBox::sized(0, 0)
                                         : std::make_shared<ShownSection>(*shown);
        std::vector<toolkit::ComponentPtr> layers{toolkit::Positioned::fill(std::move(body))};
        std::vector<toolkit::ComponentPtr> column;
        if (mobile && floating) {
            toolkit::Positioned::Edges bottom;
            bottom.left = bottom.right = bottom.bottom = 0.0;
            layers.push_back(
                std::make_shared<toolkit::Positioned>(bottom, dock(context, navigation)));
        }
        column.push_back(toolkit::Flexible::expanded(std::make_shared<toolkit::Stack>(
            std::move(layers), toolkit::Alignment::topLeft, toolkit::StackFit::Expand)));
        if (mobile && !floating)
            column.push_back(bar(context, navigation));
        toolkit::FlexOptions options;
        options.direction = toolkit::Axis::Vertical;
        options.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        return std::make_shared<toolkit::Flex>(options, std::move(column));
    }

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

    toolkit::ComponentPtr dock(toolkit::BuildContext& context,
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

    toolkit::ComponentPtr bar(toolkit::BuildContext& context,
                              const providers::NavigationState& navigation)
    {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        std::vector<lumiq::NavigationDestination> destinations;
        for (std::size_t index = 0; index < navigation.navigationItems.size(); ++index) {
            const providers::NavigationItem& item = navigation.navigationItems[index];
            destinations.push_back(
                {std::make_shared<lumiq::AnimatedGlyph>(
                     navigation::glyphOf(item), std::int64_t(index) == navigation.currentIndex),
                 QString::fromStdString(l10n::pageLabelText(words, item.label))});
        }
        return std::make_shared<lumiq::NavigationBar>(
            std::move(destinations), int(navigation.currentIndex), selectIn(navigation));
    }

    std::vector<reactive::Subscription> m_watchers;
};

} // namespace

std::unique_ptr<toolkit::State> HomePage::createState() const
{
    return std::make_unique<HomePageState>();
}

} // namespace home
