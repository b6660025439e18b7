/*
 * Exercises the service status sheet, the page that orders and switches services, and the flag
 * helper behind the address line. Checks and address lookups are written straight into their
 * providers and read back as rows and texts. Taps and calls on the manage view go the other way,
 * into the stored settings or out to the core, whose recorded arguments show what was asked. A
 * test that expects a check calls goLive first and clears the call log just before its tap, so
 * that only the tap's own requests are left.
 */
#include "app/views/dashboard/cards/service_status_sheet.h"

#include "app/providers/outbound_ip_probe.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/service_status.h"
#include "app/providers/service_targets.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/views/dashboard/cards/service_badge.h"
#include "app/views/dashboard/cards/service_manage_view.h"
#include "app/views/dashboard/cards/service_row.h"
#include "app/views/dashboard/cards/service_status_card.h"
#include "app/views/dashboard/flag_emoji.h"
#include "tests/app/views/dashboard/dashboard_settings_stage.h"

#include "lumiq_ui/toggles/switch.h"
#include "toolkit/widgets/navigator.h"

#include <gtest/gtest.h>

namespace views::dashboard {
namespace {

using dashboard_test::DashboardSettingsStage;
using models::ProbePhase;
using models::ServiceProbeStatus;
using models::ServiceTarget;
using enum models::ServiceTarget;

TEST(FlagEmojiTest, TwoLettersOfEitherCaseBecomeAFlagAndAnythingElseStaysAsItCame)
{
    // A flag is a pair of regional indicator symbols, here U and S. The length counts code points,
    // so it is 2 although the resulting QString holds four UTF-16 units.
    const QString us = QString::fromUcs4(U"\U0001F1FA\U0001F1F8", 2);
    struct Case {
        QString code;
        QString shown;
    };
    for (const Case& each : std::vector<Case>{{"US", us},
                                              {"us", us},
                                              {"uS", us},
                                              {"USA", "USA"},
                                              {"U1", "U1"},
                                              {"u1", "u1"},
                                              {"", ""}}) {
        // Puts the input into a failure message; three of the cases share one expected flag and
        // could not be told apart by it.
        SCOPED_TRACE(each.code.toStdString());
        EXPECT_EQ(flagEmoji(each.code), each.shown);
    }
}

// Turns targets into wire keys, the form in which the settings store the order, so that an
// expected order can be compared with saved().
std::vector<std::string> idsOf(const std::vector<ServiceTarget>& targets)
{
    std::vector<std::string> ids;
    for (const ServiceTarget target : targets)
        ids.emplace_back(records::toWire(target));
    return ids;
}

// Of the 13 indexes, the ones not kept are disabled: keeping one service leaves 12 keys, the
// number the last-service test counts on.
models::Config disabledAllBut(std::vector<ServiceTarget> kept)
{
    models::Config config;
    for (int index = 0; index < 13; ++index)
        if (std::ranges::find(kept, ServiceTarget(index)) == kept.end())
            config.appSettingProps.disabledServices.emplace_back(
                records::toWire(ServiceTarget(index)));
    return config;
}

class ServiceSheetStage : public DashboardSettingsStage {
protected:
    explicit ServiceSheetStage(const models::Config& stored = {}) : DashboardSettingsStage(stored)
    {}

    // The size is the same for each page because taps are aimed at positions, which would fall
    // elsewhere in another layout.
    void showPage(toolkit::ComponentPtr page)
    {
        show(std::move(page), DashboardDensity::Mobile, {400, 400});
    }
    // Gathers the components of one type in the order of the walk. The pointers lead into what the
    // tree holds now, so they are fetched again after a change that may rebuild it.
    template <typename T>
    std::vector<const T*> all()
    {
        std::vector<const T*> found;
        visit(*dynamic_cast<toolkit::Element*>(key.currentContext()), [&](toolkit::Element& child) {
            if (const auto* shown = dynamic_cast<const T*>(&child.component()))
                found.push_back(shown);
        });
        return found;
    }
    // Finds the badge inside the row, not the row itself, and gives null when no badge carries the
    // target.
    toolkit::Element* rowOf(ServiceTarget target)
    {
        return find<ServiceBadge>(
            [target](const ServiceBadge& badge) { return badge.options().target == target; });
    }
    void tapRow(ServiceTarget target)
    {
        toolkit::Element* badge = rowOf(target);
        // A failed ASSERT returns only from this helper; the calling test goes on with its next
        // line.
        ASSERT_NE(badge, nullptr);
        // Aims 120 to the right of the badge's centre, so that the row beside the badge takes the
        // tap.
        tapAt(boundsOf(*badge).center() + QPointF(120, 0));
    }
    // The first advance lets the tree react to a state change, the drain runs the microtasks
    // queued by then, and the second advance brings what those changed onto the screen. With one
    // advance alone the last part would still be pending.
    void frame()
    {
        view.advance(16ms);
        reactive::MicrotaskQueue::main().drain();
        view.advance(16ms);
    }
    // Status and delay are fixed, so checks made here differ only in their route and region.
    static models::ServiceCheck check(std::vector<std::string> chains,
                                      std::optional<std::string> region = std::nullopt)
    {
        models::ServiceCheck made;
        made.status = ServiceProbeStatus::Available;
        made.delay = 80;
        made.chains = std::move(chains);
        made.region = std::move(region);
        return made;
    }
    void answer(std::map<ServiceTarget, models::ProbeEntry<models::ServiceCheck>> entries)
    {
        // Replaces the whole state: a service left out of `entries` is unchecked again afterwards.
        // address() below works differently and changes one node only.
        providers::RoutedProbeState<ServiceTarget, models::ServiceCheck> state;
        state.entries = std::move(entries);
        container.notifier(providers::serviceStatusProvider)->setState(state);
        frame();
    }
    static models::ProbeEntry<models::ServiceCheck> fresh(models::ServiceCheck value)
    {
        return {ProbePhase::Fresh, std::move(value), std::nullopt};
    }
    void address(const std::string& node, models::ProbeEntry<models::IpInfo> entry)
    {
        // Starts from a copy of the current state, so the entries of other nodes stay as they are.
        providers::RoutedProbeState<std::string, models::IpInfo> state =
            container.read(providers::outboundIpProbeProvider);
        state.entries[node] = std::move(entry);
        container.notifier(providers::outboundIpProbeProvider)->setState(state);
        frame();
    }
    providers::ServiceStatus& services()
    {
        return *container.notifier(providers::serviceStatusProvider);
    }
    int holders(const std::string& node)
    {
        return container.notifier(providers::outboundIpProbeProvider)->watcherCount(node);
    }
    // The route a check can run on: a connected core that reports its route.
    void goLive()
    {
        // The reply is put in place before the two state changes below, so that a route asked for
        // on connecting finds it.
        core.answers[core::CoreMethod::RouteWatch] = {{"core-epoch", 1}, {"route-version", 1}};
        container.notifier(providers::initProvider)->setState(true);
        container.notifier(providers::coreStatusProvider)->setState(models::CoreStatus::Connected);
        frame();
    }
    // The services each check asked the core about, in order.
    std::vector<std::string> checked()
    {
        // The names of all requests run together: one request for google and github gives the same
        // list as two requests for one each. An empty list means that no service was asked about.
        std::vector<std::string> names;
        for (const records::Json& arguments : core.argumentsOf(core::CoreMethod::ProbeServices))
            for (const auto& name : arguments["names"])
                names.push_back(name.get<std::string>());
        return names;
    }
};

TEST_F(ServiceSheetStage, TheSheetListsTheEnabledServicesAndATapOnARowChecksOnlyThatOne)
{
    goLive();
    answer({{Google, fresh(check({}))}, {Github, fresh(check({}))}});
    // As the card holds them.
    services().acquire(Google);
    services().acquire(Github);
    showPage(std::make_shared<ServiceStatusSheet>(container));
    EXPECT_TRUE(shows("Service status"));
    std::vector<ServiceTarget> rows;
    for (const ServiceRow* row : all<ServiceRow>())
        rows.push_back(row->target());
    // Guards the iterator arithmetic below, which would run past the end with fewer than four
    // rows. Only the first four are compared, so the test says nothing about the order of the
    // rest.
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(std::vector(rows.begin(), rows.begin() + 4),
              (std::vector{Google, Github, Youtube, Chatgpt}));

    // Drops the calls made while the sheet opened, leaving the tap as the sole source of what
    // checked() returns.
    core.calls.clear();
    tapRow(Github);
    EXPECT_EQ(checked(), (std::vector<std::string>{"github"}));
    services().release(Google);
    services().release(Github);
}

TEST_F(ServiceSheetStage, WhileARowIsCheckedItShowsPlaceholdersAndATapDoesNothing)
{
    goLive();
    answer({{Google, {ProbePhase::Probing, std::nullopt, std::nullopt}}});
    showPage(std::make_shared<ServiceStatusSheet>(container));
    // The vector is a temporary, but the pointer copied out of it leads to the scaffold in the
    // tree. The local name hides the stage's frame() for the rest of this test.
    const auto* frame = all<ui::Scaffold>().front();
    EXPECT_TRUE(frame->options().actions.front().isLoading) << "check all turns";
    EXPECT_FALSE(frame->options().actions.front().onPressed) << "and cannot be pressed";
    EXPECT_NE(find<lumiq::SkeletonText>(), nullptr);

    core.calls.clear();
    tapRow(Google);
    EXPECT_TRUE(checked().empty());
}

TEST_F(ServiceSheetStage, TheAddressLineShowsTheFlagAndAddressOrTheNodeOrADash)
{
    showPage(std::make_shared<ServiceStatusSheet>(container));
    const QString us = flagEmoji("US");
    EXPECT_GE(std::ranges::count(texts(), QStringLiteral("—")), 4) << "nothing known yet";

    // The check names a node whose address has no entry yet, so the row falls back on the check's
    // region for the flag and shows a placeholder for the address. The lower-case "us" gives the
    // same flag as "US".
    answer({{Google, fresh(check({"node-a"}, "us"))}});
    EXPECT_TRUE(shows(us)) << "the check's region while the address is asked";
    EXPECT_NE(find<lumiq::SkeletonText>(), nullptr);

    address("node-a", {ProbePhase::Failed, std::nullopt, std::nullopt});
    EXPECT_TRUE(shows("node-a")) << "a failed lookup leaves the node's name";
    EXPECT_TRUE(shows(us));

    // Region and lookup now disagree, "us" against "DE", so the flag on screen tells which of the
    // two wins.
    address("node-a", {ProbePhase::Fresh, models::IpInfo{"198.51.100.7", "DE"}, std::nullopt});
    EXPECT_TRUE(shows("198.51.100.7"));
    EXPECT_TRUE(shows(flagEmoji("DE"))) << "the address's own country first";
    EXPECT_FALSE(shows("node-a"));
}

TEST_F(ServiceSheetStage, ARowHoldsItsNodeInTheAddressProbeUntilTheNodeChangesOrTheSheetCloses)
{
    answer({{Google, fresh(check({"node-a", "relay"}))}});
    showPage(std::make_shared<ServiceStatusCard>(container, 2));
    tapAt({200, 30});
    // Two, because the card's own title stays in the tree beneath the sheet that has just opened
    // with the same one.
    ASSERT_EQ(std::ranges::count(texts(), QStringLiteral("Service status")), 2)
        << "the card's tap opens the sheet";
    frame();
    EXPECT_EQ(holders("node-a"), 1);
    EXPECT_EQ(holders("relay"), 0) << "only the first of the chain";

    // The same service now runs over another node, so its row has to release node-a and acquire
    // node-b without being closed in between.
    answer({{Google, fresh(check({"node-b"}))}});
    EXPECT_EQ(holders("node-a"), 0);
    EXPECT_EQ(holders("node-b"), 1);

    toolkit::Navigator::of(*key.currentContext())->pop();
    // The closing sheet needs time to leave the tree, and its row gives up the node only by going
    // away.
    view.advance(600ms);
    EXPECT_EQ(holders("node-b"), 0) << "closing the sheet lets the node go";
}

class ManageServicesTest : public ServiceSheetStage {
protected:
    explicit ManageServicesTest(const models::Config& stored = {}) : ServiceSheetStage(stored) {}

    void showManage() { showPage(std::make_shared<ServiceManageView>(container)); }
    // A locked switch is one without an onChanged handler, so the handler is tested rather than
    // the look.
    std::vector<const lumiq::Switch*> usableSwitches()
    {
        std::vector<const lumiq::Switch*> usable;
        for (const lumiq::Switch* shown : all<lumiq::Switch>())
            if (shown->options().onChanged)
                usable.push_back(shown);
        return usable;
    }
};

TEST_F(ManageServicesTest, MovingTheFirstServiceToTheThirdStoresTheWholeNewOrder)
{
    showManage();
    // The second index is the place where the service ends up, not a gap counted before the move:
    // Google, Github, Youtube becomes Github, Youtube, Google.
    ServiceManageView::reorder(container, 0, 2);
    const std::vector<ServiceTarget> expected = [] {
        std::vector<ServiceTarget> order = providers::orderedServiceTargets({});
        // Rotates the first three places left by one and leaves the rest alone, which is the move
        // from 0 to 2 worked out without the code under test.
        std::rotate(order.begin(), order.begin() + 1, order.begin() + 3);
        return order;
    }();
    ASSERT_EQ(std::vector(expected.begin(), expected.begin() + 4),
              (std::vector{Github, Youtube, Google, Chatgpt}));
    EXPECT_EQ(saved().appSettingProps.serviceOrder, idsOf(expected));
    EXPECT_EQ(container.read(providers::enabledServiceTargetsProvider), expected)
        << "the sheet and the card follow";
}

TEST_F(ManageServicesTest, TheFirstTwoEnabledServicesSayTheyAreShownOnTheDashboard)
{
    showManage();
    ServiceManageView::toggle(container, Google, false);
    frame();
    const std::vector<ServiceTarget> all = container.read(providers::serviceTargetsProvider);
    const std::vector<ServiceTarget> enabled =
        container.read(providers::enabledServiceTargetsProvider);
    std::vector<ServiceTarget> shown;
    // The index runs over the full list, where the disabled Google still has its place, while
    // `shown` depends on the enabled list. That makes indexes 1 and 2 the shown ones.
    for (int index = 0; index < int(all.size()); ++index)
        if (ServiceManageView::itemAt(all, enabled, 2, index).shown)
            shown.push_back(all[std::size_t(index)]);
    EXPECT_EQ(shown, (std::vector{Github, Youtube}));
    EXPECT_EQ(std::ranges::count(texts(), QStringLiteral("Shown on the dashboard")), 2);
}

TEST_F(ManageServicesTest, ATapOnARowSwitchesItAndTheSettingsFileKeepsEachKeyOnce)
{
    showManage();
    tapRow(Github);
    EXPECT_EQ(saved().appSettingProps.disabledServices, (std::vector<std::string>{"github"}));
    // A tap would switch Github on again, so a direct call is used to switch off what is already
    // off. The key must not be stored twice.
    ServiceManageView::toggle(container, Github, false);
    EXPECT_EQ(saved().appSettingProps.disabledServices, (std::vector<std::string>{"github"}));
    tapRow(Github);
    EXPECT_TRUE(saved().appSettingProps.disabledServices.empty());
}

class LastServiceTest : public ManageServicesTest {
protected:
    LastServiceTest() : ManageServicesTest(disabledAllBut({Github})) {}
};

TEST_F(LastServiceTest, TheLastEnabledSwitchIsLockedUntilASecondServiceIsOn)
{
    showManage();
    // Github is at index 1 of the full list with services on both sides of it, hence the Middle
    // position.
    EXPECT_EQ(ServiceManageView::itemAt(container.read(providers::serviceTargetsProvider),
                                        container.read(providers::enabledServiceTargetsProvider), 2,
                                        1),
              (ServiceManageItem{Github, 1, lumiq::ItemPosition::Middle, true, true, true}));
    // Counted from the tree, so the test does not depend on how many rows the page builds at this
    // height.
    const std::size_t shownSwitches = all<lumiq::Switch>().size();
    EXPECT_EQ(usableSwitches().size(), shownSwitches - 1) << "all but the last enabled one";
    tapRow(Github);
    EXPECT_EQ(saved().appSettingProps.disabledServices.size(), 12u) << "still enabled";

    // Switching Google on takes one key away, 12 to 11. With two services enabled, neither is the
    // last one and the lock goes.
    tapRow(Google);
    const std::vector<std::string> disabled = saved().appSettingProps.disabledServices;
    EXPECT_EQ(disabled.size(), 11u) << testing::PrintToString(disabled);
    EXPECT_EQ(usableSwitches().size(), all<lumiq::Switch>().size()) << "both usable now";
}

TEST_F(ServiceSheetStage, TheSheetAndTheManagementPageAtRestWaitForNothing)
{
    // Google's node gets an address as well, because a row still waiting for one shows a
    // placeholder. Github has an empty chain and so names no node to look up.
    answer({{Google, fresh(check({"node-a"}, "us"))}, {Github, fresh(check({}))}});
    address("node-a", {ProbePhase::Fresh, models::IpInfo{"198.51.100.7", "US"}, std::nullopt});
    showPage(std::make_shared<ServiceStatusSheet>(container));
    view.advance(1s);
    EXPECT_TRUE(view.isIdle());
    showPage(std::make_shared<ServiceManageView>(container));
    view.advance(1s);
    EXPECT_TRUE(view.isIdle());
}

} // namespace
} // namespace views::dashboard
