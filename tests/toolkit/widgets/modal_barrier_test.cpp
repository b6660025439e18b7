/*
 * Checks what a modal barrier exposes through Qt's accessibility interfaces: its name, its press
 * action with a description, and its rectangle. A shared scene lays a panel over the right part of
 * the barrier and counts dismissals, so that a press made by assistive technology can be seen to
 * act. The clip notifier is held by both the scene and the barrier's style, which lets a test
 * change the reported area while the view stays up.
 */
#include "toolkit/widgets/modal_barrier.h"

#include "tests/support/toolkit/input_scene.h"

#include <QAccessible>
#include <QAccessibleInterface>

#include <gtest/gtest.h>

namespace toolkit {
namespace {

// A 400 × 400 barrier under a 150 wide panel at its right edge, as a side sheet lies over its
// barrier; the clip is shared with the barrier as a route shares it.
struct SheetOverBarrier {
    std::shared_ptr<ValueNotifier<EdgeInsets>> clip = std::make_shared<ValueNotifier<EdgeInsets>>();
    int dismissals = 0;

    // The dismiss callback captures this, so the scene has to outlive the view showing the
    // content. The tests declare the scene first, and it is therefore destroyed last.
    [[nodiscard]] ComponentPtr content(QString tapHint, Dismissible dismissible = Dismissible::Yes)
    {
        ModalBarrierStyle style;
        style.semanticsLabel = "Close";
        style.semanticsTapHint = std::move(tapHint);
        style.semanticsClip = clip;
        style.dismissible = dismissible;
        style.onDismiss = [this] { ++dismissals; };
        return testing::layers({testing::placed(QRectF(0, 0, 400, 400),
                                                std::make_shared<ModalBarrier>(std::move(style))),
                                testing::placed(QRectF(250, 0, 150, 400), testing::filled())});
    }
};

TEST(ModalBarrier, AssistiveTechnologyHearsWhatItsTapDoes)
{
    const struct {
        const char* name;
        QString hint;
        Dismissible dismissible;
        bool pressable;
        bool hinted;
    } cases[] = {
        {"hinted", "Close the sheet", Dismissible::Yes, true, true},
        {"no hint", "", Dismissible::Yes, true, false},
        {"not dismissible", "Close the sheet", Dismissible::No, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SheetOverBarrier scene;
        auto view = testing::viewOf(scene.content(c.hint, c.dismissible));
        // The barrier is the first child of the accessible root, as it is the bottom layer.
        QAccessibleInterface* barrier = view->accessibleRoot()->child(0);
        ASSERT_NE(barrier, nullptr);
        EXPECT_EQ(barrier->text(QAccessible::Name), "Close");
        QAccessibleActionInterface* actions = barrier->actionInterface();
        ASSERT_NE(actions, nullptr);
        const QString press = QAccessibleActionInterface::pressAction();
        EXPECT_EQ(actions->actionNames().contains(press), c.pressable);
        if (c.hinted) {
            EXPECT_EQ(actions->localizedActionDescription(press), "Close the sheet");
        } else {
            // Without a hint, or when pressing is not offered, some other description may come
            // back, so the check only rules out the hint text.
            EXPECT_NE(actions->localizedActionDescription(press), "Close the sheet");
        }
        // The action is invoked even where it is not offered: the barrier that cannot be dismissed
        // must then leave the count at 0.
        actions->doAction(press);
        EXPECT_EQ(scene.dismissals, c.pressable ? 1 : 0);
    }
}

TEST(ModalBarrier, ItsNodeLeavesOutWhatTheClipSaysCoversItAndFollowsTheClip)
{
    SheetOverBarrier scene;
    auto view = testing::viewOf(scene.content("Close the sheet"));
    QAccessibleInterface* barrier = view->accessibleRoot()->child(0);
    ASSERT_NE(barrier, nullptr);
    // The clip starts with default insets, and the full 400 by 400 is reported even though the
    // panel covers part of it.
    EXPECT_EQ(barrier->rect(), QRect(0, 0, 400, 400));

    // Told from the panel's layout: the node follows without a rebuild.
    scene.clip->setValue(EdgeInsets{0, 0, 150, 0});
    view->pump();
    // A right inset of 150 leaves 400 - 150 = 250 of the width. The same interface pointer is
    // asked again, so the existing node must have been updated.
    EXPECT_EQ(barrier->rect(), QRect(0, 0, 250, 400));

    // Insets past the barrier leave it no area.
    scene.clip->setValue(EdgeInsets{0, 0, 500, 0});
    view->pump();
    // An inset of 500 exceeds the width of 400, and the result has to be empty rather than a
    // rectangle of negative width.
    EXPECT_TRUE(barrier->rect().isEmpty());
    EXPECT_TRUE(view->isIdle());
}

} // namespace
} // namespace toolkit
