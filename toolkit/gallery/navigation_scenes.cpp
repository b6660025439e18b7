/*
 * Supplies two scenes, each a build function paired with an act function: a page with a sheet
 * pushed over it, and a row of effect tiles with a badge. Build and act are separate calls that
 * pass nothing to each other, so they meet in function-local statics: a key through which the act
 * finds the navigator, and a notifier whose change rebuilds the switcher tile. Build therefore has
 * to run, and its content be set in the view, before act. Colours come mainly from a palette
 * picked by the brightness found in the build context, so the scenes follow the view's setting.
 */
#include "toolkit/gallery/navigation_scenes.h"

#include "toolkit/foundation/value_notifier.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/painting/canvas.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/animated_switcher.h"
#include "toolkit/widgets/blur.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/overlay_portal.h"
#include "toolkit/widgets/page_route.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/snapshot.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/stateless_component.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/transitions.h"

namespace toolkit::gallery {

namespace {

// paletteOf() fills these fields by position, so a colour added or moved here must be added or
// moved in both of its initialisers.
struct Palette {
    Color page, ink, tile, accent, sheet, barrier, stripe;
};

Palette paletteOf(BuildContext& context)
{
    if (MediaScope::platformBrightnessOf(context) == Brightness::Dark)
        return {Color(0xFF15171C), Color(0xFFE8EAF0), Color(0xFF2C3340), Color(0xFF5A8DEE),
                Color(0xFF232833), Color(0x99000000), Color(0xFF8FA8D8)};
    return {Color(0xFFF6F7FA), Color(0xFF1B1F2A), Color(0xFFD9DEE8), Color(0xFF3F6FD8),
            Color(0xFFFFFFFF), Color(0x66000000), Color(0xFF3F6FD8)};
}

// Builds with the palette of the view's brightness.
class Themed final : public StatelessComponent {
public:
    explicit Themed(std::function<ComponentPtr(const Palette&)> build) : m_build(std::move(build))
    {}
    [[nodiscard]] ComponentPtr build(BuildContext& context) const override
    {
        // The palette is a temporary that lives only until m_build returns. A callback that runs
        // later has to hold a copy, as the switcher's builder in overlaysScene() does by capturing
        // it by value.
        return m_build(paletteOf(context));
    }

private:
    std::function<ComponentPtr(const Palette&)> m_build;
};

ComponentPtr label(const QString& value, Color color, double size = 14)
{
    TextStyle style;
    style.fontSize = size;
    style.color = color;
    return std::make_shared<Text>(value, style);
}

// Without a child this is a plain coloured shape, as with the accent bar in sheet(): its radius of
// 4 is half its height of 8, so its ends are fully round.
ComponentPtr rounded(Color color, ComponentPtr child = nullptr, double radius = 10)
{
    ShapeDecoration decoration;
    decoration.color = color;
    decoration.shape = std::make_shared<RoundedRectangleBorder>(BorderRadius::circular(radius));
    return std::make_shared<DecoratedBox>(std::move(decoration), std::move(child));
}

ComponentPtr sized(double width, double height, ComponentPtr child)
{
    return ConstrainedBox::sized(width, height, std::move(child));
}

// Diagonal stripes: detail for the blur to soften.
class StripesPainter final : public CustomPainter {
public:
    StripesPainter(Color background, Color stripe) : m_background(background), m_stripe(stripe) {}
    void paint(Canvas& canvas, QSizeF size) const override
    {
        canvas.fillRect(QRectF(QPointF(), size), m_background);
        // Bars 4 wide start every 8, leaving gaps of the same width. At a width of 120, x runs
        // from 0 to 112, which gives 15 bars and ends on a gap; a width of 0 draws none.
        for (double x = 0; x < size.width(); x += 8)
            canvas.fillRect(QRectF(x, 0, 4, size.height()), m_stripe);
    }
    bool shouldRepaint(const CustomPainter&) const override { return true; }

private:
    Color m_background;
    Color m_stripe;
};

ComponentPtr stripes(const Palette& palette, QSizeF size)
{
    return std::make_shared<CustomPaint>(
        std::make_shared<StripesPainter>(palette.tile, palette.stripe), nullptr, nullptr, size);
}

// Start leaves the children at their own widths along one edge. captioned() takes these options
// and changes only the alignment, to centre each caption under its tile.
FlexOptions column(double spacing)
{
    FlexOptions options;
    options.direction = Axis::Vertical;
    options.crossAxisAlignment = CrossAxisAlignment::Start;
    options.spacing = spacing;
    return options;
}

ComponentPtr homePage()
{
    return std::make_shared<Themed>([](const Palette& palette) {
        // The rows are 440 wide to fill the default 480 view less the padding of 20 on each side.
        // The width is fixed, so a larger --size leaves space beside them.
        std::vector<ComponentPtr> rows{label("Library", palette.ink, 22)};
        for (const QString& title : {QStringLiteral("Albums"), QStringLiteral("Playlists")}) {
            rows.push_back(
                sized(440, 44,
                      rounded(palette.tile, std::make_shared<Padding>(EdgeInsets::symmetric(12, 12),
                                                                      label(title, palette.ink)))));
        }
        rows.push_back(std::make_shared<Blur>(3.0, stripes(palette, QSizeF(440, 60))));
        return DecoratedBox::colored(
            palette.page, std::make_shared<Padding>(EdgeInsets::all(20),
                                                    std::make_shared<Flex>(column(10), rows)));
    });
}

ComponentPtr sheet()
{
    return std::make_shared<Themed>([](const Palette& palette) {
        auto content = std::make_shared<Flex>(
            column(12),
            std::vector<ComponentPtr>{label("Share", palette.ink, 18),
                                      sized(120, 8, rounded(palette.accent, nullptr, 4))});
        // Align places the fixed 480 by 140 sheet at the bottom of the space the route gets. In
        // the default 480 by 320 view it spans the full width and, at rest, runs from 180 down to
        // 320.
        return std::make_shared<Align>(
            sized(480, 140,
                  rounded(palette.sheet, std::make_shared<Padding>(EdgeInsets::all(20), content),
                          16)),
            Alignment::bottomCenter);
    });
}

// One key for the whole process, created on first use. navigationScene() attaches it to the
// Navigator and pushSheet() looks the state up through it, so both must use this function: a
// separate key in either would leave the push without its navigator.
GlobalKey& navigatorKey()
{
    static GlobalKey key;
    return key;
}

ComponentPtr navigationScene()
{
    NavigatorOptions options;
    // The home page is the initial route, so there is already a page for the sheet and its barrier
    // to cover.
    options.initialRouteObject =
        std::make_shared<PageRoute>([](BuildContext&) { return homePage(); });
    return std::make_shared<Navigator>(options, navigatorKey().key());
}

// Call this only once the content from navigationScene() is set in the view: the state found
// through the key is used directly, and it exists only while that navigator is mounted.
void pushSheet(HeadlessView& view)
{
    PopupRouteOptions options;
    // The slide is timed against the view's virtual time, not the wall clock. The default --time
    // of 0 falls at its start and --time 150 halfway through its duration.
    options.duration = std::chrono::milliseconds(300);
    options.barrierLabel = "Close";
    options.transitions = [](BuildContext&, Animation<double>& animation, Animation<double>&,
                             ComponentPtr child) -> ComponentPtr {
        return std::make_shared<SlideTransition>(animation, QPointF(0, 1), QPointF(0, 0),
                                                 std::move(child));
    };
    // The barrier colour follows the brightness of the view it is pushed in.
    options.barrierColor = view.root().mediaFacts().platformBrightness == Brightness::Dark
                               ? Color(0x99000000)
                               : Color(0x66000000);
    auto route = std::make_shared<PopupRoute>([](BuildContext&) { return sheet(); }, options);
    (void)navigatorKey().currentState<NavigatorState>()->push(std::move(route));
}

// Shared by overlaysScene(), whose builder reads it, and the scene's act, which changes it. It is
// static because the act receives only the view and has no other path to the tile.
ValueNotifier<int>& switcherValue()
{
    static ValueNotifier<int> value(0);
    return value;
}

ComponentPtr captioned(const Palette& palette, const QString& caption, ComponentPtr child)
{
    FlexOptions centred = column(8);
    centred.crossAxisAlignment = CrossAxisAlignment::Center;
    return std::make_shared<Flex>(centred,
                                  std::vector<ComponentPtr>{child, label(caption, palette.ink)});
}

ComponentPtr overlaysScene()
{
    // The notifier outlives any one build, so it is put back to 0 here. Otherwise a second build
    // in the same process would start at 1, and setting 1 in the act would be no change to fade
    // between.
    switcherValue().setValue(0);
    auto content = std::make_shared<Themed>([](const Palette& palette) {
        auto snapshot = std::make_shared<Snapshot>(
            std::make_shared<SnapshotController>(true),
            sized(120, 80,
                  rounded(palette.accent,
                          std::make_shared<Align>(label("cached", Color(0xFFFFFFFF))))));
        // Only this part listens to the notifier: setting it to 1 runs the builder again, which
        // reads the new value and hands the switcher an "after" tile in place of "before".
        auto switcher = std::make_shared<ListenableBuilder>(
            switcherValue(), [palette](BuildContext&) -> ComponentPtr {
                const int value = switcherValue().value();
                const Color color = value == 0 ? palette.tile : palette.accent;
                // The padding adds no space; it is there to carry the key. Both tiles are built
                // from the same types, so the key, 0 and then 1, is what marks the second as a new
                // child to fade in rather than an update of the first.
                auto tile = std::make_shared<Padding>(
                    EdgeInsets::all(0),
                    sized(120, 80,
                          rounded(color, std::make_shared<Align>(
                                             label(value == 0 ? "before" : "after",
                                                   value == 0 ? palette.ink : Color(0xFFFFFFFF))))),
                    Key::value(value));
                AnimatedSwitcherOptions options;
                options.duration = std::chrono::milliseconds(300);
                return std::make_shared<AnimatedSwitcher>(tile, options);
            });
        auto badge = std::make_shared<OverlayPortal>(
            std::make_shared<Padding>(
                EdgeInsets::all(6),
                rounded(palette.accent,
                        std::make_shared<Padding>(EdgeInsets::symmetric(10, 4),
                                                  label("portal", Color(0xFFFFFFFF), 12)),
                        12)),
            PortalPlacement::Overlay);
        // Three tiles of 120 and three gaps of 24 come to 360 + 72 = 432, which is the default
        // width of 480 less an inset of 24 at each side. A wider tile or gap would no longer fit
        // that view.
        FlexOptions row;
        row.spacing = 24;
        row.mainAxisAlignment = MainAxisAlignment::Center;
        auto tiles = std::make_shared<Flex>(
            row, std::vector<ComponentPtr>{
                     captioned(palette, "blur",
                               std::make_shared<Blur>(2.5, stripes(palette, QSizeF(120, 80)))),
                     captioned(palette, "snapshot", snapshot),
                     captioned(palette, "switcher", switcher), badge});
        // The portal's badge shows at the overlay's top left, above the tiles.
        return DecoratedBox::colored(palette.page,
                                     std::make_shared<Padding>(EdgeInsets{24, 64, 24, 24}, tiles));
    });
    // The lambda holds its own reference to the content, which keeps it alive after this function
    // returns. The scene is wrapped in an Overlay because the badge's portal needs one above it to
    // show in.
    auto entry = std::make_shared<OverlayEntry>([content](BuildContext&) { return content; });
    return std::make_shared<Overlay>(std::vector<OverlayEntryPtr>{entry});
}

} // namespace

// The map is built on the first call and then shared. It holds functions rather than components,
// so each build makes a fresh tree. The value is set to 1 only in the act, after the view has the
// tree showing 0.
const std::map<QString, InputScene>& navigationScenes()
{
    static const std::map<QString, InputScene> kScenes{
        {"navigation", {navigationScene, pushSheet}},
        {"overlays", {overlaysScene, [](HeadlessView&) { switcherValue().setValue(1); }}},
    };
    return kScenes;
}

} // namespace toolkit::gallery
