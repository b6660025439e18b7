/*
 * Checks that a brand colour turns into a light or dark theme over the panel's own surfaces, and
 * that widgets below the brand theme pick it up. The first test reads the theme data directly; the
 * other two mount a small tree in a headless view, with the brand theme inside a kit theme because
 * the brightness is taken from there. One brand constant serves both as an input and as the colour
 * expected where no brand theme is mounted.
 */
#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_brand_theme.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/press/card_surface.h"
#include "lumiq_ui/theme/theme.h"

#include "tests/support/build_probe.h"
#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/layout_components.h"

#include <gtest/gtest.h>

namespace xbpanel {
namespace {

// The token test also expects this colour with no brand theme above the probe, so it has to stay
// equal to the default configuration's brand.
constexpr toolkit::Color kXbTestBrand{0xFFD92E1A};

toolkit::ComponentPtr underKitTheme(lumiq::Brightness brightness, toolkit::ComponentPtr child)
{
    return std::make_shared<lumiq::Theme>(lumiq::testing::kitTheme(brightness), std::move(child));
}

TEST(XbBrandTheme, SchemeKeepsTheBrandAndThePanelSurfaces)
{
    struct Case {
        const char* name;
        lumiq::Brightness brightness;
        lumiq::Argb surface;
        lumiq::Argb text;
    };
    const Case cases[] = {
        {"dark", lumiq::Brightness::Dark, 0xFF0A0C11, 0xFFF1F3F8},
        {"light", lumiq::Brightness::Light, 0xFFEEEEEE, 0xFF11141B},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto data = xbBrandThemeData(kXbTestBrand, c.brightness);
        const lumiq::ColorScheme& scheme = data->theme->colorScheme();
        EXPECT_EQ(scheme.brightness, c.brightness);
        // The brand goes in unchanged: primary is the exact ARGB value, not a tone worked out from
        // it.
        EXPECT_EQ(scheme.primary, kXbTestBrand.argb());
        EXPECT_EQ(scheme.onPrimary, 0xFFFFFFFFu);
        EXPECT_EQ(scheme.surface, c.surface);
        EXPECT_EQ(scheme.onSurface, c.text);
        // Zero is fully transparent, so no tint of the brand is laid over the panel's surfaces.
        EXPECT_EQ(scheme.surfaceTint, 0u);
        EXPECT_EQ(data->theme->scaffoldBackgroundColor(), c.surface);
        // The same colour and brightness hand out the same objects, so nothing rebuilds.
        EXPECT_EQ(xbBrandThemeData(kXbTestBrand, c.brightness), data);
    }
}

TEST(XbBrandTheme, TokensFollowTheBrandThemeElseTheKitThemesBrightness)
{
    struct Case {
        const char* name;
        lumiq::Brightness brightness;
        bool branded;
        const XbTokens& expected;
    };
    const Case cases[] = {
        {"dark kit theme, no brand theme", lumiq::Brightness::Dark, false, XbTokens::dark()},
        {"light kit theme, no brand theme", lumiq::Brightness::Light, false, XbTokens::light()},
        {"brand theme under dark", lumiq::Brightness::Dark, true, XbTokens::dark()},
        {"brand theme under light", lumiq::Brightness::Light, true, XbTokens::light()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empty until the probe has been built, so the assertion after the pump tells a probe that
        // never ran from one that read the wrong tokens.
        std::optional<XbTokens> tokens;
        std::optional<toolkit::Color> brand;
        toolkit::ComponentPtr probe = pelaxon::testing::probe([&](toolkit::BuildContext& context) {
            tokens = XbTokens::of(context);
            brand = xbBrandColor(context);
        });
        toolkit::HeadlessView view({200, 200});
        view.setContent(underKitTheme(
            c.brightness,
            c.branded ? std::make_shared<XbBrandTheme>(toolkit::Color(0xFF2563EB), std::move(probe))
                      : std::move(probe)));
        view.pump();
        ASSERT_TRUE(tokens);
        EXPECT_EQ(*tokens, c.expected);
        // Below no brand theme the brand is the default configuration's.
        EXPECT_EQ(brand, c.branded ? toolkit::Color(0xFF2563EB) : kXbTestBrand);
    }
}

TEST(XbBrandTheme, FilledButtonsAre52HighWithRadius16InTheBrandColour)
{
    toolkit::HeadlessView view({300, 200});
    // Align lets the button choose its own size within the 300 by 200 window. The child is only 10
    // high, so a height of 52 cannot come from it and must come from the theme.
    view.setContent(underKitTheme(
        lumiq::Brightness::Light,
        std::make_shared<XbBrandTheme>(
            kXbTestBrand, std::make_shared<toolkit::Align>(std::make_shared<lumiq::FilledButton>(
                              lumiq::LabelButtonOptions{.onPressed = [] {}},
                              toolkit::ConstrainedBox::sized(40, 10))))));
    view.advance(std::chrono::milliseconds(300));
    auto* surface = lumiq::testing::findRender<lumiq::RenderCardSurface>(view.root().renderView());
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->surfaceRect().height(), 52);

    const auto data = xbBrandThemeData(kXbTestBrand, lumiq::Brightness::Light);
    const auto* shape =
        dynamic_cast<const toolkit::RoundedRectangleBorder*>(data->buttons->filled->shape.get());
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->radius(), toolkit::BorderRadius::circular(16));

    // The surface's rectangle is mapped to the root before sampling. The pixel lies at mid width
    // and 3 below the top edge: clear of the corners of radius 16, and above the child, which
    // would start about 21 down if centred in 52.
    const QRectF rect = surface->transformTo(nullptr).mapRect(surface->surfaceRect());
    const QRgb fill = view.render().pixel(int(rect.center().x()), int(rect.top()) + 3);
    EXPECT_TRUE(lumiq::testing::near(fill, kXbTestBrand.argb()));
}

} // namespace
} // namespace xbpanel
