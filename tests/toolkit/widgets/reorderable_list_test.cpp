#include "toolkit/gestures/multi_drag_gesture_recognizer.h"
#include "toolkit/rendering/render_box.h"
#include "toolkit/widgets/build_context.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/overlay.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/reorderable_list.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_position.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/view_scope.h"

#include "tests/support/toolkit/input_scene.h"
#include "tests/toolkit/widgets/probes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace toolkit {
namespace {

using namespace std::chrono_literals;

constexpr double kRow = 50.0;

// Rows 50 high in a 400 × 400 view, each starting a drag when pressed: at once for a mouse,
// after a hold for a finger. The view's overlay carries the proxy. Each item paints a colour of
// its own (colourOf), so that a picture shows where it is drawn and how often.
struct ReorderScene {
    // Rebuilds the list when the owner changes its order or takes the list away.
    struct Owner final : ChangeNotifier {
        void changed() const { notifyListeners(); }
    };

    ScrollController controller;
    std::vector<std::pair<int, int>> reorders;
    // The items in the order the owner keeps; it reorders them on a drop only when asked to.
    std::vector<int> order;
    bool ownerReorders = false;
    bool showList = true;
    Owner owner;
    ReorderProxyDecorator decorate;
    // Where each row's content and the proxy last built, by index, while they live.
    struct Built {
        BuildContext* context = nullptr;
        std::weak_ptr<const void> lifetime;
        [[nodiscard]] const RenderBox* box() const
        {
            return lifetime.expired() ? nullptr : context->findRenderBox();
        }
    };
    std::map<int, Built> rows;
    std::map<int, Built> proxies;
    std::unique_ptr<HeadlessView> view;

    // Whether the owner keys each row by the item it shows.
    enum class Keys { None, ByItem };

    explicit ReorderScene(int count, std::optional<double> itemExtent = std::nullopt,
                          double velocityScalar = 50.0, Keys keys = Keys::None)
    {
        for (int item = 0; item < count; ++item)
            order.push_back(item);
        ReorderableListOptions options;
        options.itemCount = count;
        options.itemExtent = itemExtent;
        options.autoScrollerVelocityScalar = velocityScalar;
        options.onReorder = [this](int from, int to) {
            reorders.emplace_back(from, to);
            if (!ownerReorders)
                return;
            const int moved = order[std::size_t(from)];
            order.erase(order.begin() + from);
            order.insert(order.begin() + to, moved);
            owner.changed();
        };
        options.proxyDecorator = [this](ComponentPtr child, int index, Animation<double>& lift) {
            return decorate ? decorate(std::move(child), index, lift) : child;
        };
        options.itemBuilder = [this, keys](BuildContext& context, int index) -> ComponentPtr {
            SliverReorderableListState* list = SliverReorderableListState::maybeOf(context);
            PointerListenerCallbacks callbacks;
            if (list) {
                callbacks.onDown = [list, index, &context](const PointerEvent& down) {
                    const MultiDragStart start = down.kind == PointerDeviceKind::Mouse
                                                     ? MultiDragStart::Immediate
                                                     : MultiDragStart::Delayed;
                    list->startItemDragReorder(index, down,
                                               std::make_unique<MultiDragGestureRecognizer>(
                                                   *ViewScope::of(context).gestures, start));
                };
            }
            auto& seen = list ? rows : proxies;
            const int item = order[std::size_t(index)];
            return std::make_shared<Listener>(
                std::move(callbacks),
                ConstrainedBox::sized(
                    std::nullopt, kRow,
                    DecoratedBox::colored(
                        colourOf(item),
                        std::make_shared<testing::BuildProbe>([&seen, index](BuildContext& at) {
                            seen[index] = {&at, at.lifetime()};
                        }))),
                HitTestBehavior::Opaque, keys == Keys::ByItem ? Key::value(item) : Key());
        };
        ScrollViewOptions scroll;
        scroll.scrollable.controller = &controller;
        scroll.cacheExtent = 0.0;
        auto content = std::make_shared<ListenableBuilder>(
            owner, [this, scroll, options](BuildContext&) -> ComponentPtr {
                if (!showList)
                    return ConstrainedBox::sized(std::nullopt, std::nullopt);
                return std::make_shared<CustomScrollView>(
                    scroll,
                    std::vector<ComponentPtr>{std::make_shared<SliverReorderableList>(options)});
            });
        view = testing::viewOf(std::make_shared<Overlay>(std::vector<OverlayEntryPtr>{
            std::make_shared<OverlayEntry>([content](BuildContext&) { return content; })}));
    }

    [[nodiscard]] static Color colourOf(int item)
    {
        return Color(0xFF204060u + std::uint32_t(item) * 0x080000u);
    }
    // How many pixels of the picture show the item, and how many of them lie in the row at
    // `index` when it rests.
    [[nodiscard]] static int pixelsOf(const QImage& picture, int item,
                                      std::optional<int> index = std::nullopt)
    {
        const QRgb colour = colourOf(item).toQColor().rgba();
        int count = 0;
        for (int y = 0; y < picture.height(); ++y) {
            if (index && (y < *index * kRow || y >= (*index + 1) * kRow))
                continue;
            for (int x = 0; x < picture.width(); ++x)
                count += picture.pixel(x, y) == colour ? 1 : 0;
        }
        return count;
    }

    // Where the row shows, in view coordinates (its slide included).
    [[nodiscard]] double rowTop(int index) const
    {
        return rows.at(index).box()->transformTo(nullptr).map(QPointF()).y();
    }
    [[nodiscard]] std::optional<double> proxyTop() const
    {
        for (const auto& [index, built] : proxies) {
            if (const RenderBox* box = built.box(); box && box->owner())
                return box->transformTo(nullptr).map(QPointF()).y();
        }
        return std::nullopt;
    }
    [[nodiscard]] double pixels() const { return controller.position().pixels(); }

    // Moves the pointer from `from` by `dy` in 10-pixel steps, 16 ms apart.
    void drag(QPointF from, double dy, PointerDeviceKind kind)
    {
        const int steps = int(std::ceil(std::abs(dy) / 10.0));
        for (int i = 1; i <= steps; ++i) {
            view->advance(16ms);
            view->pointerMove(from + QPointF(0, dy * i / steps), kind);
        }
    }
};

TEST(ReorderableList, ADropReportsTheOldIndexAndTheIndexInTheListWithoutIt)
{
    struct Case {
        int row;
        double dy;
        std::optional<double> itemExtent;
        std::pair<int, int> reported;
    };
    const Case cases[] = {
        {1, 120.0, std::nullopt, {1, 4}}, // its middle passes rows 2, 3 and 4
        {5, -210.0, std::nullopt, {5, 1}},
        {1, 120.0, kRow, {1, 4}},         // the fixed-extent list moves alike
        {0, -40.0, std::nullopt, {0, 0}}, // before the first row it stays first
        {7, 30.0, std::nullopt, {7, 9}},  // past the last row (scrolled to) it goes last
    };
    for (const Case& c : cases) {
        ReorderScene scene(10, c.itemExtent);
        const QPointF press(200, c.row * kRow + 25);
        scene.view->pointerDown(press);
        scene.drag(press, c.dy, PointerDeviceKind::Mouse);
        scene.view->advance(300ms);
        EXPECT_TRUE(scene.reorders.empty()) << c.row << " moved before the drop";
        // The proxy follows the pointer along the axis.
        EXPECT_EQ(scene.proxyTop(), c.row * kRow + c.dy) << c.row;
        scene.view->pointerUp(press + QPointF(0, c.dy));
        scene.view->advance(400ms);
        const std::vector<std::pair<int, int>> expected = c.reported.first == c.reported.second
                                                              ? std::vector<std::pair<int, int>>{}
                                                              : std::vector{c.reported};
        EXPECT_EQ(scene.reorders, expected) << c.row << " by " << c.dy;
        EXPECT_FALSE(scene.proxyTop()) << "the proxy outlived its landing";
        EXPECT_TRUE(scene.view->isIdle());
    }
}

TEST(ReorderableList, TheGapOpensWhereTheProxyIsAndClosesBehindIt)
{
    ReorderScene scene(10);
    const QPointF press(200, 75);
    scene.view->pointerDown(press);
    scene.drag(press, 120.0, PointerDeviceKind::Mouse);
    scene.view->advance(300ms);
    // Rows 2 to 4 slid up into the lifted row's place; row 5 stays below the gap.
    EXPECT_EQ(scene.rowTop(0), 0.0);
    for (int row = 2; row <= 4; ++row)
        EXPECT_EQ(scene.rowTop(row), (row - 1) * kRow) << row;
    EXPECT_EQ(scene.rowTop(5), 5 * kRow);

    // Back above its place: the rows return, and row 0 makes room.
    scene.drag(press + QPointF(0, 120), -170.0, PointerDeviceKind::Mouse);
    scene.view->advance(300ms);
    EXPECT_EQ(scene.rowTop(0), kRow);
    for (int row = 2; row <= 5; ++row)
        EXPECT_EQ(scene.rowTop(row), row * kRow) << row;
    scene.view->pointerUp(press + QPointF(0, -50));
    scene.view->advance(400ms);
    EXPECT_EQ(scene.reorders, (std::vector<std::pair<int, int>>{{1, 0}}));
    EXPECT_EQ(scene.rowTop(0), 0.0) << "rows rest where the owner's order puts them";
    EXPECT_TRUE(scene.view->isIdle());
}

// Hiding a row behind its proxy, and showing it again once the proxy has landed, keeps the
// row as it was built: its state lives on, and none of it is built or laid out afresh.
TEST(ReorderableList, TheDraggedRowKeepsItsElementsThroughTheLiftAndTheLanding)
{
    ReorderScene scene(10);
    const QPointF press(200, 75);
    const std::weak_ptr<const void> built = scene.rows.at(1).lifetime;
    scene.view->pointerDown(press);
    scene.drag(press, 20.0, PointerDeviceKind::Mouse);
    scene.view->advance(300ms);
    ASSERT_TRUE(scene.proxyTop());
    EXPECT_FALSE(built.expired()) << "the lift built the row again";
    scene.view->pointerUp(press + QPointF(0, 20));
    scene.view->advance(400ms);
    EXPECT_FALSE(scene.proxyTop());
    EXPECT_FALSE(built.expired()) << "the landing built the row again";
}

TEST(ReorderableList, AFingerLiftsOnlyAfterAHoldAndMovingEarlierScrolls)
{
    {
        ReorderScene scene(20);
        const QPointF press(200, 125);
        scene.view->pointerDown(press, PointerDeviceKind::Touch);
        scene.drag(press, -60.0, PointerDeviceKind::Touch);
        scene.view->pointerUp(press + QPointF(0, -60), PointerDeviceKind::Touch);
        scene.view->advance(2000ms);
        EXPECT_TRUE(scene.reorders.empty());
        EXPECT_GT(scene.pixels(), 0.0) << "an early move scrolls the list";
        EXPECT_FALSE(scene.proxyTop());
    }
    {
        ReorderScene scene(20);
        const QPointF press(200, 125);
        scene.view->pointerDown(press, PointerDeviceKind::Touch);
        scene.view->advance(500ms);
        scene.view->pump();
        EXPECT_TRUE(scene.proxyTop()) << "held, the row lifts";
        scene.drag(press, 100.0, PointerDeviceKind::Touch);
        scene.view->pointerUp(press + QPointF(0, 100), PointerDeviceKind::Touch);
        scene.view->advance(400ms);
        EXPECT_EQ(scene.reorders, (std::vector<std::pair<int, int>>{{2, 4}}));
        EXPECT_EQ(scene.pixels(), 0.0);
        EXPECT_TRUE(scene.view->isIdle());
    }
}

TEST(ReorderableList, AProxyHeldPastAnEdgeScrollsUntilTheEndAndDropsWhereItIs)
{
    ReorderScene scene(40, std::nullopt, 50.0);
    const QPointF press(200, 325);
    scene.view->pointerDown(press);
    // The proxy's bottom reaches 20 past the bottom edge: 50 × 20 pixels a second.
    scene.drag(press, 70.0, PointerDeviceKind::Mouse);
    const double before = scene.pixels();
    scene.view->advance(200ms);
    EXPECT_NEAR(scene.pixels() - before, 200.0, 20.0);
    scene.view->advance(3000ms);
    const double end = 40 * kRow - 400;
    EXPECT_EQ(scene.pixels(), end) << "it stops at the end";
    EXPECT_TRUE(scene.reorders.empty());
    scene.view->pointerUp(press + QPointF(0, 70));
    scene.view->advance(400ms);
    // The proxy's middle (at 395 in the view) lies past every row but the last: it lands last.
    EXPECT_EQ(scene.reorders, (std::vector<std::pair<int, int>>{{6, 39}}));
    EXPECT_TRUE(scene.view->isIdle());
}

TEST(ReorderableList, AProxyBackInsideTheViewportStopsScrolling)
{
    ReorderScene scene(40);
    scene.controller.position().jumpTo(600.0);
    scene.view->pump();
    const QPointF press(200, 25);
    scene.view->pointerDown(press);
    scene.drag(press, -30.0, PointerDeviceKind::Mouse);
    scene.view->advance(100ms);
    EXPECT_LT(scene.pixels(), 600.0) << "the top edge scrolls back";
    scene.drag(press + QPointF(0, -30), 60.0, PointerDeviceKind::Mouse);
    const double held = scene.pixels();
    scene.view->advance(500ms);
    EXPECT_EQ(scene.pixels(), held);
    scene.view->pointerUp(press + QPointF(0, 30));
    scene.view->advance(400ms);
    EXPECT_TRUE(scene.view->isIdle());
}

// Whatever the owner does with a drop, the dragged item is drawn once: by the proxy while it
// settles, then by its row, which rests where the owner's order puts it.
TEST(ReorderableList, TheDroppedItemIsDrawnOnceWhetherOrNotTheOwnerMovesIt)
{
    constexpr int kDragged = 1;
    constexpr int kArea = 400 * int(kRow);
    for (const bool ownerReorders : {false, true}) {
        SCOPED_TRACE(ownerReorders ? "the owner reorders" : "the owner keeps its order");
        ReorderScene scene(10);
        scene.ownerReorders = ownerReorders;
        const QPointF press(200, kDragged * kRow + 25);
        scene.view->pointerDown(press);
        scene.drag(press, 120.0, PointerDeviceKind::Mouse);
        scene.view->advance(300ms);
        EXPECT_EQ(ReorderScene::pixelsOf(scene.view->render(), kDragged), kArea);
        scene.view->pointerUp(press + QPointF(0, 120));
        ASSERT_EQ(scene.reorders, (std::vector<std::pair<int, int>>{{1, 4}}));

        // The frames of the settling, the first one after the drop included; the proxy stands
        // between pixel rows, so its edges blend with what lies below.
        for (int frame = 0; frame < 12; ++frame) {
            const int drawn = ReorderScene::pixelsOf(scene.view->render(), kDragged);
            EXPECT_GE(drawn, kArea - 2 * 400) << "frame " << frame;
            EXPECT_LE(drawn, kArea) << "frame " << frame;
            scene.view->advance(16ms);
        }
        scene.view->advance(400ms);
        const int rests = ownerReorders ? 4 : kDragged;
        EXPECT_EQ(ReorderScene::pixelsOf(scene.view->render(), kDragged, rests), kArea);
        EXPECT_FALSE(scene.proxyTop());
        EXPECT_TRUE(scene.view->isIdle());
    }
}

// An owner that keys its items and builds them in the order of a drop keeps every item built:
// those between the two places move on with their elements instead of being built afresh.
TEST(ReorderableList, KeyedItemsKeepTheirElementsAcrossADrop)
{
    ReorderScene scene(10, std::nullopt, 50.0, ReorderScene::Keys::ByItem);
    scene.ownerReorders = true;
    std::map<int, std::weak_ptr<const void>> built;
    for (int item = 0; item <= 5; ++item)
        built[item] = scene.rows.at(item).lifetime;
    const QPointF press(200, 75);
    scene.view->pointerDown(press);
    scene.drag(press, 120.0, PointerDeviceKind::Mouse);
    scene.view->advance(300ms);
    scene.view->pointerUp(press + QPointF(0, 120));
    scene.view->advance(400ms);
    ASSERT_EQ(scene.reorders, (std::vector<std::pair<int, int>>{{1, 4}}));
    for (const auto& [item, lifetime] : built)
        EXPECT_FALSE(lifetime.expired()) << "item " << item << " was built afresh";
    const QImage picture = scene.view->render();
    for (int index = 0; index <= 5; ++index)
        EXPECT_EQ(ReorderScene::pixelsOf(picture, scene.order[std::size_t(index)], index),
                  400 * int(kRow))
            << "index " << index;
    EXPECT_TRUE(scene.view->isIdle());
}

// The lifted item's decoration listens to the lift for as long as it shows, which can outlast
// the list: a page popped mid-drag, or a window closed.
TEST(ReorderableList, TheListCanGoWhileARowIsLiftedOrSettling)
{
    enum class Gone { View, List };
    struct Case {
        const char* name;
        bool dropped;
        Gone gone;
    };
    const Case cases[] = {
        {"the view closes while lifted", false, Gone::View},
        {"the view closes while settling", true, Gone::View},
        {"the list goes while lifted", false, Gone::List},
        {"the list goes while settling", true, Gone::List},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReorderScene scene(10);
        int decoratedBuilds = 0;
        scene.decorate = [&decoratedBuilds](ComponentPtr child, int, Animation<double>& lift) {
            return std::make_shared<ListenableBuilder>(lift,
                                                       [&decoratedBuilds, child](BuildContext&) {
                                                           ++decoratedBuilds;
                                                           return child;
                                                       });
        };
        const QPointF press(200, 75);
        scene.view->pointerDown(press);
        scene.drag(press, 120.0, PointerDeviceKind::Mouse);
        scene.view->advance(100ms);
        if (c.dropped) {
            scene.view->pointerUp(press + QPointF(0, 120));
            scene.view->advance(100ms);
        }
        EXPECT_GT(decoratedBuilds, 1) << "the decoration follows the lift";
        ASSERT_TRUE(scene.proxyTop());
        if (c.gone == Gone::View) {
            scene.view.reset();
            continue;
        }
        scene.showList = false;
        scene.owner.changed();
        scene.view->pump();
        scene.view->pointerUp(press + QPointF(0, 120));
        scene.view->advance(1000ms);
        EXPECT_FALSE(scene.proxyTop());
        EXPECT_TRUE(scene.view->isIdle());
        // A drop is the owner's as soon as it is made, even when the list goes before the row
        // has landed.
        const std::vector<std::pair<int, int>> expected =
            c.dropped ? std::vector<std::pair<int, int>>{{1, 4}}
                      : std::vector<std::pair<int, int>>{};
        EXPECT_EQ(scene.reorders, expected);
    }
}

} // namespace
} // namespace toolkit
