#include "lumiq_ui/gallery/app_scenes.h"

#include "lumiq_ui/gallery/gallery_scenes.h"

#include "lumiq_ui/app/app.h"
#include "lumiq_ui/chrome/app_bar.h"
#include "lumiq_ui/chrome/scaffold.h"
#include "lumiq_ui/chrome/scaffold_bar.h"
#include "lumiq_ui/kit/inherited.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/stateless_component.h"
#include "toolkit/widgets/text_components.h"

namespace lumiq::gallery {
namespace {

using toolkit::ComponentPtr;

constexpr QSizeF kAppWindow(280, 240);
constexpr double kAppFrame = 16;

// The page's rows, below the bar by the extent the scaffold publishes.
class RootPageRows final : public toolkit::StatelessComponent {
public:
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const double top = FloatingBarScope::maybeHeightOf(context).value_or(0.0);
        toolkit::FlexOptions column;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
        column.spacing = 10;
        const double scale = toolkit::MediaScope::textScaleOf(context);
        return std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets{20, top + 8, 20, 16},
            toolkit::Flex::column(
                {std::make_shared<toolkit::Text>(QString("Text scale %1").arg(scale, 0, 'f', 1),
                                                 resolveTextStyle(AppTextStyle::Headline, context)),
                 std::make_shared<toolkit::Text>(QStringLiteral("Proxies")),
                 std::make_shared<toolkit::Text>(QStringLiteral("Profiles")),
                 std::make_shared<toolkit::Text>(
                     QStringLiteral("Requests"),
                     resolveTextStyle(AppTextStyle::Footnote, context))},
                column));
    }
};

ComponentPtr rootPage(const QString& title)
{
    return std::make_shared<LumiqScaffold>(
        ScaffoldOptions{.appBar = std::make_shared<ScaffoldBar>(ScaffoldBarOptions{
                            .builder = [title](toolkit::BuildContext&) -> ComponentPtr {
                                return std::make_shared<AppBar>(
                                    AppBarOptions{.title = std::make_shared<toolkit::Text>(title)});
                            }}),
                        .body = std::make_shared<RootPageRows>()});
}

// A window of its own size and layout class holding an application root, outlined so that
// its edges show on the gallery's page.
ComponentPtr appWindow(toolkit::BuildContext& context, ComponentPtr app)
{
    toolkit::MediaFacts facts;
    facts.size = kAppWindow;
    const toolkit::BorderSide outline{toolkit::Color(colorSchemeOf(context).outlineVariant)};
    return toolkit::ConstrainedBox::sized(
        kAppWindow.width(), kAppWindow.height(),
        std::make_shared<toolkit::DecoratedBox>(
            toolkit::ShapeDecoration{{},
                                     {},
                                     std::make_shared<toolkit::RoundedSuperellipseBorder>(
                                         toolkit::BorderRadius{}, outline),
                                     {}},
            std::make_shared<toolkit::MediaScope>(
                facts, std::make_shared<ViewScope>(kAppWindow, false, QSizeF(), std::move(app))),
            toolkit::DecorationPosition::Foreground));
}

// The gallery's theme for the scene, so that the light and dark renders each show theirs.
class GalleryApp final : public toolkit::StatelessComponent {
public:
    GalleryApp(std::optional<double> userScale, QString title)
        : m_userScale(userScale), m_title(std::move(title))
    {}

    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        return appWindow(context, std::make_shared<LumiqApp>(LumiqAppOptions{
                                      .home = rootPage(m_title),
                                      .theme = Theme::of(context).shared_from_this(),
                                      .themeMode = ThemeMode::Light,
                                      .textScale = m_userScale,
                                      .minTextScale = 0.8,
                                      .maxTextScale = 1.4,
                                      .glassQuality = LiquidGlassQuality::Standard}));
    }

private:
    std::optional<double> m_userScale;
    QString m_title;
};

class ThemeFlip final : public toolkit::StatefulComponent {
public:
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;
};

class ThemeFlipState final : public toolkit::StateOf<ThemeFlip> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const ThemeData& gallery = Theme::of(context);
        if (!m_other) {
            m_other =
                galleryTheme(gallery.colorScheme().isDark() ? Brightness::Light : Brightness::Dark,
                             kDefaultSeed);
        }
        toolkit::GestureCallbacks flip;
        flip.onTap = [this] { setState([this] { m_flipped = !m_flipped; }); };
        return std::make_shared<toolkit::GestureDetector>(
            std::move(flip),
            appWindow(context, std::make_shared<LumiqApp>(LumiqAppOptions{
                                   .home = rootPage(QStringLiteral("Appearance")),
                                   .theme = m_flipped ? m_other : gallery.shared_from_this(),
                                   .themeMode = ThemeMode::Light,
                                   .minTextScale = 0.8,
                                   .maxTextScale = 1.4})),
            toolkit::HitTestBehavior::Opaque);
    }

private:
    std::shared_ptr<const ThemeData> m_other;
    bool m_flipped = false;
};

std::unique_ptr<toolkit::State> ThemeFlip::createState() const
{
    return std::make_unique<ThemeFlipState>();
}

} // namespace

ComponentPtr appRootScene()
{
    toolkit::FlexOptions row;
    row.mainAxisSize = toolkit::MainAxisSize::Min;
    row.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    row.spacing = kAppFrame;
    return toolkit::Flex::row({std::make_shared<GalleryApp>(std::nullopt, QStringLiteral("Home")),
                               std::make_shared<GalleryApp>(2.0, QStringLiteral("Large text"))},
                              row);
}

ComponentPtr themeCrossFadeScene()
{
    return std::make_shared<ThemeFlip>();
}

void flipTheme(toolkit::HeadlessView& view)
{
    view.pump();
    const QPointF centre(kAppFrame + kAppWindow.width() / 2, kAppFrame + kAppWindow.height() / 2);
    view.pointerDown(centre);
    view.pointerUp(centre);
    // This frame takes the snapshot; the fade runs from the next one.
    view.pump();
}

} // namespace lumiq::gallery
