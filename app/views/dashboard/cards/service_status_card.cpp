#include "app/views/dashboard/cards/service_status_card.h"

#include "app/l10n/app_localizations.h"
#include "app/providers/service_status.h"
#include "app/providers/service_targets.h"
#include "app/ui/screen_state.h"
#include "app/views/dashboard/cards/dashboard_card.h"
#include "app/views/dashboard/cards/dashboard_chip.h"
#include "app/views/dashboard/cards/dashboard_icon_button.h"
#include "app/views/dashboard/cards/service_badge.h"
#include "app/views/dashboard/cards/service_marks.h"
#include "app/views/dashboard/cards/service_status_sheet.h"
#include "app/views/dashboard/cards/service_view.h"
#include "app/views/dashboard/dashboard_density.h"
#include "app/views/dashboard/dashboard_glyphs.h"
#include "app/views/dashboard/dashboard_style.h"
#include "app/views/dashboard/probe_start_hold.h"

#include "lumiq_ui/controls/tooltip.h"
#include "lumiq_ui/icons/glyph.h"
#include "lumiq_ui/indicators/loading.h"
#include "lumiq_ui/indicators/skeleton.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"
#include "reactive/container.h"
#include "reactive/spawn.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/exclude_semantics.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/semantics.h"
#include "toolkit/widgets/text_components.h"

#include <algorithm>
#include <set>

namespace views::dashboard {
namespace {

using models::ProbePhase;
using models::ServiceTarget;
using toolkit::ComponentPtr;
using Words = l10n::AppLocalizations;
using ServiceProbes = providers::RoutedProbeState<ServiceTarget, models::ServiceCheck>;

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

enum class CellLayout { Row, Column };

ComponentPtr serviceCell(toolkit::BuildContext& context, const ServiceView& view, double height,
                         CellLayout layout)
{
    const Words& words = Words::of(context);
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    const ServiceStatusLabel label = serviceStatusLabel(words, scheme, view);
    toolkit::TextStyle style =
        lumiq::resolveTextStyle(lumiq::AppTextStyle::Caption1, context, true);
    style.color = label.color;
    ComponentPtr shown;
    if (view.phase == ProbePhase::Probing && !view.check) {
        shown = std::make_shared<lumiq::SkeletonText>(44, style);
    } else {
        toolkit::TextOptions lines;
        lines.maxLines = 2;
        lines.overflow = toolkit::TextOverflow::Ellipsis;
        shown = std::make_shared<toolkit::Text>(label.text, style, lines);
    }
    ComponentPtr badge = std::make_shared<ServiceBadge>(
        ServiceBadgeOptions{.target = view.target,
                            .size = height - 14,
                            .radius = 9,
                            .dot = serviceDotColor(scheme, view),
                            .fill = DashboardColors::of(context).card,
                            .icon = toolkit::Color(scheme.onSurfaceVariant)});
    ComponentPtr inside;
    DashboardBlockOptions block;
    block.radius = 16;
    if (layout == CellLayout::Column) {
        block.padding = toolkit::EdgeInsets::all(7);
        toolkit::FlexOptions column;
        column.direction = toolkit::Axis::Vertical;
        column.mainAxisAlignment = toolkit::MainAxisAlignment::SpaceBetween;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
        inside = toolkit::Flex::column(
            {std::move(badge),
             std::make_shared<toolkit::Padding>(toolkit::EdgeInsets{5, 0, 5, 3}, std::move(shown))},
            column);
    } else {
        block.padding = toolkit::EdgeInsets{7, 0, 12, 0};
        toolkit::FlexOptions row;
        row.spacing = 8;
        row.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
        inside = toolkit::Flex::row(
            {std::move(badge), toolkit::Flexible::expanded(std::make_shared<toolkit::Align>(
                                   std::move(shown), toolkit::Alignment::centerLeft))},
            row);
    }
    const QString name = serviceTargetLabel(view.target);
    toolkit::SemanticsData semantics;
    semantics.label = name;
    semantics.value = label.text;
    return std::make_shared<lumiq::Tooltip>(
        name + QLatin1Char('\n') + label.text,
        std::make_shared<toolkit::Semantics>(
            std::move(semantics), std::make_shared<toolkit::ExcludeSemantics>(
                                      std::make_shared<DashboardBlock>(block, std::move(inside)))));
}

ComponentPtr serviceGrid(toolkit::BuildContext& context, const std::vector<ServiceView>& views,
                         int columns)
{
    const DashboardDensity density = DashboardDensityScope::of(context);
    const double scale = DashboardDensityScope::scaleOf(context);
    double height = 46;
    if (density == DashboardDensity::Mobile)
        height = 44;
    else if (density == DashboardDensity::Compact)
        height = 40;
    height *= scale;
    const double gap = density == DashboardDensity::Compact ? 6 : 8;
    toolkit::FlexOptions row;
    row.spacing = gap;
    if (density != DashboardDensity::Mobile && columns >= int(views.size())) {
        std::vector<ComponentPtr> cells;
        for (const ServiceView& view : views)
            cells.push_back(toolkit::Flexible::expanded(
                serviceCell(context, view, height, CellLayout::Column)));
        row.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        return toolkit::ConstrainedBox::sized(std::nullopt, 2 * height + gap,
                                              toolkit::Flex::row(std::move(cells), row));
    }
    std::vector<ComponentPtr> rows;
    for (std::size_t first = 0; first < views.size(); first += std::size_t(columns)) {
        std::vector<ComponentPtr> cells;
        for (std::size_t index = first;
             index < std::min(views.size(), first + std::size_t(columns)); ++index)
            cells.push_back(toolkit::Flexible::expanded(toolkit::ConstrainedBox::sized(
                std::nullopt, height,
                serviceCell(context, views[index], height, CellLayout::Row))));
        rows.push_back(toolkit::Flex::row(std::move(cells), row));
    }
    toolkit::FlexOptions column;
    column.direction = toolkit::Axis::Vertical;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    column.spacing = gap;
    return toolkit::Flex::column(std::move(rows), column);
}

class ServiceStatusCardState final : public ui::ScreenState<ServiceStatusCard> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const Words& words = Words::of(context);
        const DashboardDensity density = DashboardDensityScope::of(context);
        const bool mobile = density == DashboardDensity::Mobile;
        const int columns = std::max(1, component().columns());
        const auto state = watch(providers::serviceStatusProvider);
        const std::vector<ServiceTarget> shown =
            shownOf(watch(providers::enabledServiceTargetsProvider));

        std::vector<ServiceView> views;
        for (const ServiceTarget target : shown)
            views.push_back(viewOf(state, target));
        const auto issues = std::ranges::count_if(views, isServiceIssue);
        const bool allChecked = std::ranges::all_of(
            views, [](const ServiceView& view) { return view.check.has_value(); });

        std::vector<ComponentPtr> actions;
        if (columns != 1) {
            if (issues > 0)
                actions.push_back(std::make_shared<DashboardChip>(
                    text(words.serviceAbnormalCount(std::int64_t(issues))),
                    DashboardChipTone::Warn));
            else if (allChecked)
                actions.push_back(std::make_shared<DashboardChip>(text(words.serviceAllAvailable()),
                                                                  DashboardChipTone::Ok));
        }
        const QString title = text(words.serviceStatus());
        if (!mobile) {
            std::vector<ComponentPtr> buttons;
            if (columns != 1)
                buttons.push_back(checkAll(words, state, shown));
            buttons.push_back(std::make_shared<DashboardIconButton>(
                lumiq::chevronForwardGlyph(), title, [this] { showSheet(); }));
            actions.push_back(std::make_shared<toolkit::Transform>(
                QTransform::fromTranslate(8, 0), toolkit::Flex::row(std::move(buttons))));
        }
        toolkit::FlexOptions column;
        column.direction = toolkit::Axis::Vertical;
        column.mainAxisSize = mobile ? toolkit::MainAxisSize::Min : toolkit::MainAxisSize::Max;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        return std::make_shared<DashboardCard>(
            DashboardCardOptions{.onTap = mobile ? std::function<void()>([this] { showSheet(); })
                                                 : std::function<void()>(),
                                 .semanticLabel = title},
            toolkit::Flex::column(
                {std::make_shared<DashboardCardHeader>(
                     DashboardCardHeaderOptions{.icon = serviceStatusGlyph(),
                                                .title = title,
                                                .actions = std::move(actions),
                                                .showChevron = mobile}),
                 mobile ? toolkit::ConstrainedBox::sized(std::nullopt, 12)
                        : toolkit::Flexible::expanded(toolkit::ConstrainedBox::sized(0, 0)),
                 serviceGrid(context, views, columns)},
                column));
    }

protected:
    void initState() override
    {
        reactive::Container& container = component().container();
        m_services = container.notifier(providers::serviceStatusProvider);
        m_hold.start(scheduler().timers(),
                     [this](const std::function<void()>& change) { setState(change); });
        listen(ProbeStartHold::proxiedRoute(),
               [this](const bool*, const bool& proxied) { m_hold.follow(proxied); });
        listen(providers::enabledServiceTargetsProvider,
               [this](const auto*, const std::vector<ServiceTarget>& enabled) {
                   syncShown(shownOf(enabled));
               });
    }
    void didChangeDependencies() override
    {
        m_mobile = DashboardDensityScope::of(context()) == DashboardDensity::Mobile;
        syncShown(shownOf(container().read(providers::enabledServiceTargetsProvider)));
    }
    void didUpdateComponent(const toolkit::Component&) override
    {
        syncShown(shownOf(container().read(providers::enabledServiceTargetsProvider)));
    }
    void dispose() override
    {
        for (const ServiceTarget target : m_retained)
            m_services->release(target);
        m_retained.clear();
        m_hold.dispose();
    }

private:
    // One row of cells on a phone, two elsewhere.
    [[nodiscard]] std::size_t capacity() const
    {
        const std::size_t columns = std::size_t(std::max(1, component().columns()));
        return m_mobile ? columns : 2 * columns;
    }
    [[nodiscard]] std::vector<ServiceTarget>
    shownOf(const std::vector<ServiceTarget>& enabled) const
    {
        return {enabled.begin(),
                enabled.begin() + std::ptrdiff_t(std::min(capacity(), enabled.size()))};
    }

    [[nodiscard]] ServiceView viewOf(const ServiceProbes& state, ServiceTarget target) const
    {
        const models::ProbeEntry<models::ServiceCheck> entry = state.entryFor(target);
        if (entry.phase == ProbePhase::Failed && m_hold.isActive())
            return {target, ProbePhase::Probing, std::nullopt};
        return {target, entry.phase, entry.value};
    }

    void showSheet()
    {
        if (m_sheetOpen)
            return;
        m_sheetOpen = true;
        reactive::spawn(openSheet(), "service status sheet");
    }
    QCoro::Task<void> openSheet()
    {
        const auto alive = this->alive();
        auto showing = showServiceStatusSheet(context(), component().container());
        co_await showing;
        if (alive.isAlive())
            m_sheetOpen = false;
    }

    ComponentPtr checkAll(const Words& words, const ServiceProbes& state,
                          const std::vector<ServiceTarget>& shown) const
    {
        const bool loading = std::ranges::any_of(
            shown, [&state](ServiceTarget target) { return state.isLoading(target); });
        if (loading)
            return toolkit::ConstrainedBox::sized(
                DashboardIconButton::kExtent, DashboardIconButton::kExtent,
                std::make_shared<toolkit::Align>(std::make_shared<lumiq::ActivityIndicator>(
                    lumiq::ActivityIndicatorOptions{.size = 18})));
        return std::make_shared<DashboardIconButton>(
            boltGlyph(), text(words.serviceCheckAll()),
            [services = m_services, shown] { services->refresh(shown); });
    }

    // Holds the shown services in the probe once the frame is done: a change of size or density
    // comes while the tree builds, which must not change the holders its other parts read.
    void syncShown(const std::vector<ServiceTarget>& shown)
    {
        const int count = int(capacity());
        if (shown == m_wanted && count == m_wantedCount)
            return;
        m_wanted = shown;
        m_wantedCount = count;
        if (m_syncPending)
            return;
        m_syncPending = true;
        component().container().runAfterFrame([this, alive = alive()] {
            if (!alive.isAlive())
                return;
            m_syncPending = false;
            reactive::Container& container = component().container();
            container.notifier(providers::shownServiceCountProvider)->set(m_wantedCount);
            const std::set<ServiceTarget> next(m_wanted.begin(), m_wanted.end());
            for (const ServiceTarget target : next)
                if (!m_retained.contains(target))
                    m_services->acquire(target);
            for (const ServiceTarget target : m_retained)
                if (!next.contains(target))
                    m_services->release(target);
            m_retained = next;
        });
    }

    std::shared_ptr<providers::ServiceStatus> m_services;
    ProbeStartHold m_hold;
    std::vector<ServiceTarget> m_wanted;
    int m_wantedCount = -1;
    std::set<ServiceTarget> m_retained;
    bool m_syncPending = false;
    bool m_mobile = true;
    bool m_sheetOpen = false;
};

} // namespace

std::unique_ptr<toolkit::State> ServiceStatusCard::createState() const
{
    return std::make_unique<ServiceStatusCardState>();
}

} // namespace views::dashboard
