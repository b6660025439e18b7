/*
 * Editing the dashboard's cards is tested from the button press to the order read back from the
 * preferences file. The fixture seeds the settings with five kinds, one of them hidden on Linux,
 * shows the mobile dashboard for that platform and drives it by tooltips, pointer moves and keys.
 * Two lists matter: the cards on screen, where a removed one lingers during its exit, and the
 * stored kinds, which drop it at once and keep the hidden kind. Time is the view's virtual clock,
 * so a test advances it to a chosen point of an animation before looking.
 */
#include "app/views/dashboard/dashboard_editor.h"

#include "app/providers/outbound_ip_probe.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/views/dashboard/dashboard_layout.h"
#include "app/views/dashboard/dashboard_presence.h"
#include "tests/app/views/dashboard/dashboard_settings_stage.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/lists/lumiq_list.h"
#include "toolkit/painting/display_list.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/reorderable_list.h"
#include "toolkit/widgets/scrollable.h"
#include "toolkit/widgets/stateful_component.h"

#include <gtest/gtest.h>

#include <map>

namespace views::dashboard {
namespace {

using dashboard_test::DashboardSettingsStage;
using models::DashboardWidget;
using enum models::DashboardWidget;

TEST(DashboardEditorMergeTest, HiddenKindsKeepTheirPlaceAfterTheShownKindBeforeThem)
{
    struct Case {
        const char* name;
        std::vector<DashboardWidget> visible;
        std::vector<DashboardWidget> stored;
        std::vector<DashboardWidget> merged;
    };
    // VpnButton is the kind hidden on Linux. In the first case it is stored right after
    // NetworkSpeed, so it follows NetworkSpeed to the end of the new order. With NetworkSpeed
    // gone, the search goes back one more to CurrentOutbound. With no shown kind before it, it
    // goes to the front.
    const Case cases[] = {
        {"after its neighbour",
         {CurrentOutbound, OutboundMode, NetworkSpeed},
         {CurrentOutbound, NetworkSpeed, VpnButton, OutboundMode},
         {CurrentOutbound, OutboundMode, NetworkSpeed, VpnButton}},
        {"its neighbour removed: after the one before that",
         {CurrentOutbound, OutboundMode},
         {CurrentOutbound, NetworkSpeed, VpnButton, OutboundMode},
         {CurrentOutbound, VpnButton, OutboundMode}},
        {"first of all", {NetworkSpeed}, {VpnButton, NetworkSpeed}, {VpnButton, NetworkSpeed}},
        {"nothing stored", {NetworkSpeed, Profiles}, {}, {NetworkSpeed, Profiles}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mergeDashboardWidgets(c.visible, c.stored, models::SupportPlatform::Linux),
                  c.merged)
            << c.name;
}

// presenceOrder() turns a card's key back into its kind by trying these, so a kind left out here
// would silently drop out of the order it reports.
constexpr std::array kAll{CurrentOutbound, NetworkSpeed,  OutboundMode, VpnButton,
                          NetworkTakeover, ServiceStatus, Profiles,     ProxyGroups,
                          ConnectionStats, IntranetIp,    MemoryInfo};

models::Config storedWith(std::vector<DashboardWidget> widgets)
{
    models::Config config;
    config.appSettingProps.dashboardWidgets = std::move(widgets);
    return config;
}

class DashboardEditorTest : public DashboardSettingsStage {
protected:
    // VpnButton stands in the middle on purpose: a save that lost or moved the hidden kind then
    // shows up in the stored order.
    explicit DashboardEditorTest(std::vector<DashboardWidget> stored = {CurrentOutbound,
                                                                        NetworkSpeed, VpnButton,
                                                                        OutboundMode, Profiles})
        : DashboardSettingsStage(storedWith(std::move(stored)))
    {}

    void TearDown() override
    {
        // The editor calls back into m_cardKeys and ended, which are destroyed before the view in
        // the base class. Unmounting it here, and running what is due within the next second, ends
        // those calls while both still exist.
        view.setContent(toolkit::ConstrainedBox::sized(0, 0));
        view.advance(1s);
    }

    void showEditor()
    {
        // What the page shows at rest: the core connected, the addresses known.
        container.notifier(providers::coreStatusProvider)->setState(models::CoreStatus::Connected);
        container.notifier(providers::localIpProvider)->setState("192.168.1.20");
        providers::RoutedProbeState<std::string, models::IpInfo> probed;
        probed.entries[""].phase = models::ProbePhase::Fresh;
        probed.entries[""].value = models::IpInfo{"203.0.113.7", "jp"};
        container.notifier(providers::outboundIpProbeProvider)->setState(probed);
        // The key callback makes a kind's GlobalKey on first request and hands out the same one on
        // later builds, so a card keeps its identity when the list is rebuilt. The map's entries
        // do not move as others are added. The view is 400 high, less than a long list of cards
        // needs, hence the scrolling in press().
        show(
            std::make_shared<MobileDashboard>(
                container, models::SupportPlatform::Linux, 8, true,
                [this](DashboardWidget kind) { return m_cardKeys.try_emplace(kind).first->second; },
                [this] { ++ended; }),
            DashboardDensity::Mobile, {360, 400});
    }
    // Presses a button as a user would, scrolling it to the middle of the viewport first, because
    // a tap outside the view would miss. The function returns void because ASSERT_NE needs that; a
    // missing button ends press() but not the calling test.
    void press(const QString& tooltip)
    {
        const auto withTooltip = [&](const lumiq::IconButton& shown) {
            return shown.options().tooltip == tooltip;
        };
        toolkit::Element* button = find<lumiq::IconButton>(withTooltip);
        ASSERT_NE(button, nullptr) << tooltip.toStdString();
        toolkit::Scrollable::ensureVisible(*button, toolkit::ScrollAlignmentPolicy::Explicit, 0.5);
        view.advance(16ms);
        // Looked up again because the scroll and the frame after it may have rebuilt the list,
        // which would leave the earlier element stale.
        button = find<lumiq::IconButton>(withTooltip);
        view.tap(boundsOf(*button).center());
        view.advance(16ms);
    }
    bool offers(const QString& tooltip)
    {
        return find<lumiq::IconButton>([&](const lumiq::IconButton& shown) {
                   return shown.options().tooltip == tooltip;
               }) != nullptr;
    }
    toolkit::Element* presenceOf(DashboardWidget kind)
    {
        return find<DashboardPresence>([kind](const DashboardPresence& shown) {
            return shown.key() == toolkit::Key::value(int(kind));
        });
    }
    // Counts mounted presences, including a card on its way out, so 2 would reveal a card added
    // next to its own leaving copy.
    int presences(DashboardWidget kind)
    {
        int count = 0;
        visit(*dynamic_cast<toolkit::Element*>(key.currentContext()), [&](toolkit::Element& e) {
            count += dynamic_cast<const DashboardPresence*>(&e.component()) &&
                     e.component().key() == toolkit::Key::value(int(kind));
        });
        return count;
    }
    // The kinds of the editor's cards, top to bottom.
    std::vector<DashboardWidget> presenceOrder()
    {
        std::vector<std::pair<double, DashboardWidget>> shown;
        visit(*dynamic_cast<toolkit::Element*>(key.currentContext()), [&](toolkit::Element& e) {
            if (dynamic_cast<const DashboardPresence*>(&e.component()))
                for (DashboardWidget kind : kAll)
                    if (e.component().key() == toolkit::Key::value(int(kind)))
                        shown.emplace_back(boundsOf(e).top(), kind);
        });
        // Sorting the pairs compares the top edges first, which turns tree order into visual
        // order. The tree alone would not do, since a list need not hold its children in the order
        // they are seen.
        std::ranges::sort(shown);
        std::vector<DashboardWidget> kinds;
        for (const auto& [top, kind] : shown)
            kinds.push_back(kind);
        return kinds;
    }
    std::vector<DashboardWidget> stored() { return saved().appSettingProps.dashboardWidgets; }

    int ended = 0;

private:
    std::map<DashboardWidget, toolkit::GlobalKey> m_cardKeys;
};

TEST_F(DashboardEditorTest, RemovingSavesAtOnceAndTheCardLeavesOver460ms)
{
    showEditor();
    ASSERT_TRUE(offers("Remove Network speed"));
    EXPECT_FALSE(offers("Add Network speed"));

    press("Remove Network speed");
    EXPECT_TRUE(offers("Add Network speed")) << "offered at once";
    EXPECT_EQ(presences(NetworkSpeed), 1) << "the card is still on its way out";
    // The tap was 16 ms ago, so this looks 316 ms into the 460 ms exit and the next step at 516
    // ms, just past its end.
    view.advance(300ms);
    EXPECT_EQ(presences(NetworkSpeed), 1);
    view.advance(200ms);
    EXPECT_EQ(presences(NetworkSpeed), 0);
    EXPECT_EQ(stored(), (std::vector{CurrentOutbound, VpnButton, OutboundMode, Profiles}))
        << "the kind this platform hides keeps its place";
}

TEST_F(DashboardEditorTest, AddingAKindBackDuringItsExitReversesInPlace)
{
    showEditor();
    press("Remove Network speed");
    view.advance(200ms);
    press("Add Network speed");
    view.advance(1s);
    EXPECT_EQ(presences(NetworkSpeed), 1) << "one card, not a second one appended";
    EXPECT_FALSE(offers("Add Network speed"));
    EXPECT_EQ(presenceOrder(), (std::vector{CurrentOutbound, NetworkSpeed, OutboundMode, Profiles}))
        << "back in its place";
    // Removal left CurrentOutbound, VpnButton, OutboundMode, Profiles in store. Merging the
    // returned NetworkSpeed in, VpnButton still follows CurrentOutbound, the shown kind before it,
    // and so now comes ahead of NetworkSpeed. On screen the order is as it was.
    EXPECT_EQ(stored(),
              (std::vector{CurrentOutbound, VpnButton, NetworkSpeed, OutboundMode, Profiles}))
        << "saved as it came back, after the kinds stored before it";
}

TEST_F(DashboardEditorTest, StatusCannotBeRemovedAndIsOfferedWithItsDescriptionWhenMissing)
{
    showEditor();
    EXPECT_FALSE(offers("Remove Status"));
    EXPECT_TRUE(offers("Remove Outbound mode"));
    EXPECT_TRUE(offers("Add Memory info"));
    EXPECT_TRUE(shows("Memory the app and the core use"));

    // Changes the setting behind the editor's back, as another part of the app could, so the
    // editor has to pick it up by watching the provider.
    container.notifier(providers::appSettingProvider)->update([](models::AppSettingProps props) {
        props.dashboardWidgets = {NetworkSpeed};
        return props;
    });
    view.advance(100ms);
    EXPECT_TRUE(offers("Add Status"));
    EXPECT_TRUE(shows("Holds the start button and can't be removed"));
    EXPECT_FALSE(offers("Remove Outbound mode")) << "the list follows a change made elsewhere";
}

TEST_F(DashboardEditorTest, ACardDraggedWhileAnotherLeavesIsSavedWithoutTheLeavingOne)
{
    showEditor();
    press("Remove Outbound mode");
    // Dropped above the speed card, as a drag reports it: the places count the leaving card.
    toolkit::Element* list = find<lumiq::SliverLumiqReorderableList>();
    ASSERT_NE(list, nullptr);
    auto& reorderable = dynamic_cast<toolkit::SliverReorderableListState&>(
        dynamic_cast<toolkit::StatefulElement*>(list)->state());
    // The list still counts four cards: CurrentOutbound 0, NetworkSpeed 1, the leaving
    // OutboundMode 2, Profiles 3. Moving 3 to 1 puts Profiles above NetworkSpeed. A save that took
    // these places as indexes into the stored kinds would go wrong, as that list has lost
    // OutboundMode and holds VpnButton.
    reorderable.reorder(3, 1);
    view.advance(16ms);
    EXPECT_EQ(presenceOrder(), (std::vector{CurrentOutbound, Profiles, NetworkSpeed, OutboundMode}))
        << "the leaving card stays in the list until it has gone";
    view.advance(1s);
    EXPECT_EQ(stored(), (std::vector{CurrentOutbound, Profiles, NetworkSpeed, VpnButton}));
}

TEST_F(DashboardEditorTest, ALiftedCardsShadowsAreBlurredOnceAndNotOnEveryFrameOfTheLift)
{
    showEditor();
    toolkit::Element* speed = presenceOf(NetworkSpeed);
    ASSERT_NE(speed, nullptr);
    QPointF at = boundsOf(*speed).center();
    view.pointerDown(at);
    view.advance(16ms);
    (void)view.root().toImage();
    // The counter is shared by all display lists, so only the difference counts. It is read after
    // the first lifted frame has been painted, and painting each later frame to an image is what
    // would make a repeated blur show up.
    const long long before = toolkit::DisplayList::shadowsBlurred();
    // The rest of the lift, a whole logical pixel a frame so that the shadows keep their place
    // within a pixel.
    for (int frame = 0; frame < 20; ++frame) {
        at.ry() += 1;
        view.pointerMove(at);
        view.advance(16ms);
        (void)view.root().toImage();
    }
    EXPECT_LE(toolkit::DisplayList::shadowsBlurred() - before, 4)
        << "the three lifted shadows once, and the card's sharpest own shadow at its new place; "
           "the growing card's shadows are their images scaled";
    // Ends the drag and lets the drop settle before the fixture takes the editor down.
    view.pointerUp(at);
    view.advance(1s);
}

TEST_F(DashboardEditorTest, EscapeEndsEditing)
{
    showEditor();
    EXPECT_TRUE(view.pressKey(Qt::Key_Escape));
    view.advance(16ms);
    EXPECT_EQ(ended, 1);
}

TEST_F(DashboardEditorTest, WithAnimationsDisabledNothingSwaysOrAnimatesAndTheEditorRests)
{
    // Starts from the view's present facts so that the others stay as they are. They are set
    // before the editor is shown, so its first build already runs without animations.
    toolkit::MediaFacts facts = view.root().mediaFacts();
    facts.disableAnimations = true;
    view.setMediaFacts(facts);
    showEditor();
    view.advance(1s);
    EXPECT_TRUE(view.isIdle()) << "no sway, no timer, no frame";

    press("Remove Network speed");
    EXPECT_EQ(presences(NetworkSpeed), 0) << "gone at once";
    press("Add Memory info");
    EXPECT_EQ(presences(MemoryInfo), 1);
    // Besides checking the order, stored() moves the clock 5 seconds so that the delayed save has
    // run. The two checks below depend on that: asked earlier, they could meet the save's own
    // timer.
    EXPECT_EQ(stored(),
              (std::vector{CurrentOutbound, VpnButton, OutboundMode, Profiles, MemoryInfo}));
    EXPECT_FALSE(view.scheduler().hasScheduledFrame()) << "once the save has run";
    EXPECT_EQ(view.timers().pendingCount(), 1u) << "only the memory card's next reading waits";
}

TEST_F(DashboardEditorTest, AnAddedCardIsScrolledIntoViewAsItGrows)
{
    showEditor();
    press("Add Memory info");
    view.advance(1s);
    const std::optional<QRectF> memory = boundsOfText("Memory info");
    ASSERT_TRUE(memory);
    EXPECT_GE(memory->top(), 0);
    // The editor is 400 high, so this bound together with the top one means the title lies inside
    // the viewport. The text is found at all only if it is shown.
    EXPECT_LE(memory->bottom(), 400) << "the new card at the end of the list is in view";
}

} // namespace
} // namespace views::dashboard
