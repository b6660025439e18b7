/*
 * Exercises a control that opens a popup on pointer down and can hand the same press on into it:
 * tapped, slid, held inside a list, disabled, or removed early. AnchorStage shows the anchor on a
 * page in a navigator, and its popup is a probe that hooks the scope's carried callbacks to the
 * stage's records. Tests send pointer events to the view, then read the route count, those records
 * and the control's opacity. Several checks run before any settling, because the moment of opening
 * is what they test.
 */
#include "lumiq_ui/popup/popup_anchor.h"

#include "lumiq_ui/popup/anchored_popup_route.h"
#include "lumiq_ui/press/press_region.h"

#include "tests/lumiq_ui/popup/popup_stage.h"
#include "tests/support/build_probe.h"
#include "tests/support/lumiq_ui/page_tester.h"

#include "toolkit/rendering/render_opacity.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/single_child_scroll_view.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using std::chrono::milliseconds;
using toolkit::PointerDeviceKind;

// A 40 × 40 control at (300, 100) on the page; its popup is a 200 × 150 box that records the
// press carried into it.
class AnchorStage {
public:
    // InList puts the control in a scrollable, where a press may still turn out to be a drag;
    // OnPage has no such rival for the press.
    enum class Place { OnPage, InList };

    explicit AnchorStage(Place place = Place::OnPage, bool enabled = true)
        : m_view(std::make_unique<toolkit::HeadlessView>(QSizeF(800, 600)))
    {
        auto anchor = std::make_shared<PopupAnchor>(
            [enabled](std::function<void()> open) {
                PressRegionOptions region;
                // The anchor's `open` becomes the tap action; a disabled control drops it and
                // leaves onTap empty.
                if (enabled)
                    region.onTap = std::move(open);
                return std::make_shared<PressRegion>(
                    std::move(region),
                    toolkit::ConstrainedBox::sized(
                        40, 40, toolkit::DecoratedBox::colored(toolkit::Color(0xFF30A030))));
            },
            [this](toolkit::BuildContext&) {
                return pelaxon::testing::probe([this](toolkit::BuildContext& context) {
                    // The callbacks are set while the popup builds, so a slide or release can be
                    // recorded once that build has run and not before.
                    if (const PopupScope* scope = PopupScope::maybeOf(context)) {
                        scope->carried().slide = [this](QPointF at) { slides.push_back(at); };
                        scope->carried().release = [this](QPointF at) { released = at; };
                        scope->carried().cancel = [this] { ++cancels; };
                    }
                });
            },
            PopupPlacement::OverAnchorEnd);
        toolkit::ComponentPtr content;
        if (place == Place::OnPage) {
            content = anchor;
        } else {
            toolkit::ScrollableOptions scroll;
            scroll.controller = &controller;
            // The viewport is 300 high over content of 40 + 2000 = 2040, which leaves 1740 to
            // scroll. The control is at the top of the list, so kOnControl hits it in both places.
            content = toolkit::ConstrainedBox::sized(
                40, 300,
                std::make_shared<toolkit::SingleChildScrollView>(
                    scroll,
                    toolkit::Flex::column({anchor, toolkit::ConstrainedBox::sized(40, 2000)})));
        }
        auto page = std::make_shared<toolkit::PageRoute>(
            [this, content](toolkit::BuildContext&) -> toolkit::ComponentPtr {
                // Listening to m_showAnchor lets a test take the control off the page while its
                // popup is up; a box of the same size fills the gap.
                return std::make_shared<toolkit::ListenableBuilder>(
                    m_showAnchor, [this, content](toolkit::BuildContext&) {
                        return testing::onPage({300, 100},
                                               m_showAnchor.value()
                                                   ? content
                                                   : toolkit::ConstrainedBox::sized(40, 40));
                    });
            });
        toolkit::NavigatorOptions options;
        options.initialRouteObject = std::move(page);
        m_view->setContent(std::make_shared<Theme>(
            testing::kitTheme(), std::make_shared<toolkit::Navigator>(options, m_key.key())));
        m_view->pump();
    }

    [[nodiscard]] toolkit::HeadlessView& view() const { return *m_view; }
    // The page counts as one, so 2 means the popup is open and 1 that it is closed.
    [[nodiscard]] size_t routes() const
    {
        return m_key.currentState<toolkit::NavigatorState>()->history().size();
    }
    [[nodiscard]] toolkit::NavigatorState& navigator() const
    {
        return *m_key.currentState<toolkit::NavigatorState>();
    }
    // The opacity the control is painted with.
    [[nodiscard]] double controlOpacity() const
    {
        auto* opacity = testing::findRender<toolkit::RenderOpacity>(m_view->root().renderView());
        // -1 matches neither 0 nor 1, so a tree without an opacity render object fails the
        // expectations instead of passing by chance.
        return opacity ? opacity->opacity() : -1;
    }
    void removeAnchor() { m_showAnchor.replaceValue(false); }

    // The controller, the records and m_showAnchor precede m_view, so they are destroyed after it
    // and outlive the tree that points at them.
    toolkit::ScrollController controller;
    std::vector<QPointF> slides;
    std::optional<QPointF> released;
    int cancels = 0;

private:
    toolkit::ValueNotifier<bool> m_showAnchor{true};
    std::unique_ptr<toolkit::HeadlessView> m_view;
    toolkit::GlobalKey m_key;

public:
    // After the view it drives.
    std::unique_ptr<test_support::PageTester> tester =
        std::make_unique<test_support::PageTester>(*m_view);
};

// The middle of the control, which covers (300, 100) to (340, 140).
const QPointF kOnControl(320, 120);

TEST(PopupAnchor, OpensAtPointerDownAndATapLeavesItOpen)
{
    AnchorStage stage;
    stage.view().pointerDown(kOnControl);
    // Read without pumping a frame: the route has to be pushed within the down event itself.
    EXPECT_EQ(stage.routes(), 2u) << "open at the down";
    stage.view().pointerUp(kOnControl);
    stage.tester->pumpAndSettle();
    EXPECT_EQ(stage.routes(), 2u);
    // A press that does not move stays with the control, so its release is not passed on to the
    // popup.
    EXPECT_FALSE(stage.released);
}

TEST(PopupAnchor, APressSlidBeyondTheSlopIsReleasedIntoThePopup)
{
    struct Case {
        const char* name;
        PointerDeviceKind kind;
        double distance;
        bool picked;
    };
    // Each slop is tried on both sides: exactly 1 or 18 still counts as a tap, while 1.5 or 19
    // goes past it.
    const Case cases[] = {
        {"mouse within 1 px", PointerDeviceKind::Mouse, 1, false},
        {"mouse past 1 px", PointerDeviceKind::Mouse, 1.5, true},
        {"touch within 18 px", PointerDeviceKind::Touch, 18, false},
        {"touch past 18 px", PointerDeviceKind::Touch, 19, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnchorStage stage;
        stage.view().pointerDown(kOnControl, c.kind);
        // Gives the popup time to build, and its probe to set the carried callbacks, before the
        // move comes.
        stage.view().advance(milliseconds(20));
        const QPointF to = kOnControl + QPointF(0, c.distance);
        stage.view().pointerMove(to, c.kind);
        stage.view().pointerUp(to, c.kind);
        EXPECT_EQ(stage.released.has_value(), c.picked);
        // A press within the slop sends no slide either, so the popup sees nothing of it.
        EXPECT_EQ(stage.slides.empty(), !c.picked);
        if (c.picked) {
            EXPECT_EQ(*stage.released, to);
        }
        // Even a picked release keeps the route, as the stage's callbacks just record the point
        // and pop nothing.
        stage.tester->pumpAndSettle();
        EXPECT_EQ(stage.routes(), 2u) << "the press survived the push";
    }
}

TEST(PopupAnchor, InsideAListADragScrollsAndAHeldPressOpens)
{
    {
        AnchorStage stage(AnchorStage::Place::InList);
        stage.view().pointerDown(kOnControl, PointerDeviceKind::Touch);
        stage.view().advance(milliseconds(30));
        // Five moves of 10 px, 10 ms apart, end at 30 + 50 = 80 ms, short of the 100 ms hold, so
        // the list takes the drag before the control can open.
        for (int step = 1; step <= 5; ++step) {
            stage.view().pointerMove(kOnControl - QPointF(0, 10 * step), PointerDeviceKind::Touch);
            stage.view().advance(milliseconds(10));
        }
        stage.view().pointerUp(kOnControl - QPointF(0, 50), PointerDeviceKind::Touch);
        stage.tester->pumpAndSettle();
        EXPECT_EQ(stage.routes(), 1u);
        EXPECT_GT(stage.controller.offset(), 0);
    }
    {
        AnchorStage stage(AnchorStage::Place::InList);
        stage.view().pointerDown(kOnControl, PointerDeviceKind::Touch);
        // The two reads fall at 90 ms and 110 ms, on either side of the 100 ms delay, with the
        // pointer kept still.
        stage.view().advance(milliseconds(90));
        EXPECT_EQ(stage.routes(), 1u);
        stage.view().advance(milliseconds(20));
        EXPECT_EQ(stage.routes(), 2u) << "held 100 ms";
    }
    {
        AnchorStage stage(AnchorStage::Place::InList);
        // Released at 30 ms, well before the hold delay, and read with no settling: the release
        // itself has to open the popup.
        stage.view().tap(kOnControl, PointerDeviceKind::Touch, milliseconds(30));
        EXPECT_EQ(stage.routes(), 2u) << "a quick tap opens at its release";
    }
}

TEST(PopupAnchor, OpensNothingForASecondaryButtonOrADisabledControl)
{
    {
        AnchorStage stage;
        stage.view().pointerDown(kOnControl, PointerDeviceKind::Mouse, 0, Qt::RightButton);
        stage.view().pointerUp(kOnControl, PointerDeviceKind::Mouse, 0, Qt::RightButton);
        // Settling before the read rules out a popup that would appear some frames late.
        stage.tester->pumpAndSettle();
        EXPECT_EQ(stage.routes(), 1u);
    }
    {
        AnchorStage stage(AnchorStage::Place::OnPage, false);
        stage.view().tap(kOnControl);
        stage.tester->pumpAndSettle();
        EXPECT_EQ(stage.routes(), 1u);
    }
}

TEST(PopupAnchor, HidesTheControlWhileThePopupShowsItsPicture)
{
    AnchorStage stage;
    EXPECT_EQ(stage.controlOpacity(), 1);
    stage.view().tap(kOnControl);
    // The control stays painted until its picture has been taken, so the check waits two frames
    // after the tap.
    stage.view().pump();
    stage.view().pump();
    EXPECT_EQ(stage.controlOpacity(), 0) << "hidden once captured";
    stage.tester->pumpAndSettle();
    EXPECT_EQ(stage.routes(), 2u);

    stage.navigator().pop();
    // The pop starts the closing animation. While it runs the control must stay hidden, or it
    // would show twice, once as itself and once as the popup's picture.
    stage.view().advance(milliseconds(400));
    EXPECT_EQ(stage.controlOpacity(), 0) << "still folding back into the picture";
    stage.tester->pumpAndSettle();
    EXPECT_EQ(stage.controlOpacity(), 1);
    EXPECT_EQ(stage.routes(), 1u);
    EXPECT_TRUE(stage.view().isIdle()) << "nothing left pending once the popup is gone";
    stage.view().tap(kOnControl);
    EXPECT_EQ(stage.routes(), 2u) << "opens again once the popup is gone";
}

TEST(PopupAnchor, APopupWhoseControlIsGoneBeforeTheCaptureClosesWithoutAResult)
{
    AnchorStage stage;
    stage.view().pointerDown(kOnControl);
    EXPECT_EQ(stage.routes(), 2u);
    // No frame has been pumped since the down, so the control goes away before its picture could
    // be taken.
    stage.removeAnchor();
    stage.view().pump();
    stage.view().pointerUp(kOnControl);
    stage.tester->pumpAndSettle();
    EXPECT_EQ(stage.routes(), 1u) << "no invisible popup holds the next tap";
}

} // namespace
} // namespace lumiq
