/*
 * Checks the veil and fade components through the layers, labels and pixels they produce, and the
 * fade layer by itself. The component tests put content on a page with show, set an animation
 * value, then read the layer tree through scene, which renders first, or the semantics through
 * labels, which does not. The layer tests build their trees by hand, to see what a replay beneath
 * a pane picks up and to compare the fade's clipped drawing with a full-size reference image.
 */
#include "lumiq_ui/glass/liquid_glass_fade.h"
#include "lumiq_ui/glass/liquid_glass_fade_layer.h"
#include "lumiq_ui/glass/liquid_glass_veil.h"
#include "lumiq_ui/glass/liquid_glass_veil_layer.h"

#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/painting/layer_replay.h"
#include "toolkit/painting/offset_layer.h"
#include "toolkit/painting/picture_layer.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/scheduler/tween.h"
#include "toolkit/widgets/semantics.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <gtest/gtest.h>

#include <deque>

namespace lumiq {
namespace {

using toolkit::Color;

// Collects matches parent first, starting with the given layer itself. A match that is also a
// container still has its children searched; layers that are not containers end the descent.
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

// Walks the children offered for semantics, not those painted, so a subtree withheld from
// semantics adds no label even while it is still in the tree.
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
        // The 40 by 30 box sits at 10, 10, which is where the veil's rect and the fade's offset
        // expected below come from.
        view.setContent(
            testing::onPage({10, 10}, toolkit::ConstrainedBox::sized(40, 30, std::move(content))));
        view.pump();
    }
    // Rendering comes first so that the layers match the current animation values; the image
    // itself is thrown away.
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
    // A deque keeps its elements in place when one is added at the end, so opacities already given
    // to boxes stay valid; a vector could move them.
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
    // Alpha is the value times 255, rounded and held within 0 to 255: 0.002 gives 0.51 and so 1,
    // 0.001 gives 0.255 and so 0, and 0.5 gives 127.5 and so 128. At 0 there is neither a fade
    // layer nor a label.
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
    // The pump lets the new opacity take effect before the labels are read.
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
    // The container stays empty: the replay needs it just to mark where to stop, which is after
    // the square.
    auto pane = std::make_shared<toolkit::ContainerLayer>();
    fade->append(pane);
    root->append(fade);

    EXPECT_FALSE(fade->isolatesBackdrop()) << "the fade is never a capture boundary";
    const QImage beneath = toolkit::replayBeneath(root, *pane, QRectF(0, 0, 40, 40), 1);
    EXPECT_EQ(beneath.pixel(30, 30), 0xFFFF0000u) << "the page outside the fade, at full strength";
    // Green at alpha 128 gives 128, and the red beneath keeps 255 - 128 = 127.
    const QRgb mixed = beneath.pixel(5, 5);
    EXPECT_NEAR(qGreen(mixed), 128, 2) << "what the fade holds is faded";
    EXPECT_NEAR(qRed(mixed), 127, 2);
}

// The fade's group as a window-sized one composes it: the children at the offset into a clear
// image of the whole target, faded there and drawn back.
QImage fadedInWholeWindow(const LiquidGlassFadeLayer& fade, QSize pixels, const QRect& clip)
{
    QImage group(pixels, QImage::Format_ARGB32_Premultiplied);
    group.fill(Qt::transparent);
    {
        // The enclosing block ends this painter before the group image is drawn into the target.
        QPainter inner(&group);
        inner.setRenderHint(QPainter::Antialiasing);
        // The scale goes before the translation, so the offset is scaled too: 20.25, 14.5 becomes
        // 40.5, 29 in pixels.
        inner.scale(2, 2);
        inner.translate(fade.offset());
        for (const auto& child : fade.children())
            child->compose(inner);
        // With the transform reset, the fill covers the whole image in pixels, and DestinationIn
        // multiplies what is already there by the fade's alpha.
        inner.resetTransform();
        inner.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        inner.fillRect(group.rect(), QColor(0, 0, 0, fade.alpha()));
    }
    QImage target(pixels, QImage::Format_ARGB32_Premultiplied);
    target.fill(QColor(40, 60, 200));
    QPainter painter(&target);
    // The clip is set after the group is complete, so it cannot affect how the shapes were drawn
    // or faded.
    painter.setClipRect(clip);
    painter.drawImage(QPoint(), group);
    return target;
}

TEST(LiquidGlassFadeLayer, DrawsWhatAGroupOfTheWholeWindowDrewWithinAnyClip)
{
    struct Case {
        const char* name;
        QRect clip;
    };
    const Case cases[] = {
        {"unclipped", QRect(0, 0, 400, 300)},
        {"clipped across the shapes", QRect(37, 21, 90, 151)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LiquidGlassFadeLayer fade;
        fade.setAlpha(97);
        // The fractional offset and shape sizes leave edges that cover part of a pixel, where a
        // difference in placement or rounding would show in the exact comparison below.
        fade.setOffset(QPointF(20.25, 14.5));
        toolkit::DisplayList shapes;
        toolkit::Canvas canvas(shapes);
        QPainterPath card;
        card.addRoundedRect(QRectF(3.3, 5.6, 60.45, 40.2), 9.5, 9.5);
        canvas.fillPath(card, Color(0xC0FF4010));
        canvas.strokePath(card, QPen(QColor(20, 40, 160), 1.3));
        canvas.fillRect(QRectF(30.5, 30.25, 80, 50), Color(0xFF10A040));
        fade.append(std::make_shared<toolkit::PictureLayer>(std::move(shapes)));
        const QSize pixels(400, 300);
        QImage drawn(pixels, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(QColor(40, 60, 200));
        {
            QPainter painter(&drawn);
            painter.setRenderHint(QPainter::Antialiasing);
            // Set before the scale, so the clip is in device pixels as in the reference. The green
            // rect spans 101.5 to 261.5 across, so the second case, whose clip ends at 127, cuts
            // through it.
            painter.setClipRect(c.clip);
            painter.scale(2, 2);
            fade.compose(painter);
        }
        EXPECT_EQ(drawn, fadedInWholeWindow(fade, pixels, c.clip));
    }
}

} // namespace
} // namespace lumiq
