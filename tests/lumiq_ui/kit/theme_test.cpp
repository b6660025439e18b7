/*
 * Checks how theme data fills in what it was not given, how copies and elevated themes derive from
 * a base, and how widgets find and follow a theme. The first half mostly compares plain theme
 * objects. Tests that need a build context put a probe under a headless view, pump a frame and
 * check what the probe stored. Object identity matters throughout: dependants rebuild when the
 * theme object is another one, so several checks compare addresses and not values.
 */
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "tests/support/build_probe.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/icon_theme_scope.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using pelaxon::testing::probe;

TEST(Theme, WithoutAThemeEveryLookupGetsTheOneWindowsFallback)
{
    toolkit::HeadlessView view({100, 100});
    std::vector<const ThemeData*> seen;
    view.setContent(probe([&](toolkit::BuildContext& context) {
        // Two lookups in one build show whether the fallback is one shared object or made anew for
        // each call. The address is also followed after the pump, so the fallback has to outlive
        // the build.
        seen.push_back(&Theme::of(context));
        seen.push_back(&Theme::of(context));
    }));
    view.pump();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], seen[1]);
    const ThemeData& fallback = *seen[0];
    EXPECT_EQ(fallback.colorScheme(), defaultSchemeFor(Brightness::Light));
    // The accessor hands out a reference to a stored scheme, so two calls give the same address.
    EXPECT_EQ(&fallback.colorScheme(), &fallback.colorScheme());
    EXPECT_EQ(fallback.platform(), TargetPlatform::Windows);
    EXPECT_EQ(fallback.visualDensity(), (VisualDensity{-2, -2}));
    EXPECT_EQ(fallback.tapTargetSize(), TapTargetSize::ShrinkWrap);
    EXPECT_FALSE(fallback.elevatedColorScheme());
    EXPECT_EQ(fallback.bodyTextStyle().fontFamily, "Segoe UI");
    // On Windows the fallback list is unset, which is not the same as an empty list; the Linux
    // case below keeps the two apart.
    EXPECT_FALSE(fallback.bodyTextStyle().fontFamilyFallback);
    EXPECT_EQ(fallback.minInteractiveSize(), (InteractiveSize{0, 0}));
    // Without an elevated scheme there is nothing to change, so the theme returns itself and not a
    // copy.
    EXPECT_EQ(fallback.elevated().get(), &fallback);
}

TEST(Theme, PlatformsAndBrightnessFillTheDefaults)
{
    const auto android = ThemeData::create({.platform = TargetPlatform::Android});
    EXPECT_EQ(android->visualDensity(), (VisualDensity{0, 0}));
    EXPECT_EQ(android->tapTargetSize(), TapTargetSize::Padded);
    EXPECT_EQ(android->bodyTextStyle().fontFamily, "Roboto");
    // Padded tap targets go with a minimum of 48 by 48, while the shrink-wrapped Windows fallback
    // has 0 by 0.
    EXPECT_EQ(android->minInteractiveSize(), (InteractiveSize{48, 48}));

    const auto dark = ThemeData::create({.brightness = Brightness::Dark});
    EXPECT_EQ(dark->colorScheme(), defaultSchemeFor(Brightness::Dark));
    // The default background depends on brightness: `surface` when dark, `surfaceContainer` when
    // light.
    EXPECT_EQ(dark->scaffoldBackgroundColor(), dark->colorScheme().surface);
    // A given scheme wins over the brightness.
    const auto lightScheme = ThemeData::create(
        {.brightness = Brightness::Dark, .colorScheme = defaultSchemeFor(Brightness::Light)});
    EXPECT_EQ(lightScheme->colorScheme().brightness, Brightness::Light);
    // The background also follows the brightness of the scheme, so the dark argument has no effect
    // on it.
    EXPECT_EQ(lightScheme->scaffoldBackgroundColor(), lightScheme->colorScheme().surfaceContainer);

    const auto linux = ThemeData::create({.platform = TargetPlatform::Linux});
    EXPECT_EQ(linux->bodyTextStyle().fontFamily, "Roboto");
    EXPECT_EQ(linux->bodyTextStyle().fontFamilyFallback,
              (QStringList{"Ubuntu", "Cantarell", "DejaVu Sans", "Liberation Sans", "Arial"}));
    // An empty list counts as a choice and is kept; only an unset one is replaced by the Linux
    // defaults.
    const auto noFallback =
        ThemeData::create({.platform = TargetPlatform::Linux, .fontFamilyFallback = QStringList{}});
    EXPECT_EQ(noFallback->bodyTextStyle().fontFamilyFallback, QStringList{});
}

TEST(Theme, CopyWithRecomputesTheBackgroundOnlyForANewScheme)
{
    const ColorScheme darkScheme = defaultSchemeFor(Brightness::Dark);
    // Each value differs from what the theme would pick by itself, so a copy that fell back to a
    // default would show.
    const auto base = ThemeData::create({.fontFamily = QString("Inter"),
                                         .tapTargetSize = TapTargetSize::Padded,
                                         .scaffoldBackgroundColor = 0xFF123456,
                                         .elevatedColorScheme = darkScheme});
    const auto newScheme = base->copyWith({.colorScheme = darkScheme});
    // The new scheme discards the custom 0xFF123456, and the background is derived again from the
    // dark scheme.
    EXPECT_EQ(newScheme->scaffoldBackgroundColor(), darkScheme.surface);
    EXPECT_EQ(newScheme->tapTargetSize(), TapTargetSize::Padded);
    EXPECT_EQ(newScheme->elevatedColorScheme(), darkScheme);

    const auto newBackground = base->copyWith({.scaffoldBackgroundColor = 0xFF654321});
    EXPECT_EQ(newBackground->scaffoldBackgroundColor(), 0xFF654321u);

    const auto same = base->copyWith();
    // A copy without changes is still a new object, so putting it in a `Theme` would count as a
    // change for dependants.
    EXPECT_NE(same.get(), base.get());
    EXPECT_EQ(same->scaffoldBackgroundColor(), 0xFF123456u);
    EXPECT_EQ(same->fontFamily(), "Inter");
    // Each theme holds its own body style; a copy does not point into its base, which may be gone
    // first.
    EXPECT_NE(&same->bodyTextStyle(), &base->bodyTextStyle());

    // The elevated theme takes the elevated scheme and its background.
    const auto elevated = base->elevated();
    EXPECT_NE(elevated.get(), base.get());
    EXPECT_EQ(elevated->colorScheme(), darkScheme);
    EXPECT_EQ(elevated->scaffoldBackgroundColor(), darkScheme.surface);
}

TEST(Theme, ResolvesTheTypeScaleOnTheRightBase)
{
    // A display base told apart from the body base, as iOS does.
    const auto theme = ThemeData::create({.platform = TargetPlatform::IOS});
    // `height` is a multiple of the font size, not a length: a line of 22 at size 17 gives 22 /
    // 17, about 1.29, and 25 / 20 gives 1.25.
    struct Case {
        const char* name;
        AppTextStyle entry;
        bool emphasized;
        QString family;
        double height;
        int weight;
    };
    // Body and headline use the text family, title3 and the page title the display family.
    // Emphasis takes body from 400 to 600, while the page title has 600 without it.
    const Case cases[] = {
        {"body", AppTextStyle::Body, false, "CupertinoSystemText", 22.0 / 17.0, 400},
        {"body emphasized", AppTextStyle::Body, true, "CupertinoSystemText", 22.0 / 17.0, 600},
        {"headline emphasized", AppTextStyle::Headline, true, "CupertinoSystemText", 22.0 / 17.0,
         600},
        {"title3", AppTextStyle::Title3, false, "CupertinoSystemDisplay", 25.0 / 20.0, 400},
        {"page title", AppTextStyle::PageTitle, false, "CupertinoSystemDisplay", 30.0 / 24.0, 600},
    };
    toolkit::HeadlessView view({100, 100});
    std::vector<toolkit::TextStyle> resolved;
    view.setContent(std::make_shared<Theme>(theme, probe([&](toolkit::BuildContext& context) {
                                                for (const Case& c : cases)
                                                    resolved.push_back(resolveTextStyle(
                                                        c.entry, context, c.emphasized));
                                            })));
    view.pump();
    // Results are matched to cases by index. A second build would append another set, and this
    // check would stop the test before the pairs are compared.
    ASSERT_EQ(resolved.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(resolved[i].fontFamily, cases[i].family);
        EXPECT_DOUBLE_EQ(*resolved[i].height, cases[i].height);
        EXPECT_EQ(resolved[i].fontWeight, cases[i].weight);
        EXPECT_EQ(resolved[i].letterSpacing, 0.0);
        EXPECT_EQ(resolved[i].color, toolkit::Color(theme->colorScheme().onSurface));
    }
}

TEST(Theme, RebuildsDependantsOnlyForAnotherThemeObject)
{
    toolkit::HeadlessView view({100, 100});
    int builds = 0;
    std::optional<toolkit::Color> iconColor;
    // The probe depends on both the colour scheme and the icon theme, yet one theme change must
    // cost one build, not two.
    const auto reader = probe([&](toolkit::BuildContext& context) {
        ++builds;
        (void)colorSchemeOf(context);
        iconColor = toolkit::IconThemeScope::of(context).color;
    });
    const auto light = ThemeData::create();
    view.setContent(std::make_shared<Theme>(light, reader));
    view.pump();
    // `Theme` also supplies the icon colour below it: black at alpha 0xDD in light, opaque white
    // in dark.
    EXPECT_EQ(iconColor, toolkit::Color(0xDD000000));
    // A new `Theme` component around the same data and the same reader; neither changed, so the
    // count stays at 1.
    view.setContent(std::make_shared<Theme>(light, reader));
    view.pump();
    EXPECT_EQ(builds, 1);
    view.setContent(
        std::make_shared<Theme>(ThemeData::create({.brightness = Brightness::Dark}), reader));
    view.pump();
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(iconColor, toolkit::Color(0xFFFFFFFF));
}

TEST(SurfaceLevel, ColoursFollowTheTableInBothBrightnesses)
{
    const ColorScheme& light = defaultSchemeFor(Brightness::Light);
    const ColorScheme& dark = defaultSchemeFor(Brightness::Dark);
    // In light, page and block share `surfaceContainer` and the card between them is
    // `surfaceBright`. In dark the four levels use four different roles.
    EXPECT_EQ(colorIn(SurfaceLevel::Page, light), light.surfaceContainer);
    EXPECT_EQ(colorIn(SurfaceLevel::Card, light), light.surfaceBright);
    EXPECT_EQ(colorIn(SurfaceLevel::Block, light), light.surfaceContainer);
    EXPECT_EQ(colorIn(SurfaceLevel::Inset, light), light.surfaceContainerHighest);
    EXPECT_EQ(colorIn(SurfaceLevel::Page, dark), dark.surface);
    EXPECT_EQ(colorIn(SurfaceLevel::Card, dark), dark.surfaceContainer);
    EXPECT_EQ(colorIn(SurfaceLevel::Block, dark), dark.surfaceContainerHigh);
    EXPECT_EQ(colorIn(SurfaceLevel::Inset, dark), dark.surfaceContainerHighest);
}

} // namespace
} // namespace lumiq
