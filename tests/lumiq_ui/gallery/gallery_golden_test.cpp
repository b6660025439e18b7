#include "lumiq_ui/gallery/gallery_scenes.h"
#include "lumiq_ui/theme/surface_level.h"

#include "tests/support/golden_check.h"
#include "tests/support/lumiq_ui/kit_scene.h"
#include "tests/support/lumiq_ui/scene_goldens.h"

#include "toolkit/host/headless_view.h"

#include <gtest/gtest.h>

namespace lumiq::gallery {
namespace {

using Render = lumiq::testing::SceneRender;

Render render(const Scene& scene, Brightness brightness)
{
    return lumiq::testing::renderScene(scene, brightness);
}

TEST(KitGallery, ScenesMatchTheirGoldensInLightAndDarkAndRestIdle)
{
    lumiq::testing::expectScenesMatchGoldens(scenes(), "lumiq_ui/");
}

TEST(KitGallery, PixelsProbeAsTheSchemesRoles)
{
    for (const Brightness brightness : {Brightness::Light, Brightness::Dark}) {
        SCOPED_TRACE(brightness == Brightness::Dark ? "dark" : "light");
        const auto theme = galleryTheme(brightness, kDefaultSeed);
        const ColorScheme& scheme = theme->colorScheme();
        const QImage glyphs = render(scenes().at("glyphs"), brightness).image;
        // The page, the filled clock of the last column (16 + 3 × 60 + 6 across, below the
        // header row) in the on-surface role, and the selection check in the primary role.
        EXPECT_EQ(glyphs.pixel(4, 4), colorIn(SurfaceLevel::Page, scheme));
        EXPECT_EQ(glyphs.pixel(211, 55), scheme.onSurface);
        EXPECT_EQ(glyphs.pixel(25, 292), scheme.primary);

        // Each nested container of the surfaces scene, probed just inside its left edge below
        // its caption: 10 px of padding per level from the scene's 16 px frame.
        const QImage surfaces = render(scenes().at("surfaces"), brightness).image;
        const struct {
            SurfaceLevel level;
            int x;
        } probes[] = {{SurfaceLevel::Page, 8},
                      {SurfaceLevel::Card, 20},
                      {SurfaceLevel::Block, 30},
                      {SurfaceLevel::Inset, 40},
                      {SurfaceLevel::Inset, 50}};
        for (const auto& probe : probes)
            EXPECT_EQ(surfaces.pixel(probe.x, 130), colorIn(probe.level, scheme)) << probe.x;

        // The enabled and the disabled filled button of the second row, above their labels.
        const QImage buttons = render(scenes().at("buttons"), brightness).image;
        const toolkit::Color page(colorIn(SurfaceLevel::Page, scheme));
        EXPECT_EQ(buttons.pixel(40, 65), scheme.primary);
        // The painter rounds the blend its own way, a unit off at most.
        EXPECT_TRUE(lumiq::testing::near(
            buttons.pixel(300, 65),
            toolkit::Color::alphaBlend(toolkit::Color(scheme.onSurface).withAlpha(31 / 255.0), page)
                .argb(),
            1));

        // A card, the filled and the error card above their text, and the nested cards 10 px
        // apart from the third row's left edge.
        const QImage cards = render(scenes().at("cards"), brightness).image;
        EXPECT_EQ(cards.pixel(60, 20), colorIn(SurfaceLevel::Card, scheme));
        EXPECT_EQ(cards.pixel(200, 96), scheme.primary);
        EXPECT_EQ(cards.pixel(350, 96), scheme.errorContainer);
        for (const auto& probe :
             {std::pair{SurfaceLevel::Card, 20}, std::pair{SurfaceLevel::Block, 30},
              std::pair{SurfaceLevel::Inset, 40}})
            EXPECT_EQ(cards.pixel(probe.second, 212), colorIn(probe.first, scheme)) << probe.second;

        // The rows lie on a card.
        EXPECT_EQ(render(scenes().at("rows"), brightness).image.pixel(30, 20),
                  colorIn(SurfaceLevel::Card, scheme));
    }
}

} // namespace
} // namespace lumiq::gallery
