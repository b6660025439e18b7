/*
 * Shows a settings page whose middle card opens into a font page, and drives that opening with a
 * simulated tap. openContainerScene starts a navigator on settingsPage, which puts an
 * OpenContainer between two plain cards; its closed builder draws the font row and its open
 * builder draws fontPage. openFontRow works out where that row lies from the constants that also
 * size the title and the rows, so layout and tap position have to be changed together. The scene
 * must already be mounted in the view when openFontRow is called.
 */
#include "lumiq_ui/gallery/container_scenes.h"

#include "lumiq_ui/container/open_container.h"
#include "lumiq_ui/controls/list_row.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/navigation/card_page_route.h"
#include "lumiq_ui/press/surface.h"
#include "lumiq_ui/shapes/superellipse_shape.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/text_components.h"

namespace lumiq::gallery {
namespace {

using toolkit::ComponentPtr;

// The offset of the scene within the view. The scene does not apply it; openFontRow adds it to
// turn a position in the scene into one in the view.
constexpr QPointF kContainerFrame(16, 16);
// Announced to ViewScope as the window's size, and halved by openFontRow to find the middle of the
// row: 328 / 2 = 164.
constexpr QSizeF kContainerWindow(328, 448);
// Fixed heights, forced by the boxes in titleBar() and row(), keep the font row's position
// independent of font metrics.
constexpr double kContainerTitleHeight = 56;
constexpr double kContainerRowHeight = 56;

// The width is left open, so the bar takes what its parent gives it; the height is forced, and the
// title is centred vertically within it.
ComponentPtr titleBar(const QString& title, toolkit::BuildContext& context)
{
    return toolkit::ConstrainedBox::sized(
        std::nullopt, kContainerTitleHeight,
        std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets::symmetric(20, 0),
            std::make_shared<toolkit::Align>(
                std::make_shared<toolkit::Text>(
                    title, resolveTextStyle(AppTextStyle::Title3, context, true)),
                toolkit::Alignment::centerLeft)));
}

ComponentPtr row(const QString& title, const QString& subtitle)
{
    ListRowOptions options;
    options.subtitle = std::make_shared<toolkit::Text>(subtitle);
    return toolkit::ConstrainedBox::sized(
        std::nullopt, kContainerRowHeight,
        std::make_shared<ListRow>(std::make_shared<toolkit::Text>(title), std::move(options)));
}

// Stretch makes the children as wide as the column, so rows and cards reach both sides. Without a
// spacing argument they touch, as the rows of a card do.
ComponentPtr column(std::vector<ComponentPtr> children, double spacing = 0)
{
    toolkit::FlexOptions options;
    options.direction = toolkit::Axis::Vertical;
    options.mainAxisSize = toolkit::MainAxisSize::Min;
    options.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    options.spacing = spacing;
    return std::make_shared<toolkit::Flex>(options, std::move(children));
}

// A group of rows on a rounded card of the scheme's raised level.
ComponentPtr card(std::vector<ComponentPtr> rows, toolkit::BuildContext& context)
{
    return std::make_shared<Surface>(
        SurfaceOptions{.color = toolkit::Color(colorIn(SurfaceLevel::Card, colorSchemeOf(context))),
                       .shape = superellipseShape(20),
                       .clipBehavior = toolkit::ClipBehavior::AntiAlias},
        column(std::move(rows)));
}

// The gap of 8 between title and content counts in the tap position of openFontRow, and so does
// the absence of vertical padding around the content.
ComponentPtr page(toolkit::BuildContext& context, const QString& title, ComponentPtr content)
{
    return std::make_shared<Surface>(
        SurfaceOptions{.color =
                           toolkit::Color(colorIn(SurfaceLevel::Page, colorSchemeOf(context)))},
        column({titleBar(title, context),
                std::make_shared<toolkit::Padding>(toolkit::EdgeInsets::symmetric(16, 0),
                                                   std::move(content))},
               8));
}

ComponentPtr fontPage(toolkit::BuildContext& context)
{
    return page(context, "Font",
                card({row("System", "The platform's own"), row("Rounded", "Soft terminals"),
                      row("Monospaced", "Even columns")},
                     context));
}

ComponentPtr settingsPage(toolkit::BuildContext& context)
{
    OpenContainerOptions font;
    // The same corner value as in card(), so the closed container's outline coincides with the
    // card drawn inside it.
    font.shape = superellipseShape(20);
    font.clipBehavior = toolkit::ClipBehavior::AntiAlias;
    font.transition = OpenContainerTransition::ContainerTransform;
    // The builder runs after settingsPage has returned, so it uses the context it is handed and
    // captures none. The open callback moves into the tap handler, which makes the whole row the
    // trigger.
    font.closedBuilder = [](toolkit::BuildContext& closed, std::function<void()> open) {
        toolkit::GestureCallbacks tap;
        tap.onTap = std::move(open);
        return std::make_shared<toolkit::GestureDetector>(tap,
                                                          card({row("Font", "System")}, closed));
    };
    // The callback for closing is ignored, as the font page has no control that would call it.
    font.openBuilder = [](toolkit::BuildContext& opened,
                          std::function<void(toolkit::RouteResult)>) { return fontPage(opened); };
    // The container must stay second here, behind a card of two rows and a gap of 12, or the tap
    // of openFontRow lands elsewhere.
    return page(
        context, "Appearance",
        column({card({row("Theme", "Follows the system"), row("Accent", "Violet")}, context),
                std::make_shared<OpenContainer>(std::move(font)),
                card({row("Language", "English")}, context)},
               12));
}

} // namespace

ComponentPtr openContainerScene()
{
    // The scene has a navigator of its own with the settings page as its first route, so it needs
    // none from its host.
    toolkit::NavigatorOptions options;
    options.initialRouteObject = std::make_shared<HomeRoute>(settingsPage);
    // The clip path is made from the size passed in, so it follows the scene's real bounds. It
    // cuts off whatever a page paints outside them during a transition.
    return std::make_shared<toolkit::ClipPath>(
        [](QSizeF size) {
            QPainterPath window;
            window.addRect(QRectF(QPointF(), size));
            return window;
        },
        std::make_shared<ViewScope>(kContainerWindow, true, QSizeF(),
                                    std::make_shared<toolkit::Navigator>(options)),
        toolkit::ClipBehavior::HardEdge);
}

void openFontRow(toolkit::HeadlessView& view)
{
    // The tap is resolved by hit testing, which needs a tree that has been built and laid out.
    view.pump();
    // The font row: below the title, the first card's two rows and the gap.
    const QPointF at =
        kContainerFrame +
        QPointF(kContainerWindow.width() / 2,
                kContainerTitleHeight + 8 + 2 * kContainerRowHeight + 12 + kContainerRowHeight / 2);
    // Works out to x = 16 + 164 = 180 and y = 16 + 56 + 8 + 112 + 12 + 28 = 232. Press and release
    // at the same point make a tap; frames of the transition are left for the caller to pump.
    view.pointerDown(at);
    view.pointerUp(at);
}

} // namespace lumiq::gallery
