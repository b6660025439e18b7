/*
 * Checks the morph between a popup and its source by looking at what single frames would draw. A
 * test opens the route through MorphStage, supplies the source's picture with capture() if it
 * wants one, moves the clock, and turns the layer tree into a FrameProbe. The probe sorts drawing
 * commands by exact colour into content, picture and the popup's own body. Expected values are
 * worked out from the route's current animation value, so the checks follow the curve and not a
 * fixed frame count.
 */
#include "lumiq_ui/popup/anchored_popup_route.h"

#include "tests/lumiq_ui/popup/popup_stage.h"

#include "toolkit/animation/curves.h"
#include "toolkit/painting/blur_layer.h"
#include "toolkit/painting/offset_layer.h"
#include "toolkit/painting/opacity_layer.h"
#include "toolkit/painting/picture_layer.h"
#include "toolkit/painting/transform_layer.h"
#include "toolkit/physics/spring_simulation.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using std::chrono::milliseconds;
using testing::PopupStage;
using toolkit::DisplayList;

// Both colours serve as markers and are matched exactly, so they must differ from each other, from
// the page's colour and from whatever the popup paints itself.
constexpr QRgb kContent = 0xFF2040C0;
constexpr QRgb kPicture = 0xFFE02020;

// What one frame of the layer tree draws, gathered without replaying it.
struct FrameProbe {
    // The target is in the coordinates of its display list, without the transforms above it.
    // Opacity and blur include the effects of the enclosing layers.
    struct Image {
        QRectF target;
        double opacity;
        double blur;
    };
    std::vector<Image> images;
    // Fills of the content's own colour, and every content blur and opacity on the way to them.
    int contentFills = 0;
    // Keeps the strongest blur and the lowest opacity over all content fills. A frame without
    // content leaves them at 0 and 1, so contentFills tells whether they mean anything.
    double contentBlur = 0;
    double contentOpacity = 1;
    // Fills of the popup's own colours (everything but the page and the content).
    std::vector<QRectF> bodyFills;
    // Each layer's own matrix in tree order, not multiplied with those of its parents.
    std::vector<QTransform> transforms;

    explicit FrameProbe(const toolkit::Layer& root) { visit(root, 1, 0); }

private:
    // Opacity multiplies on the way down, while of nested blurs only the strongest counts. Both
    // are passed by value, so one branch does not affect its siblings.
    void visit(const toolkit::Layer& layer, double opacity, double blur)
    {
        if (const auto* transform = dynamic_cast<const toolkit::TransformLayer*>(&layer))
            transforms.push_back(transform->transform());
        const toolkit::LayerEffect effect = layer.effect();
        opacity *= effect.opacity;
        blur = std::max(blur, effect.blurSigma);
        if (const auto* picture = dynamic_cast<const toolkit::PictureLayer*>(&layer))
            read(picture->displayList(), opacity, blur);
        if (const auto* container = dynamic_cast<const toolkit::ContainerLayer*>(&layer)) {
            for (const auto& child : container->children())
                visit(*child, opacity, blur);
        }
    }

    void read(const DisplayList& list, double opacity, double blur)
    {
        // Mirrors the canvas's save stack. The bottom entry holds what the layers above this list
        // contribute.
        std::vector<std::pair<double, double>> saved{{opacity, blur}};
        for (const auto& command : list.commands()) {
            if (const auto* layer = std::get_if<DisplayList::SaveLayer>(&command)) {
                saved.emplace_back(saved.back().first * layer->opacity,
                                   std::max(saved.back().second, layer->blurSigma));
            } else if (std::holds_alternative<DisplayList::Save>(command)) {
                // A plain save changes neither value but is pushed all the same, so that each
                // restore removes the entry that belongs to it.
                saved.push_back(saved.back());
            } else if (std::holds_alternative<DisplayList::Restore>(command) && saved.size() > 1) {
                // The bottom entry is never popped, so back() stays valid even with an extra
                // restore.
                saved.pop_back();
            } else if (const auto* image = std::get_if<DisplayList::DrawImage>(&command)) {
                // The captured picture is a single colour, so one pixel is enough to recognise it
                // among other images.
                if (image->image.pixel(0, 0) == kPicture)
                    images.push_back(
                        {image->target, saved.back().first * image->opacity, saved.back().second});
            } else if (const auto* fill = std::get_if<DisplayList::FillPath>(&command)) {
                const QRgb color = fill->brush.color().rgba();
                if (color == kContent) {
                    ++contentFills;
                    contentBlur = std::max(contentBlur, saved.back().second);
                    contentOpacity = std::min(contentOpacity, saved.back().first);
                } else if (color != testing::kPage.argb() && qAlpha(color) > 0) {
                    // Page fills and fully transparent ones are left out; the rest counts as the
                    // popup's body, with its bounds in the display list's coordinates.
                    bodyFills.push_back(fill->path.boundingRect());
                }
            }
        }
    }
};

class MorphStage {
public:
    // Without a picture the option is left at its default, which leads to the other way of
    // closing, by shrinking. capture() may then not be called.
    explicit MorphStage(bool withPicture)
    {
        if (withPicture)
            m_options.sourceImage = std::make_shared<SourcePicture>();
    }

    std::shared_ptr<AnchoredPopupRoute> open()
    {
        m_route = stage.openOver(testing::kPopupSource, PopupPlacement::OverAnchorEnd, m_options);
        return m_route;
    }
    // Fills the picture object that the route was given when it opened, so it can be called after
    // open() and stands for a capture that arrives late.
    void capture() const
    {
        QImage picture(40, 40, QImage::Format_ARGB32_Premultiplied);
        picture.fill(QColor::fromRgba(kPicture));
        m_options.sourceImage->replaceValue(picture);
    }
    // Pumps first so that the tree is current. That pump can also finish the animation, so state
    // read before the call may no longer hold.
    [[nodiscard]] FrameProbe frame() const
    {
        stage.view().pump();
        return FrameProbe(*stage.view().root().renderView().layer());
    }
    // The source in the popup's own coordinates.
    [[nodiscard]] QRectF localSource() const
    {
        return testing::kPopupSource.translated(-stage.popupOrigin());
    }
    [[nodiscard]] double value() const { return m_route->animation().value(); }

    PopupStage stage;

private:
    AnchoredPopupOptions m_options;
    std::shared_ptr<AnchoredPopupRoute> m_route;
};

// Turns the route's linear value into the spring's progress, with the whole run lasting 0.45 s: a
// value of 0.5 reads the spring at 0.225 s. The clamp cuts off any swing past the end.
double openProgress(double animationValue)
{
    static const toolkit::SpringSimulation open({1, 400, 30.16}, 0, 1, 0);
    return std::clamp(open.x(animationValue * 0.45), 0.0, 1.0);
}

TEST(PopupMorph, DrawsNothingUntilThePictureOfTheSourceIsThere)
{
    MorphStage morph(true);
    morph.open();
    // Time passes without a picture, to show that the wait does not end by itself.
    morph.stage.view().advance(milliseconds(50));
    const FrameProbe empty = morph.frame();
    EXPECT_EQ(empty.contentFills, 0);
    EXPECT_TRUE(empty.bodyFills.empty());
    EXPECT_TRUE(empty.images.empty());

    morph.capture();
    // No time is added between capture and frame, so the popup must appear in the first frame
    // after the picture arrives.
    const FrameProbe shown = morph.frame();
    EXPECT_GT(shown.contentFills, 0);
    EXPECT_FALSE(shown.bodyFills.empty());
}

// The picture is gone by a quarter of the progress. At 0.1 the share l is 0.1 / 0.25 = 0.4, which
// gives an opacity of 0.6 and a blur of 1.6.
TEST(PopupMorph, OpeningFadesAndBlursThePictureByAQuarterOfTheProgress)
{
    MorphStage morph(true);
    morph.open();
    morph.capture();
    bool sawFading = false;
    for (int step = 0; step < 12; ++step) {
        const FrameProbe frame = morph.frame();
        const double l = std::min(openProgress(morph.value()) / 0.25, 1.0);
        SCOPED_TRACE(l);
        // A value of 0 is skipped, as the opening has not begun to move there.
        if (l < 1 && morph.value() > 0) {
            ASSERT_EQ(frame.images.size(), 1u);
            EXPECT_NEAR(frame.images[0].opacity, 1 - l, 0.01);
            EXPECT_NEAR(frame.images[0].blur, 4 * l, 0.01);
            // Makes sure that some frame really fell inside the fade; otherwise large steps could
            // pass over it and the loop would check nothing.
            sawFading = sawFading || (l > 0.1 && l < 0.9);
        } else if (l >= 1) {
            EXPECT_TRUE(frame.images.empty()) << "faded out once a quarter of the way";
        }
        morph.stage.view().advance(milliseconds(8));
    }
    EXPECT_TRUE(sawFading);
    morph.stage.tester->pumpAndSettle();
    const FrameProbe open = morph.frame();
    EXPECT_EQ(open.contentBlur, 0) << "sharp once open";
    EXPECT_EQ(open.contentOpacity, 1);
    EXPECT_TRUE(open.bodyFills.empty()) << "the open content draws its own surfaces";
}

TEST(PopupMorph, ClosingIntoThePictureDropsTheContentEarlyAndLandsOnTheSource)
{
    MorphStage morph(true);
    auto route = morph.open();
    morph.capture();
    morph.stage.tester->pumpAndSettle();
    morph.stage.navigator().pop();
    bool sawContent = false;
    bool sawLanding = false;
    while (!route->animation().isDismissed()) {
        const FrameProbe frame = morph.frame();
        // Checked again because frame() may have completed the close, after which there is no
        // picture left to expect.
        if (route->animation().isDismissed())
            break;
        // Seconds since the close began, out of 0.5: a value of 0.8 gives 0.1 s.
        const double x = (1 - morph.value()) * 0.5;
        SCOPED_TRACE(x);
        // Frames between 0.08 and 0.1 s are not judged, as the content may or may not be drawn
        // that close to its end.
        if (x > 0.1) {
            EXPECT_EQ(frame.contentFills, 0) << "the content is gone after 0.1 s";
        } else if (x > 0 && x < 0.08) {
            sawContent = sawContent || frame.contentFills > 0;
        }
        ASSERT_EQ(frame.images.size(), 1u);
        if (x >= 0.47) {
            // Held onto the end values from 0.4 s on, the picture sits in the source's place.
            sawLanding = true;
            EXPECT_NEAR(frame.images[0].opacity, 1, 0.01);
            const QRectF target = frame.images[0].target;
            const QRectF source = morph.localSource();
            EXPECT_NEAR(target.center().x(), source.center().x(), 1);
            EXPECT_NEAR(target.center().y(), source.center().y(), 1);
            EXPECT_NEAR(target.width(), source.width(), 1);
        }
        // Steps of 10 ms place a few frames in the last 30 ms, where the landing is checked.
        morph.stage.view().advance(milliseconds(10));
    }
    EXPECT_TRUE(sawContent);
    EXPECT_TRUE(sawLanding);
}

TEST(PopupMorph, ClosingWithASubmenuOpenFoldsFromItsCard)
{
    const QRectF card(100, 30, 90, 110);
    for (const bool submenu : {false, true}) {
        SCOPED_TRACE(submenu ? "submenu" : "first level");
        MorphStage morph(true);
        auto route = morph.open();
        morph.capture();
        morph.stage.tester->pumpAndSettle();
        // Replaces the surface's hook with a fixed card, so the route can be tested without a real
        // menu inside it.
        if (submenu)
            route->surface().innermostCard = [card](const toolkit::RenderBox&) {
                return std::optional<QRectF>(card);
            };
        morph.stage.navigator().pop();
        // Only 20 ms in, the body is still close to the shape it started from.
        morph.stage.view().advance(milliseconds(20));
        const FrameProbe frame = morph.frame();
        ASSERT_FALSE(frame.bodyFills.empty());
        const QRectF body = frame.bodyFills.front();
        const QRectF from = submenu ? card : QRectF(0, 0, 200, 150);
        // The tolerances keep both cases apart: 90 ± 18 against 200 ± 40 for the width, and
        // centres at 145 and 100 with 12 either way.
        EXPECT_NEAR(body.width(), from.width(), from.width() * 0.2);
        EXPECT_NEAR(body.center().x(), from.center().x(), 12);
    }
}

TEST(PopupMorph, ClosingWithoutAPictureShrinksToFourFifthsAboutTheSource)
{
    MorphStage morph(false);
    auto route = morph.open();
    morph.stage.tester->pumpAndSettle();
    morph.stage.navigator().pop();
    morph.stage.view().advance(milliseconds(150));
    const FrameProbe frame = morph.frame();
    const double p = 1 - morph.value();
    // Makes sure the close is far enough along for the scale to differ clearly from 1.
    ASSERT_GT(p, 0.3);
    // Ends at 1 - 0.2 = 0.8 when p reaches 1.
    const double scale = 1 - 0.2 * toolkit::curves::easeOut().transform(p);
    // Picks the first layer that really scales; layers that only move things have an m11 of 1.
    const auto shrink = std::find_if(frame.transforms.begin(), frame.transforms.end(),
                                     [](const QTransform& t) { return t.m11() < 0.999; });
    ASSERT_NE(shrink, frame.transforms.end());
    EXPECT_NEAR(shrink->m11(), scale, 0.01);
    EXPECT_NEAR(shrink->m22(), scale, 0.01);
    // The source's centre, clamped into the popup, stays where it is.
    const QPointF origin = morph.stage.popupOrigin();
    // 200 by 150 is the popup's size. A source whose centre lies outside is pulled to the nearest
    // edge, so the popup shrinks towards that side.
    const QPointF pivot(std::clamp(testing::kPopupSource.center().x() - origin.x(), 0.0, 200.0),
                        std::clamp(testing::kPopupSource.center().y() - origin.y(), 0.0, 150.0));
    // The matrix also holds the popup's position on the page, so the fixed point comes out as the
    // pivot plus the origin.
    const QPointF fixed = shrink->map(pivot);
    EXPECT_NEAR(fixed.x(), pivot.x() + origin.x(), 0.5);
    EXPECT_NEAR(fixed.y(), pivot.y() + origin.y(), 0.5);
    EXPECT_LT(frame.contentOpacity, 1);
}

} // namespace
} // namespace lumiq
