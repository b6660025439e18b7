/*
 * Checks the current outbound card and the parts it relies on: the run time text, the badge's
 * resting angle and the hold that hides early probe failures. The card is fed in three ways: a
 * probe state written straight into the provider, a replaced report service, or a real probe
 * against a local echo. Holds and animations follow the view's virtual clock, while reports and
 * probes arrive through the event loop and are waited for. `isIdle()` and `hasScheduledFrame()`
 * tell a badge at rest from one that turns.
 */
#include "app/views/dashboard/cards/current_outbound.h"

#include "app/providers/ip_quality_provider.h"
#include "app/providers/outbound_ip_probe.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/route_tracker.h"
#include "app/views/dashboard/cards/country_badge.h"
#include "app/views/dashboard/cards/dashboard_chip.h"
#include "app/views/dashboard/cards/start_toggle.h"
#include "app/views/dashboard/probe_start_hold.h"
#include "tests/app/views/dashboard/dashboard_settings_stage.h"
#include "tests/app/views/dashboard/probed_world.h"

#include "lumiq_ui/indicators/skeleton.h"
#include "reactive/microtask_queue.h"
#include "reactive/subscription.h"

#include <gtest/gtest.h>

namespace views::dashboard {
namespace {

using dashboard_test::DashboardSettingsStage;
using namespace std::chrono_literals;

// Part seconds are cut off, so 999 ms reads as zero. Hours take at least two digits and grow to
// three: 3,723,000 ms gives 01:02:03. From 1,000 hours on the text stays at 999:59:59, and a
// missing time reads like zero.
TEST(RunTimeText, ShowsHoursMinutesAndSecondsUpTo999Hours)
{
    constexpr std::int64_t kHour = 3'600'000;
    const struct {
        const char* name;
        std::optional<std::int64_t> milliseconds;
        const char* expected;
    } cases[] = {
        {"not running", std::nullopt, "00:00:00"},
        {"a second short of one", 999, "00:00:00"},
        {"1 h 2 min 3 s", kHour + 2 * 60'000 + 3'000, "01:02:03"},
        {"7 h 5 min 9 s", 7 * kHour + 5 * 60'000 + 9'000, "07:05:09"},
        {"three-digit hours", 123 * kHour + 41'000, "123:00:41"},
        {"the last shown", 999 * kHour + 59 * 60'000 + 59'000, "999:59:59"},
        {"1,000 hours", 1000 * kHour, "999:59:59"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(formatRunTime(c.milliseconds), c.expected);
    }
}

// The angle is in whole turns and is rounded up to a quarter: 0.1 goes on to 0.25 and 0.9 to 1. A
// badge already on a quarter, as at 0.25, stays there instead of turning once more.
TEST(CountryBadgeRest, FinishesOnTheNextQuarterTurn)
{
    EXPECT_DOUBLE_EQ(CountryBadge::restingTurn(0), 0);
    EXPECT_DOUBLE_EQ(CountryBadge::restingTurn(0.1), 0.25);
    EXPECT_DOUBLE_EQ(CountryBadge::restingTurn(0.25), 0.25);
    EXPECT_DOUBLE_EQ(CountryBadge::restingTurn(0.9), 1);
}

// The hold over the route holder of a real container, on the view's virtual clock.
class ProbeStartHoldTest : public DashboardSettingsStage {
protected:
    void setProxied(bool proxied)
    {
        // Changes one field of the current route and keeps the others, so listeners on other parts
        // of the route see no difference.
        container.notifier(providers::routeTrackerProvider)->update([proxied](auto route) {
            route.proxied = proxied;
            return route;
        });
    }
    // As a host does: the hold follows the route's changes from its start on.
    void startHold()
    {
        // Applies the change first and counts it afterwards, in the way a host's state update
        // would. `rebuilds` is thus the number of times the hold asked its host to rebuild.
        hold.start(view.timers(), [this](const std::function<void()>& change) {
            change();
            ++rebuilds;
        });
        // The subscription passes on changes from here on. A route that is proxied before this
        // call is not reported, so it opens no hold.
        route =
            container.listen(ProbeStartHold::proxiedRoute(),
                             [this](const bool*, const bool& proxied) { hold.follow(proxied); });
    }

    ProbeStartHold hold;
    // Declared after `hold` so that it is released first; its listener calls `hold.follow`.
    reactive::Subscription route;
    int rebuilds = 0;
};

TEST_F(ProbeStartHoldTest, HoldsFiveSecondsFromTheLastTurnToProxied)
{
    startHold();
    EXPECT_FALSE(hold.isActive());
    setProxied(true);
    view.advance(1s);
    setProxied(false);
    EXPECT_FALSE(hold.isActive()) << "turning off ends the hold at once";
    view.advance(1s);
    setProxied(true);
    // 4.9 s after the second turn to proxied, but 6.9 s after the first. A hold still timed from
    // the first turn would have ended by now.
    view.advance(4900ms);
    EXPECT_TRUE(hold.isActive()) << "counted from the last change";
    // Read just before the end of the hold, so that rebuilds caused by the earlier turns do not
    // count.
    const int before = rebuilds;
    view.advance(100ms);
    EXPECT_FALSE(hold.isActive());
    EXPECT_EQ(rebuilds, before + 1) << "the end of the hold rebuilds the host";
    hold.dispose();
}

TEST_F(ProbeStartHoldTest, ARouteAlreadyProxiedOpensNoHold)
{
    setProxied(true);
    startHold();
    EXPECT_FALSE(hold.isActive());
    setProxied(true);
    EXPECT_FALSE(hold.isActive());
    hold.dispose();
}

TEST_F(ProbeStartHoldTest, DisposingCancelsTheHold)
{
    startHold();
    setProxied(true);
    hold.dispose();
    EXPECT_FALSE(hold.isActive());
    // Read after `dispose()`, so a rebuild made by disposing itself would not matter. The 6 s that
    // follow outlast the five-second hold, and a timer left running would show as one more
    // rebuild.
    const int before = rebuilds;
    view.advance(6s);
    EXPECT_EQ(rebuilds, before);
}

// The card with the exit address probe's answers set by the test: a failed look-up arrives
// when the test says.
class FailingExitTest : public ProbeStartHoldTest {
protected:
    void failLookUp()
    {
        // Builds a new state with a failed entry and no address, replacing whatever the provider
        // held. The card then has no earlier address to fall back on.
        providers::RoutedProbeState<std::string, models::IpInfo> probed;
        probed.entries[""].phase = models::ProbePhase::Failed;
        container.notifier(providers::outboundIpProbeProvider)->setState(probed);
        view.advance(16ms);
    }
    [[nodiscard]] bool showsFailure()
    {
        return shows("Check failed") && shows("Tap the icon to retry");
    }
};

TEST_F(FailingExitTest, AFailureWithinFiveSecondsOfProxiedLooksLikeProbing)
{
    // The card keeps its own hold and follows the route itself, so `startHold()` is not called
    // here; the test merely turns the route and sends failures.
    show(std::make_shared<CurrentOutboundCard>(container), DashboardDensity::Mobile, {400, 200});
    failLookUp();
    EXPECT_TRUE(showsFailure()) << "without a start, a failure shows at once";

    setProxied(true);
    view.advance(3s);
    failLookUp();
    EXPECT_FALSE(showsFailure());
    EXPECT_NE(find<lumiq::SkeletonText>(), nullptr);

    // 3 s, one 16 ms frame and 2.1 s make 5.116 s since the route turned proxied, just past the
    // hold. No new probe state is set in between.
    view.advance(2100ms);
    EXPECT_TRUE(showsFailure()) << "the end of the hold shows the failure without a new answer";
}

TEST_F(FailingExitTest, WithTheCoreStoppedAndTheAddressKnownTheCardWaitsForNothing)
{
    providers::RoutedProbeState<std::string, models::IpInfo> probed;
    probed.entries[""] = {models::ProbePhase::Fresh, models::IpInfo{"203.0.113.7", "jp"},
                          std::nullopt};
    container.notifier(providers::outboundIpProbeProvider)->setState(probed);
    for (const DashboardDensity density :
         {DashboardDensity::Mobile, DashboardDensity::Compact, DashboardDensity::Standard}) {
        show(std::make_shared<CurrentOutboundCard>(container), density, {480, 200});
        // Leaves time for entry animations to finish. A turning badge or a run time that ticks
        // would still have work scheduled after this.
        view.advance(2s);
        EXPECT_TRUE(shows("203.0.113.7"));
        EXPECT_TRUE(view.isIdle()) << "the badge has stopped and the run time does not tick";
    }
}

// Whatever report the test stores for an address; made before the stage so that it outlives
// the stage's container.
struct StoredReport {
    // Shared with the `read` function made below, so a test can change the report after the
    // container has been built with the override.
    std::shared_ptr<std::optional<models::IpQuality>> report =
        std::make_shared<std::optional<models::IpQuality>>();

    [[nodiscard]] std::vector<reactive::Override> reportOverrides() const
    {
        // Copies the unstored services so that `read` can be replaced while the rest stays as it
        // was.
        auto services = std::make_shared<providers::IpQualityServices>(
            *providers::ipQualityServicesUnstored({}));
        services->read = [report = report](std::string ip, std::chrono::seconds)
            -> QCoro::Task<std::optional<database::IpQualityRecord>> {
            // Until a test stores a report, a look-up finds no record.
            if (!*report)
                co_return std::nullopt;
            models::IpQuality stored = **report;
            // Stamps the report with the address asked for, so one stored report serves any
            // address. The record is dated now, in seconds, and the age limit passed to `read` is
            // ignored.
            stored.ip = ip;
            co_return database::IpQualityRecord{
                ip, stored, models::DateTime::now().millisecondsSinceEpoch() / 1000};
        };
        return {providers::ipQualityServicesProvider.overrideWithValue(
            std::shared_ptr<const providers::IpQualityServices>(std::move(services)))};
    }
};

class ExitReportTest : protected StoredReport, public DashboardSettingsStage {
protected:
    // `reportOverrides()` runs while the stage is being constructed and reads `report`, so
    // `StoredReport` has to stay the first base.
    ExitReportTest() : DashboardSettingsStage(models::Config{}, reportOverrides()) {}

    // The report is stored before the address is set and the card is shown, so the card's first
    // look-up already finds it.
    void showExit(const std::string& ip, const models::IpQuality& stored)
    {
        *report = stored;
        providers::RoutedProbeState<std::string, models::IpInfo> probed;
        probed.entries[""] = {models::ProbePhase::Fresh, models::IpInfo{ip, "de"}, std::nullopt};
        container.notifier(providers::outboundIpProbeProvider)->setState(probed);
        show(std::make_shared<CurrentOutboundCard>(container), DashboardDensity::Mobile,
             {480, 200});
        // The report comes from a coroutine and not from the view's clock, so this waits for the
        // placeholders to go instead of advancing a fixed time.
        test_support::processUntil([&] { return !find<lumiq::SkeletonText>(); });
        view.advance(100ms);
    }
    // Returns null when no chip has the label. The pointer refers to the component held by the
    // element, so use it before the card is shown again or rebuilt.
    const DashboardChip* chip(const QString& label)
    {
        toolkit::Element* found =
            find<DashboardChip>([&](const DashboardChip& shown) { return shown.label() == label; });
        return found ? &static_cast<const DashboardChip&>(found->component()) : nullptr;
    }
};

TEST_F(ExitReportTest, ATorExitReadsRiskyInTheWarningToneAndTheOwnerFallsBackToTheAsn)
{
    models::IpQuality tor;
    tor.type = models::IpType::Hosting;
    tor.isTor = true;
    tor.organization = "";
    tor.asn = 13335;
    showExit("198.51.100.20", tor);
    const DashboardChip* risky = chip("Quality Risky");
    ASSERT_NE(risky, nullptr);
    EXPECT_EQ(risky->tone(), DashboardChipTone::Warn);
    EXPECT_TRUE(shows("AS13335")) << "an empty organisation gives way to the network number";
    const auto dashes = [&] { return std::ranges::count(texts(), QStringLiteral("—")); };
    // Counted now because `dashes` reads the tree as it is when called, and the next `showExit`
    // replaces it. Comparing the two counts leaves out dashes that both cards show elsewhere.
    const auto withOwner = dashes();

    models::IpQuality bare;
    bare.type = models::IpType::Residential;
    // A different address from the first, so a report already looked up for that one cannot answer
    // here.
    showExit("198.51.100.21", bare);
    EXPECT_FALSE(shows("AS13335"));
    EXPECT_EQ(dashes(), withOwner + 1) << "neither an organisation nor a network number";
}

TEST_F(FailingExitTest, WhileTheAddressIsProbedTheBadgeTurnsUnlessAnimationsAreOff)
{
    providers::RoutedProbeState<std::string, models::IpInfo> probed;
    probed.entries[""] = {models::ProbePhase::Probing, models::IpInfo{"203.0.113.7", "jp"},
                          std::nullopt};
    container.notifier(providers::outboundIpProbeProvider)->setState(probed);
    show(std::make_shared<CurrentOutboundCard>(container), DashboardDensity::Mobile, {480, 200});
    view.advance(1s);
    // A frame still being scheduled after a full second means a continuing animation, not the end
    // of an entry transition.
    EXPECT_TRUE(view.scheduler().hasScheduledFrame()) << "the badge turns";
    EXPECT_TRUE(shows("203.0.113.7")) << "the last address stays";

    toolkit::MediaFacts facts = view.root().mediaFacts();
    facts.disableAnimations = true;
    view.setMediaFacts(facts);
    // Shown again so that a new card is built under the changed media facts. The probe state is
    // still Probing, so the idle view below is due to the setting and not to a finished probe.
    show(std::make_shared<CurrentOutboundCard>(container), DashboardDensity::Mobile, {480, 200});
    view.advance(1s);
    EXPECT_TRUE(view.isIdle()) << "without animations the badge never turns";
}

// The card over the stand-in core, whose exit address probe asks the local echo.
class ProbedExitTest : protected dashboard_test::ProbedWorld, public DashboardSettingsStage {
protected:
    // `probeOverrides()` is called while the stage is being constructed, so `ProbedWorld` has to
    // come first among the bases. `connect` needs the finished container and therefore waits for
    // the body.
    ProbedExitTest() : DashboardSettingsStage(models::Config{}, probeOverrides())
    {
        connect(container);
    }

    [[nodiscard]] models::ProbePhase phase()
    {
        return container.read(providers::outboundIpProbeProvider).entryFor("").phase;
    }
    // Until the condition holds, the card rebuilt after.
    void waitFor(const std::function<bool()>& condition)
    {
        // Runs the queued reactive work before each look, so that the condition sees state that is
        // up to date.
        test_support::processUntil([&] {
            reactive::MicrotaskQueue::main().drain();
            return condition();
        });
        view.advance(16ms);
    }
};

TEST_F(ProbedExitTest, TappingTheBadgeProbesAgainWhileTheLastAddressStays)
{
    show(std::make_shared<CurrentOutboundCard>(container), DashboardDensity::Mobile, {480, 200});
    waitFor([&] { return phase() == models::ProbePhase::Fresh; });
    EXPECT_TRUE(shows("192.0.2.1"));
    EXPECT_TRUE(shows("NL"));

    // Closed before the tap so that the echo's answer is held back. Otherwise the second probe
    // could finish before the Probing state is checked.
    services.setOpen(false);
    toolkit::Element* badge = find<CountryBadge>();
    ASSERT_NE(badge, nullptr);
    view.tap(boundsOf(*badge).center());
    // The first probe made one request and the tap makes the second, so at two the new request has
    // arrived but is not yet answered.
    waitFor([&] { return services.echoes == 2; });
    EXPECT_EQ(phase(), models::ProbePhase::Probing);
    EXPECT_TRUE(shows("192.0.2.1")) << "the last address stays while it is asked again";
    EXPECT_FALSE(shows("Check failed"));
    EXPECT_TRUE(view.scheduler().hasScheduledFrame()) << "the badge turns";

    services.setOpen(true);
    waitFor([&] { return phase() == models::ProbePhase::Fresh; });
    EXPECT_TRUE(shows("192.0.2.2"));
    // Past the probe's cool-down.
    view.advance(6s);
    EXPECT_TRUE(view.isIdle()) << "the badge came to rest";
}

} // namespace
} // namespace views::dashboard
