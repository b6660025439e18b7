/*
 * Checks the dashboard from its sizing functions up to the whole page running in a headless view.
 * The first tests pass sizes and text scales straight to the density, grid, count and shadow
 * functions and compare numbers. The page tests mount one DashboardView over a container whose
 * core and profiles are overridden. There show() changes the media facts and the size providers
 * together, and helpers walk the element tree below pageKey to report which components, texts and
 * buttons were built. They read the tree as it stands after the last view.advance(), so a change
 * needs time to pass before it is checked.
 */
#include "app/views/dashboard/dashboard_view.h"

#include "app/common/app_state.h"
#include "app/common/compact_number.h"
#include "app/models/settings/config.h"
#include "app/providers/app_state_overrides.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/outbound_ip_probe.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/ui/localizations_scope.h"
#include "app/views/dashboard/cards/dashboard_card.h"
#include "app/views/dashboard/dashboard_density.h"
#include "app/views/dashboard/dashboard_editor.h"
#include "app/views/dashboard/dashboard_layout.h"
#include "app/views/dashboard/dashboard_style.h"
#include "tests/support/core/fake_core_handler.h"
#include "tests/support/loaded_messages.h"
#include "tests/support/lumiq_ui/kit_scene.h"

#include "lumiq_ui/app/app.h"
#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/lists/line_chart.h"
#include "lumiq_ui/theme/theme.h"
#include "reactive/container.h"
#include "reactive/microtask_queue.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_box.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/text_components.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>

namespace views::dashboard {
namespace {

using namespace std::chrono_literals;
using models::DashboardWidget;

// Goes depth first and hands over a parent before its children, leaving out the starting element
// itself. Callers that keep the first match therefore get the outermost one, and collected texts
// come out in tree order.
void visitBelow(toolkit::Element& element, const std::function<void(toolkit::Element&)>& visit)
{
    element.visitChildren([&visit](toolkit::Element& child) {
        visit(child);
        visitBelow(child, visit);
    });
}

TEST(DashboardDensityTest, TheRoomChoosesTheDensity)
{
    struct Case {
        double width;
        double height;
        DashboardDensity density;
    };
    // The pairs sit on both sides of each limit: widths 640, 860 and 1040, and height 824. Density
    // does not simply grow with width: 859 × 900 is Standard, while 860 to 1039 is Compact even at
    // a height of 2000. Mobile is decided by the width alone, as 639 × 2000 shows.
    const Case cases[] = {
        {639, 2000, DashboardDensity::Mobile},   {640, 823, DashboardDensity::Compact},
        {640, 824, DashboardDensity::Standard},  {859, 900, DashboardDensity::Standard},
        {860, 2000, DashboardDensity::Compact},  {1039, 2000, DashboardDensity::Compact},
        {1040, 824, DashboardDensity::Standard}, {1040, 823, DashboardDensity::Compact},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dashboardDensityFor(c.width, c.height), c.density)
            << c.width << " × " << c.height;
}

TEST(DashboardDensityTest, TheTableCardNeedsItsHeaderAndThreeRows)
{
    // Segment top, segment, gap of 12, then three rows and the header row of 32.
    EXPECT_DOUBLE_EQ(connectionsTableMinHeight(DashboardDensity::Mobile, 1), 16 + 36 + 12 + 134);
    // The last term is the 32 header plus three rows: 32 + 3 × 32 = 128 here, and 32 + 3 × 34 =
    // 134 for Mobile.
    EXPECT_DOUBLE_EQ(connectionsTableMinHeight(DashboardDensity::Compact, 1), 16 + 32 + 12 + 128);
    // At scale 2 the header and rows count twice, 2 × 134, while the gap of 12 stays as it is.
    EXPECT_DOUBLE_EQ(connectionsTableMinHeight(DashboardDensity::Standard, 2),
                     14 + 72 + 12 + 2 * 134);
}

TEST(DashboardGridPlanTest, ColumnsAreCappedAndCentred)
{
    // These are the least paddings below and above the grid; the side paddings of 16 and 24 come
    // from the plan itself.
    const DashboardGridPadding padding{.top = 84, .bottom = 24};
    const DashboardGridPlan roomy =
        planDashboardGrid({3000, 900}, 4, 16, DashboardDensity::Standard, 1, padding);
    EXPECT_DOUBLE_EQ(roomy.columnWidth, 440);
    // Four columns of 440 and three gaps of 16 take 1808 of the 3000, leaving 1192. The base
    // paddings of 16 and 24 come off first and the other 1152 is halved, so the start gets 592 and
    // the end 600.
    EXPECT_DOUBLE_EQ(roomy.startPadding - 16, roomy.endPadding - 24) << "centred";
    EXPECT_DOUBLE_EQ(roomy.startPadding + roomy.endPadding + 4 * 440 + 3 * 16, 3000);

    // The width rises to 4000 because 3000 would not reach the doubled cap: (3000 - 40 - 48) / 4
    // is only 728, below 880. The gaps stay at 16, since spacing is passed in and not scaled here.
    const DashboardGridPlan doubled =
        planDashboardGrid({4000, 900}, 4, 16, DashboardDensity::Standard, 2, padding);
    EXPECT_DOUBLE_EQ(doubled.columnWidth, 880);
    EXPECT_DOUBLE_EQ(doubled.rows.status, 2 * roomy.rows.status);
    EXPECT_DOUBLE_EQ(doubled.rows.summary, 240);

    const DashboardGridPlan squeezed =
        planDashboardGrid({1000, 900}, 4, 12, DashboardDensity::Compact, 1, padding);
    // Below the cap the columns share what the base paddings (16 + 24 = 40) and three gaps of 12
    // leave, which is 231 each. Nothing is left over to centre, so the start padding stays at 16.
    EXPECT_DOUBLE_EQ(squeezed.columnWidth, (1000 - 40 - 36) / 4.0);
    EXPECT_DOUBLE_EQ(squeezed.startPadding, 16);
}

TEST(DashboardGridPlanTest, TheFourColumnGridEndsByTheHeightLeft)
{
    const DashboardGridPadding padding{.top = 84, .bottom = 24};
    // Only the height varies between calls, so each change of the result comes from the height
    // left under the fixed rows.
    const auto endAt = [&](double height) {
        return planDashboardGrid({1200, height}, 4, 12, DashboardDensity::Compact, 1, padding).end;
    };
    const DashboardGridPlan plan =
        planDashboardGrid({1200, 700}, 4, 12, DashboardDensity::Compact, 1, padding);
    EXPECT_DOUBLE_EQ(plan.fixedHeight, 84 + 24 + 176 + 56 + 152 + 36);
    // The fixed part is 528 and the Compact table needs 188, so the table appears from a height of
    // 716 on and 715 falls back to the summary. The plan made at 700 can supply these limits only
    // because its fixed and summary heights do not depend on the height passed in.
    const double table = plan.fixedHeight + connectionsTableMinHeight(DashboardDensity::Compact, 1);
    const double summary = plan.fixedHeight + plan.rows.summary;
    EXPECT_EQ(endAt(table), DashboardGridEnd::Table);
    EXPECT_EQ(endAt(table - 1), DashboardGridEnd::Summary);
    EXPECT_EQ(endAt(summary), DashboardGridEnd::Summary);
    EXPECT_EQ(endAt(summary - 1), DashboardGridEnd::ScrollingSummary);
    EXPECT_EQ(planDashboardGrid({700, 5000}, 2, 12, DashboardDensity::Standard, 1, padding).end,
              DashboardGridEnd::ScrollingSummary)
        << "two columns always scroll at their natural height";
}

// The filter works by platform and does not reorder: VpnButton drops out on Linux and Windows and
// stays on Android, while the kinds around it keep their places.
TEST(DashboardGridPlanTest, OnlyShownKindsAreListed)
{
    using enum DashboardWidget;
    EXPECT_TRUE(shownDashboardWidgets({VpnButton}, models::SupportPlatform::Linux).empty());
    EXPECT_EQ(shownDashboardWidgets({NetworkSpeed, VpnButton, Profiles},
                                    models::SupportPlatform::Windows),
              (std::vector{NetworkSpeed, Profiles}));
    EXPECT_EQ(shownDashboardWidgets({VpnButton}, models::SupportPlatform::Android),
              std::vector{VpnButton});
}

TEST(DashboardStyleTest, CountsGroupUpTo99999ThenGoCompact)
{
    const std::pair<std::int64_t, std::string> cases[] = {{0, "0"},          {999, "999"},
                                                          {1000, "1,000"},   {12345, "12,345"},
                                                          {99999, "99,999"}, {-4200, "-4,200"}};
    for (const auto& [count, text] : cases)
        EXPECT_EQ(formatDashboardCount(count), text);
    EXPECT_EQ(formatDashboardCount(100000), common::formatCompactNumber(100000));
    // The comparison with formatCompactNumber would also pass if both printed a grouped number, so
    // this check makes sure the style really changes at 100000.
    EXPECT_NE(formatDashboardCount(100000), "100,000");
}

TEST(DashboardStyleTest, ShadowsBlurAsTheirDesignSaysAndFollowTheBrightness)
{
    // The third argument comes out as a sigma of half its value, 6 giving 3. The stored blurRadius
    // is a different quantity: an argument of 1 leaves it at 0.
    EXPECT_DOUBLE_EQ(DashboardShadows::shadow(10, 2, 6, 0).blurSigma(), 3);
    EXPECT_DOUBLE_EQ(DashboardShadows::shadow(10, 2, 1, 0).blurRadius, 0);
    EXPECT_EQ(DashboardShadows::e1(false).size(), 3u);
    EXPECT_EQ(DashboardShadows::e1(true).size(), 2u);
    EXPECT_EQ(DashboardShadows::e2(true).back().color.alpha(), 179);
}

// A card of a known content size, in a scope or outside any.
class DashboardCardTest : public ::testing::Test {
protected:
    QSizeF cardSize(std::optional<DashboardDensity> density)
    {
        // The content is exactly 100 × 50, so whatever the measured size has beyond that is the
        // card's padding.
        toolkit::ComponentPtr card = std::make_shared<DashboardCard>(
            DashboardCardOptions{}, toolkit::ConstrainedBox::sized(100, 50));
        if (density)
            card = std::make_shared<DashboardDensityScope>(*density, 1.0, card);
        // The inner Align, with both factors at 1.0, shrinks to the card and carries the key that
        // is measured. The outer one keeps the card from being stretched to the 400 × 300 view.
        view.setContent(std::make_shared<lumiq::Theme>(
            lumiq::testing::kitTheme(),
            std::make_shared<toolkit::Align>(
                std::make_shared<toolkit::Align>(card, toolkit::Alignment::center, 1.0, 1.0,
                                                 m_key.key()),
                toolkit::Alignment::topLeft)));
        // The box has a size only after a frame has laid it out.
        view.advance(16ms);
        return m_key.currentRenderBox()->size();
    }

    toolkit::HeadlessView view{{400, 300}};

private:
    toolkit::GlobalKey m_key;
};

TEST_F(DashboardCardTest, PaddingFollowsTheDensityAndIsMobileOutsideAnyScope)
{
    // Outside a scope the result equals Mobile, with 44 across and 40 down in total. Compact adds
    // 40 and 32, Standard 40 and 36, so those two differ only in height.
    EXPECT_EQ(cardSize(std::nullopt), QSizeF(100 + 44, 50 + 40));
    EXPECT_EQ(cardSize(DashboardDensity::Mobile), QSizeF(144, 90));
    EXPECT_EQ(cardSize(DashboardDensity::Compact), QSizeF(140, 82));
    EXPECT_EQ(cardSize(DashboardDensity::Standard), QSizeF(140, 86));
}

TEST(DashboardCappedRowTest, TheTrailingPartGetsItsShareOfWhatTheSpacingLeaves)
{
    // The spacing comes off before the share is taken: (208 - 8) × 0.5 is 100. With a width of 5
    // that difference is -3, and the result stops at 0 instead of going negative.
    EXPECT_DOUBLE_EQ(cappedTrailingWidth(208, 8, 0.5), 100);
    EXPECT_DOUBLE_EQ(cappedTrailingWidth(5, 8, 0.5), 0) << "narrower than its spacing";
}

// The page in a window of its own, over a fresh state container.
// A data folder without profiles.
class NoProfiles final : public providers::StoreFeed<providers::Profiles> {
public:
    std::optional<providers::Profiles> current() const override { return providers::Profiles{}; }
    std::exception_ptr error() const override { return nullptr; }
    // The callback is dropped, so this feed announces no change. Readers have to make do with the
    // empty but present value that current() returns.
    void subscribe(QObject*, std::function<void()>) override {}
};

// One page lives through a whole test. The first show() mounts it and later calls only resize it,
// so an open editor or a changed setting carries over from one step to the next.
class DashboardViewTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, which would end the container before the view that
    // still holds the page. Swapping in an empty box takes the page down while the container and
    // core are alive, and the extra second lets pending work run out.
    void TearDown() override
    {
        view.setContent(toolkit::ConstrainedBox::sized(0, 0));
        view.advance(1s);
    }

    // The page gets `page`; the window is `window` wide with a sidebar of `side`.
    void show(QSizeF page, double textScale = 1, double window = 0, double side = 0)
    {
        toolkit::MediaFacts facts = view.root().mediaFacts();
        // The page learns its own size and text scale from the media facts, but the window and
        // sidebar widths from providers. All are set before time advances, so no frame is built
        // from a mix of old and new sizes.
        facts.size = page;
        facts.textScale = textScale;
        view.setMediaFacts(facts);
        // A window of 0 means the page fills it, so its width is used for both.
        container.notifier(providers::viewSizeProvider)
            ->setState({window > 0 ? window : page.width(), page.height()});
        container.notifier(providers::sideWidthProvider)->setState(side);
        // Mounting again would throw away the page's state and hide faults in resizing. The size
        // given to ViewScope stays that of the first call; later sizes arrive through the media
        // facts and the providers.
        if (!m_shown) {
            m_shown = true;
            view.setContent(std::make_shared<l10n::LocalizationsScope>(
                l10n::Locale{"en", {}, {}}, l10n::LocalizationsScope::Resources().add(words),
                std::make_shared<lumiq::ViewScope>(
                    page, false, QSizeF(),
                    std::make_shared<lumiq::LumiqApp>(lumiq::LumiqAppOptions{
                        .home = std::make_shared<DashboardView>(container, pageKey.key()),
                        .theme = lumiq::testing::kitTheme()}))));
        }
        view.advance(500ms);
    }

    template <typename T>
    const T* found()
    {
        // The walk cannot be stopped early, so the visitor keeps the first match and ignores the
        // rest. The result is null if the page is not mounted or holds no such component. It
        // points into the tree, so use it before the next show() or advance(), which may rebuild
        // that part.
        const T* result = nullptr;
        if (auto* element = dynamic_cast<toolkit::Element*>(pageKey.currentContext()))
            visitBelow(*element, [&result](toolkit::Element& child) {
                if (const auto* component = dynamic_cast<const T*>(&child.component());
                    component && !result)
                    result = component;
            });
        return result;
    }
    std::optional<DashboardDensity> density()
    {
        const auto* scope = found<DashboardDensityScope>();
        return scope ? std::optional(scope->density()) : std::nullopt;
    }
    int columns()
    {
        const auto* grid = found<DesktopDashboard>();
        // No desktop grid counts as 0 columns, which is what the case tables expect for the Mobile
        // layout.
        return grid ? grid->columns() : 0;
    }
    std::vector<QString> texts()
    {
        // Reads the tree and not the pixels, so a text built outside the visible area is listed
        // too. Duplicates are kept.
        std::vector<QString> shown;
        if (auto* element = dynamic_cast<toolkit::Element*>(pageKey.currentContext()))
            visitBelow(*element, [&shown](toolkit::Element& child) {
                if (const auto* text = dynamic_cast<const toolkit::Text*>(&child.component()))
                    shown.push_back(text->span().toPlainText());
            });
        return shown;
    }
    // The whole text has to match, not a part of it: "Dashboard" is not found in "Edit dashboard".
    bool showsText(const QString& text) { return std::ranges::count(texts(), text) > 0; }
    // The bar's icon button with the tooltip, pressed at its centre.
    bool pressAction(const QString& tooltip)
    {
        toolkit::RenderBox* box = nullptr;
        if (auto* element = dynamic_cast<toolkit::Element*>(pageKey.currentContext()))
            visitBelow(*element, [&](toolkit::Element& child) {
                // If several buttons share the tooltip, the last one in tree order is pressed.
                if (const auto* button = dynamic_cast<const lumiq::IconButton*>(&child.component());
                    button && button->options().tooltip == tooltip)
                    box = dynamic_cast<toolkit::RenderBox*>(child.findRenderObject());
            });
        if (!box)
            return false;
        // The tap goes to a point in the view and not straight to the handler, so the box's own
        // rectangle is first mapped to root coordinates. True means that the button was found and
        // tapped, not that anything reacted to it.
        view.tap(box->transformTo(nullptr).mapRect(QRectF(QPointF(), box->size())).center());
        view.advance(500ms);
        return true;
    }
    bool hasAction(const QString& tooltip)
    {
        // The same search as in pressAction(), without a tap, so a test can also ask that a button
        // is absent.
        bool has = false;
        if (auto* element = dynamic_cast<toolkit::Element*>(pageKey.currentContext()))
            visitBelow(*element, [&](toolkit::Element& child) {
                if (const auto* button = dynamic_cast<const lumiq::IconButton*>(&child.component()))
                    has = has || button->options().tooltip == tooltip;
            });
        return has;
    }

    std::shared_ptr<const l10n::AppLocalizations> words =
        test_support::loadMessages(l10n::Locale{"en", {}, {}});
    toolkit::HeadlessView view{{1280, 720}};
    // Answers nothing: the exit address probe of the status card fails.
    providers_test::FakeCoreHandler core;
    NoProfiles profiles;
    // The overrides hold the addresses of core and profiles, and the container works with the
    // view's timers. All three are declared above it so that they exist before it is built and are
    // destroyed after it.
    reactive::Container container{overrides(), view.timers()};
    toolkit::GlobalKey pageKey;

private:
    // Runs from the initialiser of container, before pageKey and m_shown are initialised, so it
    // must not use either of them.
    std::vector<reactive::Override> overrides()
    {
        auto all = providers::buildStartupOverrides(common::AppState{}, models::Config{}, false);
        all.push_back(providers::coreHandlerProvider.overrideWithValue(&core));
        all.push_back(providers::profilesFeedProvider.overrideWithValue(&profiles));
        return all;
    }

    bool m_shown = false;
};

TEST_F(DashboardViewTest, ThePageSizeChoosesLayoutDensityAndColumns)
{
    struct Case {
        QSizeF page;
        DashboardDensity density;
        int columns;
    };
    const Case cases[] = {
        {{639, 900}, DashboardDensity::Mobile, 0},   {{640, 823}, DashboardDensity::Compact, 2},
        {{640, 824}, DashboardDensity::Standard, 2}, {{859, 900}, DashboardDensity::Standard, 2},
        {{860, 900}, DashboardDensity::Compact, 4},  {{1040, 824}, DashboardDensity::Standard, 4},
    };
    // The cases run on one mounted page, so each step is also a live resize, the first being from
    // the Mobile list to a two-column grid. The grid goes from two to four columns between 859 and
    // 860.
    for (const Case& c : cases) {
        show(c.page);
        EXPECT_EQ(density(), c.density) << c.page.width() << " × " << c.page.height();
        EXPECT_EQ(columns(), c.columns) << c.page.width() << " × " << c.page.height();
        EXPECT_EQ(found<MobileDashboard>() != nullptr, c.density == DashboardDensity::Mobile);
    }
}

TEST_F(DashboardViewTest, ASidebarAndTheTextScaleShrinkTheRoom)
{
    // A 900-wide window with a 240 sidebar leaves 660 for the page.
    show({660, 900}, 1, 900, 240);
    // Judged by the window's 900 this would be Compact. The page's 660 lies between 640 and 859,
    // where a height of 824 or more gives Standard, so the sidebar has been taken off.
    EXPECT_EQ(density(), DashboardDensity::Standard);
    show({660, 700}, 1, 900, 240);
    EXPECT_EQ(density(), DashboardDensity::Compact);

    show({660, 900}, 1.5, 900, 240);
    EXPECT_EQ(density(), DashboardDensity::Mobile) << "660 / 1.5 is 440";
    EXPECT_EQ(found<DashboardDensityScope>()->scale(), 1.5);

    // Leaving out the last two arguments makes the window as wide as the page and sets the sidebar
    // back to 0. Halving gives 640 × 850, just inside Standard, and 640 is below the 860 that four
    // columns need.
    show({1280, 1700}, 2);
    EXPECT_EQ(density(), DashboardDensity::Standard) << "640 × 850 once halved";
    EXPECT_EQ(columns(), 2);
}

TEST_F(DashboardViewTest, ATextScaleBelowOneKeepsTheScaleButShrinksTheSpacing)
{
    show({800, 700}, 0.8);
    EXPECT_EQ(found<DashboardDensityScope>()->scale(), 1);
    EXPECT_EQ(density(), DashboardDensity::Compact) << "the room is not grown either";
    // The scope's scale stops at 1, yet the gap is 10.8. Spacing thus has a factor of its own,
    // here 0.9, which is neither the text scale of 0.8 nor the limited 1.
    EXPECT_DOUBLE_EQ(found<DesktopDashboard>()->spacing(), 12 * 0.9) << "the laptop's 12";
}

TEST_F(DashboardViewTest, TheNarrowListShowsTheStoredShownKindsInOrder)
{
    // VpnButton stands between the other two, so leaving it out must not disturb their order. The
    // list is stored before the first show(), so the page is built with it.
    container.notifier(providers::appSettingProvider)->update([](models::AppSettingProps props) {
        props.dashboardWidgets = {DashboardWidget::Profiles, DashboardWidget::VpnButton,
                                  DashboardWidget::NetworkSpeed};
        return props;
    });
    show({600, 720});
    const std::vector<QString> shown = texts();
    const auto profile = std::ranges::find(shown, QString("Profile"));
    const auto speed = std::ranges::find(shown, QString("Network speed"));
    ASSERT_NE(profile, shown.end());
    ASSERT_NE(speed, shown.end());
    EXPECT_LT(profile, speed) << "in the stored order";
    EXPECT_FALSE(showsText("VPN"));

    // Only time passes after this update, with no new show(), so the page has to pick up the
    // change by itself.
    container.notifier(providers::appSettingProvider)->update([](models::AppSettingProps props) {
        props.dashboardWidgets = {DashboardWidget::VpnButton};
        return props;
    });
    view.advance(100ms);
    EXPECT_FALSE(showsText("Profile"));
    EXPECT_FALSE(showsText("VPN")) << "a kind only another platform shows";
}

TEST_F(DashboardViewTest, EditingHoldsAcrossResizesUntilDone)
{
    show({600, 720});
    ASSERT_TRUE(pressAction("Edit dashboard"));
    // The same words name two things. showsText() finds the bar's title, which changes while
    // editing, whereas hasAction() finds the pencil by its tooltip, which is gone meanwhile.
    EXPECT_TRUE(showsText("Edit dashboard"));
    EXPECT_FALSE(hasAction("Edit dashboard"));

    // Going from 600 to 1000 and back crosses from the list to the grid layout and returns, so the
    // editing state must not belong to either layout.
    show({1000, 720});
    EXPECT_TRUE(showsText("Edit dashboard")) << "widening keeps the editor";
    EXPECT_NE(found<DashboardEditor>(), nullptr);
    show({600, 720});
    EXPECT_NE(found<DashboardEditor>(), nullptr);

    ASSERT_TRUE(pressAction("Done"));
    EXPECT_TRUE(showsText("Dashboard"));
    EXPECT_TRUE(hasAction("Edit dashboard"));
    EXPECT_EQ(found<DashboardEditor>(), nullptr);
}

// The user's window: a 240 sidebar beside the page, at the 1000 × 680 minimum, on its own and
// after a resize from 1600 wide, and at 1600 itself. Each pencil opens an editor whose cards can
// be removed, and Done gives the grid back.
TEST_F(DashboardViewTest, ThePencilOpensAWorkingEditorAtEveryWindowSize)
{
    struct Case {
        const char* name;
        std::optional<double> resizedFrom;
        double window;
        double height;
    };
    const Case cases[] = {
        {"at the minimum", std::nullopt, 1000, 680},
        {"at the minimum after a resize from 1600", 1600, 1000, 680},
        {"1600 wide", std::nullopt, 1600, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rounds share one container, and each removes Network speed from the stored list.
        // Without this reset the next round would find no such card to remove.
        container.notifier(providers::appSettingProvider)
            ->update([](models::AppSettingProps props) {
                props.dashboardWidgets = models::platformDefaultDashboardWidgets();
                return props;
            });
        // Shows the wide page first, 1600 - 240 = 1360, so that the next call shrinks a page
        // already laid out at that size to 760.
        if (c.resizedFrom)
            show({*c.resizedFrom - 240, 1000}, 1, *c.resizedFrom, 240);
        show({c.window - 240, c.height}, 1, c.window, 240);
        ASSERT_NE(found<DesktopDashboard>(), nullptr);

        ASSERT_TRUE(pressAction("Edit dashboard"));
        EXPECT_TRUE(showsText("Edit dashboard"));
        ASSERT_NE(found<DashboardEditor>(), nullptr);
        ASSERT_TRUE(pressAction("Remove Network speed"));
        view.advance(500ms);
        // The text cannot prove the removal, because the editor still names the card as one to
        // add. The stored list is what shows that it has gone.
        const std::vector<DashboardWidget> stored =
            container.read(providers::appSettingProvider).dashboardWidgets;
        EXPECT_EQ(std::ranges::count(stored, DashboardWidget::NetworkSpeed), 0);
        EXPECT_TRUE(showsText("Network speed")) << "offered to add back";

        ASSERT_TRUE(pressAction("Done"));
        EXPECT_NE(found<DesktopDashboard>(), nullptr);
        EXPECT_TRUE(hasAction("Edit dashboard"));
    }
}

TEST_F(DashboardViewTest, APageAtRestHoldsNoTimerAndSchedulesNoFrame)
{
    // While the core connects the status button's indicator turns, and while the machine's
    // addresses are looked up their placeholders breathe; at rest all are known.
    container.notifier(providers::coreStatusProvider)->setState(models::CoreStatus::Connected);
    container.notifier(providers::localIpProvider)->setState("192.168.1.20");
    providers::RoutedProbeState<std::string, models::IpInfo> probed;
    probed.entries[""].phase = models::ProbePhase::Fresh;
    probed.entries[""].value = models::IpInfo{"203.0.113.7", "jp"};
    container.notifier(providers::outboundIpProbeProvider)->setState(probed);
    // By the density limits these are Compact, Mobile and Standard pages, so each layout has to
    // come to rest.
    for (const QSizeF page : {QSizeF(1280, 720), QSizeF(600, 720), QSizeF(1280, 1000)}) {
        show(page);
        // Gives transitions time to end; an animation that repeats without end would still have a
        // frame scheduled afterwards.
        view.advance(2s);
        // The memory and statistics cards each read again 2 s after their last reading while
        // they are shown.
        EXPECT_FALSE(view.scheduler().hasScheduledFrame())
            << page.width() << " × " << page.height();
        // An upper bound, one timer for each of the two cards, so a size that builds fewer of them
        // passes too.
        EXPECT_LE(view.timers().pendingCount(), 2u) << page.width() << " × " << page.height();
    }
}

TEST_F(DashboardViewTest, ANewTrafficSampleRepaintsOnlyTheTwoCharts)
{
    // With the core connected and the addresses known, no indicator or placeholder is animating.
    // Otherwise their repaints would be among the areas collected below.
    container.notifier(providers::coreStatusProvider)->setState(models::CoreStatus::Connected);
    container.notifier(providers::localIpProvider)->setState("192.168.1.20");
    providers::RoutedProbeState<std::string, models::IpInfo> probed;
    probed.entries[""].phase = models::ProbePhase::Fresh;
    probed.entries[""].value = models::IpInfo{"203.0.113.7", "jp"};
    container.notifier(providers::outboundIpProbeProvider)->setState(probed);
    show({1280, 720});
    view.advance(2s);
    // The first sample changes the figures; the next, at the same speeds, moves only the charts.
    container.notifier(providers::trafficsProvider)->add({1000, 2000});
    // Lets the first sample finish painting, so that the areas thrown away next include the
    // mounting and the changed figures. What is collected later then comes from the second sample
    // alone.
    view.advance(500ms);
    (void)view.root().takeDirtyAreas();
    container.notifier(providers::trafficsProvider)->add({1000, 2000});
    view.advance(500ms);
    const std::vector<QRectF> areas = view.root().takeDirtyAreas();
    std::vector<QRectF> charts;
    if (auto* element = dynamic_cast<toolkit::Element*>(pageKey.currentContext()))
        visitBelow(*element, [&charts](toolkit::Element& child) {
            if (dynamic_cast<const lumiq::LineChart*>(&child.component())) {
                auto* box = dynamic_cast<toolkit::RenderBox*>(child.findRenderObject());
                // Mapped to root coordinates so that the charts can be compared with the root's
                // dirty areas.
                charts.push_back(box->transformTo(nullptr).mapRect(QRectF(QPointF(), box->size())));
            }
        });
    ASSERT_EQ(charts.size(), 2u);
    // The charts slide their new point in over a few frames; each frame repaints them alone.
    std::set<std::pair<double, double>> repainted;
    // An area may reach past its chart by up to 1 on each side. The corner alone identifies it, so
    // repeated frames of one chart collapse into a single entry.
    for (const QRectF& area : areas) {
        EXPECT_TRUE(std::ranges::any_of(
            charts,
            [&](const QRectF& chart) { return chart.adjusted(-1, -1, 1, 1).contains(area); }))
            << area.x() << ", " << area.y() << " " << area.width() << " × " << area.height();
        repainted.insert({area.x(), area.y()});
    }
    // The loop would also pass with no areas at all; this count proves that both charts did
    // repaint.
    EXPECT_EQ(repainted.size(), 2u);
}

} // namespace
} // namespace views::dashboard
