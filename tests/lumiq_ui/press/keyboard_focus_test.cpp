#include "lumiq_ui/press/focus_moved_by_key.h"
#include "lumiq_ui/press/page_focus_scope.h"
#include "lumiq_ui/press/page_traversal_policy.h"
#include "lumiq_ui/press/press_surface.h"
#include "lumiq_ui/press/remote_focus_adapter.h"

#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/widgets/editable_text.h"
#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/text_editing_controller.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using testing::onPage;
using toolkit::TraversalDirection;

constexpr toolkit::Color kGrey{0xFF808080};

TEST(FocusRingAfterKeys, ShowsAfterTabAndGoesAtTheNextPressNeverAfterAClick)
{
    const Argb primary = testing::kitTheme()->colorScheme().primary;
    toolkit::HeadlessView view({100, 100});
    view.setContent(std::make_shared<RemoteFocusAdapter>(
        RemoteFocus::Off,
        onPage({20, 20},
               std::make_shared<PressSurface>(
                   PressSurfaceOptions{.color = kGrey,
                                       .shape = testing::square(),
                                       .pressLook = PressLook::None,
                                       .constraints = toolkit::BoxConstraints::tight({40, 40}),
                                       .onPressed = [] {}},
                   nullptr))));
    view.pump();
    const FocusMovedByKey& flag = FocusMovedByKey::instance();

    view.pressKey(Qt::Key_Tab);
    view.advance(std::chrono::milliseconds(300));
    EXPECT_TRUE(flag.value());
    EXPECT_EQ(view.render().pixel(20, 40), primary);

    view.tap({90, 90});
    view.advance(std::chrono::milliseconds(300));
    EXPECT_FALSE(flag.value());
    EXPECT_EQ(view.render().pixel(20, 40), kGrey.argb());

    view.tap({40, 40});
    view.advance(std::chrono::milliseconds(300));
    EXPECT_EQ(view.render().pixel(20, 40), kGrey.argb());
    EXPECT_TRUE(view.isIdle());
}

TEST(FocusMovedByKeyFlag, ArrowsInATextFieldLeaveItAloneAndRepeatsNotifyNobody)
{
    toolkit::TextEditingController text("caret");
    toolkit::EditableTextOptions field;
    field.controller = &text;
    field.autofocus = true;
    toolkit::HeadlessView view({200, 100});
    view.setContent(std::make_shared<RemoteFocusAdapter>(
        RemoteFocus::Off,
        onPage({0, 0}, toolkit::ConstrainedBox::sized(
                           150, 30, std::make_shared<toolkit::EditableText>(field)))));
    view.pump();
    FocusMovedByKey& flag = FocusMovedByKey::instance();
    int notified = 0;
    const toolkit::ListenerSubscription counting(flag, [&notified] { ++notified; });

    view.pressKey(Qt::Key_Left);
    view.pressKey(Qt::Key_Down);
    EXPECT_FALSE(flag.value());
    view.pressKey(Qt::Key_Tab);
    view.pressKey(Qt::Key_Tab);
    EXPECT_TRUE(flag.value());
    EXPECT_EQ(notified, 1);

    view.setContent(toolkit::ConstrainedBox::sized(1, 1));
    view.pump();
    EXPECT_FALSE(flag.value()) << "the last hold went";
    EXPECT_EQ(notified, 1) << "silently";
}

TEST(PageTraversal, PicksTheNearestOverlappingCandidateElseTheBestAlignedSideways)
{
    const QRectF from(0, 60, 40, 40);
    const std::vector<QRectF> column{QRectF(100, 0, 40, 30), QRectF(100, 70, 40, 30),
                                     QRectF(200, 60, 40, 40)};
    const struct {
        const char* name;
        QRectF from;
        TraversalDirection direction;
        std::optional<std::size_t> expected;
    } cases[] = {
        {"right: overlapping and nearest", from, TraversalDirection::Right, 1},
        {"right: none overlaps, nearest in height", QRectF(0, 35, 40, 10),
         TraversalDirection::Right, 0},
        {"left: nothing lies there", from, TraversalDirection::Left, std::nullopt},
        {"down: no overlap, no fallback", QRectF(300, 0, 20, 20), TraversalDirection::Down,
         std::nullopt},
        {"up: overlapping above", QRectF(100, 150, 40, 20), TraversalDirection::Up, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PageTraversalPolicy::bestInDirection(c.from, c.direction, column), c.expected);
    }
}

class PageTraversalTest : public ::testing::Test {
protected:
    toolkit::ComponentPtr item(const std::string& name, QRectF at)
    {
        toolkit::FocusOptions focus;
        focus.debugLabel = name;
        focus.onFocusChange = [this, name](bool focused) {
            if (focused)
                this->focused = name;
        };
        focus.autofocus = name == start;
        toolkit::Positioned::Edges edges;
        edges.left = at.left();
        edges.top = at.top();
        return std::make_shared<toolkit::Positioned>(
            edges, std::make_shared<toolkit::Focus>(
                       focus, toolkit::ConstrainedBox::sized(at.width(), at.height())));
    }

    toolkit::ComponentPtr layer(std::vector<toolkit::ComponentPtr> children)
    {
        return std::make_shared<toolkit::Stack>(std::move(children));
    }

    void show(toolkit::ComponentPtr page, std::vector<toolkit::ComponentPtr> outside)
    {
        view.root().focusManager().setTraversalPolicy(std::make_unique<PageTraversalPolicy>());
        toolkit::FocusOptions app;
        app.kind = toolkit::FocusKind::Scope;
        app.debugLabel = "app";
        outside.insert(outside.begin(), toolkit::Positioned::fill(
                                            std::make_shared<PageFocusScope>(std::move(page))));
        view.setContent(std::make_shared<toolkit::Focus>(app, layer(std::move(outside))));
        view.pump();
    }

    std::string start;
    std::string focused;
    // A list's controller, which its scrollable leaves only when the view goes.
    toolkit::ScrollController scroll;
    toolkit::HeadlessView view{{300, 200}};
};

TEST_F(PageTraversalTest, ArrowsLeaveThePageForTheNavigationButNeverIntoASkippedScope)
{
    toolkit::FocusOptions skipped;
    skipped.kind = toolkit::FocusKind::Scope;
    skipped.skipTraversal = true;
    toolkit::Positioned::Edges skippedAt;
    skippedAt.left = 50;
    skippedAt.top = 0;
    start = "b";
    show(layer({item("a", {0, 0, 40, 40}), item("b", {0, 60, 40, 40})}),
         {item("n1", {100, 0, 40, 30}), item("n2", {100, 70, 40, 30}),
          std::make_shared<toolkit::Positioned>(
              skippedAt, std::make_shared<toolkit::Focus>(
                             skipped, toolkit::ConstrainedBox::sized(
                                          40, 200, layer({item("hidden", {0, 60, 40, 40})}))))});
    ASSERT_EQ(focused, "b");
    view.pressKey(Qt::Key_Up);
    EXPECT_EQ(focused, "a") << "inside the page the toolkit's own move wins";
    view.pressKey(Qt::Key_Down);
    view.pressKey(Qt::Key_Right);
    EXPECT_EQ(focused, "n2") << "the nearer control in a skipped scope is passed over";
}

TEST_F(PageTraversalTest, TheChosenControlIsScrolledIntoViewAtTheEndOfItsList)
{
    toolkit::SliverChildBuilderDelegate items;
    items.childCount = 10;
    items.builder = [this](toolkit::BuildContext&, int index) {
        toolkit::FocusOptions focus;
        focus.debugLabel = "nav " + std::to_string(index);
        focus.onFocusChange = [this, index](bool on) {
            if (on)
                focused = "nav " + std::to_string(index);
        };
        return std::make_shared<toolkit::Focus>(focus, toolkit::ConstrainedBox::sized(40, 40));
    };
    toolkit::ScrollViewOptions list;
    list.scrollable.controller = &scroll;
    list.cacheExtent = 400.0;
    toolkit::Positioned::Edges listAt;
    listAt.left = 100;
    listAt.top = 0;
    start = "deep";
    show(layer({item("deep", {0, 150, 40, 40})}),
         {std::make_shared<toolkit::Positioned>(
             listAt, toolkit::ConstrainedBox::sized(
                         40, 100, std::make_shared<toolkit::ListView>(list, items)))});
    ASSERT_EQ(focused, "deep");
    view.pressKey(Qt::Key_Right);
    view.pump();
    EXPECT_EQ(focused, "nav 4");
    EXPECT_EQ(scroll.offset(), 100);
}

} // namespace
} // namespace lumiq
