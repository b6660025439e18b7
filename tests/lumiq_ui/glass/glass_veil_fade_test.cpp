#include "lumiq_ui/glass/liquid_glass_fade.h"
#include "lumiq_ui/glass/liquid_glass_fade_layer.h"
#include "lumiq_ui/glass/liquid_glass_veil.h"
#include "lumiq_ui/glass/liquid_glass_veil_layer.h"

#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/painting/layer_replay.h"
#include "toolkit/painting/offset_layer.h"
#include "toolkit/painting/picture_layer.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/scheduler/tween.h"
#include "toolkit/widgets/semantics.h"

#include <gtest/gtest.h>

#include <deque>

namespace lumiq {
namespace {

using toolkit::Color;

template <typename T>
std::vector<const T*> layersOf(const toolkit::Layer& layer)
{
    std::vector<const T*> found;
    if (const auto* match = dynamic_cast<const T*>(&layer))
        found.push_back(match);
    if (const auto* container = dynamic_cast<const toolkit::ContainerLayer*>(&layer))
        for (const auto& child : container->children()) {
            const auto below = layersOf<T>(*child);
            found.insert(found.end(), below.begin(), below.end());
        }
    return found;
}

void collectLabels(toolkit::RenderObject& node, std::vector<QString>& labels)
{
    if (const toolkit::SemanticsData* data = node.semantics())
        labels.push_back(data->label);
    node.visitChildrenForSemantics(
        [&labels](toolkit::RenderObject& child) { collectLabels(child, labels); });
}

class VeilFadeTest : public ::testing::Test {
protected:
    void show(toolkit::ComponentPtr content)
    {
        view.setContent(
            testing::onPage({10, 10}, toolkit::ConstrainedBox::sized(40, 30, std::move(content))));
        view.pump();
    }
    const toolkit::Layer& scene()
    {
        (void)view.render();
        return *view.root().renderView().layer();
    }
    std::vector<QString> labels()
    {
        std::vector<QString> found;
        collectLabels(view.root().renderView(), found);
        return found;
    }
    static toolkit::ComponentPtr labelled(const QString& label)
    {
        toolkit::SemanticsData data;
        data.label = label;
        return std::make_shared<toolkit::Semantics>(
            data, toolkit::DecoratedBox::colored(Color(0xFF00FF00)));
    }

    // Before the view, so that they outlive the boxes that listen to them.
    std::optional<toolkit::AnimationController> controller;
    std::optional<toolkit::TweenAnimation<Color>> tween;
    std::deque<toolkit::StoppedAnimation> stopped;
    toolkit::HeadlessView view{{100, 100}};
};

TEST_F(VeilFadeTest, AVeilPaintsItsColourAsALayerOnlyOnceItShows)
{
    toolkit::AnimationController& entrance = controller.emplace(view.scheduler());
    toolkit::TweenAnimation<Color>& color =
        tween.emplace(entrance, toolkit::Tween<Color>{Color(0x00000000), Color(0x80000000)});
    show(std::make_shared<LiquidGlassVeil>(color, labelled("content")));
    EXPECT_TRUE(layersOf<LiquidGlassVeilLayer>(scene()).empty())
        << "the transparent start paints no veil";

    entrance.setValue(1);
    const auto veils = layersOf<LiquidGlassVeilLayer>(scene());
    ASSERT_EQ(veils.size(), 1u);
    EXPECT_EQ(veils[0]->color(), Color(0x80000000));
    EXPECT_EQ(veils[0]->rect(), QRectF(10, 10, 40, 30));
    const QImage image = view.render();
    EXPECT_EQ(image.pixel(30, 25), 0xFF00FF00u) << "the child lies over the veil, not under it";
}

TEST_F(VeilFadeTest, AFadePaintsDownToAlphaOneAndLeavesSemanticsAtZero)
{
    struct Case {
        const char* name;
        double value;
        std::optional<int> alpha;
    };
    const Case cases[] = {
        {"just visible", 0.002, 1}, {"just gone", 0.001, std::nullopt}, {"half", 0.5, 128},
        {"beyond one", 1.5, 255},   {"below zero", -1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        toolkit::StoppedAnimation& opacity = stopped.emplace_back(c.value);
        show(std::make_shared<LiquidGlassFade>(opacity, labelled("faded")));
        const auto fades = layersOf<LiquidGlassFadeLayer>(scene());
        ASSERT_EQ(fades.size(), c.alpha ? 1u : 0u);
        if (c.alpha) {
            EXPECT_EQ(fades[0]->alpha(), *c.alpha);
            EXPECT_EQ(fades[0]->offset(), QPointF(10, 10));
            EXPECT_FALSE(layersOf<toolkit::PictureLayer>(*fades[0]).empty());
        }
        const auto found = labels();
        EXPECT_EQ(std::count(found.begin(), found.end(), "faded"), c.alpha ? 1 : 0);
    }
}

TEST_F(VeilFadeTest, AFadingAnimationTakesItsSubtreeOutOfSemanticsAtZero)
{
    toolkit::AnimationController& opacity = controller.emplace(view.scheduler());
    opacity.setValue(1);
    show(std::make_shared<LiquidGlassFade>(opacity, labelled("faded")));
    EXPECT_EQ(labels(), std::vector<QString>{"faded"});
    opacity.setValue(0);
    view.pump();
    EXPECT_TRUE(labels().empty());
    EXPECT_TRUE(layersOf<LiquidGlassFadeLayer>(scene()).empty());
    opacity.setValue(0.3);
    view.pump();
    EXPECT_EQ(labels(), std::vector<QString>{"faded"});
}

TEST_F(VeilFadeTest, WhatLiesBeneathAPaneInsideAFadeIsReplayedFromOutsideIt)
{
    // A red page, and inside a half fade a green square and then the pane.
    auto root = std::make_shared<toolkit::ContainerLayer>();
    toolkit::DisplayList page;
    toolkit::Canvas(page).fillRect(QRectF(0, 0, 40, 40), Color(0xFFFF0000));
    root->append(std::make_shared<toolkit::PictureLayer>(std::move(page)));
    auto fade = std::make_shared<LiquidGlassFadeLayer>();
    fade->setAlpha(128);
    toolkit::DisplayList square;
    toolkit::Canvas(square).fillRect(QRectF(0, 0, 10, 10), Color(0xFF00FF00));
    fade->append(std::make_shared<toolkit::PictureLayer>(std::move(square)));
    auto pane = std::make_shared<toolkit::ContainerLayer>();
    fade->append(pane);
    root->append(fade);

    EXPECT_FALSE(fade->isolatesBackdrop()) << "the fade is never a capture boundary";
    const QImage beneath = toolkit::replayBeneath(root, *pane, QRectF(0, 0, 40, 40), 1);
    EXPECT_EQ(beneath.pixel(30, 30), 0xFFFF0000u) << "the page outside the fade, at full strength";
    const QRgb mixed = beneath.pixel(5, 5);
    EXPECT_NEAR(qGreen(mixed), 128, 2) << "what the fade holds is faded";
    EXPECT_NEAR(qRed(mixed), 127, 2);
}

} // namespace
} // namespace lumiq
