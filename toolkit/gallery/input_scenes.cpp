/*
 * Pairs interactive scenes with scripts that drive them through a headless view. A scene places
 * its controls at fixed rectangles over a backdrop, and the script aims at those rectangles or at
 * points worked out from them, so moving a control means checking its script. The controls keep
 * their look in their state and change it through setState from gesture, hover and focus
 * callbacks. Each script runs a frame before its first input and ends by letting time pass.
 */
#include "toolkit/gallery/input_scenes.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/focusable_action_detector.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/stateless_component.h"

namespace toolkit::gallery {

namespace {

using std::chrono::milliseconds;

struct Palette {
    Color background, tile, hovered, pressed, ring, track, knob, muted;
};

Palette paletteFor(Brightness brightness)
{
    if (brightness == Brightness::Dark)
        return {Color(0xFF15171C), Color(0xFF2C3340), Color(0xFF3C4658), Color(0xFF1D6FD8),
                Color(0xFFF2B84B), Color(0xFF232833), Color(0xFF5A8DEE), Color(0xFF3A3D44)};
    return {Color(0xFFF6F7FA), Color(0xFFD9DEE8), Color(0xFFC3CCDC), Color(0xFF3F6FD8),
            Color(0xFFD9822B), Color(0xFFE6E9F0), Color(0xFF3F6FD8), Color(0xFFEDEEF1)};
}

// Left, top, width and height are all given, so the child gets the rectangle's size whatever size
// it would take by itself.
ComponentPtr at(QRectF rect, ComponentPtr child)
{
    Positioned::Edges edges;
    edges.left = rect.left();
    edges.top = rect.top();
    edges.width = rect.width();
    edges.height = rect.height();
    return std::make_shared<Positioned>(edges, std::move(child));
}

// Fills the stack it is in.
ComponentPtr filling(ComponentPtr child)
{
    Positioned::Edges edges;
    edges.left = edges.top = edges.right = edges.bottom = 0.0;
    return std::make_shared<Positioned>(edges, std::move(child));
}

// The ring is stroked outside the shape, so it leaves the fill whole: around a tile 120 wide it
// reaches 3 further on each side.
ComponentPtr rounded(Color color, std::optional<Color> ring = std::nullopt)
{
    ShapeDecoration decoration;
    decoration.color = color;
    const BorderSide side =
        ring ? BorderSide{*ring, 3, BorderStyle::Solid, BorderSide::kStrokeAlignOutside}
             : BorderSide::none();
    decoration.shape = std::make_shared<RoundedRectangleBorder>(BorderRadius::circular(10), side);
    return std::make_shared<DecoratedBox>(std::move(decoration));
}

// A control that shows every look it can take: resting, hovered, pressed, focused with a ring
// when the keyboard put the focus there.
class DemoTile final : public StatefulComponent {
public:
    [[nodiscard]] std::unique_ptr<State> createState() const override;
};

class DemoTileState final : public StateOf<DemoTile> {
public:
    ComponentPtr build(BuildContext& context) override
    {
        const Palette palette = paletteFor(MediaScope::platformBrightnessOf(context));
        // Pressed wins over hovered, so a tile under both shows the pressed colour.
        const Color fill = m_pressed ? palette.pressed : m_hovered ? palette.hovered : palette.tile;
        GestureCallbacks press;
        press.onTapDown = [this](const TapDetails&) { setState([this] { m_pressed = true; }); };
        // A press ends in either an up or a cancel. Both have to clear the flag, or a press that
        // turns into something else would leave the tile looking pressed.
        press.onTapCancel = [this] { setState([this] { m_pressed = false; }); };
        press.onTapUp = [this](const TapDetails&) { setState([this] { m_pressed = false; }); };
        FocusableActionOptions options;
        options.cursor = MouseCursor::Click;
        options.onShowHoverHighlight = [this](bool on) { setState([=, this] { m_hovered = on; }); };
        options.onShowFocusHighlight = [this](bool on) { setState([=, this] { m_ring = on; }); };
        ComponentPtr face = rounded(fill, m_ring ? std::optional(palette.ring) : std::nullopt);
        ComponentPtr pressable = std::make_shared<GestureDetector>(press, std::move(face));
        return std::make_shared<FocusableActionDetector>(std::move(options), std::move(pressable));
    }

private:
    bool m_hovered = false;
    bool m_pressed = false;
    bool m_ring = false;
};

std::unique_ptr<State> DemoTile::createState() const
{
    return std::make_unique<DemoTileState>();
}

// A knob on a track that follows a vertical drag.
class DragTrack final : public StatefulComponent {
public:
    [[nodiscard]] std::unique_ptr<State> createState() const override;
};

class DragTrackState final : public StateOf<DragTrack> {
public:
    ComponentPtr build(BuildContext& context) override
    {
        const Palette palette = paletteFor(MediaScope::platformBrightnessOf(context));
        GestureCallbacks drag;
        drag.onVerticalDragUpdate = [this](const DragUpdateDetails& details) {
            // The knob is 44 high and starts 8 below the track's top, so at the limit of 150 it
            // ends at 202, which leaves 8 free in a track of 210.
            setState([&] { m_offset = std::clamp(m_offset + details.delta.y(), 0.0, 150.0); });
        };
        // Opaque hit testing lets a drag start anywhere on the track and not just on the knob. The
        // mouse region has no callbacks; it is there for the cursor.
        return std::make_shared<GestureDetector>(
            drag,
            std::make_shared<Stack>(
                std::vector<ComponentPtr>{
                    filling(rounded(palette.track)),
                    at(QRectF(8, 8 + m_offset, 44, 44),
                       std::make_shared<MouseRegion>(MouseRegionCallbacks{}, MouseCursor::Grab,
                                                     rounded(palette.knob)))},
                Alignment::topLeft),
            HitTestBehavior::Opaque);
    }

private:
    double m_offset = 0;
};

std::unique_ptr<State> DragTrack::createState() const
{
    return std::make_unique<DragTrackState>();
}

// The backdrop of a scene in the ambient brightness.
class Backdrop final : public StatelessComponent {
public:
    explicit Backdrop(std::vector<ComponentPtr> children) : m_children(std::move(children)) {}

    ComponentPtr build(BuildContext& context) const override
    {
        // A stack paints its children in order, so the background has to be the first layer.
        std::vector<ComponentPtr> layers{filling(DecoratedBox::colored(
            paletteFor(MediaScope::platformBrightnessOf(context)).background))};
        layers.insert(layers.end(), m_children.begin(), m_children.end());
        return std::make_shared<Stack>(std::move(layers), Alignment::topLeft);
    }

private:
    std::vector<ComponentPtr> m_children;
};

const QRectF kHoverTile(30, 40, 120, 70);
const QRectF kPressTile(180, 40, 120, 70);
const QRectF kIgnoredTile(30, 160, 120, 70);
// The drag limit in DragTrackState fits this height of 210; changing one means changing the other.
const QRectF kTrack(360, 40, 60, 210);

// The fourth tile lies under none of the script's pointers and keeps its resting look for
// comparison.
ComponentPtr gesturesScene()
{
    return std::make_shared<Backdrop>(std::vector<ComponentPtr>{
        at(kHoverTile, std::make_shared<DemoTile>()),
        at(kPressTile, std::make_shared<DemoTile>()),
        at(kIgnoredTile,
           std::make_shared<PointerBarrier>(PointerPolicy::Ignore, std::make_shared<DemoTile>())),
        at(QRectF(180, 160, 120, 70), std::make_shared<DemoTile>()),
        at(kTrack, std::make_shared<DragTrack>()),
    });
}

void actOnGestures(HeadlessView& view)
{
    view.pump();
    view.hover(kHoverTile.center());
    // No release follows for this pointer or for the drag's, so both gestures are still held when
    // the script ends. Separate pointer numbers keep the press and the drag apart.
    view.pointerDown(kPressTile.center(), PointerDeviceKind::Touch, 0);
    // This is the middle of the knob, which at offset 0 spans 8 to 52 in the track on both axes.
    const QPointF knob = kTrack.topLeft() + QPointF(30, 30);
    view.pointerDown(knob, PointerDeviceKind::Touch, 1);
    view.advance(milliseconds(20));
    // A move of 40 is beyond the touch slop of 18, so it is enough to turn the press into a drag.
    // The next one ends 90 from the start, well short of the limit of 150.
    view.pointerMove(knob + QPointF(0, 40), PointerDeviceKind::Touch, 1);
    view.advance(milliseconds(20));
    view.pointerMove(knob + QPointF(0, 90), PointerDeviceKind::Touch, 1);
    // A press on the hidden tile reaches nothing.
    view.tap(kIgnoredTile.center(), PointerDeviceKind::Touch, milliseconds(0));
    // With the two waits of 20 the press has lasted at least 240 milliseconds: past the press
    // timeout of 100, so it shows, but short of the 500 of a long press.
    view.advance(milliseconds(200));
}

ComponentPtr focusScene()
{
    std::vector<ComponentPtr> tiles;
    // Columns are 145 apart and rows 120, so tiles of 120 by 80 leave gaps of 25 and 40. The last
    // tile of the first row starts at (320, 50).
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column)
            tiles.push_back(at(QRectF(30 + column * 145, 50 + row * 120, 120, 80),
                               std::make_shared<DemoTile>()));
    }
    return std::make_shared<Backdrop>(std::move(tiles));
}

void actOnFocus(HeadlessView& view)
{
    view.pump();
    // The middle of the second row's first tile, which spans 30 to 150 across and 170 to 250 down,
    // so the hover look and the focus ring fall on different tiles.
    view.hover(QPointF(90, 210));
    // The third Tab lands on the last tile of the first row; the ring shows.
    for (int i = 0; i < 3; ++i)
        view.pressKey(Qt::Key_Tab);
    view.advance(milliseconds(50));
}

} // namespace

const std::map<QString, InputScene>& inputScenes()
{
    // An entry holds the function that builds a scene and the one that acts on it; neither runs
    // until the caller uses it. Being static, the table outlives the call.
    static const std::map<QString, InputScene> kScenes{
        {"gestures", {gesturesScene, actOnGestures}},
        {"focus", {focusScene, actOnFocus}},
    };
    return kScenes;
}

} // namespace toolkit::gallery
