/*
 * Checks what a touch selection shows around the text: the handles' size, anchors and drawing,
 * which platforms get them, when they appear, and the magnifier's life in the overlay. Handles are
 * painted alone in a small view and judged by single pixels, while the rule for showing them is a
 * pure function tested from a table. The magnifier runs on a full stage once per platform, because
 * it needs a page's context and a navigator's overlay.
 */
#include "lumiq_ui/inputs/text_field.h"
#include "lumiq_ui/inputs/text_loupe.h"
#include "lumiq_ui/inputs/text_selection_controls.h"

#include "tests/lumiq_ui/popup/popup_stage.h"
#include "tests/support/build_probe.h"
#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/widgets/overlay.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using std::chrono::milliseconds;
using testing::near;
using toolkit::ChangeCause;
using toolkit::TextSelectionHandleType;

constexpr double kLine = 20;

TEST(TouchTextSelectionControls, HangAKnobAboveTheStartAndBelowTheEndAndNoneAtTheCaret)
{
    const auto controls = touchTextSelectionControls();
    // The handle is one line of 20 and 13.5 more in height. With the anchor on the bottom of the
    // line, the left handle reaches 13.5 above the line, and the right one, anchored at 20,
    // reaches 13.5 below it. The collapsed anchor, 26.75, is halfway between the two.
    EXPECT_EQ(controls->handleSize(kLine), QSizeF(16.5, 33.5));
    EXPECT_EQ(controls->handleAnchor(TextSelectionHandleType::Left, kLine), QPointF(8.25, 33.5));
    EXPECT_EQ(controls->handleAnchor(TextSelectionHandleType::Right, kLine), QPointF(8.25, 20));
    EXPECT_EQ(controls->handleAnchor(TextSelectionHandleType::Collapsed, kLine),
              QPointF(8.25, 26.75));

    const QRgb primary = testing::kitTheme()->colorScheme().primary;
    // Builds the handle at the page's origin, so pixel positions are positions in the handle's own
    // box.
    const auto painted = [&controls](TextSelectionHandleType type) {
        toolkit::HeadlessView view{{60, 60}};
        view.setContent(testing::onPage({0, 0}, controls->buildHandle(type, kLine)));
        view.pump();
        return view.render();
    };
    // The knob sits at the top of the left handle; the right one is it turned half a turn.
    const QImage left = painted(TextSelectionHandleType::Left);
    EXPECT_TRUE(near(left.pixel(8, 8), primary, 4));
    EXPECT_TRUE(near(left.pixel(8, 25), primary, 40)) << "the stem";
    // Beside the stem the page has to show through: the handle is narrow below its knob.
    EXPECT_FALSE(near(left.pixel(2, 30), primary, 40));
    const QImage right = painted(TextSelectionHandleType::Right);
    // Half a turn in a box of 16.5 by 33.5 takes the knob's point (8, 8) to (8.5, 25.5), which is
    // pixel (8, 25).
    EXPECT_TRUE(near(right.pixel(8, 25), primary, 4));
    EXPECT_FALSE(near(right.pixel(2, 3), primary, 40));
    const QImage caret = painted(TextSelectionHandleType::Collapsed);
    // The caret's handle takes up space but paints nothing, neither where the left knob would be
    // nor where the right one would.
    EXPECT_EQ(caret.pixel(8, 8), testing::kPage.argb());
    EXPECT_EQ(caret.pixel(8, 25), testing::kPage.argb());
}

TEST(TextSelectionControls, TouchPlatformsGetHandlesAndDesktopsEmptyOnes)
{
    // Compares the controls themselves, so repeated calls have to return the same shared object
    // and not an equal copy.
    for (const TargetPlatform platform :
         {TargetPlatform::Android, TargetPlatform::IOS, TargetPlatform::Fuchsia})
        EXPECT_EQ(textSelectionControlsFor(platform), touchTextSelectionControls());
    for (const TargetPlatform platform :
         {TargetPlatform::Windows, TargetPlatform::MacOS, TargetPlatform::Linux})
        EXPECT_EQ(textSelectionControlsFor(platform), pointerTextSelectionControls());
    EXPECT_EQ(pointerTextSelectionControls()->handleSize(kLine), QSizeF());
    EXPECT_EQ(pointerTextSelectionControls()->handleAnchor(TextSelectionHandleType::Left, kLine),
              QPointF());
}

TEST(SelectionHandles, ShowAfterATouchUnlessKeysReadOnlyCaretsOrADisabledFieldSayOtherwise)
{
    // Leaves the cause at its default, to stand for a change that names no special cause.
    const SelectionHandleFacts typed{.byTouch = true, .collapsed = true, .textEmpty = false};
    // Rows in pairs show what decides. With a read-only text a caret gets no handles but a range
    // does; with an empty text a tap gets none but a long press does. Keys hide the handles even
    // if the last contact was a touch, and so does a disabled field.
    const struct {
        SelectionHandleFacts facts;
        bool shows;
    } cases[] = {
        {typed, true},
        {{.cause = ChangeCause::Pointer, .byTouch = false, .textEmpty = false}, false},
        {{.cause = ChangeCause::Keyboard, .byTouch = true, .textEmpty = false}, false},
        {{.cause = ChangeCause::Pointer,
          .byTouch = true,
          .readOnly = true,
          .collapsed = true,
          .textEmpty = false},
         false},
        {{.cause = ChangeCause::Pointer,
          .byTouch = true,
          .readOnly = true,
          .collapsed = false,
          .textEmpty = false},
         true},
        {{.cause = ChangeCause::Pointer, .byTouch = true, .enabled = false, .textEmpty = false},
         false},
        {{.cause = ChangeCause::Pointer, .byTouch = true, .textEmpty = true}, false},
        {{.cause = ChangeCause::LongPress, .byTouch = true, .textEmpty = true}, true},
    };
    int row = 0;
    for (const auto& c : cases)
        EXPECT_EQ(showsSelectionHandles(c.facts), c.shows) << "row " << row++;
}

TEST(TextLoupeMagnifier, ShowsTheLoupeOnTouchThemesOnlyAndTakesItAwayOnHide)
{
    for (const TargetPlatform platform : {TargetPlatform::Android, TargetPlatform::Windows}) {
        testing::PopupStage stage(QSizeF(400, 400), testing::kitTheme(Brightness::Light, platform));
        toolkit::BuildContext* page = nullptr;
        (void)stage.navigator().push(
            std::make_shared<toolkit::PageRoute>([&page](toolkit::BuildContext&) {
                // The probe hands out a context from inside the page, which gives the magnifier
                // both the theme and the overlay to work with.
                return pelaxon::testing::probe(
                    [&page](toolkit::BuildContext& context) { page = &context; });
            }));
        stage.tester->pumpAndSettle();
        ASSERT_NE(page, nullptr);
        toolkit::OverlayState& overlay = *stage.navigator().overlay();
        // The page has entries of its own in the overlay, so the loupe is counted as a difference.
        const std::size_t before = overlay.entries().size();
        // Declared after the stage, so it is destroyed first, while the overlay still exists.
        TextLoupeMagnifier magnifier;
        magnifier.show(*page,
                       {.globalGesturePosition = {100, 200}, .caretRect = QRectF(100, 190, 2, 20)});
        stage.view().pump();
        EXPECT_EQ(overlay.entries().size(),
                  platform == TargetPlatform::Android ? before + 1 : before)
            << int(platform);
        // Runs on Windows too, where show() added no entry: update() and hide() have to accept
        // that and leave the overlay as it was.
        magnifier.update(
            {.globalGesturePosition = {150, 200}, .caretRect = QRectF(150, 190, 2, 20)});
        stage.view().advance(milliseconds(16));
        magnifier.hide();
        stage.tester->pumpAndSettle();
        // Counted after settling, because on Android the entry stays until the loupe has finished
        // closing.
        EXPECT_EQ(overlay.entries().size(), before);
        EXPECT_TRUE(stage.view().isIdle());
    }
}

} // namespace
} // namespace lumiq
