/*
 * Shows the memory total, bar and legend on a dashboard card and opens the detail sheet from it. A
 * poll writes each reading into a notifier, and only the summary listens to that, so the rest of
 * the card is not rebuilt for new figures. While the sheet is open the card's own polling is held
 * back by a flag, and it resumes once the sheet has closed. The display density decides whether
 * the whole card or a separate button opens the sheet.
 */
#include "app/views/dashboard/cards/memory_info.h"

#include "app/l10n/app_localizations.h"
#include "app/models/common/traffic_show.h"
#include "app/ui/screen_state.h"
#include "app/views/dashboard/cards/dashboard_card.h"
#include "app/views/dashboard/cards/dashboard_icon_button.h"
#include "app/views/dashboard/cards/memory_bar.h"
#include "app/views/dashboard/cards/memory_detail_sheet.h"
#include "app/views/dashboard/cards/memory_info_theme.h"
#include "app/views/dashboard/cards/memory_legend.h"
#include "app/views/dashboard/cards/memory_snapshot_load.h"
#include "app/views/dashboard/dashboard_density.h"
#include "app/views/dashboard/dashboard_glyphs.h"
#include "app/views/dashboard/dashboard_style.h"
#include "app/widgets/polling/active_polling.h"

#include "lumiq_ui/icons/glyph.h"
#include "lumiq_ui/sheet/sheet_presentation.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "reactive/spawn.h"

#include "toolkit/foundation/value_notifier.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/text_components.h"

#include <chrono>
#include <optional>

namespace views::dashboard {
namespace {

using namespace std::chrono_literals;
using toolkit::ComponentPtr;
using Words = l10n::AppLocalizations;

// The total as a figure and its unit, the bar of the two parts and their legend.
ComponentPtr memorySummary(toolkit::BuildContext& context, const models::MemorySnapshot& snapshot)
{
    const DashboardDensity density = DashboardDensityScope::of(context);
    const MemoryInfoThemeData& spacing = MemoryInfoTheme::of(context);
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    const models::TrafficShow total =
        models::TrafficShow::fromBytes(double(snapshot.appRss + snapshot.coreRss));
    // The mobile layout takes the larger title style for the figure; other densities take the next
    // one down.
    const toolkit::TextStyle figure = dashboardFigureStyle(
        context, density == DashboardDensity::Mobile ? lumiq::AppTextStyle::Title1
                                                     : lumiq::AppTextStyle::Title2);
    toolkit::TextSpan line{QString::fromStdString(total.value), figure, {}};
    line.children.push_back(
        toolkit::TextSpan{QStringLiteral(" ") + QString::fromStdString(total.unit),
                          dashboardLabelStyle(context),
                          {}});
    // The same two entries feed the bar and the legend, so their bytes and colours cannot drift
    // apart. The legend picks them by index: 0 is the app, 1 is the core.
    const std::vector<MemoryBarPart> parts{
        {snapshot.appRss, toolkit::Color(scheme.primary)},
        {snapshot.coreRss, DashboardColors::of(context).mutedAccent}};
    const Words& words = Words::of(context);

    toolkit::FlexOptions column;
    column.direction = toolkit::Axis::Vertical;
    // On mobile the column is only as tall as its content, so there is no spare height to spread
    // and a fixed gap separates figure and bar. Otherwise it fills the card, and an empty expanded
    // box takes the slack, which pushes the bar and legend to the bottom.
    column.mainAxisSize = density == DashboardDensity::Mobile ? toolkit::MainAxisSize::Min
                                                              : toolkit::MainAxisSize::Max;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    return toolkit::Flex::column(
        {std::make_shared<toolkit::Text>(std::move(line), oneEllipsizedLine()),
         density == DashboardDensity::Mobile
             ? toolkit::ConstrainedBox::sized(std::nullopt, spacing.mobileFigureGap)
             : toolkit::Flexible::expanded(toolkit::ConstrainedBox::sized(0, 0)),
         std::make_shared<MemoryBar>(parts),
         toolkit::ConstrainedBox::sized(std::nullopt, spacing.legendGapOf(density)),
         memoryLegend(context, {{QString::fromStdString(words.app()), parts[0]},
                                {QString::fromStdString(words.core()), parts[1]}})},
        column);
}

class MemoryInfoState final : public ui::ScreenState<MemoryInfo> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const Words& words = Words::of(context);
        const DashboardDensity density = DashboardDensityScope::of(context);
        const bool mobile = density == DashboardDensity::Mobile;
        const MemoryInfoThemeData& spacing = MemoryInfoTheme::of(context);
        const QString title = QString::fromStdString(words.memoryInfo());
        // Exactly one way to open the sheet exists per density: this button when the card is not
        // mobile, the tap on the whole card when it is. Both lead to showDetail(), which ignores a
        // repeated call.
        std::vector<ComponentPtr> actions;
        if (!mobile)
            actions.push_back(std::make_shared<toolkit::Transform>(
                QTransform::fromTranslate(spacing.chevronOutset, 0),
                std::make_shared<DashboardIconButton>(
                    lumiq::chevronForwardGlyph(),
                    QString::fromStdString(words.details(words.memoryInfo())),
                    [this] { showDetail(); })));
        // The value is read inside the builder and not in build itself, so a new reading reaches
        // the screen through the notifier without a setState. The inner context is the one the
        // summary's theme and density lookups go through.
        ComponentPtr summary = std::make_shared<toolkit::ListenableBuilder>(
            m_snapshot, [this](toolkit::BuildContext& inner) {
                return memorySummary(inner, m_snapshot.value());
            });

        toolkit::FlexOptions column;
        column.direction = toolkit::Axis::Vertical;
        column.mainAxisSize = mobile ? toolkit::MainAxisSize::Min : toolkit::MainAxisSize::Max;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        const double gap = spacing.headerGapOf(density);
        std::function<void()> tap;
        if (mobile)
            tap = [this] { showDetail(); };
        // The summary is expanded only in the filling layout, where its own column needs a bounded
        // height to spread over. On mobile it goes in as it is, because both columns shrink to
        // their content.
        return std::make_shared<DashboardCard>(
            DashboardCardOptions{.onTap = std::move(tap), .semanticLabel = title},
            toolkit::Flex::column(
                {std::make_shared<DashboardCardHeader>(
                     DashboardCardHeaderOptions{.icon = memoryGlyph(),
                                                .title = title,
                                                .actions = std::move(actions),
                                                .showChevron = mobile}),
                 toolkit::ConstrainedBox::sized(std::nullopt, gap),
                 mobile ? std::move(summary) : toolkit::Flexible::expanded(std::move(summary))},
                column));
    }

protected:
    // The helper is built first and started second, and the lifecycle methods below rely on it
    // being there. Its mayPoll condition reads the flag on each call, so a change to m_sheetOpen
    // takes effect without building the helper again.
    void initState() override
    {
        m_polling.emplace(
            *this,
            widgets::PollingHost{
                .name = "_MemoryInfoState",
                .interval = [] { return std::chrono::milliseconds(kMemoryPollInterval); },
                .poll =
                    [this](std::function<bool()> isCurrent) { return poll(std::move(isCurrent)); },
                .mayPoll = [this] { return !m_sheetOpen; },
                .logger = component().logger()});
        m_polling->initState();
    }
    void didChangeDependencies() override { m_polling->didChangeDependencies(); }
    void dispose() override { m_polling->dispose(); }

private:
    // The check is repeated after the wait because polling may have been stopped meanwhile, for
    // instance by the sheet opening. A reading that failed or came too late is dropped, and the
    // card keeps its last figures.
    QCoro::Task<void> poll(std::function<bool()> isCurrent)
    {
        auto reading =
            tryLoadMemorySnapshot(component().container(), component().logger(), isCurrent);
        std::optional<models::MemorySnapshot> snapshot = co_await std::move(reading);
        if (snapshot && isCurrent())
            m_snapshot.setValue(std::move(*snapshot));
    }

    // The flag goes up before anything else, so a second tap cannot stack another sheet and the
    // helper is not permitted to start a new poll. Stopping then ends the polling already under
    // way, leaving the sheet as the only one of the two that reads memory.
    void showDetail()
    {
        if (m_sheetOpen)
            return;
        m_sheetOpen = true;
        m_polling->stop();
        reactive::spawn(openSheet(), "memory detail sheet");
    }
    QCoro::Task<void> openSheet()
    {
        const auto alive = this->alive();
        reactive::Container& container = component().container();
        common::CommonPrint* logger = component().logger();
        // A copy, so the sheet opens with the figures the card shows now. The builder captures it
        // with the container and logger but not this, so building the sheet does not depend on the
        // card's state still existing.
        const models::MemorySnapshot shown = m_snapshot.value();
        auto showing = lumiq::showSheet(
            [&container, logger, shown](toolkit::BuildContext&) -> ComponentPtr {
                return std::make_shared<MemoryDetailSheet>(container, shown, logger);
            },
            context());
        (void)co_await std::move(showing);
        // The card may have been removed while the sheet was up; its flag and polling helper are
        // then gone and must not be touched.
        if (!alive.isAlive())
            co_return;
        // The flag has to fall before sync(), since mayPoll would still refuse otherwise. The stop
        // in between makes the helper start over from a stopped state.
        m_sheetOpen = false;
        m_polling->stop();
        m_polling->sync();
    }

    // Holds a default snapshot until the first reading arrives, so the summary can be built from
    // the start.
    toolkit::ValueNotifier<models::MemorySnapshot> m_snapshot{models::MemorySnapshot{}};
    std::optional<widgets::ActivePollingMixin> m_polling;
    // True from the tap until the sheet has closed; it both blocks a second sheet and holds back
    // the card's polling.
    bool m_sheetOpen = false;
};

} // namespace

std::unique_ptr<toolkit::State> MemoryInfo::createState() const
{
    return std::make_unique<MemoryInfoState>();
}

} // namespace views::dashboard
