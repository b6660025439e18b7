#include "app/manager/app_sidebar_container.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/enum_labels.h"
#include "app/providers/navigation_state.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/ui/navigation_item_parts.h"

#include "lumiq_ui/end_side_border.h"
#include "lumiq_ui/hairline_side.h"
#include "lumiq_ui/navigation_sidebar.h"
#include "lumiq_ui/surface_level.h"
#include "lumiq_ui/theme.h"
#include "reactive/container.h"
#include "reactive/lifetime_token.h"
#include "reactive/subscription.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/state.h"

#include <vector>

namespace manager {
namespace {

class AppSidebarContainerState final : public toolkit::StateOf<AppSidebarContainer> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        reactive::Container& container = component().container();
        const providers::NavigationState navigation =
            container.read(providers::navigationStateProvider);
        const std::optional<double> blur = container.read(providers::windowBlurProvider);
        const toolkit::Color page(
            lumiq::colorIn(lumiq::SurfaceLevel::Page, lumiq::colorSchemeOf(context)));
        std::vector<toolkit::ComponentPtr> row;
        if (navigation.viewMode != models::ViewMode::Mobile)
            row.push_back(sidebar(context, navigation, blur ? page.withAlpha(*blur) : page));
        auto content = std::make_shared<toolkit::LayoutBuilder>(
            [this, child = component().child()](toolkit::BuildContext&,
                                                const toolkit::BoxConstraints& constraints) {
                publishSideWidth(constraints.maxWidth);
                return child;
            });
        row.push_back(toolkit::Flexible::expanded(std::make_shared<toolkit::ClipPath>(
            [](QSizeF size) {
                QPainterPath path;
                path.addRect(QRectF(QPointF(), size));
                return path;
            },
            std::move(content), toolkit::ClipBehavior::HardEdge)));
        toolkit::FlexOptions options;
        options.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        return toolkit::DecoratedBox::colored(blur ? toolkit::Color(0x00000000) : page,
                                              toolkit::Flex::row(std::move(row), options));
    }

protected:
    void initState() override
    {
        reactive::Container& container = component().container();
        const auto rebuild = [this](const auto*, const auto&) { setState(); };
        m_watchers.push_back(container.listen(providers::navigationStateProvider, rebuild));
        m_watchers.push_back(container.listen(providers::windowBlurProvider, rebuild));
        m_watchers.push_back(container.listen(
            providers::appSettingProvider.select(
                [](const models::AppSettingProps& settings) { return settings.sidebarExpanded; }),
            rebuild));
    }
    void dispose() override { m_watchers.clear(); }

private:
    toolkit::ComponentPtr sidebar(toolkit::BuildContext& context,
                                  const providers::NavigationState& navigation,
                                  toolkit::Color color)
    {
        reactive::Container& container = component().container();
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        std::vector<lumiq::SidebarDestination> destinations;
        std::vector<models::PageLabel> labels;
        for (const providers::NavigationItem& item : navigation.navigationItems) {
            destinations.push_back(
                {navigation::glyphOf(item),
                 QString::fromStdString(l10n::pageLabelText(words, item.label))});
            labels.push_back(item.label);
        }
        const bool desktop = navigation.viewMode == models::ViewMode::Desktop;
        const bool expanded =
            desktop && container.read(providers::appSettingProvider).sidebarExpanded;
        std::function<void()> onToggle;
        if (desktop) {
            onToggle = [&container] {
                container.notifier(providers::appSettingProvider)
                    ->update([](models::AppSettingProps settings) {
                        settings.sidebarExpanded = !settings.sidebarExpanded;
                        return settings;
                    });
            };
        }
        toolkit::ShapeDecoration decoration;
        decoration.color = color;
        decoration.shape = std::make_shared<lumiq::EndSideBorder>(lumiq::hairlineSideOf(context));
        return std::make_shared<toolkit::DecoratedBox>(
            decoration, std::make_shared<lumiq::NavigationSidebar>(
                            std::move(destinations), int(navigation.currentIndex), expanded,
                            [&container, labels](int index) {
                                if (index >= 0 && std::size_t(index) < labels.size())
                                    container.notifier(providers::currentPageLabelProvider)
                                        ->setState(labels[std::size_t(index)]);
                            },
                            std::move(onToggle)));
    }

    // What the sidebar takes of the view's width, for pages that lay out against the window.
    void publishSideWidth(double contentWidth)
    {
        reactive::Container& container = component().container();
        const double side = container.read(providers::viewSizeProvider).width - contentWidth;
        if (side == m_publishedSideWidth)
            return;
        m_publishedSideWidth = side;
        // Told after the frame: the holder's readers rebuild, which a layout must not start.
        scheduler().addPostFrameCallback([&container, side, alive = m_lifetime.watch()](auto&&...) {
            if (alive.isAlive())
                container.notifier(providers::sideWidthProvider)->setState(side);
        });
    }

    std::vector<reactive::Subscription> m_watchers;
    std::optional<double> m_publishedSideWidth;
    reactive::LifetimeToken m_lifetime;
};

} // namespace

std::unique_ptr<toolkit::State> AppSidebarContainer::createState() const
{
    return std::make_unique<AppSidebarContainerState>();
}

} // namespace manager
