#include "app/xboard/shell/tabs/nodes/xb_group_tabs.h"

#include "app/widgets/group_tabs/strip_edge_fade.h"
#include "app/widgets/group_tabs/tab_extents.h"
#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_brand_theme.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/popup/popup_menu.h"
#include "lumiq_ui/theme/theme.h"

#include "tests/support/app/shown_texts.h"
#include "tests/support/lumiq_ui/kit_scene.h"
#include "tests/support/lumiq_ui/page_tester.h"

#include "reactive/microtask_queue.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_box.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

#include <gtest/gtest.h>

namespace xbpanel::testing {
namespace {

using namespace std::chrono_literals;

constexpr QSizeF kWindow(600, 720);

std::vector<XbGroupSummary> groupsNamed(std::vector<std::string> names)
{
    std::vector<XbGroupSummary> groups;
    for (std::string& name : names)
        groups.push_back({std::move(name), XbGroupKind::Selector, {}});
    return groups;
}

std::vector<XbGroupSummary> manyGroups(int count)
{
    std::vector<std::string> names;
    for (int index = 1; index <= count; ++index)
        names.push_back("线路分组 " + std::to_string(index));
    return groupsNamed(std::move(names));
}

// The pager alone under the brand theme on Android, its pages and header plain texts, recording
// what it reports.
class GroupTabsTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        view.setContent(toolkit::ConstrainedBox::sized(0, 0));
        view.advance(1s);
    }
    void show(std::vector<XbGroupSummary> groups, std::string selected, int revision = 0)
    {
        XbGroupTabsOptions options{
            .groups = std::move(groups),
            .selectedName = std::move(selected),
            .onSelected = [this](const std::string& name) { reported.push_back(name); },
            .pageBuilder = [](toolkit::BuildContext&,
                              const XbGroupSummary& group) -> toolkit::ComponentPtr {
                return std::make_shared<toolkit::Text>(
                    QString::fromStdString("page " + group.name));
            },
            .headerBuilder = [](toolkit::BuildContext&,
                                const XbGroupSummary& group) -> toolkit::ComponentPtr {
                return std::make_shared<toolkit::Text>(
                    QString::fromStdString("header " + group.name));
            },
            .targetRevision = revision};
        view.setContent(std::make_shared<toolkit::Align>(
            toolkit::ConstrainedBox::sized(
                kWindow.width(), kWindow.height(),
                std::make_shared<lumiq::ViewScope>(
                    kWindow, true, QSizeF(),
                    std::make_shared<lumiq::Theme>(
                        lumiq::testing::kitTheme(lumiq::Brightness::Light,
                                                 lumiq::TargetPlatform::Android),
                        std::make_shared<toolkit::ConstrainedBox>(
                            toolkit::BoxConstraints{},
                            std::make_shared<XbBrandTheme>(
                                xbBrandColorFromArgb(0xFF1E88E5),
                                std::make_shared<XbGroupTabs>(std::move(options))),
                            m_root.key())))),
            toolkit::Alignment::topLeft));
        page.pumpAndSettle();
    }
    [[nodiscard]] std::optional<test_support::ShownText> shown(const QString& text)
    {
        return test_support::findShownText(view, text, QRectF(QPointF(), kWindow));
    }
    [[nodiscard]] bool showsPageOf(const std::string& name)
    {
        return shown(QString::fromStdString("header " + name)) &&
               shown(QString::fromStdString("page " + name));
    }
    // A press and release at the same instant: no frame runs between them.
    void tapText(const QString& text)
    {
        const auto found = shown(text);
        ASSERT_TRUE(found) << text.toStdString();
        view.pointerDown(found->bounds.center());
        view.pointerUp(found->bounds.center());
    }

    template <typename T>
    [[nodiscard]] std::vector<std::pair<const T*, QRectF>> all()
    {
        std::vector<std::pair<const T*, QRectF>> found;
        if (auto* root = dynamic_cast<toolkit::Element*>(m_root.currentContext()))
            visit(*root, [&found](toolkit::Element& element) {
                const auto* component = dynamic_cast<const T*>(&element.component());
                if (!component)
                    return;
                QRectF bounds;
                if (auto* box = dynamic_cast<toolkit::RenderBox*>(element.findRenderObject()))
                    bounds = box->transformTo(nullptr).mapRect(QRectF(QPointF(), box->size()));
                found.push_back({component, bounds});
            });
        return found;
    }
    [[nodiscard]] bool menuButtonShows()
    {
        for (const auto& [button, bounds] : all<lumiq::IconButton>())
            if (button->options().tooltip == QStringLiteral("线路分组"))
                return true;
        return false;
    }
    void openMenu()
    {
        for (const auto& [button, bounds] : all<lumiq::IconButton>())
            if (button->options().tooltip == QStringLiteral("线路分组")) {
                view.advance(1s);
                view.tap(bounds.center());
                page.pumpAndSettle();
                return;
            }
        FAIL() << "no menu button";
    }
    [[nodiscard]] bool menuShows() { return !all<lumiq::PopupMenu>().empty(); }
    [[nodiscard]] std::pair<const widgets::StripEdgeFade*, QRectF> fade()
    {
        const auto fades = all<widgets::StripEdgeFade>();
        return fades.empty() ? std::pair<const widgets::StripEdgeFade*, QRectF>{} : fades.front();
    }

    toolkit::HeadlessView view{kWindow};
    test_support::PageTester page{view};
    std::vector<std::string> reported;

private:
    static void visit(toolkit::Element& element,
                      const std::function<void(toolkit::Element&)>& onElement)
    {
        onElement(element);
        element.visitChildren([&onElement](toolkit::Element& child) { visit(child, onElement); });
    }

    toolkit::GlobalKey m_root;
};

TEST_F(GroupTabsTest, OneGroupPagesNowhere)
{
    show(groupsNamed({"Only"}), "Only");
    ASSERT_TRUE(showsPageOf("Only"));
    view.pointerDown({400, 400}, toolkit::PointerDeviceKind::Touch);
    for (int step = 1; step <= 8; ++step) {
        view.pointerMove({400 - step * 40.0, 400}, toolkit::PointerDeviceKind::Touch);
        view.advance(16ms);
    }
    view.pointerUp({80, 400}, toolkit::PointerDeviceKind::Touch);
    page.pumpAndSettle();
    EXPECT_TRUE(showsPageOf("Only"));
    EXPECT_TRUE(reported.empty());
    EXPECT_FALSE(menuButtonShows());
}

TEST_F(GroupTabsTest, ASwipeReportsTheGroupItSettlesOnAndTheCallersMoveIsNotReported)
{
    show(groupsNamed({"A", "B", "C"}), "A");
    view.pointerDown({500, 400}, toolkit::PointerDeviceKind::Touch);
    for (int step = 1; step <= 8; ++step) {
        view.pointerMove({500 - step * 50.0, 400}, toolkit::PointerDeviceKind::Touch);
        view.advance(16ms);
    }
    view.pointerUp({100, 400}, toolkit::PointerDeviceKind::Touch);
    page.pumpAndSettle();
    EXPECT_TRUE(showsPageOf("B"));
    EXPECT_EQ(reported, std::vector<std::string>{"B"});
    EXPECT_TRUE(view.isIdle());

    show(groupsNamed({"A", "B", "C"}), "C");
    EXPECT_TRUE(showsPageOf("C"));
    EXPECT_EQ(reported, std::vector<std::string>{"B"});
}

TEST_F(GroupTabsTest, ThreeMovesWithinOneFrameReportOnlyTheLastGroup)
{
    show(groupsNamed({"A", "B", "C", "D"}), "A");
    for (const char* name : {"B", "C", "D"})
        tapText(QString::fromLatin1(name));
    EXPECT_TRUE(reported.empty());
    page.pumpAndSettle();
    EXPECT_EQ(reported, std::vector<std::string>{"D"});
    EXPECT_TRUE(showsPageOf("D"));
}

TEST_F(GroupTabsTest, RenamedOrReorderedGroupsRebuildThePagerOnTheCallersSelection)
{
    struct Case {
        const char* name;
        std::vector<std::string> groups;
    };
    const Case cases[] = {{"reordered", {"C", "A", "B"}}, {"renamed", {"A", "B2", "B", "C"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        show(groupsNamed({"A", "B", "C"}), "A");
        show(groupsNamed(c.groups), "B");
        EXPECT_TRUE(showsPageOf("B"));
        EXPECT_TRUE(reported.empty());
    }
}

TEST_F(GroupTabsTest, AStripThatFitsHasNoMenuAndNoFade)
{
    show(groupsNamed({"A", "B"}), "A");
    EXPECT_FALSE(menuButtonShows());
    ASSERT_TRUE(fade().first);
    EXPECT_EQ(fade().first->strength(), 0.0);
}

TEST_F(GroupTabsTest, AnOverflowingStripCentresTheSelectedItemAndFadesUntilItsEnd)
{
    show(manyGroups(12), "线路分组 6");
    EXPECT_TRUE(menuButtonShows());
    const auto [edge, strip] = fade();
    ASSERT_TRUE(edge);
    EXPECT_EQ(edge->strength(), 1.0);
    const auto selected = shown(QStringLiteral("线路分组 6"));
    ASSERT_TRUE(selected);
    EXPECT_NEAR(selected->bounds.center().x(), strip.center().x(), 1.5);

    // The strip dragged to its very end.
    for (int drag = 0; drag < 4; ++drag) {
        view.pointerDown(strip.center(), toolkit::PointerDeviceKind::Touch);
        for (int step = 1; step <= 10; ++step) {
            view.pointerMove(strip.center() - QPointF(step * 100.0, 0),
                             toolkit::PointerDeviceKind::Touch);
            view.advance(16ms);
        }
        view.pointerUp(strip.center() - QPointF(1000, 0), toolkit::PointerDeviceKind::Touch);
        page.pumpAndSettle();
    }
    EXPECT_EQ(fade().first->strength(), 0.0);
    EXPECT_TRUE(shown(QStringLiteral("线路分组 12")));
}

TEST_F(GroupTabsTest, AHigherRevisionForTheSameGroupClosesTheMenuAndKeepsThePage)
{
    show(manyGroups(12), "线路分组 3", 1);
    openMenu();
    ASSERT_TRUE(menuShows());
    show(manyGroups(12), "线路分组 3", 2);
    EXPECT_FALSE(menuShows());
    EXPECT_TRUE(showsPageOf("线路分组 3"));
    EXPECT_TRUE(reported.empty());
}

TEST_F(GroupTabsTest, ATapBesideTheMenuClosesIt)
{
    show(manyGroups(12), "线路分组 1");
    openMenu();
    ASSERT_TRUE(menuShows());
    view.tap({300, 700});
    page.pumpAndSettle();
    EXPECT_FALSE(menuShows());
    EXPECT_TRUE(showsPageOf("线路分组 1"));
}

TEST_F(GroupTabsTest, TheMenuListsEveryGroupAndChecksTheOneShown)
{
    show(manyGroups(12), "线路分组 4");
    openMenu();
    const auto menus = all<lumiq::PopupMenu>();
    ASSERT_EQ(menus.size(), 1u);
    const lumiq::PopupMenuItems& items = menus.front().first->items();
    ASSERT_EQ(items.size(), 12u);
    for (std::size_t index = 0; index < items.size(); ++index) {
        EXPECT_EQ(items[index]->label, QStringLiteral("线路分组 %1").arg(index + 1));
        EXPECT_EQ(items[index]->checked, index == 3);
    }
    EXPECT_EQ(menus.front().first->visibleRows(), 7);
}

TEST_F(GroupTabsTest, AMenuRowPickedByPointerMovesToItsGroup)
{
    show(manyGroups(12), "线路分组 1");
    openMenu();
    ASSERT_TRUE(menuShows());
    const auto menus = all<lumiq::PopupMenu>();
    ASSERT_EQ(menus.size(), 1u);
    const auto row =
        test_support::findShownText(view, QStringLiteral("线路分组 4"), menus.front().second);
    ASSERT_TRUE(row);
    view.tap(row->bounds.center());
    page.pumpAndSettle();
    EXPECT_FALSE(menuShows());
    EXPECT_TRUE(showsPageOf("线路分组 4"));
    EXPECT_EQ(reported, std::vector<std::string>{"线路分组 4"});
    // At rest after the menu, the page move and the strip's centring: no timer, no frame.
    EXPECT_TRUE(view.isIdle());
}

TEST_F(GroupTabsTest, StripWidthsAreMeasuredOncePerKey)
{
    show(manyGroups(30), "线路分组 1");
    const long long measured = widgets::TabExtents::measurements();
    show(manyGroups(30), "线路分组 2");
    page.pumpAndSettle();
    EXPECT_EQ(widgets::TabExtents::measurements(), measured);
    show(manyGroups(31), "线路分组 2");
    EXPECT_EQ(widgets::TabExtents::measurements(), measured + 31);
}

} // namespace
} // namespace xbpanel::testing
