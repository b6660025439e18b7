#include "lumiq_ui/gallery/gallery_scenes.h"
#include "lumiq_ui/surface_level.h"

#include "tests/support/golden_check.h"

#include "toolkit/host/headless_view.h"

#include <gtest/gtest.h>

namespace lumiq::gallery {
namespace {

struct Render {
    QImage image;
    bool idle;
};

Render render(const Scene& scene, Brightness brightness)
{
    toolkit::HeadlessView view(scene.size);
    view.setContent(inTheme(galleryTheme(brightness, kDefaultSeed), scene.build()));
    Render result{view.render(), false};
    result.idle = view.isIdle();
    return result;
}

TEST(KitGallery, ScenesMatchTheirGoldensInLightAndDarkAndRestIdle)
{
    for (const auto& [name, scene] : scenes()) {
        for (const Brightness brightness : {Brightness::Light, Brightness::Dark}) {
            const QString variant = name + (brightness == Brightness::Dark ? "_dark" : "_light");
            SCOPED_TRACE(variant.toStdString());
            const Render result = render(scene, brightness);
            EXPECT_TRUE(result.idle);
            EXPECT_TRUE(pelaxon::testing::matchesGolden(result.image, "lumiq_ui/" + variant));
        }
    }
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
    }
}

} // namespace
} // namespace lumiq::gallery
