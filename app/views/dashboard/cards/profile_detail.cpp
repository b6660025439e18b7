#include "app/views/dashboard/cards/profile_detail.h"

#include "app/features/profiles/profile_pages.h"
#include "app/features/profiles/profile_sync.h"
#include "app/l10n/app_localizations.h"
#include "app/providers/derived_config.h"
#include "app/providers/external_providers.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/updating_keys.h"
#include "app/ui/list_item.h"
#include "app/ui/list_section.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/ui/screen_state.h"
#include "app/ui/section_pages.h"
#include "app/ui/subscription_info_view.h"
#include "app/views/dashboard/cards/config_counts_watch.h"
#include "app/views/dashboard/dashboard_glyphs.h"
#include "app/views/dashboard/info_row.h"
#include "app/widgets/time/last_update_time_text.h"

#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/navigation/navigator.h"
#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/sheet/sheet_presentation.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "reactive/container.h"
#include "reactive/spawn.h"

#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/sliver_components.h"
#include "toolkit/widgets/standard_scroll_physics.h"
#include "toolkit/widgets/text_components.h"

namespace views::dashboard {
namespace {

using toolkit::ComponentPtr;
using Words = l10n::AppLocalizations;

toolkit::FlexOptions sheetColumn(double spacing = 0)
{
    toolkit::FlexOptions column;
    column.direction = toolkit::Axis::Vertical;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    column.spacing = spacing;
    return column;
}

ComponentPtr statTile(toolkit::BuildContext& context, const std::string& label, QString value)
{
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    const lumiq::SurfaceLevel level = lumiq::raisedSurfaceLevelOf(context);
    toolkit::ShapeDecoration surface;
    surface.color = toolkit::Color(lumiq::colorIn(level, scheme));
    surface.shape = std::make_shared<toolkit::RoundedSuperellipseBorder>(
        toolkit::BorderRadius::circular(ProfileStatsGrid::kTileRadius));
    toolkit::TextOptions oneLine;
    oneLine.maxLines = 1;
    oneLine.overflow = toolkit::TextOverflow::Ellipsis;
    toolkit::TextStyle labelStyle = lumiq::resolveTextStyle(lumiq::AppTextStyle::Footnote, context);
    labelStyle.color = toolkit::Color(scheme.onSurfaceVariant);
    return std::make_shared<toolkit::DecoratedBox>(
        std::move(surface),
        std::make_shared<lumiq::SurfaceScope>(
            level, std::make_shared<toolkit::Padding>(
                       toolkit::EdgeInsets::symmetric(14, 12),
                       toolkit::Flex::column(
                           {std::make_shared<toolkit::Text>(
                                std::move(value),
                                lumiq::resolveTextStyle(lumiq::AppTextStyle::Title2, context, true),
                                oneLine),
                            std::make_shared<toolkit::Text>(QString::fromStdString(label),
                                                            labelStyle, oneLine)},
                           sheetColumn(2)))));
}

ComponentPtr tilePair(ComponentPtr first, ComponentPtr second)
{
    toolkit::FlexOptions row;
    row.spacing = ProfileStatsGrid::kSpacing;
    return std::make_shared<toolkit::Flex>(
        row, std::vector<ComponentPtr>{toolkit::Flexible::expanded(std::move(first)),
                                       toolkit::Flexible::expanded(std::move(second))});
}

class ProfileDetailSheetState final : public ui::ScreenState<ProfileDetailSheet> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const std::optional<models::Profile> current = watch(providers::currentProfileProvider);
        const std::vector<models::ExternalProvider> externals = watch(providers::providersProvider);
        const ui::SectionPagesPtr sectionPages = watch(ui::sectionPagesProvider);
        if (!current)
            return toolkit::ConstrainedBox::sized(0, 0);
        const bool updating = watch(providers::isUpdatingProvider(current->updatingKey()));
        const Words& words = Words::of(context);
        const models::Profile& profile = *current;
        std::vector<lumiq::IconButtonData> actions;
        if (profile.type == models::ProfileType::Url)
            actions.push_back({.glyph = restartGlyph(),
                               .onPressed = m_sync,
                               .tooltip = QString::fromStdString(words.sync()),
                               .isLoading = updating});
        actions.push_back({.glyph = eyeGlyph(),
                           .onPressed = m_pages->runtimeConfig ? m_runtimeConfig : nullptr,
                           .tooltip = QString::fromStdString(words.runtimeConfig())});

        std::optional<ProfileCounts> counts;
        if (m_watch->counts())
            counts = addProviderCounts(*m_watch->counts(), externals);
        std::vector<ComponentPtr> blocks{
            std::make_shared<ProfileStatsGrid>(counts, m_watch->unavailable())};
        if (profile.subscriptionInfo && profile.subscriptionInfo->total > 0)
            blocks.push_back(ui::buildListSection(
                {std::make_shared<ui::ListItem>(
                    std::make_shared<ui::SubscriptionInfoView>(*profile.subscriptionInfo))},
                QString::fromStdString(words.subscriptionInfo())));
        blocks.push_back(profileSection(context, profile));

        std::vector<ComponentPtr> slivers{std::make_shared<toolkit::SliverPadding>(
            toolkit::EdgeInsets{16, lumiq::headerExtentOf(context), 16, 0},
            std::make_shared<toolkit::SliverToBoxAdapter>(
                toolkit::Flex::column(std::move(blocks), sheetColumn())))};
        if (!externals.empty() && sectionPages->externalProviders)
            slivers.push_back(std::make_shared<toolkit::SliverPadding>(
                toolkit::EdgeInsets{16, 0, 16, 0},
                std::make_shared<toolkit::SliverToBoxAdapter>(
                    sectionPages->externalProviders(component().container(), externals))));
        slivers.push_back(std::make_shared<toolkit::SliverToBoxAdapter>(
            toolkit::ConstrainedBox::sized(std::nullopt, lumiq::bottomClearanceOf(context) + 20)));
        toolkit::ScrollViewOptions scrolling;
        scrolling.scrollable.physics = std::make_shared<toolkit::AlwaysScrollableScrollPhysics>();
        return std::make_shared<ui::Scaffold>(
            ui::ScaffoldOptions{.body = std::make_shared<toolkit::CustomScrollView>(
                                    std::move(scrolling), std::move(slivers)),
                                .title = QString::fromStdString(profile.displayLabel()),
                                .actions = std::move(actions)});
    }

protected:
    void initState() override
    {
        reactive::Container& container = component().container();
        m_pages = container.read(features::profiles::profilePagesProvider);
        m_watch.emplace(container, [this] { setState([] {}); });
        m_sync = lumiq::sharedCallback([this] { sync(); });
        m_runtimeConfig = lumiq::sharedCallback([this] { openRuntimeConfig(); });
        listen(providers::groupsProvider,
               [this](const auto*, const auto&) { m_watch->groupsChanged(); });
        m_watch->start();
    }
    void dispose() override { m_watch.reset(); }

private:
    ComponentPtr profileSection(toolkit::BuildContext& context, const models::Profile& profile)
    {
        const Words& words = Words::of(context);
        toolkit::TextStyle valueStyle =
            lumiq::resolveTextStyle(lumiq::AppTextStyle::Subheadline, context);
        valueStyle.color = toolkit::Color(lumiq::colorSchemeOf(context).onSurfaceVariant);
        std::vector<ComponentPtr> rows{std::make_shared<dashboard::InfoRow>(
            QString::fromStdString(words.lastUpdated()),
            std::make_shared<widgets::LastUpdateTimeText>(profile.lastUpdateDate, valueStyle))};
        if (profile.type != models::ProfileType::Custom)
            rows.push_back(std::make_shared<dashboard::InfoRow>(
                QString::fromStdString(words.extendMode()),
                std::make_shared<toolkit::Text>(QString::fromStdString(
                    profile.extendType == models::ExtendType::Script ? words.script()
                                                                     : words.standard()))));
        return ui::buildListSection(std::move(rows), QString::fromStdString(words.profile()));
    }

    void sync()
    {
        reactive::Container& container = component().container();
        const std::optional<models::Profile> profile =
            container.read(providers::currentProfileProvider);
        if (!profile || container.read(providers::isUpdatingProvider(profile->updatingKey())))
            return;
        reactive::spawn(
            features::profiles::syncProfile(container, *profile, Words::of(context()).tip()),
            "sync profile");
    }
    void openRuntimeConfig()
    {
        reactive::Container& container = component().container();
        const std::optional<models::Profile> profile =
            container.read(providers::currentProfileProvider);
        if (!profile || !m_pages->runtimeConfig)
            return;
        reactive::spawn(
            lumiq::BaseNavigator::push(context(), m_pages->runtimeConfig(container, *profile)),
            "runtime config");
    }

    features::profiles::ProfilePagesPtr m_pages;
    std::optional<ConfigCountsWatch> m_watch;
    lumiq::SharedCallback m_sync;
    lumiq::SharedCallback m_runtimeConfig;
};

} // namespace

ComponentPtr ProfileStatsGrid::build(toolkit::BuildContext& context) const
{
    const Words& words = Words::of(context);
    const auto value = [&](std::int64_t ProfileCounts::*field) {
        if (m_counts)
            return QString::number((*m_counts).*field);
        return m_unavailable ? QStringLiteral("-") : QStringLiteral("0");
    };
    return toolkit::Flex::column(
        {tilePair(statTile(context, words.proxyGroup(), value(&ProfileCounts::groups)),
                  statTile(context, words.proxies(), value(&ProfileCounts::proxies))),
         tilePair(statTile(context, words.rules(), value(&ProfileCounts::rules)),
                  statTile(context, words.providers(), value(&ProfileCounts::providers)))},
        sheetColumn(kSpacing));
}

std::unique_ptr<toolkit::State> ProfileDetailSheet::createState() const
{
    return std::make_unique<ProfileDetailSheetState>();
}

QCoro::Task<void> openProfileDetailSheet(toolkit::BuildContext& context,
                                         reactive::Container& container)
{
    auto showing = lumiq::showSheet(
        [&container](toolkit::BuildContext&) -> ComponentPtr {
            return std::make_shared<ProfileDetailSheet>(container);
        },
        context);
    (void)co_await std::move(showing);
}

} // namespace views::dashboard
