/*
 * Mounts the dashboard's service card on a headless stage and reads back the badges, texts and
 * buttons it finds in the element tree. Most tests write check results straight into the probe
 * state held by the container, so a new result is on screen only after the view has advanced a
 * frame. The derived fixtures start from a stored config that disables services, which decides how
 * many the card has to lay out and hold. The last fixture lets the probe itself fill that state,
 * and so has to run the event loop until the results are in.
 */
#include "app/views/dashboard/cards/service_status_card.h"

#include "app/providers/service_status.h"
#include "app/providers/service_targets.h"
#include "app/providers/settings_holders.h"
#include "app/views/dashboard/cards/dashboard_icon_button.h"
#include "app/views/dashboard/cards/service_badge.h"
#include "tests/app/views/dashboard/dashboard_settings_stage.h"
#include "tests/app/views/dashboard/probed_world.h"

#include "lumiq_ui/hct/color_scheme.h"
#include "lumiq_ui/indicators/skeleton.h"
#include "reactive/microtask_queue.h"
#include "toolkit/widgets/text_components.h"

#include <gtest/gtest.h>

namespace views::dashboard {
namespace {

using dashboard_test::DashboardSettingsStage;
using models::ServiceProbeStatus;
using models::ServiceTarget;
using enum models::ServiceTarget;

class ServiceStatusCardTest : public DashboardSettingsStage {
protected:
    ServiceStatusCardTest() = default;
    explicit ServiceStatusCardTest(const models::Config& stored,
                                   std::vector<reactive::Override> more = {})
        : DashboardSettingsStage(stored, std::move(more))
    {}

    // Each call mounts a new card, while the container stays the same. Answers set earlier
    // therefore still apply when a test shows the card again with other columns or another
    // density.
    void showCard(int columns, DashboardDensity density, QSizeF size = {380, 180})
    {
        show(std::make_shared<ServiceStatusCard>(container, columns), density, size);
    }
    // The targets come in the order the walk meets the badges, so comparing with a list checks the
    // sequence as well as the set. The static_cast holds because badges() keeps only elements
    // whose component is a ServiceBadge.
    [[nodiscard]] std::vector<ServiceTarget> shownTargets()
    {
        std::vector<ServiceTarget> shown;
        for (toolkit::Element* badge : badges())
            shown.push_back(static_cast<const ServiceBadge&>(badge->component()).options().target);
        return shown;
    }
    // The walk starts at the element the key marks, so something must be on stage first. The
    // pointers are borrowed from the live tree; the tests ask for them again after another
    // showCard.
    [[nodiscard]] std::vector<toolkit::Element*> badges()
    {
        std::vector<toolkit::Element*> found;
        visit(*dynamic_cast<toolkit::Element*>(key.currentContext()), [&](toolkit::Element& child) {
            if (dynamic_cast<const ServiceBadge*>(&child.component()))
                found.push_back(&child);
        });
        return found;
    }
    // The probe's answers, set as the test says.
    void answer(std::map<ServiceTarget, std::optional<models::ServiceCheck>> checks)
    {
        // The state starts empty and replaces the old one whole, so a target left out of `checks`
        // loses its earlier entry. A target given as nullopt becomes Probing without a value; one
        // with a check becomes Fresh. As the state lives in the container, this also works before
        // a card is shown.
        providers::RoutedProbeState<ServiceTarget, models::ServiceCheck> state;
        for (auto& [target, check] : checks) {
            state.entries[target].phase =
                check ? models::ProbePhase::Fresh : models::ProbePhase::Probing;
            state.entries[target].value = std::move(check);
        }
        container.notifier(providers::serviceStatusProvider)->setState(state);
        view.advance(16ms);
    }
    static models::ServiceCheck check(ServiceProbeStatus status,
                                      std::optional<std::int64_t> delay = std::nullopt)
    {
        models::ServiceCheck made;
        made.status = status;
        made.delay = delay;
        return made;
    }
    // The comparison yields a bool, which adds 1 for a DashboardIconButton and 0 for any other
    // component.
    [[nodiscard]] int buttons()
    {
        int count = 0;
        visit(*dynamic_cast<toolkit::Element*>(key.currentContext()), [&](toolkit::Element& child) {
            count += dynamic_cast<const DashboardIconButton*>(&child.component()) != nullptr;
        });
        return count;
    }
    // Read from the provider rather than counted in the tree, so a test can check that the
    // published number agrees with the badges on screen.
    [[nodiscard]] int shownCount() { return container.read(providers::shownServiceCountProvider); }
};

TEST_F(ServiceStatusCardTest, DefaultSettingsShowTwoServicesNarrowAndFourInTwoRowsWide)
{
    showCard(2, DashboardDensity::Mobile);
    EXPECT_EQ(shownTargets(), (std::vector{Google, Github}));
    EXPECT_EQ(shownCount(), 2);

    showCard(2, DashboardDensity::Standard, {380, 200});
    EXPECT_EQ(shownTargets(), (std::vector{Google, Github, Youtube, Chatgpt}));
    EXPECT_EQ(shownCount(), 4);
    const std::vector<toolkit::Element*> shown = badges();
    // Stops the test here when badges are absent, since the lines below index the vector without a
    // check.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_DOUBLE_EQ(boundsOf(*shown[0]).top(), boundsOf(*shown[1]).top());
    EXPECT_LT(boundsOf(*shown[1]).top(), boundsOf(*shown[2]).top()) << "two rows of two";
}

TEST_F(ServiceStatusCardTest, AOneColumnCardHasNoChipAndNoCheckAll)
{
    // One Blocked and one Available make one issue, and both cards read this same state. With one
    // column the chip stays away although there is an issue to report; with two columns it says
    // so.
    answer({{Google, check(ServiceProbeStatus::Blocked)},
            {Github, check(ServiceProbeStatus::Available)}});
    showCard(1, DashboardDensity::Standard, {200, 200});
    EXPECT_EQ(shownTargets(), (std::vector{Google, Github}));
    EXPECT_FALSE(shows("1 issue"));
    EXPECT_EQ(buttons(), 1) << "the chevron alone";

    showCard(2, DashboardDensity::Standard, {380, 200});
    EXPECT_TRUE(shows("1 issue"));
    EXPECT_EQ(buttons(), 2) << "check all and the chevron";
}

TEST_F(ServiceStatusCardTest, TheChipCountsIssuesOrSaysAllAvailableOnceEveryServiceIsChecked)
{
    showCard(2, DashboardDensity::Mobile);
    // Github's nullopt puts it in the Probing phase, so the card has one finished and one pending
    // service at the same time.
    answer({{Google, check(ServiceProbeStatus::Available, 123)}, {Github, std::nullopt}});
    EXPECT_TRUE(shows("123 ms"));
    EXPECT_NE(find<lumiq::SkeletonText>(), nullptr) << "the one being checked";
    EXPECT_FALSE(shows("All available")) << "one still unchecked";

    answer({{Google, check(ServiceProbeStatus::Available, 123)},
            {Github, check(ServiceProbeStatus::Available)}});
    EXPECT_TRUE(shows("Available")) << "without a delay";
    EXPECT_TRUE(shows("All available"));

    // Blocked and Timeout each count as an issue, which gives the plural "2 issues" where a single
    // one reads "1 issue".
    answer({{Google, check(ServiceProbeStatus::Blocked)},
            {Github, check(ServiceProbeStatus::Timeout)}});
    EXPECT_TRUE(shows("Blocked"));
    EXPECT_TRUE(shows("Timeout"));
    EXPECT_TRUE(shows("2 issues"));
}

TEST_F(ServiceStatusCardTest, ABlockedServiceReadsInTheWarningColourWithAWarningDot)
{
    showCard(2, DashboardDensity::Mobile);
    answer({{Google, check(ServiceProbeStatus::Blocked)},
            {Github, check(ServiceProbeStatus::Unavailable)}});
    const lumiq::ColorScheme scheme = lumiq::testing::kitTheme()->colorScheme();
    const std::vector<toolkit::Element*> shown = badges();
    ASSERT_EQ(shown.size(), 2u);
    // The dot is read from the badge's options, so what is compared is the colour the card chose,
    // not a drawn pixel. Google comes first, hence Blocked is at index 0 and Unavailable at index
    // 1.
    EXPECT_EQ(static_cast<const ServiceBadge&>(shown[0]->component()).options().dot,
              toolkit::Color(scheme.warning()));
    EXPECT_EQ(static_cast<const ServiceBadge&>(shown[1]->component()).options().dot,
              toolkit::Color(scheme.error));
}

// Lists the wire key of each target from index 0 to 12 except Github, so 12 keys are disabled. The
// bound must follow the enum: a service at index 13 or above would stay off the list.
models::Config onlyGithub()
{
    models::Config config;
    for (int index = 0; index < 13; ++index)
        if (ServiceTarget(index) != Github)
            config.appSettingProps.disabledServices.push_back(
                std::string(records::toWire(ServiceTarget(index))));
    return config;
}

class LoneServiceTest : public ServiceStatusCardTest {
protected:
    LoneServiceTest() : ServiceStatusCardTest(onlyGithub()) {}
};

TEST_F(LoneServiceTest, ALoneEnabledServiceFillsOneTallCell)
{
    showCard(2, DashboardDensity::Standard, {380, 200});
    EXPECT_EQ(shownTargets(), (std::vector{Github}));
    const std::vector<toolkit::Element*> shown = badges();
    ASSERT_EQ(shown.size(), 1u);
    // Two cell heights and a gap high, the badge at the top and the text at the bottom.
    const QRectF badge = boundsOf(*shown[0]);
    // No answer was set, so the cell carries the text of an unchecked service. The distance from
    // the badge's bottom edge to the top of this label is what tells a tall cell from an ordinary
    // one.
    const std::optional<QRectF> label = boundsOfText("Not checked");
    ASSERT_TRUE(label);
    EXPECT_GT(label->top() - badge.bottom(), 30);
}

TEST_F(ServiceStatusCardTest, WithEveryShownServiceCheckedTheCardWaitsForNothing)
{
    // Covers all four services of the Standard layout, so no density leaves a shown one without a
    // result.
    answer({{Google, check(ServiceProbeStatus::Available, 80)},
            {Github, check(ServiceProbeStatus::Blocked)},
            {Youtube, check(ServiceProbeStatus::Available, 95)},
            {Chatgpt, check(ServiceProbeStatus::Timeout)}});
    for (const DashboardDensity density :
         {DashboardDensity::Mobile, DashboardDensity::Compact, DashboardDensity::Standard}) {
        showCard(2, density, {380, 200});
        // Gives whatever showing the card started a second to end before the view is asked whether
        // it still has something to wait for.
        view.advance(1s);
        EXPECT_TRUE(view.isIdle());
    }
}

class TwoServicesTest : public ServiceStatusCardTest {
protected:
    TwoServicesTest() : ServiceStatusCardTest(allBut({Google, Github})) {}

    // Static because it runs in the constructor's initialiser list, before the base exists, and
    // again in a lambda that captures nothing. Keeping Google and Github leaves 11 keys in the
    // disabled list.
    static models::Config allBut(const std::vector<ServiceTarget>& kept)
    {
        models::Config config;
        for (int index = 0; index < 13; ++index)
            if (std::ranges::find(kept, ServiceTarget(index)) == kept.end())
                config.appSettingProps.disabledServices.emplace_back(
                    records::toWire(ServiceTarget(index)));
        return config;
    }
    int holders(ServiceTarget target)
    {
        return container.notifier(providers::serviceStatusProvider)->watcherCount(target);
    }
};

TEST_F(TwoServicesTest, GrowingFromTwoToFourHoldsOnlyTheNewTwoAndGoingAwayLetsAllFourGo)
{
    showCard(2, DashboardDensity::Standard, {380, 200});
    EXPECT_EQ(shownTargets(), (std::vector{Google, Github}));
    EXPECT_EQ(holders(Google), 1);
    EXPECT_EQ(holders(Github), 1);
    EXPECT_EQ(holders(Youtube), 0);

    // The settings change under a mounted card, which must take up Youtube and Chatgpt and keep
    // its two earlier holds. A count of 1 for Google and Github afterwards shows that neither was
    // acquired a second time.
    container.notifier(providers::appSettingProvider)->update([](models::AppSettingProps props) {
        props.disabledServices =
            allBut({Google, Github, Youtube, Chatgpt}).appSettingProps.disabledServices;
        return props;
    });
    view.advance(100ms);
    EXPECT_EQ(shownTargets(), (std::vector{Google, Github, Youtube, Chatgpt}));
    for (const ServiceTarget target : {Google, Github, Youtube, Chatgpt})
        EXPECT_EQ(holders(target), 1) << records::toWire(target);

    // An empty box takes the card out of the tree. A count still above 0 after this would mean a
    // hold without its release.
    view.setContent(toolkit::ConstrainedBox::sized(0, 0));
    view.advance(100ms);
    for (const ServiceTarget target : {Google, Github, Youtube, Chatgpt})
        EXPECT_EQ(holders(target), 0) << records::toWire(target);
}

// The card over the stand-in core, which checks the services at the local pages.
class ProbedServicesCardTest : protected dashboard_test::ProbedWorld, public ServiceStatusCardTest {
protected:
    // ProbedWorld is the first base, so it is already built when probeOverrides() is called for
    // the second. The container comes with that second base, which is why connect has to wait for
    // the constructor's body.
    ProbedServicesCardTest() : ServiceStatusCardTest(models::Config{}, probeOverrides())
    {
        dashboard_test::ProbedWorld::connect(container);
    }
};

TEST_F(ProbedServicesCardTest, AServiceAnswering403ReadsBlockedInTheWarningColourAndIsAnIssue)
{
    showCard(2, DashboardDensity::Mobile);
    test_support::processUntil([&] {
        // Drained at each poll, before the state is read, so that queued reactive work has reached
        // the provider. The wait ends once both services of the Mobile layout hold a value,
        // whatever that value is.
        reactive::MicrotaskQueue::main().drain();
        const auto& checked = container.read(providers::serviceStatusProvider);
        return checked.entryFor(Google).value && checked.entryFor(Github).value;
    });
    view.advance(16ms);
    const toolkit::Element* blocked = find<toolkit::Text>(
        [](const toolkit::Text& shown) { return shown.span().toPlainText() == "Blocked"; });
    ASSERT_NE(blocked, nullptr) << "google refused";
    const toolkit::Color warning(lumiq::testing::kitTheme()->colorScheme().warning());
    EXPECT_EQ(static_cast<const toolkit::Text&>(blocked->component()).span().style.color, warning);
    // The delay is measured and differs from run to run, so only the unit at the end of the text
    // is compared.
    EXPECT_TRUE(std::ranges::any_of(texts(), [](const QString& text) {
        return text.endsWith(" ms");
    })) << "github answered, in its time";
    EXPECT_TRUE(shows("1 issue"));
    const std::vector<toolkit::Element*> shown = badges();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(static_cast<const ServiceBadge&>(shown[0]->component()).options().dot, warning);
}

} // namespace
} // namespace views::dashboard
