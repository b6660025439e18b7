#include "lumiq_ui/controls/popup_value_text.h"
#include "lumiq_ui/controls/unfold_entry_transition.h"
#include "lumiq_ui/inputs/input_icon_slot.h"

#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/rendering/render_opacity.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/icon_theme_scope.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using std::chrono::milliseconds;

TEST(UnfoldEntryTransition, MiddleEntriesFadeInFirst)
{
    const struct {
        int index;
        double count;
        double begin, end;
    } cases[] = {
        {1, 4, 0.125, 0.625}, {2, 4, 0.125, 0.625}, {0, 4, 0.375, 0.875},
        {3, 4, 0.375, 0.875}, {2, 5, 0.0, 0.5},     {0, 1, 0.0, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.index << " of " << c.count);
        const auto [begin, end] = UnfoldEntryTransition::fadeInterval(c.index, c.count);
        EXPECT_DOUBLE_EQ(begin, c.begin);
        EXPECT_DOUBLE_EQ(end, c.end);
    }
}

TEST(UnfoldEntryTransition, AnEntryDropsFromAboveWhileItFades)
{
    // Made before the view and emplaced after it, so that it outlives the tree listening to it.
    std::optional<toolkit::AnimationController> controller;
    toolkit::HeadlessView view{{200, 200}};
    toolkit::AnimationController& unfold = controller.emplace(view.scheduler());
    testing::showOnPage(
        view, std::make_shared<UnfoldEntryTransition>(
                  unfold, 1, 4,
                  toolkit::DecoratedBox::colored(toolkit::Color(0xFFFF0000),
                                                 toolkit::ConstrainedBox::sized(40, 20, nullptr))));
    const auto opacity = [&] {
        view.pump();
        return testing::findRender<toolkit::RenderOpacity>(view.root().renderView())->opacity();
    };
    EXPECT_DOUBLE_EQ(opacity(), 0.0);
    unfold.setValue(0.375);
    EXPECT_DOUBLE_EQ(opacity(), 0.5);
    unfold.setValue(0.7);
    EXPECT_DOUBLE_EQ(opacity(), 1.0);
    // 1.5 entry heights above its place at 0, 0.3 of that at 0.7: 9 above the top at 20.
    const QImage image = view.render();
    EXPECT_EQ(image.pixel(30, 11), 0xFFFF0000);
    EXPECT_EQ(image.pixel(30, 10), 0xFFFFFFFF);
    EXPECT_EQ(image.pixel(30, 31), 0xFFFFFFFF);
}

TEST(PopupValueText, ItsWidthFollowsTheTextWithoutJumpingUnlessAnimationsAreOff)
{
    for (const bool animationsOff : {false, true}) {
        SCOPED_TRACE(animationsOff);
        toolkit::HeadlessView view{{400, 100}};
        toolkit::MediaFacts facts = view.root().mediaFacts();
        facts.disableAnimations = animationsOff;
        view.setMediaFacts(facts);
        const toolkit::GlobalKey key;
        const auto show = [&](const QString& text) {
            view.setContent(
                testing::onPage({0, 0}, std::make_shared<toolkit::ConstrainedBox>(
                                            toolkit::BoxConstraints{},
                                            std::make_shared<PopupValueText>(text), key.key())));
            view.pump();
            return key.currentRenderBox()->size().width();
        };
        const double shortWidth = show("Auto");
        view.advance(milliseconds(400));
        const double longWidth = [&] {
            const double before = show("Rule-based routing");
            if (animationsOff) {
                view.advance(milliseconds(20));
                return key.currentRenderBox()->size().width();
            }
            EXPECT_NEAR(before, shortWidth, 0.5);
            view.advance(milliseconds(100));
            const double between = key.currentRenderBox()->size().width();
            EXPECT_GT(between, shortWidth + 1);
            view.advance(milliseconds(400));
            EXPECT_GT(key.currentRenderBox()->size().width(), between + 1);
            return key.currentRenderBox()->size().width();
        }();
        EXPECT_GT(longWidth, shortWidth * 2);
        EXPECT_TRUE(view.isIdle());
    }
}

TEST(InputIconSlot, ItIsAsSmallAsItsConstraintsAllowAtTheThemesDensity)
{
    const struct {
        const char* name;
        VisualDensity density;
        std::optional<toolkit::BoxConstraints> constraints;
        QSizeF size;
    } cases[] = {
        {"default", {}, {}, {48, 48}},
        {"compact", {-2, -1}, {}, {40, 44}},
        {"given", {-2, -2}, toolkit::BoxConstraints{32, 32, 32, 32}, {32, 32}},
    };
    toolkit::HeadlessView view{{200, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const toolkit::GlobalKey key;
        std::optional<toolkit::IconThemeData> icons;
        auto theme = ThemeData::create(
            {.colorScheme = testing::kitTheme()->colorScheme(), .visualDensity = c.density});
        view.setContent(testing::onPage(
            {0, 0},
            std::make_shared<toolkit::ConstrainedBox>(
                toolkit::BoxConstraints{},
                std::make_shared<InputIconSlot>(
                    pelaxon::testing::probe([&icons](toolkit::BuildContext& context) {
                        icons = toolkit::IconThemeScope::of(context);
                    }),
                    c.constraints, toolkit::Color(0xFF123456)),
                key.key()),
            theme));
        view.pump();
        EXPECT_EQ(key.currentRenderBox()->size(), c.size);
        ASSERT_TRUE(icons);
        EXPECT_EQ(icons->size, 24);
        EXPECT_EQ(icons->color, toolkit::Color(0xFF123456));
    }
}

} // namespace
} // namespace lumiq
