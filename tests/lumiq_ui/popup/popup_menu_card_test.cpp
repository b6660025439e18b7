/*
 * Checks how a menu card grows out of the row that opened it, and that hit testing and shadows
 * keep to the part visible so far. Clip and radius are tested as plain functions of the look;
 * CardView then puts a real card on a page to count pointer downs and gather the shadows drawn.
 * The card sits at (20, 20), so view positions are card positions plus 20.
 */
#include "lumiq_ui/popup/popup_menu_card.h"

#include "lumiq_ui/popup/popup_look.h"

#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/painting/offset_layer.h"
#include "toolkit/painting/picture_layer.h"
#include "toolkit/widgets/pointer_components.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

// The reveal is a row 44 high whose top is 60 down the card, so at progress 0 the card shows y 60
// to 104.
const PopupMenuCardLook kUnfolding{.progress = 0, .reveal = PopupMenuReveal{44, 60}};

TEST(PopupMenuCard, UnfoldsFromTheRowThatOpenedItToItsWholeBounds)
{
    struct Case {
        const char* name;
        PopupMenuCardLook look;
        QRectF clip;
        double radius;
    };
    // At 0.5 the sides are inset 8 / 2 = 4, the top is 60 / 2 = 30, the bottom (104 + 200) / 2 =
    // 152 and the radius (16 + 24) / 2 = 20. Without a reveal the progress has no effect.
    const Case cases[] = {
        {"root card, progress ignored", {.progress = 0.3}, QRectF(0, 0, 240, 200), 24},
        {"at the row", kUnfolding, QRectF(QPointF(8, 60), QPointF(232, 104)), 16},
        {"half way",
         {.progress = 0.5, .reveal = PopupMenuReveal{44, 60}},
         QRectF(QPointF(4, 30), QPointF(236, 152)),
         20},
        {"unfolded",
         {.progress = 1, .reveal = PopupMenuReveal{44, 60}},
         QRectF(0, 0, 240, 200),
         24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(popupMenuCardClip(c.look, QSizeF(240, 200)), c.clip);
        EXPECT_DOUBLE_EQ(popupMenuCardRadius(c.look), c.radius);
    }
}

struct CardView {
    explicit CardView(PopupMenuCardLook look, QSizeF size = QSizeF(240, 200))
    {
        // The listener's child is an empty box, so it needs the Opaque behaviour to take pointers
        // over its whole area.
        toolkit::PointerListenerCallbacks callbacks;
        callbacks.onDown = [this](const toolkit::PointerEvent&) { ++downs; };
        view.setContent(testing::onPage(
            {20, 20},
            std::make_shared<PopupMenuCard>(
                std::move(look),
                std::make_shared<toolkit::Listener>(
                    callbacks, toolkit::ConstrainedBox::sized(size.width(), size.height()),
                    toolkit::HitTestBehavior::Opaque))));
        view.pump();
    }

    // Every shadow the frame draws.
    [[nodiscard]] std::vector<toolkit::DisplayList::DrawShadow> shadows()
    {
        view.pump();
        std::vector<toolkit::DisplayList::DrawShadow> found;
        // Held in a std::function so that the lambda can call itself and go down through nested
        // container layers to the pictures.
        std::function<void(const toolkit::Layer&)> visit = [&](const toolkit::Layer& layer) {
            if (const auto* picture = dynamic_cast<const toolkit::PictureLayer*>(&layer)) {
                for (const auto& command : picture->displayList().commands()) {
                    if (const auto* shadow =
                            std::get_if<toolkit::DisplayList::DrawShadow>(&command))
                        found.push_back(*shadow);
                }
            }
            if (const auto* container = dynamic_cast<const toolkit::ContainerLayer*>(&layer)) {
                for (const auto& child : container->children())
                    visit(*child);
            }
        };
        visit(*view.root().renderView().layer());
        return found;
    }

    toolkit::HeadlessView view{QSizeF(400, 300)};
    int downs = 0;
};

TEST(PopupMenuCard, APointerOutsideTheVisiblePartMissesIt)
{
    CardView card(kUnfolding);
    // 30 down the card is above the visible band and 80 is within it. In the card x is 120, inside
    // 8 to 232, so the height alone decides.
    card.view.tap(QPointF(140, 20 + 30));
    EXPECT_EQ(card.downs, 0);
    card.view.tap(QPointF(140, 20 + 80));
    EXPECT_EQ(card.downs, 1);
}

TEST(PopupMenuCard, ShadowsFollowTheVisiblePartAtTheirOwnOffsetAndNoneWithoutIt)
{
    const auto shadows = popupShadows(defaultSchemeFor(Brightness::Light));
    CardView card({.shadows = shadows, .color = toolkit::Color(0xFFFFFFFF)});
    const auto drawn = card.shadows();
    ASSERT_EQ(drawn.size(), 1u);
    // The blur radius of 29 agrees with this sigma as 29 × 0.57735 + 0.5 = 17.24315.
    EXPECT_NEAR(drawn[0].sigma, 17.24315, 1e-5);
    // The card's rect at (20, 20) moved down by the shadow's offset of 8; with no spread the size
    // stays 240 × 200.
    EXPECT_EQ(drawn[0].path.boundingRect(), QRectF(20, 28, 240, 200));

    CardView flat({.shadows = shadows, .color = toolkit::Color(0xFFFFFFFF)}, QSizeF(240, 0));
    EXPECT_TRUE(flat.shadows().empty()) << "a card of no height paints nothing";
}

} // namespace
} // namespace lumiq
