#include "lumiq_ui/press/card_surface.h"

#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/widgets/pointer_components.h"

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>

#include <gtest/gtest.h>

#include <deque>

namespace lumiq {
namespace {

using testing::kPage;
using testing::near;
using testing::onPage;
using toolkit::Color;

constexpr Color kRed{0xFFFF0000};
constexpr Color kBlue{0xFF0000FF};

// Counts what a surface reports.
struct Reports final : CardSurfaceHandler {
    void surfaceActivated() override { ++activations; }
    void surfacePointerDown(const toolkit::PointerEvent&) override { ++downs; }
    void surfacePointerEnded(const toolkit::PointerEvent&) override {}
    void surfaceHovered(bool hovered) override { hovers.push_back(hovered); }

    int activations = 0;
    int downs = 0;
    std::vector<bool> hovers;
};

class CardSurfaceTest : public ::testing::Test {
protected:
    // A red 24 × 24 surface with a blue 10 × 10 child.
    CardSurfaceOptions options()
    {
        CardSurfaceOptions options;
        options.shape = testing::square();
        options.color = options.fromColor = kRed;
        options.transition = &complete;
        options.press = &released;
        options.constraints = toolkit::BoxConstraints::tight({24, 24});
        return options;
    }

    toolkit::ComponentPtr blueLeaf(toolkit::PointerListenerCallbacks callbacks = {})
    {
        return std::make_shared<toolkit::Listener>(
            std::move(callbacks),
            toolkit::DecoratedBox::colored(kBlue, toolkit::ConstrainedBox::sized(10, 10)),
            toolkit::HitTestBehavior::Opaque);
    }

    // A surface over options that the fixture keeps, as a press surface's state would.
    toolkit::ComponentPtr surfaceOf(CardSurfaceOptions options, toolkit::ComponentPtr child)
    {
        return std::make_shared<CardSurface>(kept.emplace_back(std::move(options)),
                                             std::move(child));
    }

    void show(CardSurfaceOptions options, toolkit::ComponentPtr child,
              Brightness brightness = Brightness::Light)
    {
        view.setContent(onPage({0, 0}, surfaceOf(std::move(options), std::move(child)),
                               testing::kitTheme(brightness)));
    }

    toolkit::StoppedAnimation complete{1.0, toolkit::AnimationStatus::Completed};
    toolkit::StoppedAnimation released{0.0, toolkit::AnimationStatus::Dismissed};
    toolkit::StoppedAnimation pressed{1.0, toolkit::AnimationStatus::Completed};
    toolkit::StoppedAnimation half{0.5, toolkit::AnimationStatus::Forward};
    toolkit::StoppedAnimation halfway{0.5, toolkit::AnimationStatus::Forward};
    std::deque<CardSurfaceOptions> kept;
    // Last, so that it goes before the animations its surfaces listen to.
    toolkit::HeadlessView view{{100, 100}};
};

TEST_F(CardSurfaceTest, AMinimumTapSizeCentresTheShapeAndItsMarginReachesOnlyTheSurface)
{
    Reports reports;
    int childDowns = 0;
    CardSurfaceOptions surface = options();
    surface.minTapSize = {48, 48};
    surface.handler = &reports;
    toolkit::PointerListenerCallbacks child;
    child.onDown = [&](const toolkit::PointerEvent&) { ++childDowns; };
    show(std::move(surface), blueLeaf(std::move(child)));

    const QImage image = view.render();
    EXPECT_EQ(image.pixel(12, 12), kRed.argb());
    EXPECT_EQ(image.pixel(35, 35), kRed.argb());
    EXPECT_EQ(image.pixel(11, 11), kPage.argb());
    EXPECT_EQ(image.pixel(36, 36), kPage.argb());
    EXPECT_EQ(image.pixel(24, 24), kBlue.argb()) << "the child is centred in the shape";

    view.tap({4, 44});
    EXPECT_EQ(reports.downs, 1);
    EXPECT_EQ(childDowns, 0);
    view.tap({24, 24});
    EXPECT_EQ(childDowns, 1);
    EXPECT_EQ(reports.downs, 1) << "a child that listens claims the press";
}

TEST_F(CardSurfaceTest, OnlyAnEnabledInnerSurfaceClaimsThePress)
{
    for (const bool innerEnabled : {true, false}) {
        SCOPED_TRACE(innerEnabled ? "enabled" : "disabled");
        Reports outerReports;
        CardSurfaceOptions outer = options();
        outer.constraints = toolkit::BoxConstraints::tight({60, 60});
        outer.handler = &outerReports;
        CardSurfaceOptions inner = options();
        inner.enabled = innerEnabled;
        show(std::move(outer), surfaceOf(std::move(inner), nullptr));
        view.pump();
        view.tap({30, 30});
        EXPECT_EQ(outerReports.downs, innerEnabled ? 0 : 1);
    }
}

TEST_F(CardSurfaceTest, TheTintLookAtFullPressDimsOrLiftsTheWholeSurface)
{
    const struct {
        const char* name;
        Brightness brightness;
        QRgb surface;
        QRgb child;
    } cases[] = {
        // Opacity round(255 × 0.75) = 191 over the white page.
        {"light", Brightness::Light, qRgb(255, 64, 64), qRgb(64, 64, 255)},
        // Every channel 20 % of the way to white.
        {"dark", Brightness::Dark, qRgb(255, 51, 51), qRgb(51, 51, 255)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CardSurfaceOptions surface = options();
        surface.pressLook = PressLook::Tint;
        surface.press = &pressed;
        surface.brightness = c.brightness;
        show(std::move(surface), blueLeaf(), c.brightness);
        const QImage image = view.render();
        EXPECT_TRUE(near(image.pixel(2, 2), c.surface)) << std::hex << image.pixel(2, 2);
        EXPECT_TRUE(near(image.pixel(12, 12), c.child)) << std::hex << image.pixel(12, 12);
    }
}

TEST_F(CardSurfaceTest, AnInkPressLaysTheInkOverTheBackgroundByThePressValue)
{
    CardSurfaceOptions surface = options();
    surface.press = &half;
    surface.inkColor = Color(0xFF000000).withAlpha(0.5);
    show(std::move(surface), nullptr);
    // Black at alpha 0.25 over red.
    EXPECT_TRUE(near(view.render().pixel(2, 2), qRgb(191, 0, 0)));
}

TEST_F(CardSurfaceTest, AStyleChangeHalfwayPaintsColourAndSideMidway)
{
    CardSurfaceOptions surface = options();
    surface.fromColor = Color(0xFF000000);
    surface.color = Color(0xFFFFFFFF);
    surface.side = {kBlue, 4.0};
    surface.transition = &halfway;
    show(std::move(surface), nullptr);
    const QImage image = view.render();
    EXPECT_TRUE(near(image.pixel(12, 12), qRgb(128, 128, 128))) << std::hex << image.pixel(12, 12);
    // A side 2 wide inside the edge, in blue at half alpha over the grey.
    EXPECT_TRUE(near(image.pixel(0, 12), qRgb(64, 64, 191), 3)) << std::hex << image.pixel(0, 12);
    EXPECT_TRUE(near(image.pixel(2, 12), qRgb(128, 128, 128))) << std::hex << image.pixel(2, 12);
}

TEST_F(CardSurfaceTest, HoverCallsBackAlwaysButRepaintsOnlyForAVisibleTint)
{
    for (const Color tint : {Color(0x00000000), Color(0x40000000)}) {
        SCOPED_TRACE(tint.alpha());
        Reports reports;
        testing::SurfaceFinder finder;
        CardSurfaceOptions surface = options();
        surface.hoverTint = tint;
        surface.handler = &reports;
        show(std::move(surface), finder.leaf());
        view.pump();
        const int painted = finder.surface()->paintCount();
        view.hover({12, 12});
        view.pump();
        view.hover({80, 80});
        view.pump();
        EXPECT_EQ(reports.hovers, (std::vector<bool>{true, false}));
        EXPECT_EQ(finder.surface()->paintCount() - painted, tint.alpha() > 0 ? 2 : 0);
        view.mouseLeave();
    }
}

TEST_F(CardSurfaceTest, TheNodeReportsButtonEnabledAndSelectedAndTapsOnlyWhileEnabled)
{
    Reports reports;
    CardSurfaceOptions surface = options();
    surface.selected = true;
    surface.handler = &reports;
    show(surface, nullptr);
    view.pump();
    QAccessibleInterface* node = view.accessibleRoot()->child(0);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->role(), QAccessible::Button);
    EXPECT_FALSE(node->state().disabled);
    EXPECT_TRUE(node->state().selected);
    ASSERT_NE(node->actionInterface(), nullptr);
    node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(reports.activations, 1);

    surface.enabled = false;
    surface.selected = false;
    show(surface, nullptr);
    view.pump();
    node = view.accessibleRoot()->child(0);
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->state().disabled);
    EXPECT_FALSE(node->state().selected);
    if (QAccessibleActionInterface* actions = node->actionInterface())
        actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(reports.activations, 1);
}

} // namespace
} // namespace lumiq
