#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/navigation/bar_item_glyph.h"
#include "lumiq_ui/navigation/bar_item_presence.h"
#include "lumiq_ui/navigation/card_page_route.h"

#include "tests/lumiq_ui/navigation/route_fixtures.h"
#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/painting/offset_layer.h"
#include "toolkit/painting/opacity_layer.h"
#include "toolkit/painting/transform_layer.h"
#include "toolkit/rendering/render_box.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/stack_components.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

namespace lumiq::presence_test {
namespace {

using std::chrono::milliseconds;

constexpr toolkit::Color kBlack{0xFF000000};
constexpr toolkit::Color kRed{0xFFFF0000};

// A white page (or one of the given colour) with `item` at `at`.
toolkit::PageBuilder pageWith(toolkit::ComponentPtr item, QPointF at = {20, 20},
                              toolkit::Color color = testing::kPage)
{
    return [item, at, color](toolkit::BuildContext&) -> toolkit::ComponentPtr {
        toolkit::Positioned::Edges edges;
        edges.left = at.x();
        edges.top = at.y();
        std::vector<toolkit::ComponentPtr> children{
            std::make_shared<toolkit::Positioned>(toolkit::Positioned::Edges{0, 0, 0, 0, {}, {}},
                                                  toolkit::DecoratedBox::colored(color, nullptr))};
        if (item)
            children.push_back(std::make_shared<toolkit::Positioned>(edges, item));
        return std::make_shared<toolkit::Stack>(std::move(children));
    };
}

// A 40 × 40 black square that tells where its box is.
struct Square {
    toolkit::ComponentPtr component()
    {
        return toolkit::ConstrainedBox::sized(
            40, 40,
            toolkit::DecoratedBox::colored(
                kBlack, pelaxon::testing::probe(
                            [this](toolkit::BuildContext& context) { this->context = &context; })));
    }
    // The square's rectangle on screen as it is painted now.
    [[nodiscard]] QRectF onScreen() const
    {
        const toolkit::RenderBox* box = context->findRenderBox();
        // The probe is a 10 × 10 leaf at the top left of the square.
        return box->transformTo(nullptr).mapRect(QRectF(0, 0, 40, 40));
    }
    toolkit::BuildContext* context = nullptr;
};

void collectOpacities(const toolkit::Layer& layer, std::vector<double>& into)
{
    if (const auto* opacity = dynamic_cast<const toolkit::OpacityLayer*>(&layer))
        into.push_back(opacity->opacity());
    if (const auto* container = dynamic_cast<const toolkit::ContainerLayer*>(&layer)) {
        for (const auto& child : container->children())
            collectOpacities(*child, into);
    }
}

std::vector<double> opacitiesOf(toolkit::HeadlessView& view)
{
    std::vector<double> opacities;
    collectOpacities(*view.root().renderView().layer(), opacities);
    return opacities;
}

bool hasTransformLayer(const toolkit::Layer& layer)
{
    if (dynamic_cast<const toolkit::TransformLayer*>(&layer))
        return true;
    const auto* container = dynamic_cast<const toolkit::ContainerLayer*>(&layer);
    return container && std::any_of(container->children().begin(), container->children().end(),
                                    [](const auto& child) { return hasTransformLayer(*child); });
}

bool hasTransformLayer(toolkit::HeadlessView& view)
{
    return hasTransformLayer(*view.root().renderView().layer());
}

std::shared_ptr<CardPageRoute> card(toolkit::ComponentPtr item = nullptr, QPointF at = {20, 20},
                                    toolkit::Color color = testing::kPage)
{
    return std::make_shared<CardPageRoute>(pageWith(std::move(item), at, color));
}

// A card that lifts the bar of the card below and reports a tracking value of its own.
class LiftingCard final : public CardRoute {
public:
    std::optional<double> tracking;

    [[nodiscard]] bool recedesPrevious() const override { return true; }
    [[nodiscard]] std::optional<double> barTracking() const override { return tracking; }
    [[nodiscard]] toolkit::ComponentPtr buildPage(toolkit::BuildContext&) override
    {
        return toolkit::ConstrainedBox::sized(1, 1);
    }
    [[nodiscard]] toolkit::ComponentPtr buildTransitions(toolkit::BuildContext& context,
                                                         toolkit::Animation<double>&,
                                                         toolkit::Animation<double>&,
                                                         toolkit::ComponentPtr child) override
    {
        return cardTransition(context, toolkit::Color(0), std::move(child));
    }
};

toolkit::ComponentPtr item(toolkit::ComponentPtr child, PresenceKind kind = PresenceKind::Item)
{
    return std::make_shared<BarItemPresence>(kind, std::move(child));
}

TEST(BarItemPresence, AButtonArrivingWithItsPageGrowsInFromLargerAsItFadesIn)
{
    testing::KitNavigatorView nav(card());
    Square square;
    auto top = card(item(square.component()));
    (void)nav.navigator().push(top);
    nav.view->pump();
    EXPECT_TRUE(opacitiesOf(*nav.view).empty()) << "absent before its page moves: not painted";

    bool faded = false;
    for (int frame = 0; frame < 60 && !nav.view->isIdle(); ++frame) {
        nav.view->advance(milliseconds(16));
        const std::vector<double> opacities = opacitiesOf(*nav.view);
        if (opacities.empty())
            continue;
        ASSERT_EQ(opacities.size(), 1u);
        faded = true;
        // Scale and alpha come from one presence: 1.2 − 0.2 × presence, alpha 255 × presence.
        const double scale = square.onScreen().width() / 40;
        const double presence = std::round(opacities.front() * 255) / 255;
        EXPECT_NEAR(scale, 1.2 - 0.2 * presence, 0.2 / 255 + 1e-9);
        EXPECT_GE(scale, 1.0);
        EXPECT_LE(scale, 1.2);
        // Lifted, it stays where its page puts it at rest while the page slides in.
        EXPECT_NEAR(square.onScreen().center().x(), 40, 1e-6);
    }
    EXPECT_TRUE(faded);
    nav.tester->pumpAndSettle();
    EXPECT_TRUE(opacitiesOf(*nav.view).empty());
    EXPECT_FALSE(hasTransformLayer(*nav.view)) << "present and at rest it paints plainly";
    EXPECT_EQ(square.onScreen(), QRectF(20, 20, 40, 40));
    EXPECT_TRUE(nav.view->isIdle());
}

TEST(BarItemPresence, AHeldDockFollowsTheTrackingValueOfTheCardAboveAtOnce)
{
    Square square;
    auto home = card(item(square.component(), PresenceKind::Held));
    testing::KitNavigatorView nav(home);
    auto cover = std::make_shared<LiftingCard>();
    cover->tracking = 0.3;
    (void)nav.navigator().push(cover);
    nav.view->advance(milliseconds(16));
    nav.view->advance(milliseconds(16));
    ASSERT_TRUE(home->barItems().value().lifted);
    // 0.3 × 255 = 76.5 goes up, with no spring in between.
    std::vector<double> opacities = opacitiesOf(*nav.view);
    ASSERT_EQ(opacities.size(), 1u);
    EXPECT_EQ(std::lround(opacities.front() * 255), 77);

    cover->tracking = 0.5;
    home->updateBarItems();
    nav.view->pump();
    opacities = opacitiesOf(*nav.view);
    ASSERT_EQ(opacities.size(), 1u);
    EXPECT_EQ(std::lround(opacities.front() * 255), 128);
    EXPECT_EQ(square.onScreen().width(), 40) << "a held item never scales";

    nav.navigator().pop();
    nav.tester->pumpAndSettle();
    EXPECT_TRUE(opacitiesOf(*nav.view).empty());
    EXPECT_FALSE(hasTransformLayer(*nav.view));
    EXPECT_TRUE(nav.view->isIdle());
}

TEST(BarItemPresence, ALeavingItemOfACoveredPageIsDrawnAboveTheCoveringPage)
{
    Square square;
    auto home = card(item(square.component()));
    testing::KitNavigatorView nav(home);
    auto top = card(nullptr, {}, kRed);
    (void)nav.navigator().push(top);
    // Once the red page has slid over the item's place, the item still fading out shows on
    // top of it: lifted into the outermost overlay, above the covering route.
    bool covered = false;
    for (int frame = 0; frame < 40 && !covered; ++frame) {
        nav.view->advance(milliseconds(16));
        const QImage image = nav.view->render();
        covered = image.pixel(41, 100) == QColor(Qt::red).rgb();
        if (covered) {
            EXPECT_LT(qRed(image.pixel(50, 40)), 200);
            EXPECT_EQ(qGreen(image.pixel(50, 40)), 0);
        }
    }
    ASSERT_TRUE(covered);
    nav.tester->pumpAndSettle();
    EXPECT_EQ(nav.view->render().pixel(40, 40), QColor(Qt::red).rgb()) << "gone once covered";
    EXPECT_TRUE(nav.view->isIdle());
}

GlyphPtr otherGlyph()
{
    static const GlyphPtr glyph = std::make_shared<const Glyph>();
    return glyph;
}

TEST(BarItemPresence, AnArrivingButtonTakesOverFromALeavingOneAtItsExactPlace)
{
    struct Case {
        const char* name;
        bool sameGlyph;
        QPointF at;
        bool handsOff;
    };
    const Case cases[] = {
        {"the same glyph object", true, {20, 20}, true},
        {"another glyph", false, {20, 20}, true},
        {"half a pixel apart", true, {20.5, 20}, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const toolkit::ComponentPtr leaving = std::make_shared<GlyphIcon>(checkGlyph());
        testing::KitNavigatorView nav(
            card(item(std::make_shared<BarItemGlyph>(leaving)), {20, 20}));
        const toolkit::ComponentPtr arriving = row.sameGlyph
                                                   ? std::make_shared<GlyphIcon>(checkGlyph())
                                                   : std::make_shared<GlyphIcon>(otherGlyph());
        (void)nav.navigator().push(card(item(std::make_shared<BarItemGlyph>(arriving)), row.at));
        bool crossFaded = false;
        bool swapped = false;
        for (int frame = 0; frame < 20; ++frame) {
            nav.view->advance(milliseconds(16));
            // Two buttons fading at once paint at two partial alphas; a swap paints its two
            // glyphs at partial alphas inside one button that is fully present but pulsing.
            std::size_t partial = 0;
            std::size_t whole = 0;
            for (const double opacity : opacitiesOf(*nav.view)) {
                partial += opacity > 0 && opacity < 1 ? 1 : 0;
                whole += opacity == 1 ? 1 : 0;
            }
            crossFaded = crossFaded || (partial == 2 && whole == 0);
            swapped = swapped || (partial == 2 && whole == 1);
        }
        EXPECT_EQ(crossFaded, !row.handsOff);
        EXPECT_EQ(swapped, row.handsOff && !row.sameGlyph);
        // The pulse of a swap outlasts the page's own motion.
        nav.view->advance(milliseconds(400));
        EXPECT_TRUE(nav.navigator().canPop());
        EXPECT_EQ(hasTransformLayer(*nav.view), row.handsOff && !row.sameGlyph);
        nav.tester->pumpAndSettle();
        EXPECT_FALSE(hasTransformLayer(*nav.view));
        EXPECT_TRUE(opacitiesOf(*nav.view).empty());
        EXPECT_TRUE(nav.view->isIdle());
    }
}

TEST(BarItemPresence, ButtonsOfPagesInOtherNavigatorsNeverHandOff)
{
    const auto glyph = std::make_shared<GlyphIcon>(checkGlyph());
    toolkit::GlobalKey first;
    toolkit::GlobalKey second;
    toolkit::HeadlessView view(QSizeF(400, 400));
    toolkit::NavigatorOptions leavingSide;
    leavingSide.initialRouteObject = card(item(std::make_shared<BarItemGlyph>(glyph)));
    toolkit::NavigatorOptions arrivingSide;
    arrivingSide.initialRouteObject = card();
    view.setContent(std::make_shared<ViewScope>(
        QSizeF(400, 400), true, QSizeF(),
        std::make_shared<toolkit::Stack>(std::vector<toolkit::ComponentPtr>{
            std::make_shared<toolkit::Navigator>(leavingSide, first.key()),
            std::make_shared<toolkit::Navigator>(arrivingSide, second.key())})));
    view.pump();
    (void)first.currentState<toolkit::NavigatorState>()->push(card());
    (void)second.currentState<toolkit::NavigatorState>()->push(
        card(item(std::make_shared<BarItemGlyph>(glyph))));
    bool crossFaded = false;
    for (int frame = 0; frame < 20; ++frame) {
        view.advance(milliseconds(16));
        crossFaded = crossFaded || opacitiesOf(view).size() == 2;
    }
    EXPECT_TRUE(crossFaded);
}

} // namespace
} // namespace lumiq::presence_test
