/*
 * Shows the exit address of the current route with its country, type and quality, next to the
 * start toggle and the run time. The card's state copies what it needs from the providers into one
 * struct; listeners change that struct through setState, and the build helpers read it. A new exit
 * entry may bring a new address, and the subscription to the quality report then moves to that
 * address. The run time is a separate small component with its own subscription, so its ticks do
 * not rebuild the card. The probe target acquired in initState has to be released in dispose.
 */
#include "app/views/dashboard/widgets/current_outbound.h"

#include "app/features/ip_quality/ip_quality_sheet.h"
#include "app/l10n/app_localizations.h"
#include "app/providers/actions/common_action.h"
#include "app/providers/derived_config.h"
#include "app/providers/ip_quality_provider.h"
#include "app/providers/outbound_ip_probe.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/screen_actions.h"
#include "app/providers/settings_holders.h"
#include "app/views/dashboard/dashboard_density.h"
#include "app/views/dashboard/dashboard_glyphs.h"
#include "app/views/dashboard/dashboard_style.h"
#include "app/views/dashboard/probe_start_hold.h"
#include "app/views/dashboard/widgets/country_badge.h"
#include "app/views/dashboard/widgets/dashboard_card.h"
#include "app/views/dashboard/widgets/dashboard_chip.h"
#include "app/views/dashboard/widgets/dashboard_fit_text.h"
#include "app/views/dashboard/widgets/start_toggle.h"

#include "lumiq_ui/controls/tooltip.h"
#include "lumiq_ui/indicators/shape_badge.h"
#include "lumiq_ui/indicators/skeleton.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/press/press_region.h"
#include "lumiq_ui/shapes/material_shapes.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"
#include "reactive/container.h"
#include "reactive/spawn.h"
#include "reactive/subscription.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/wrap.h"

#include <QPainterPath>
#include <QTransform>

#include <cstdio>
#include <numbers>

namespace dashboard {
namespace {

using toolkit::ComponentPtr;
using Words = l10n::AppLocalizations;

// The current route: the exit address the machine's own traffic leaves from.
const std::string kRouteTarget;

// Sizes of the card for one density. outboundMetricsOf fills them by position, and most neighbours
// are plain doubles, so a field moved or inserted here still compiles with values in the wrong
// places. Change the three lists together with the order of the fields.
struct OutboundMetrics {
    toolkit::EdgeInsets insets;
    double toggleGap;
    double headerGap;
    double cellSpacing;
    double badgeSize;
    lumiq::AppTextStyle addressStyle;
    double toggleSize;
    double toggleSlot;
    double backdropSize;
    double backdropEnd;
    double backdropTop;
};

// The standard density leaves the switch and takes the last return, as would a value outside the
// enum, so there is a result on every path.
OutboundMetrics outboundMetricsOf(DashboardDensity density)
{
    switch (density) {
    case DashboardDensity::Mobile:
        return {toolkit::EdgeInsets::symmetric(22, 20),
                16,
                10,
                28,
                48,
                lumiq::AppTextStyle::Title1,
                104,
                120,
                290,
                -64,
                -87};
    case DashboardDensity::Compact:
        return {toolkit::EdgeInsets::symmetric(20, 16),
                16,
                8,
                22,
                40,
                lumiq::AppTextStyle::Title2,
                84,
                100,
                250,
                -64,
                -75};
    case DashboardDensity::Standard:
        break;
    }
    // The slot is as wide as the toggle here, 88 and 88. The other two densities give the toggle
    // 16 more than its own size: 104 in 120 and 84 in 100.
    return {{20, 18, 16, 18}, 10, 12, 24, 48, lumiq::AppTextStyle::Title2, 88, 88, 240, -60, -66};
}

// What one build shows, derived from the watched holders.
struct OutboundShown {
    bool running = false;
    // True only together with `running`: both places that write it combine the two.
    bool suspended = false;
    bool hasProfiles = false;
    // Phase and value are separate: a new probe can be under way, or have failed, while the value
    // of an earlier one is still here to be shown.
    models::ProbeEntry<models::IpInfo> exit;
    // Empty while no address is known. Once one is, the inner value tells loading, data and error
    // apart.
    std::optional<reactive::AsyncValue<models::IpQuality>> quality;
    bool hideIp = false;
};

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

// Hosting leaves the switch for the final return, which also catches a value outside the enum.
QString ipTypeName(const Words& words, models::IpType type)
{
    switch (type) {
    case models::IpType::Residential:
        return text(words.ipTypeResidential());
    case models::IpType::Mobile:
        return text(words.ipTypeMobile());
    case models::IpType::Business:
        return text(words.ipTypeBusiness());
    case models::IpType::Hosting:
        break;
    }
    return text(words.ipTypeHosting());
}

// Only a risky address gets the warning tone; a normal one stays neutral, so that it does not look
// like a problem. `large` is passed on to the chip and is set for the mobile density.
ComponentPtr qualityLevelChip(const Words& words, models::IpQualityLevel level, bool large)
{
    const QString prefix = text(words.ipQualityShort()) + " ";
    switch (level) {
    case models::IpQualityLevel::Good:
        return std::make_shared<DashboardChip>(prefix + text(words.ipQualityGood()),
                                               DashboardChipTone::Ok, false, large);
    case models::IpQualityLevel::Normal:
        return std::make_shared<DashboardChip>(prefix + text(words.ipQualityNormal()),
                                               DashboardChipTone::Idle, false, large);
    case models::IpQualityLevel::Risky:
        break;
    }
    return std::make_shared<DashboardChip>(prefix + text(words.ipQualityRisky()),
                                           DashboardChipTone::Warn, false, large);
}

ComponentPtr oneLine(const QString& shown, const toolkit::TextStyle& style)
{
    return std::make_shared<toolkit::Text>(toolkit::TextSpan{shown, style, {}},
                                           oneEllipsizedLine());
}

// Shared by the card's cells and by RunTimeValue, so that the running time and the dash that
// stands in for it have the same look.
toolkit::TextStyle cellValueStyle(toolkit::BuildContext& context)
{
    return lumiq::resolveTextStyle(lumiq::AppTextStyle::Subheadline, context, true);
}

// Takes the height of its two lines only. The caption is cut to one line here, but the value comes
// as a finished component and must limit itself, as the callers do with oneLine or a skeleton.
ComponentPtr cell(toolkit::BuildContext& context, const QString& label, ComponentPtr value)
{
    toolkit::FlexOptions column;
    column.direction = toolkit::Axis::Vertical;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    column.spacing = 2;
    return toolkit::Flex::column({oneLine(label, dashboardCaptionStyle(context)), std::move(value)},
                                 column);
}

// The run time, rebuilt on its own each second while the card around it rests.
class RunTimeValue final : public toolkit::StatefulComponent {
public:
    explicit RunTimeValue(reactive::Container& container) : m_container(container) {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
};

class RunTimeValueState final : public toolkit::StateOf<RunTimeValue> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        return oneLine(text(formatRunTime(m_runTime)), cellValueStyle(context));
    }

protected:
    void initState() override
    {
        // The current value is read for the first build, and the subscription brings the later
        // ones. Without the read the cell would start at 00:00:00 and jump at the next tick.
        reactive::Container& container = component().container();
        m_runTime = container.read(providers::runTimeProvider);
        m_watch = container.listen(providers::runTimeProvider,
                                   [this](const auto*, const std::optional<std::int64_t>& next) {
                                       setState([&] { m_runTime = next; });
                                   });
    }
    // The callback captures `this`, so the subscription is given up before the state goes away.
    // The card drops this component whenever the core stops or is suspended, so this happens often
    // in normal use.
    void dispose() override { m_watch = {}; }

private:
    std::optional<std::int64_t> m_runTime;
    reactive::Subscription m_watch;
};

std::unique_ptr<toolkit::State> RunTimeValue::createState() const
{
    return std::make_unique<RunTimeValueState>();
}

// Holds the card's subscriptions and the data shown. Listeners write to m_shown inside setState;
// the exceptions are the first values in initState, which come before the first build, and the end
// of watchQuality, which explains its own case.
class CurrentOutboundCardState final : public toolkit::StateOf<CurrentOutboundCard> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const Words& words = Words::of(context);
        const DashboardDensity density = DashboardDensityScope::of(context);
        const OutboundMetrics metrics = outboundMetricsOf(density);
        const bool mobile = density == DashboardDensity::Mobile;
        ComponentPtr chip;
        // Suspended is asked first because it implies running: in the other order a suspended core
        // would show the running chip.
        if (m_shown.suspended)
            chip = std::make_shared<DashboardChip>(text(words.suspended()), DashboardChipTone::Warn,
                                                   true);
        else if (m_shown.running)
            chip =
                std::make_shared<DashboardChip>(text(words.running()), DashboardChipTone::Ok, true);
        else
            chip = std::make_shared<DashboardChip>(text(words.notRunning()));
        const QString title = text(words.status());

        toolkit::FlexOptions column;
        column.direction = toolkit::Axis::Vertical;
        // On mobile the column is as high as its content, with a fixed gap of 16 before the cells.
        // On the other densities it fills the height it is given, and the expanded empty box takes
        // what is left over, which pushes the cells to the bottom edge.
        column.mainAxisSize = mobile ? toolkit::MainAxisSize::Min : toolkit::MainAxisSize::Max;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        ComponentPtr content = toolkit::Flex::column(
            {std::make_shared<DashboardCardHeader>(DashboardCardHeaderOptions{
                 .icon = statusGlyph(), .title = title, .trailing = {std::move(chip)}}),
             toolkit::ConstrainedBox::sized(std::nullopt, metrics.headerGap),
             exitRow(context, metrics, mobile),
             mobile ? toolkit::ConstrainedBox::sized(std::nullopt, 16)
                    : toolkit::Flexible::expanded(toolkit::ConstrainedBox::sized(0, 0)),
             cells(context, metrics)},
            column);

        // The toggle's handler captures this reference and not `this`, so starting or stopping the
        // core does not depend on the card's state still being there.
        reactive::Container& container = component().container();
        toolkit::FlexOptions row;
        row.spacing = metrics.toggleGap;
        row.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
        ComponentPtr body =
            std::make_shared<toolkit::Padding>(
                metrics.insets,
                toolkit::Flex::row(
                    {toolkit::Flexible::expanded(std::move(content)),
                     toolkit::ConstrainedBox::sized(
                         metrics.toggleSlot, std::nullopt,
                         std::make_shared<toolkit::Align>(
                             std::make_shared<StartToggle>(
                                 StartToggleOptions{.size = metrics.toggleSize,
                                                    .enabled = m_shown.hasProfiles,
                                                    .running = m_shown.running,
                                                    .suspended = m_shown.suspended,
                                                    .onPressed =
                                                        [&container] {
                                                            reactive::spawn(
                                                                providers::commonActionOf(container)
                                                                    .toggleRunning(),
                                                                "startToggle");
                                                        }})))},
                    row));
        // The card itself has no padding, because the backdrop has to reach its edges; the insets
        // are applied around the body instead. The backdrop comes first in the stack and so lies
        // under the body, and the card's clip cuts off the part that hangs over the corner.
        return std::make_shared<DashboardCard>(
            DashboardCardOptions{.padding = toolkit::EdgeInsets{},
                                 .semanticLabel = title,
                                 .clipBehavior = toolkit::ClipBehavior::AntiAlias},
            std::make_shared<toolkit::Stack>(
                std::vector<ComponentPtr>{backdrop(context, metrics), std::move(body)},
                toolkit::Alignment::topLeft, toolkit::StackFit::Loose));
    }

protected:
    void initState() override
    {
        reactive::Container& container = component().container();
        m_hold.start(container, scheduler().timers(),
                     [this](const std::function<void()>& change) { setState(change); });
        // Kept as a member so that dispose releases the same notifier it acquired from. Each
        // acquire needs its release with the same target.
        m_probe = container.notifier(providers::outboundIpProbeProvider);
        m_probe->acquire(kRouteTarget);

        // Written without setState, since nothing has been built yet. Together these reads must
        // cover each field that a listener below keeps up to date, or the first build would show a
        // default until the next change.
        m_shown.running = container.read(providers::isStartProvider);
        m_shown.suspended = m_shown.running && container.read(providers::suspendProvider);
        m_shown.hasProfiles = !container.read(providers::profilesProvider).empty();
        m_shown.exit = container.read(providers::outboundIpProbeProvider).entryFor(kRouteTarget);
        m_shown.hideIp = container.read(providers::appSettingProvider).hideIp;
        m_watches.push_back(
            container.listen(providers::isStartProvider, [this](const bool*, const bool& running) {
                setState([&] {
                    m_shown.running = running;
                    // Suspension is read again here because its own provider need not change at a
                    // start. If it is already true while the core is stopped, `suspended` is
                    // false; when `running` turns true it has to become true with no event from
                    // suspendProvider.
                    readSuspended();
                });
            }));
        m_watches.push_back(
            container.listen(providers::suspendProvider, [this](const bool*, const bool&) {
                setState([&] { readSuspended(); });
            }));
        // Only the step between no profile and some profile matters to the toggle. Going from one
        // profile to two leaves the selected value at true and the card alone.
        m_watches.push_back(container.listen(
            providers::profilesProvider.select(
                [](const providers::Profiles& profiles) { return !profiles.empty(); }),
            [this](const bool*, const bool& any) {
                setState([&] { m_shown.hasProfiles = any; });
            }));
        m_watches.push_back(
            container.listen(providers::outboundIpProbeProvider.select(
                                 [](const auto& state) { return state.entryFor(kRouteTarget); }),
                             [this](const auto*, const models::ProbeEntry<models::IpInfo>& entry) {
                                 setState([&] { m_shown.exit = entry; });
                                 // Comes after the update, because watchQuality takes the address
                                 // from m_shown.exit, and outside it, because watchQuality may
                                 // call setState itself.
                                 watchQuality();
                             }));
        m_watches.push_back(container.listen(
            providers::appSettingProvider.select(
                [](const models::AppSettingProps& props) { return props.hideIp; }),
            [this](const bool*, const bool& hide) { setState([&] { m_shown.hideIp = hide; }); }));
        // Starts the quality watch when the probe already has an address. With none, the address
        // equals the empty m_qualityOf and the call returns at once, so setState is not reached
        // from initState.
        watchQuality();
    }
    void dispose() override
    {
        // The subscriptions go before the probe is released: a state change caused by the release
        // then finds no listener that would call setState on a card being disposed.
        m_quality = {};
        m_watches.clear();
        m_probe->release(kRouteTarget);
        m_hold.dispose();
    }

private:
    // Changes m_shown without asking for a rebuild, so call it inside setState, and only after
    // `running` has its new value.
    void readSuspended()
    {
        m_shown.suspended =
            m_shown.running && component().container().read(providers::suspendProvider);
    }

    // Looks at the value and not at the phase, so an address from an earlier probe still counts
    // while the next one runs or after it has failed.
    [[nodiscard]] std::optional<std::string> address() const
    {
        return m_shown.exit.value ? std::optional(m_shown.exit.value->ip) : std::nullopt;
    }

    // The quality of the address shown, watched only while an address is known.
    void watchQuality()
    {
        const std::optional<std::string> ip = address();
        // The probe's entry also changes when only its phase does. With the same address the
        // running subscription and the report on the card stay, so probing again does not make the
        // chips flicker.
        if (ip == m_qualityOf)
            return;
        m_qualityOf = ip;
        // The old subscription ends before the new one starts, so a late answer for the previous
        // address cannot land under the new one.
        m_quality = {};
        if (!ip) {
            setState([&] { m_shown.quality.reset(); });
            return;
        }
        reactive::Container& container = component().container();
        m_quality = container.listen(
            providers::ipQualityProvider(*ip),
            [this](const auto*, const reactive::AsyncValue<models::IpQuality>& quality) {
                setState([&] { m_shown.quality = quality; });
            });
        // Replaces the previous address's report at once, without waiting for a change. No
        // setState is needed: the callers are initState, before the first build, and the probe
        // listener, which has called setState just before.
        m_shown.quality = container.read(providers::ipQualityProvider(*ip));
    }

    [[nodiscard]] models::ProbePhase shownPhase() const
    {
        const models::ProbePhase phase = m_shown.exit.phase;
        return phase == models::ProbePhase::Failed && m_hold.isActive()
                   ? models::ProbePhase::Probing
                   : phase;
    }
    // Null both when no address is watched and when its report has no data yet or failed. Use the
    // pointer within one build and do not keep it: the next update replaces m_shown.quality.
    [[nodiscard]] const models::IpQuality* quality() const
    {
        return m_shown.quality ? m_shown.quality->data() : nullptr;
    }
    // A report that is loaded again while its old data is still there does not count, so the chips
    // keep the old data instead of turning into skeletons.
    [[nodiscard]] bool qualityLoading() const
    {
        return m_shown.quality && !m_shown.quality->hasData() && m_shown.quality->isLoading();
    }
    // A failed probe with an earlier address left is not a failure for the card: the address stays
    // on show, and the error text is kept for the case with nothing to show.
    [[nodiscard]] bool failed() const
    {
        return shownPhase() == models::ProbePhase::Failed && !m_shown.exit.value;
    }
    // With an address the question is whether its report is still on the way. Without one,
    // anything short of a failure counts as loading, so the card shows skeletons even when no
    // probe is running.
    [[nodiscard]] bool loading() const { return m_shown.exit.value ? qualityLoading() : !failed(); }
    // Differs from loading() when a known address is probed again: the badge is then busy, while
    // the address and its chips stay as they are.
    [[nodiscard]] bool busy() const
    {
        return qualityLoading() || shownPhase() == models::ProbePhase::Probing;
    }

    void retry()
    {
        reactive::Container& container = component().container();
        m_probe->request(kRouteTarget, true, true);
        // The report is asked for again only if it ended in an error. Retrying the probe leaves a
        // good report, or one still loading, untouched.
        if (const std::optional<std::string> ip = address();
            ip && m_shown.quality && m_shown.quality->hasError())
            container.invalidate(providers::ipQualityProvider(*ip));
    }

    ComponentPtr backdrop(toolkit::BuildContext& context, const OutboundMetrics& metrics) const
    {
        const DashboardColors colors = DashboardColors::of(context);
        // Either 0 or 1, so each blend below gives one of its two ends. Stopped: the block colour,
        // no rotation, scale 1. Running: a tenth of the primary colour over the card's, turned by
        // 30 degrees, scale 1.12.
        const double t = m_shown.running ? 1 : 0;
        lumiq::ShapeBadgeOptions look;
        look.color = toolkit::Color::lerp(
            colors.block,
            toolkit::Color::alphaBlend(
                toolkit::Color(lumiq::colorSchemeOf(context).primary).withAlpha(0.1), colors.card),
            t);
        look.size = metrics.backdropSize;
        look.rotation = t * std::numbers::pi / 6;
        // This is the alias declared below this method, the struct of edges; the component that
        // takes it has to be written toolkit::Positioned.
        Positioned edges;
        // The offsets are negative, so the shape hangs over the top right corner. On mobile a size
        // of 290 with -87 and -64 leaves 203 of its height and 226 of its width inside the card,
        // before scaling.
        edges.top = metrics.backdropTop;
        edges.right = metrics.backdropEnd;
        edges.width = metrics.backdropSize;
        edges.height = metrics.backdropSize;
        return std::make_shared<toolkit::Positioned>(
            edges, std::make_shared<toolkit::Transform>(
                       QTransform::fromScale(1 + 0.12 * t, 1 + 0.12 * t),
                       std::make_shared<lumiq::ShapeBadge>(
                           lumiq::shapes::material_shapes::cookie12Sided(), look)));
    }
    using Positioned = toolkit::Positioned::Edges;

    ComponentPtr exitRow(toolkit::BuildContext& context, const OutboundMetrics& metrics,
                         bool mobile)
    {
        const Words& words = Words::of(context);
        const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
        toolkit::TextStyle address = dashboardFigureStyle(
            context, metrics.addressStyle,
            toolkit::Color(m_shown.running ? scheme.onSurface : scheme.onSurfaceVariant));
        address.letterSpacing = 0.0;
        // The line gets a box of this height whatever it holds, so going from skeleton to address
        // or error does not move the rows below. The density's text scale is included, because the
        // measured height alone does not contain it.
        const double lineHeight = lumiq::Measure::of(context).lineHeight(metrics.addressStyle) *
                                  DashboardDensityScope::scaleOf(context);
        ComponentPtr line;
        if (!m_shown.exit.value && failed()) {
            toolkit::TextStyle error = address;
            error.color = toolkit::Color(scheme.error);
            line = oneLine(text(words.serviceFailed()), error);
        } else if (!m_shown.exit.value) {
            line = std::make_shared<lumiq::SkeletonText>(140, address);
        } else {
            line = addressPress(
                words, m_shown.exit.value->ip,
                std::make_shared<DashboardFitText>(m_shown.hideIp ? QStringLiteral("*****")
                                                                  : text(m_shown.exit.value->ip),
                                                   address));
        }
        // Used for the chips as well as for the retry hint that replaces them after a failure, so
        // both take the same room.
        const double chipHeight = mobile ? 28 : 24;
        ComponentPtr below;
        if (failed())
            below = toolkit::ConstrainedBox::sized(
                std::nullopt, chipHeight,
                std::make_shared<toolkit::Align>(
                    oneLine(text(words.tapIconToRetry()), dashboardCaptionStyle(context)),
                    toolkit::Alignment::centerLeft));
        else
            below = chips(context, chipHeight, mobile);

        toolkit::FlexOptions column;
        column.direction = toolkit::Axis::Vertical;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        column.spacing = 4;
        toolkit::FlexOptions row;
        row.spacing = 12;
        row.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
        // The text column is expanded to the width left beside the badge, which gives long
        // addresses a limit to fit into. Without an address the badge gets an empty country code.
        return toolkit::Flex::row(
            {std::make_shared<CountryBadge>(CountryBadgeOptions{
                 .countryCode =
                     m_shown.exit.value ? text(m_shown.exit.value->countryCode) : QString(),
                 .size = metrics.badgeSize,
                 .running = m_shown.running,
                 .busy = busy(),
                 .onRetry = [this] { retry(); }}),
             toolkit::Flexible::expanded(
                 toolkit::Flex::column({toolkit::ConstrainedBox::sized(
                                            std::nullopt, lineHeight,
                                            std::make_shared<toolkit::Align>(
                                                std::move(line), toolkit::Alignment::centerLeft)),
                                        std::move(below)},
                                       column))},
            row);
    }

    // The shown address opens its quality sheet, for the real address even while it is masked.
    ComponentPtr addressPress(const Words& words, const std::string& ip, ComponentPtr shown)
    {
        lumiq::PressRegionOptions press;
        // `ip` refers to the string inside m_shown.exit, which the next probe entry replaces, so
        // the handler keeps a copy. A tap then opens the sheet for the address this build has
        // shown.
        press.onTap = [this, ip] {
            auto showing = ip_quality::showIpQualitySheet(context(), component().container(), ip);
            reactive::spawn(std::move(showing), "ip quality sheet");
        };
        press.shape =
            std::make_shared<toolkit::RoundedRectangleBorder>(toolkit::BorderRadius::circular(4));
        return std::make_shared<lumiq::Tooltip>(
            text(words.details(words.outboundIp())),
            std::make_shared<lumiq::PressRegion>(std::move(press), std::move(shown)));
    }

    // Shows one row of chips, and drops a chip that does not fit instead of cutting it. The type
    // comes first, so on a narrow card the quality level is the one to go.
    ComponentPtr chips(toolkit::BuildContext& context, double height, bool mobile) const
    {
        const Words& words = Words::of(context);
        std::vector<ComponentPtr> shown;
        if (const models::IpQuality* report = quality()) {
            shown.push_back(std::make_shared<DashboardChip>(
                ipTypeName(words, report->type), DashboardChipTone::Idle, false, mobile));
            shown.push_back(qualityLevelChip(words, report->level(), mobile));
        } else if (loading()) {
            shown.push_back(std::make_shared<lumiq::SkeletonPill>(48, height));
            shown.push_back(std::make_shared<lumiq::SkeletonPill>(72, height));
        } else {
            // Reached with an address whose report is neither there nor loading, for example after
            // an error. The case without any address does not get here, since exitRow shows the
            // retry hint for it.
            shown.push_back(std::make_shared<DashboardChip>(
                text(words.ipTypeUnknown()), DashboardChipTone::Idle, false, mobile));
        }
        toolkit::WrapOptions wrap;
        wrap.spacing = 6;
        // Pushes a second row out of sight. With a height of 24, a chip that wraps starts at least
        // 24 below the top, which is outside the box and removed by the clip. With a small spacing
        // its upper edge could show.
        wrap.runSpacing = height;
        return toolkit::ConstrainedBox::sized(std::nullopt, height,
                                              std::make_shared<toolkit::ClipPath>(
                                                  [](QSizeF size) {
                                                      QPainterPath box;
                                                      box.addRect(QRectF(QPointF(), size));
                                                      return box;
                                                  },
                                                  std::make_shared<toolkit::Wrap>(wrap, shown),
                                                  toolkit::ClipBehavior::HardEdge));
    }

    ComponentPtr cells(toolkit::BuildContext& context, const OutboundMetrics& metrics) const
    {
        const Words& words = Words::of(context);
        const toolkit::TextStyle value = cellValueStyle(context);
        // The same dash serves both cells; it is const, so the moves and assignments below copy
        // the pointer and leave it valid.
        const ComponentPtr placeholder = oneLine(QStringLiteral("—"), value);
        // The ticking component exists only while the core runs and is not suspended; otherwise
        // its subscription is gone too.
        ComponentPtr runTime = m_shown.running && !m_shown.suspended
                                   ? std::make_shared<RunTimeValue>(component().container())
                                   : placeholder;
        ComponentPtr owner = placeholder;
        const models::IpQuality* report = quality();
        // The name wins, then the number, then a skeleton while the answer is on its way, and else
        // the dash. An empty name counts as none: with it and the number 64500 the cell shows
        // AS64500.
        if (report && report->organization && !report->organization->empty())
            owner = oneLine(text(*report->organization), value);
        else if (report && report->asn)
            owner = oneLine("AS" + QString::number(*report->asn), value);
        else if (loading())
            owner = std::make_shared<lumiq::SkeletonText>(96, value);
        toolkit::FlexOptions row;
        row.spacing = metrics.cellSpacing;
        // Only the owner is flexible: the run time keeps its full width, and a long organization
        // name is the one that gets shortened.
        return toolkit::Flex::row({cell(context, text(words.runTime()), std::move(runTime)),
                                   std::make_shared<toolkit::Flexible>(cell(
                                       context, text(words.ipOrganization()), std::move(owner)))},
                                  row);
    }

    ProbeStartHold m_hold;
    std::shared_ptr<providers::OutboundIpProbe> m_probe;
    OutboundShown m_shown;
    // The address m_quality was set up for. watchQuality must change the two together, as it
    // returns early when this one matches.
    std::optional<std::string> m_qualityOf;
    // Apart from m_watches because it is replaced with each new address, while those last from
    // initState to dispose.
    reactive::Subscription m_quality;
    std::vector<reactive::Subscription> m_watches;
};

} // namespace

// Whole seconds, rounded down: 3725999 ms is 3725 s and gives 01:02:05. No value gives zeros. The
// width of two is a minimum, so 100 hours print as 100:00:00, and from 1000 hours on the text
// stays at 999:59:59, which keeps the cell's width bounded.
std::string formatRunTime(std::optional<std::int64_t> milliseconds)
{
    if (!milliseconds)
        return "00:00:00";
    const std::int64_t seconds = *milliseconds / 1000;
    const std::int64_t hours = seconds / 3600;
    if (hours > 999)
        return "999:59:59";
    char shown[32];
    std::snprintf(shown, sizeof shown, "%02lld:%02lld:%02lld", static_cast<long long>(hours),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return shown;
}

std::unique_ptr<toolkit::State> CurrentOutboundCard::createState() const
{
    return std::make_unique<CurrentOutboundCardState>();
}

} // namespace dashboard
