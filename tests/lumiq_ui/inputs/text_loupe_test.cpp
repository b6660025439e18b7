/*
 * Checks the magnifier shown over text during a touch, first as plain geometry and then as an
 * overlay on a stage. The geometry tests give a growth value, a finger position and a caret to
 * pure functions. The stage tests let the controller put the loupe into the navigator's overlay,
 * move it by setting the shared notifier, and advance the clock to see where the lens is. The last
 * test uses the stage's default theme, where no loupe is built.
 */
#include "lumiq_ui/inputs/text_loupe.h"

#include "tests/lumiq_ui/popup/popup_stage.h"

#include "toolkit/widgets/overlay.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using std::chrono::milliseconds;

TEST(TextLoupeFrame, GrowsFromTheCaretToItsPlaceAboveTheFinger)
{
    // The caret's centre is (201, 310), the point the lens grows out of.
    const QRectF caret(200, 300, 2, 20);
    // At a quarter of the growth the lens has gone a quarter of its way: 0.25 × 75 = 18.75 up and
    // 104 / 4 = 26 to the right, to x = 227. The focal offset points down by the same 18.75, so
    // the lens still looks at the caret's line.
    const TextLoupeFrame quarter = textLoupeFrame(0.25, 305, caret);
    EXPECT_DOUBLE_EQ(quarter.opacity, 0.5);
    EXPECT_DOUBLE_EQ(quarter.rect.center().y(), caret.center().y() - 18.75);
    EXPECT_DOUBLE_EQ(quarter.rect.center().x(), 201 + (305 - 201) / 4.0);
    EXPECT_EQ(quarter.focalOffset, QPointF(0, 18.75));

    // Fully grown, the lens is 115 by 85 and centred on (305, 310 - 75) = (305, 235).
    const TextLoupeFrame grown = textLoupeFrame(1, 305, caret);
    EXPECT_EQ(grown.rect, QRectF(305 - 57.5, 310 - 75 - 42.5, 115, 85));
    EXPECT_DOUBLE_EQ(grown.opacity, 1);
    // Past 1 the size goes on growing, but the centre stops at its final place.
    const TextLoupeFrame overshoot = textLoupeFrame(1.1, 305, caret);
    EXPECT_GT(overshoot.rect.width(), 115) << "the spring's overshoot swells the lens";
    EXPECT_EQ(overshoot.rect.center(), grown.rect.center());

    // The centre keeps 65.5 from both edges: half the width, 57.5, and 8 more. So 390 on a screen
    // of 400 becomes 334.5. On a screen of 100 the two limits cross, at 65.5 and 34.5, and the
    // left one wins.
    const struct {
        double gesture;
        double screen;
        double target;
    } targets[] = {{20, 400, 65.5}, {200, 400, 200}, {390, 400, 400 - 65.5}, {50, 100, 65.5}};
    for (const auto& t : targets)
        EXPECT_DOUBLE_EQ(textLoupeTargetX(t.gesture, t.screen), t.target) << t.gesture;
}

// A page striped red on its left half, with a loupe over it on a touch theme.
class LoupeStage : public ::testing::Test {
protected:
    LoupeStage()
        : stage(QSizeF(400, 400), testing::kitTheme(Brightness::Light, TargetPlatform::Android))
    {
        auto page = std::make_shared<toolkit::PageRoute>([](toolkit::BuildContext&) {
            toolkit::Positioned::Edges left;
            left.left = 0;
            left.top = 0;
            left.width = 200;
            left.height = 400;
            return std::make_shared<toolkit::Stack>(
                std::vector<toolkit::ComponentPtr>{std::make_shared<toolkit::Positioned>(
                    left, toolkit::DecoratedBox::colored(toolkit::Color(0xFFFF0000)))});
        });
        (void)stage.navigator().push(page);
        // Lets the page's transition finish, so that later movement belongs to the loupe alone.
        stage.tester->pumpAndSettle();
    }
    void show()
    {
        controller.show(*stage.navigator().overlay(), [this](toolkit::BuildContext& context) {
            return textLoupeFor(context, controller, info);
        });
        stage.view().pump();
    }
    // Until the springs are done.
    void rest() { stage.view().advance(milliseconds(4000)); }
    [[nodiscard]] toolkit::RenderBox* lens() const
    {
        // The lens is the last box painted: the overlay's top entry.
        toolkit::RenderBox* found = nullptr;
        // The search does not stop at a match, so the last lens in tree order is kept; the result
        // is null if there is none.
        visit(stage.view().root().renderView(), found);
        return found;
    }
    static void visit(toolkit::RenderObject& node, toolkit::RenderBox*& found)
    {
        // Recognises the lens by its class name inside the type's name, so renaming that class
        // makes lens() find nothing. The cast below relies on the class being a render box.
        if (std::string(typeid(node).name()).find("RenderLoupeLens") != std::string::npos)
            found = static_cast<toolkit::RenderBox*>(&node);
        node.visitChildren([&found](toolkit::RenderObject& child) { visit(child, found); });
    }
    [[nodiscard]] QPointF lensCentre() const
    {
        toolkit::RenderBox* box = lens();
        return box->transformTo(nullptr).map(QRectF(QPointF(), box->size()).center());
    }

    // The controller and the notifier are declared before the stage, so they outlive the loupe
    // mounted on it.
    TextLoupeController controller;
    std::shared_ptr<toolkit::ValueNotifier<TextLoupeInfo>> info =
        std::make_shared<toolkit::ValueNotifier<TextLoupeInfo>>(
            TextLoupeInfo{.globalGesturePosition = {20, 200}, .caretRect = QRectF(20, 190, 2, 20)});
    testing::PopupStage stage;
};

TEST_F(LoupeStage, StartsAtTheFingerSlidesAfterItAndLeavesOnceShrunk)
{
    show();
    ASSERT_NE(lens(), nullptr);
    EXPECT_TRUE(controller.isShown());
    rest();
    // The finger is at x = 20, nearer to the edge than the lens may go, so its centre is held at
    // 65.5.
    EXPECT_DOUBLE_EQ(lensCentre().x(), 65.5) << "kept off the screen's edge, placed at once";
    EXPECT_DOUBLE_EQ(lensCentre().y(), 200 - 75);

    info->setValue({.globalGesturePosition = {300, 200}, .caretRect = QRectF(300, 190, 2, 20)});
    // One frame of 16 ms is enough to leave the old place but not to arrive, which tells sliding
    // from jumping.
    stage.view().advance(milliseconds(16));
    const double moving = lensCentre().x();
    EXPECT_GT(moving, 65.5);
    EXPECT_LT(moving, 300) << "a later move slides";
    rest();
    EXPECT_NEAR(lensCentre().x(), 300, 0.01);

    controller.hide();
    // The controller reports hidden at once, while the lens stays in the tree until its closing
    // animation ends.
    EXPECT_FALSE(controller.isShown());
    stage.tester->pumpAndSettle();
    EXPECT_EQ(lens(), nullptr);
    // No animation may be left asking for frames once the loupe is gone.
    EXPECT_TRUE(stage.view().isIdle());
}

TEST_F(LoupeStage, ShowsTheLineBelowItEnlarged)
{
    // Centred at x = 180, the lens sees 180 ± 46 enlarged by 1.25: the red half's edge at 200
    // shows 25 right of the lens's centre.
    info->setValue({.globalGesturePosition = {180, 200}, .caretRect = QRectF(180, 190, 2, 20)});
    // Shown after the notifier was set, so the lens opens at x = 180. That is far enough from both
    // edges not to be shifted.
    show();
    rest();
    const QImage image = stage.view().render();
    const QPointF centre = lensCentre();
    EXPECT_TRUE(testing::near(image.pixel(int(centre.x() + 20), int(centre.y())), 0xFFFF0000, 12))
        << "20 right of the centre is 16 right of the focus: still red";
    EXPECT_FALSE(testing::near(image.pixel(int(centre.x() + 30), int(centre.y())), 0xFFFF0000, 40))
        << "30 right is 24 right: past the red";
}

TEST(TextLoupeFor, ShowsNoLoupeOnPointerPlatforms)
{
    testing::PopupStage stage;
    TextLoupeController controller;
    auto info = std::make_shared<toolkit::ValueNotifier<TextLoupeInfo>>(TextLoupeInfo{});
    toolkit::ComponentPtr built;
    controller.show(*stage.navigator().overlay(), [&](toolkit::BuildContext& context) {
        built = textLoupeFor(context, controller, info);
        // An overlay entry has to build something, so an empty box is used where textLoupeFor
        // gives none.
        return built ? built : toolkit::ConstrainedBox::sized(0, 0);
    });
    stage.view().pump();
    EXPECT_EQ(built, nullptr);
}

} // namespace
} // namespace lumiq
