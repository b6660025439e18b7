#include "toolkit/rendering/render_viewport.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_position.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/semantics.h"
#include "toolkit/widgets/sliver_components.h"
#include "toolkit/widgets/sliver_list.h"

#include "tests/support/toolkit/input_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace toolkit::pinned_header_test {
namespace {

constexpr QRgb kIntroColour = 0xFF20A040;
constexpr QRgb kHeaderColour = 0xFFD03020;
constexpr QRgb kSecondHeaderColour = 0xFFE0C020;
constexpr QRgb kRowColour = 0xFF3060A0;
constexpr double kIntroHeight = 100;
constexpr double kHeaderHeight = 50;
constexpr double kRowHeight = 40;

// A box of one colour that counts its taps and tells assistive technology its name.
ComponentPtr tappable(const char* name, QRgb colour, double height, std::vector<std::string>& taps,
                      Key key = {})
{
    SemanticsData data;
    data.label = QString::fromLatin1(name);
    GestureCallbacks callbacks;
    callbacks.onTap = [&taps, name] { taps.emplace_back(name); };
    return std::make_shared<Semantics>(
        data,
        std::make_shared<GestureDetector>(
            callbacks, ConstrainedBox::sized(std::nullopt, height, testing::filled(Color(colour))),
            HitTestBehavior::Opaque, std::move(key)));
}

// 100 of intro, a 50 high pinned header (optionally a second one of 30 under it), then 100
// rows of 40, in a 400 × 600 view.
struct PinnedScene {
    explicit PinnedScene(bool secondHeader = false)
    {
        ScrollViewOptions options;
        options.scrollable.controller = &controller;
        std::vector<ComponentPtr> slivers{
            std::make_shared<SliverToBoxAdapter>(
                tappable("intro", kIntroColour, kIntroHeight, taps)),
            std::make_shared<SliverPinnedHeader>(
                tappable("header", kHeaderColour, kHeaderHeight, taps, headerKey.key())),
        };
        if (secondHeader)
            slivers.push_back(std::make_shared<SliverPinnedHeader>(
                tappable("second", kSecondHeaderColour, 30, taps, secondKey.key())));
        slivers.push_back(std::make_shared<SliverList>(SliverChildBuilderDelegate{
            [this](BuildContext&, int index) {
                return tappable(rowNames[std::size_t(index)].c_str(), kRowColour, kRowHeight, taps);
            },
            100,
            {}}));
        for (int i = 0; i < 100; ++i)
            rowNames.push_back("row " + std::to_string(i));
        view.setContent(std::make_shared<CustomScrollView>(options, std::move(slivers)));
        view.pump();
    }

    void scrollTo(double offset)
    {
        controller.jumpTo(offset);
        view.pump();
    }
    [[nodiscard]] static double topOf(const GlobalKey& key)
    {
        return key.currentRenderBox()->transformTo(nullptr).map(QPointF()).y();
    }

    std::vector<std::string> rowNames;
    std::vector<std::string> taps;
    ScrollController controller;
    GlobalKey headerKey;
    GlobalKey secondKey;
    HeadlessView view{QSizeF(400, 600)};
};

TEST(PinnedHeader, ScrollsInWithTheContentThenStaysAtTheTopWhileTheRowsGoOn)
{
    PinnedScene scene;
    const struct {
        double offset;
        double headerTop;
    } cases[] = {{0, 100}, {60, 40}, {100, 0}, {130, 0}, {2'000, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        scene.scrollTo(c.offset);
        EXPECT_EQ(PinnedScene::topOf(scene.headerKey), c.headerTop);
        const QImage image = scene.view.render();
        EXPECT_EQ(image.pixel(200, int(c.headerTop) + 25), kHeaderColour);
        // The rows follow the header's scroll extent, not its painted place, and show below it.
        const double rowsTop = kIntroHeight + kHeaderHeight - c.offset;
        EXPECT_EQ(image.pixel(200, int(std::max(rowsTop, c.headerTop + kHeaderHeight)) + 5),
                  kRowColour);
    }
    // The whole content still scrolls: 100 + 50 + 4,000 in a 600 high view.
    EXPECT_EQ(scene.controller.position().maxScrollExtent(),
              kIntroHeight + kHeaderHeight + 100 * kRowHeight - 600);
}

TEST(PinnedHeader, TakesTheTapsWhereItLiesOverTheRowsAndLeavesTheRestToThem)
{
    PinnedScene scene;
    // At 270 the rows start at -120: row 3 lies under the header, row 4 just below it.
    scene.scrollTo(270);
    scene.view.tap({200, 25});
    scene.view.tap({200, 55});
    EXPECT_EQ(scene.taps, (std::vector<std::string>{"header", "row 4"}));
}

TEST(PinnedHeader, AStackedPinnedHeaderRestsBelowTheFirst)
{
    PinnedScene scene(true);
    const struct {
        double offset;
        double firstTop;
        double secondTop;
    } cases[] = {{0, 100, 150}, {120, 0, 50}, {1'000, 0, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        scene.scrollTo(c.offset);
        EXPECT_EQ(PinnedScene::topOf(scene.headerKey), c.firstTop);
        EXPECT_EQ(PinnedScene::topOf(scene.secondKey), c.secondTop);
    }
    const QImage image = scene.view.render();
    EXPECT_EQ(image.pixel(200, 25), kHeaderColour);
    EXPECT_EQ(image.pixel(200, 65), kSecondHeaderColour);
    EXPECT_EQ(image.pixel(200, 95), kRowColour);
}

TEST(PinnedHeader, IsAnnouncedBeforeTheContentBeneathIt)
{
    PinnedScene scene;
    scene.view.root().enableSemantics([](const SemanticsUpdate&) {});
    scene.scrollTo(400);
    std::vector<std::string> labels;
    std::function<void(const SemanticsNode&)> walk = [&](const SemanticsNode& node) {
        if (!node.data.label.isEmpty())
            labels.push_back(node.data.label.toStdString());
        for (const SemanticsNode* child : node.children)
            walk(*child);
    };
    for (const SemanticsNode* root : scene.view.root().semantics()->roots())
        walk(*root);
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels.front(), "header");
    EXPECT_EQ(std::count(labels.begin(), labels.end(), "header"), 1);
}

} // namespace
} // namespace toolkit::pinned_header_test
