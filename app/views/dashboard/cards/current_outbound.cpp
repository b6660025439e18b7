/*
 * Builds the dashboard's status card: a run state chip, the exit address with its country and
 * quality, the run time, the address owner and the start toggle. Each build first gathers the
 * watched holders into one OutboundShown, and the helpers below derive their phases and widgets
 * from that snapshot. The state acquires the exit address probe when it is created and releases it
 * on disposal. A hold that follows the proxied route can make a failed probe appear as still
 * probing. Pressing the country badge leads to retry(), which asks the probe again and drops a
 * quality result that ended in an error.
 */
#include "app/views/dashboard/cards/current_outbound.h"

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
#include "app/ui/screen_state.h"
#include "app/views/dashboard/cards/country_badge.h"
#include "app/views/dashboard/cards/dashboard_card.h"
#include "app/views/dashboard/cards/dashboard_chip.h"
#include "app/views/dashboard/cards/dashboard_fit_text.h"
#include "app/views/dashboard/cards/start_toggle.h"
#include "app/views/dashboard/dashboard_density.h"
#include "app/views/dashboard/dashboard_glyphs.h"
#include "app/views/dashboard/dashboard_style.h"
#include "app/views/dashboard/probe_start_hold.h"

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
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/wrap.h"

#include <QPainterPath>
#include <QTransform>

#include <cstdio>
#include <numbers>

namespace views::dashboard {
namespace {

using toolkit::ComponentPtr;
using Words = l10n::AppLocalizations;

// The current route: the exit address the machine's own traffic leaves from.
const std::string kRouteTarget;

// Sizes for one density. Initialised by position in outboundMetricsOf(), so a field added or moved
// here has to be added or moved in all three lists there; neighbouring doubles would swap without
// a compile error.
struct OutboundMetrics {
    toolkit::EdgeInsets insets;
    double toggleGap;
    double headerGap;
    double cellSpacing;
    double badgeSize;
    lumiq::AppTextStyle addressStyle;
    double toggleSize;
    // Width reserved for the toggle, at least toggleSize: Mobile gives a 104 toggle a slot of 120,
    // Standard gives 88 exactly 88.
    double toggleSlot;
    double backdropSize;
    // The end and top offsets are negative, which pushes the backdrop past the card's right and
    // top edges so that only part of it shows.
    double backdropEnd;
    double backdropTop;
};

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
    // Standard is returned after the switch, so that every path yields a value.
    return {{20, 18, 16, 18}, 10, 12, 24, 48, lumiq::AppTextStyle::Title2, 88, 88, 240, -60, -66};
}

// What one build shows, derived from the watched holders.
struct OutboundShown {
    bool running = false;
    bool suspended = false;
    bool hasProfiles = false;
    // Carries the probe's phase and, separately, the last known address; a failed phase can come
    // with an address.
    models::ProbeEntry<models::IpInfo> exit;
    // Unset while no address is known, because nothing is looked up then. Once set, it may still
    // be loading, hold a report or hold an error.
    std::optional<reactive::AsyncValue<models::IpQuality>> quality;
    bool hideIp = false;
};

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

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
    // Hosting leaves the switch by break and is named here, which gives the function a return on
    // every path.
    return text(words.ipTypeHosting());
}

// The tone follows the level: Good is Ok, Normal is Idle and Risky is Warn. The text starts with
// the short quality label, so the chip can be understood beside the address type chip.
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

toolkit::TextStyle cellValueStyle(toolkit::BuildContext& context)
{
    return lumiq::resolveTextStyle(lumiq::AppTextStyle::Subheadline, context, true);
}

// Stacks a caption over its value. The column takes its minimum height, so the two cells stay as
// low as their text.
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
    // The container is kept by reference and has to outlive this component and its state.
    explicit RunTimeValue(reactive::Container& container) : m_container(container) {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
};

class RunTimeValueState final : public ui::ScreenState<RunTimeValue> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        // Watching here subscribes this small state instead of the card's, which is what confines
        // the tick to one line of text.
        return oneLine(text(formatRunTime(watch(providers::runTimeProvider))),
                       cellValueStyle(context));
    }
};

std::unique_ptr<toolkit::State> RunTimeValue::createState() const
{
    return std::make_unique<RunTimeValueState>();
}

class CurrentOutboundCardState final : public ui::ScreenState<CurrentOutboundCard> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const Words& words = Words::of(context);
        const DashboardDensity density = DashboardDensityScope::of(context);
        const OutboundMetrics metrics = outboundMetricsOf(density);
        const bool mobile = density == DashboardDensity::Mobile;
        // Taken once per build, so that the chip, the exit row, the cells and the toggle agree
        // with each other.
        const OutboundShown facts = watchShown();
        ComponentPtr chip;
        // Suspended is tested first because it implies running; in the other order the suspended
        // chip would never appear.
        if (facts.suspended)
            chip = std::make_shared<DashboardChip>(text(words.suspended()), DashboardChipTone::Warn,
                                                   true);
        else if (facts.running)
            chip =
                std::make_shared<DashboardChip>(text(words.running()), DashboardChipTone::Ok, true);
        else
            chip = std::make_shared<DashboardChip>(text(words.notRunning()));
        const QString title = text(words.status());

        toolkit::FlexOptions column;
        column.direction = toolkit::Axis::Vertical;
        // Outside Mobile the column fills the card's height, and the expanded empty box further
        // down pushes the cells to the bottom. On Mobile the column wraps its content, where there
        // is no spare height to share out, so a fixed gap of 16 takes that place.
        column.mainAxisSize = mobile ? toolkit::MainAxisSize::Min : toolkit::MainAxisSize::Max;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        ComponentPtr content = toolkit::Flex::column(
            {std::make_shared<DashboardCardHeader>(DashboardCardHeaderOptions{
                 .icon = statusGlyph(), .title = title, .trailing = {std::move(chip)}}),
             toolkit::ConstrainedBox::sized(std::nullopt, metrics.headerGap),
             exitRow(context, facts, metrics, mobile),
             mobile ? toolkit::ConstrainedBox::sized(std::nullopt, 16)
                    : toolkit::Flexible::expanded(toolkit::ConstrainedBox::sized(0, 0)),
             cells(context, facts, metrics)},
            column);

        // The toggle's handler captures the container rather than this, so starting or stopping
        // the core doesn't depend on this state.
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
                                                    .enabled = facts.hasProfiles,
                                                    .running = facts.running,
                                                    .suspended = facts.suspended,
                                                    .onPressed =
                                                        [&container] {
                                                            reactive::spawn(
                                                                providers::commonActionOf(container)
                                                                    .toggleRunning(),
                                                                "startToggle");
                                                        }})))},
                    row));
        // The card's own padding is zero and the insets sit around the body instead, so that the
        // backdrop can reach the card's edges. It comes first in the stack and is painted under
        // the body; the clip cuts off what its negative offsets push outside.
        return std::make_shared<DashboardCard>(
            DashboardCardOptions{.padding = toolkit::EdgeInsets{},
                                 .semanticLabel = title,
                                 .clipBehavior = toolkit::ClipBehavior::AntiAlias},
            std::make_shared<toolkit::Stack>(
                std::vector<ComponentPtr>{backdrop(context, facts, metrics), std::move(body)},
                toolkit::Alignment::topLeft, toolkit::StackFit::Loose));
    }

protected:
    void initState() override
    {
        reactive::Container& container = component().container();
        // Started before listen(), so that the hold already has its timers and its way to call
        // setState when follow() is first called.
        m_hold.start(scheduler().timers(),
                     [this](const std::function<void()>& change) { setState(change); });
        m_probe = container.notifier(providers::outboundIpProbeProvider);
        // Paired with the release in dispose(); both must name the same target, once each.
        m_probe->acquire(kRouteTarget);

        // Only the new value matters to the hold, so the previous one is ignored.
        listen(ProbeStartHold::proxiedRoute(),
               [this](const bool*, const bool& proxied) { m_hold.follow(proxied); });
    }
    void dispose() override
    {
        m_probe->release(kRouteTarget);
        // The hold keeps a callback that reaches setState, so it must be shut down together with
        // this state.
        m_hold.dispose();
    }

private:
    // Read in build; the quality is watched only while an address is known.
    OutboundShown watchShown()
    {
        OutboundShown facts;
        facts.running = watch(providers::isStartProvider);
        // A suspend flag left set while nothing runs is ignored. The watch stands before the &&,
        // so the suspend holder is subscribed even while running is false.
        facts.suspended = watch(providers::suspendProvider) && facts.running;
        // Reduced to whether there are profiles at all, the only thing the toggle needs: going
        // from one profile to two yields the same value.
        facts.hasProfiles = watch(providers::profilesProvider.select(
            [](const providers::Profiles& profiles) { return !profiles.empty(); }));
        facts.exit = watch(providers::outboundIpProbeProvider.select(
            [](const auto& state) { return state.entryFor(kRouteTarget); }));
        facts.hideIp = watch(providers::appSettingProvider.select(
            [](const models::AppSettingProps& props) { return props.hideIp; }));
        // The lookup is keyed by the address, so a changed exit address brings its own report and
        // never shows the previous one's.
        if (facts.exit.value)
            facts.quality = watch(providers::ipQualityProvider(facts.exit.value->ip));
        return facts;
    }

    // The phase to display. While the hold is active a failure is presented as Probing, which
    // keeps the badge turning and the skeletons in place instead of flashing an error. Other
    // phases pass through unchanged. Helpers should ask this method and not facts.exit.phase, or
    // the parts of the card would disagree.
    [[nodiscard]] models::ProbePhase shownPhase(const OutboundShown& facts) const
    {
        const models::ProbePhase phase = facts.exit.phase;
        return phase == models::ProbePhase::Failed && m_hold.isActive()
                   ? models::ProbePhase::Probing
                   : phase;
    }
    // Null means no report to show, whether no address is known, the lookup is still running or it
    // failed. Callers tell these apart with loading() and failed(). Use the pointer only as long
    // as facts exists.
    [[nodiscard]] static const models::IpQuality* quality(const OutboundShown& facts)
    {
        return facts.quality ? facts.quality->data() : nullptr;
    }
    // Requires that there is no data yet, so a reload over an existing report keeps showing that
    // report rather than skeletons.
    [[nodiscard]] static bool qualityLoading(const OutboundShown& facts)
    {
        return facts.quality && !facts.quality->hasData() && facts.quality->isLoading();
    }
    // A failure counts only when there is no address to fall back on. If a later probe fails after
    // one succeeded, the last address stays on display.
    [[nodiscard]] bool failed(const OutboundShown& facts) const
    {
        return shownPhase(facts) == models::ProbePhase::Failed && !facts.exit.value;
    }
    // Decides on the skeletons. With an address, only the quality can be pending. Without one,
    // everything but a shown failure counts as loading, including the time before the probe has
    // started.
    [[nodiscard]] bool loading(const OutboundShown& facts) const
    {
        return facts.exit.value ? qualityLoading(facts) : !failed(facts);
    }
    // Decides on the turning badge. Unlike loading(), this is also true while a known address is
    // being probed again: the address stays readable, the badge turns and can't be pressed.
    [[nodiscard]] bool busy(const OutboundShown& facts) const
    {
        return qualityLoading(facts) || shownPhase(facts) == models::ProbePhase::Probing;
    }

    void retry()
    {
        reactive::Container& container = component().container();
        m_probe->request(kRouteTarget, true, true);
        // Uses read() and not watch(), since this runs from a press and not from a build.
        const std::optional<models::IpInfo> exit =
            container.read(providers::outboundIpProbeProvider).entryFor(kRouteTarget).value;
        // Only a lookup that ended in an error is thrown away. A good report for the same address
        // stays, so retrying doesn't blank the chips.
        if (exit && container.read(providers::ipQualityProvider(exit->ip)).hasError())
            container.invalidate(providers::ipQualityProvider(exit->ip));
    }

    ComponentPtr backdrop(toolkit::BuildContext& context, const OutboundShown& facts,
                          const OutboundMetrics& metrics) const
    {
        const DashboardColors colors = DashboardColors::of(context);
        // Either 0 or 1, and all that differs between the two looks hangs on it. Stopped gives the
        // block colour, no rotation and scale 1; running gives a 10 % primary tint over the card
        // colour, 30 degrees and scale 1.12.
        const double t = facts.running ? 1 : 0;
        lumiq::ShapeBadgeOptions look;
        look.color = toolkit::Color::lerp(
            colors.block,
            toolkit::Color::alphaBlend(
                toolkit::Color(lumiq::colorSchemeOf(context).primary).withAlpha(0.1), colors.card),
            t);
        look.size = metrics.backdropSize;
        look.rotation = t * std::numbers::pi / 6;
        // Positioned is the class's alias for the edges type, declared after this method. Member
        // function bodies see the whole class, so the order is fine, but it hides the toolkit
        // type, hence the full name in the return.
        Positioned edges;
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

    // Lays out the badge beside two lines: the address, its skeleton or an error above, and the
    // chips or a retry hint below. Both lines have fixed heights, so moving from loading to a
    // result or a failure doesn't shift the rest of the card.
    ComponentPtr exitRow(toolkit::BuildContext& context, const OutboundShown& facts,
                         const OutboundMetrics& metrics, bool mobile)
    {
        const Words& words = Words::of(context);
        const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
        toolkit::TextStyle address = dashboardFigureStyle(
            context, metrics.addressStyle,
            toolkit::Color(facts.running ? scheme.onSurface : scheme.onSurfaceVariant));
        address.letterSpacing = 0.0;
        // Text measured at the base size has to be multiplied by the density scale to reserve the
        // height the address really takes.
        const double lineHeight = lumiq::Measure::of(context).lineHeight(metrics.addressStyle) *
                                  DashboardDensityScope::scaleOf(context);
        ComponentPtr line;
        if (!facts.exit.value && failed(facts)) {
            toolkit::TextStyle error = address;
            error.color = toolkit::Color(scheme.error);
            line = oneLine(text(words.serviceFailed()), error);
        } else if (!facts.exit.value) {
            // The skeleton gets the address style, so that it matches the text that will replace
            // it.
            line = std::make_shared<lumiq::SkeletonText>(140, address);
        } else {
            // Masking affects only the fitted text; the press handler receives the real address.
            line = addressPress(
                words, facts.exit.value->ip,
                std::make_shared<DashboardFitText>(
                    facts.hideIp ? QStringLiteral("*****") : text(facts.exit.value->ip), address));
        }
        // Used by both variants of the lower line, the hint and the chips.
        const double chipHeight = mobile ? 28 : 24;
        ComponentPtr below;
        if (failed(facts))
            below = toolkit::ConstrainedBox::sized(
                std::nullopt, chipHeight,
                std::make_shared<toolkit::Align>(
                    oneLine(text(words.tapIconToRetry()), dashboardCaptionStyle(context)),
                    toolkit::Alignment::centerLeft));
        else
            below = chips(context, facts, chipHeight, mobile);

        toolkit::FlexOptions column;
        column.direction = toolkit::Axis::Vertical;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        column.spacing = 4;
        toolkit::FlexOptions row;
        row.spacing = 12;
        row.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
        // An empty country code, as when no address is known, makes the badge draw its globe.
        return toolkit::Flex::row(
            {std::make_shared<CountryBadge>(CountryBadgeOptions{
                 .countryCode = facts.exit.value ? text(facts.exit.value->countryCode) : QString(),
                 .size = metrics.badgeSize,
                 .running = facts.running,
                 .busy = busy(facts),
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
        // The address is captured by value: ip refers to data of the current build, and the press
        // comes later.
        press.onTap = [this, ip] {
            auto showing =
                features::ip_quality::showIpQualitySheet(context(), component().container(), ip);
            reactive::spawn(std::move(showing), "ip quality sheet");
        };
        press.shape =
            std::make_shared<toolkit::RoundedRectangleBorder>(toolkit::BorderRadius::circular(4));
        return std::make_shared<lumiq::Tooltip>(
            text(words.details(words.outboundIp())),
            std::make_shared<lumiq::PressRegion>(std::move(press), std::move(shown)));
    }

    // Called when the exit row hasn't failed. A report gives the type and level chips, a pending
    // lookup gives two pills, and what remains, such as an address whose quality lookup failed,
    // gives the unknown type chip.
    ComponentPtr chips(toolkit::BuildContext& context, const OutboundShown& facts, double height,
                       bool mobile) const
    {
        const Words& words = Words::of(context);
        std::vector<ComponentPtr> shown;
        if (const models::IpQuality* report = quality(facts)) {
            shown.push_back(std::make_shared<DashboardChip>(
                ipTypeName(words, report->type), DashboardChipTone::Idle, false, mobile));
            shown.push_back(qualityLevelChip(words, report->level(), mobile));
        } else if (loading(facts)) {
            // Two pills stand in for the two chips of a finished report and have the line's
            // height, so nothing jumps when they are replaced.
            shown.push_back(std::make_shared<lumiq::SkeletonPill>(48, height));
            shown.push_back(std::make_shared<lumiq::SkeletonPill>(72, height));
        } else {
            shown.push_back(std::make_shared<DashboardChip>(
                text(words.ipTypeUnknown()), DashboardChipTone::Idle, false, mobile));
        }
        toolkit::WrapOptions wrap;
        wrap.spacing = 6;
        // A chip that doesn't fit in the width wraps to a second run. With a height of 24 that run
        // starts at 24 + 24 = 48, well outside the 24 high box, so the chip vanishes whole instead
        // of being cut through.
        wrap.runSpacing = height;
        // The fixed height alone doesn't hide the second run; without the clip it would be painted
        // over the cells below.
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

    ComponentPtr cells(toolkit::BuildContext& context, const OutboundShown& facts,
                       const OutboundMetrics& metrics) const
    {
        const Words& words = Words::of(context);
        const toolkit::TextStyle value = cellValueStyle(context);
        const ComponentPtr placeholder = oneLine(QStringLiteral("—"), value);
        // A suspended run shows the dash too, and since RunTimeValue isn't built then, nothing
        // here watches the ticking run time.
        ComponentPtr runTime = facts.running && !facts.suspended
                                   ? std::make_shared<RunTimeValue>(component().container())
                                   : placeholder;
        ComponentPtr owner = placeholder;
        // The owner falls through in order: a non-empty organization name, then the network number
        // such as "AS64500", then a skeleton while something is pending, and at last the dash. A
        // name that is present but empty counts as missing.
        const models::IpQuality* report = quality(facts);
        if (report && report->organization && !report->organization->empty())
            owner = oneLine(text(*report->organization), value);
        else if (report && report->asn)
            owner = oneLine("AS" + QString::number(*report->asn), value);
        else if (loading(facts))
            owner = std::make_shared<lumiq::SkeletonText>(96, value);
        toolkit::FlexOptions row;
        row.spacing = metrics.cellSpacing;
        // The run time keeps its natural width; only the owner is flexible, so a long organization
        // name is ellipsized rather than squeezing the clock.
        return toolkit::Flex::row({cell(context, text(words.runTime()), std::move(runTime)),
                                   std::make_shared<toolkit::Flexible>(cell(
                                       context, text(words.ipOrganization()), std::move(owner)))},
                                  row);
    }

    // Started in initState() and disposed with the state; consulted only through shownPhase().
    ProbeStartHold m_hold;
    // Fetched once in initState() and kept, so that dispose() releases the same probe that was
    // acquired.
    std::shared_ptr<providers::OutboundIpProbe> m_probe;
};

} // namespace

std::string formatRunTime(std::optional<std::int64_t> milliseconds)
{
    if (!milliseconds)
        return "00:00:00";
    // Integer division drops the started second: 3,723,999 ms is 3723 s, not 3724.
    const std::int64_t seconds = *milliseconds / 1000;
    const std::int64_t hours = seconds / 3600;
    // 999 hours still print in full; 3,600,000,000 ms is hour 1000 and is capped. The cap also
    // bounds the text's length, which the fixed buffer relies on.
    if (hours > 999)
        return "999:59:59";
    char shown[32];
    // For 3723 s: 1 hour, 3723 / 60 % 60 = 2 minutes and 3723 % 60 = 3 seconds, so "01:02:03". The
    // width of 2 is a minimum, so 123 hours print as three digits. The casts match %lld whatever
    // type std::int64_t stands for.
    std::snprintf(shown, sizeof shown, "%02lld:%02lld:%02lld", static_cast<long long>(hours),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return shown;
}

std::unique_ptr<toolkit::State> CurrentOutboundCard::createState() const
{
    return std::make_unique<CurrentOutboundCardState>();
}

} // namespace views::dashboard
