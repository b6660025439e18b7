/*
 * Turns a control into the source of a popup that opens on press and can be driven by the same
 * finger. The recognizer's press reaches open(), which pushes a route; later moves and the release
 * of that pointer are forwarded to the route through its carried press. After the first frame a
 * picture of the control is handed to the route and the control itself is hidden, until the popup
 * has folded back. m_route and m_pointer together keep a second popup from starting while one is
 * open or a press is still held. Callbacks that may run late check that this state is alive before
 * using it.
 */
#include "lumiq_ui/popup/popup_anchor.h"

#include "lumiq_ui/controls/elastic_press.h"
#include "lumiq_ui/glass/glass_suppression.h"
#include "lumiq_ui/glass/liquid_glass_scope.h"
#include "lumiq_ui/kit/l10n.h"
#include "lumiq_ui/popup/anchored_popup_route.h"
#include "lumiq_ui/popup/popup_press_recognizer.h"
#include "lumiq_ui/press/card_surface.h"
#include "lumiq_ui/press/elevated_surface_theme.h"
#include "lumiq_ui/press/press_region.h"
#include "lumiq_ui/press/press_surface.h"
#include "lumiq_ui/press/surface.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"

#include "reactive/microtask_queue.h"
#include "toolkit/rendering/render_repaint_boundary.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/enclosing_scrollable.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/state_lifetime.h"

#include <QLineF>

namespace lumiq {

namespace {

constexpr std::chrono::milliseconds kScrollableDelay{100};

// Visits the descendants depth first until the visitor says stop.
bool visitDescendants(toolkit::Element& element,
                      const std::function<bool(toolkit::Element&)>& visitor)
{
    // visitChildren itself goes through all children, so the flag turns the remaining calls into
    // no-ops once the visitor has said stop. A child is visited before its own descendants.
    bool stopped = false;
    element.visitChildren([&](toolkit::Element& child) {
        if (!stopped)
            stopped = visitor(child) || visitDescendants(child, visitor);
    });
    return stopped;
}

} // namespace

// Holds the press, the route and the hidden flag for one anchor; the popup's content belongs to
// the route.
class PopupAnchorState final : public toolkit::StateLifetime<PopupAnchor> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        auto factory = toolkit::GestureFactory::of<PopupPressRecognizer>(
            [](toolkit::GestureBinding& binding) {
                return std::make_unique<PopupPressRecognizer>(binding);
            },
            [this](PopupPressRecognizer& recognizer, toolkit::BuildContext& here) {
                // The delay gives a scrollable around the control time to claim the pointer for a
                // scroll. When pressDelay returns no value, the press counts at once.
                recognizer.delay = toolkit::EnclosingScrollable::pressDelay(here, kScrollableDelay)
                                       .value_or(std::chrono::milliseconds(0));
                recognizer.canOpen = [this] { return canOpen(); };
                recognizer.onPress = [this](const toolkit::PointerEvent& down) {
                    handlePress(down);
                };
                recognizer.onPointerMove = [this](const toolkit::PointerEvent& event) {
                    handlePointerMove(event);
                };
                recognizer.onPointerUp = [this](const toolkit::PointerEvent& event) {
                    handlePointerUp(event);
                };
                recognizer.onPressCancel = [this] { handlePressCancel(); };
            });
        // Only this part rebuilds when the control hides or shows. Opacity zero keeps the control
        // laid out, so sourceRect() can still measure it. The boundary lies inside the opacity, so
        // the picture is taken of the control itself and not of its faded form.
        auto control =
            std::make_shared<toolkit::ListenableBuilder>(m_hidden, [this](toolkit::BuildContext&) {
                return std::make_shared<toolkit::Opacity>(
                    m_hidden.value() ? 0.0 : 1.0,
                    std::make_shared<toolkit::RepaintBoundary>(
                        component().m_builder([this] { open(); }), m_sourceKey.key()));
            });
        return std::make_shared<toolkit::RawGestureDetector>(
            std::vector<toolkit::GestureFactory>{std::move(factory)}, std::move(control));
    }

    // Whether the control shows; false while the popup shows its picture instead.
    [[nodiscard]] bool isHidden() const { return m_hidden.value(); }

private:
    [[nodiscard]] toolkit::Element& element() const
    {
        return static_cast<toolkit::Element&>(context());
    }

    [[nodiscard]] bool canOpen() const
    {
        // A held pointer shuts out a second finger, and a remembered route shuts out a new press
        // until the popup is really gone, its closing motion included.
        return isMounted() && !m_pointer && !m_route && isControlEnabled();
    }

    // Enabled when the first press target inside takes presses.
    [[nodiscard]] bool isControlEnabled() const
    {
        // Stays false when there is no press target inside, and canOpen() then refuses the press.
        bool enabled = false;
        visitDescendants(element(), [&enabled](toolkit::Element& child) {
            if (const auto* surface = dynamic_cast<const PressSurface*>(&child.component())) {
                enabled = surface->isEnabled();
                return enabled;
            }
            if (const auto* region = dynamic_cast<const PressRegion*>(&child.component())) {
                enabled = bool(region->options().onTap);
                return enabled;
            }
            return false;
        });
        return enabled;
    }

    [[nodiscard]] double slopFor(toolkit::PointerDeviceKind kind) const
    {
        return PopupPressRecognizer::hitSlop(
            kind, toolkit::MediaScope::gestureSettingsOf(context()).touchSlop);
    }

    void handlePress(const toolkit::PointerEvent& down)
    {
        // The press is recorded before open() runs, so that the moves which follow are matched to
        // this pointer and measured from this position.
        m_pointer = down.pointer;
        m_pressPosition = down.position;
        m_moved = false;
        // The navigator would cancel the press when the popup is pushed; it keeps driving it.
        if (toolkit::NavigatorState* navigator = toolkit::Navigator::of(context()))
            navigator->releasePointer(down.pointer);
        open();
        // Runs after open() has returned. The anchor may be gone by then, hence both checks.
        reactive::MicrotaskQueue::main().post([this, alive = alive()] {
            if (!alive.isAlive() || !isMounted())
                return;
            if (ElasticPressState* press = ElasticPress::maybeStateOf(context()))
                press->release();
        });
    }

    void handlePointerMove(const toolkit::PointerEvent& event)
    {
        // An unset m_pointer equals no pointer, so moves after the release or a cancel are dropped
        // here as well.
        if (event.pointer != m_pointer)
            return;
        // Once set, the flag stays set for the rest of the press, so coming back to the start does
        // not turn a slide into a tap. With a slop of 18, a move from (0, 0) to (12, 16) is 20
        // long and counts.
        if (!m_moved && QLineF(event.position, m_pressPosition).length() > slopFor(event.kind))
            m_moved = true;
        if (m_moved && m_route && m_route->carried().slide)
            m_route->carried().slide(event.position);
    }

    void handlePointerUp(const toolkit::PointerEvent& event)
    {
        if (event.pointer != m_pointer)
            return;
        // Cleared before the early return, since a tap ends the press just as a slide does.
        m_pointer.reset();
        // A tap leaves the popup open for ordinary use.
        if (!m_moved)
            return;
        if (m_route && m_route->carried().release)
            m_route->carried().release(event.position);
    }

    void handlePressCancel()
    {
        // A cancel without a held press has nothing to undo.
        if (!m_pointer)
            return;
        m_pointer.reset();
        if (m_route && m_route->carried().cancel)
            m_route->carried().cancel();
    }

    [[nodiscard]] std::optional<QRectF> sourceRect() const
    {
        // Asked by the route whenever it needs the source's place, so every precondition is
        // checked anew. An empty result means the control cannot be measured now.
        if (!isMounted())
            return std::nullopt;
        toolkit::RenderBox* box = m_sourceKey.currentRenderBox();
        toolkit::NavigatorState* navigator = toolkit::Navigator::of(context());
        if (!box || !box->isAttached() || !box->hasSize() || !navigator)
            return std::nullopt;
        const toolkit::RenderBox* frame = navigator->context().findRenderBox();
        // Only the corner is mapped into the navigator's frame; the size is the laid-out one. A
        // 120 by 40 box whose corner maps to (16, 300) gives the rectangle (16, 300, 120, 40).
        const QPointF origin = box->transformTo(frame).map(QPointF());
        return QRectF(origin, box->size());
    }

    [[nodiscard]] toolkit::Color surfaceColor() const
    {
        // The outermost card or surface on the way down decides, and the search ends there even if
        // it names no color. That case is stored as transparent and falls through to the defaults
        // below: transparent with liquid glass on, otherwise the scheme's block or card color.
        std::optional<toolkit::Color> found;
        visitDescendants(element(), [&found](toolkit::Element& child) {
            if (const auto* card = dynamic_cast<const CardSurface*>(&child.component())) {
                found = card->options().color.value_or(toolkit::Color(0x00000000));
                return true;
            }
            if (const auto* surface = dynamic_cast<const Surface*>(&child.component())) {
                found = surface->options().color.value_or(toolkit::Color(0x00000000));
                return true;
            }
            return false;
        });
        if (found && !found->isTransparent())
            return *found;
        if (LiquidGlassScope::isEnabledOf(context()))
            return toolkit::Color(0x00000000);
        const ColorScheme& scheme = colorSchemeOf(context());
        return toolkit::Color(
            colorIn(scheme.isDark() ? SurfaceLevel::Block : SurfaceLevel::Card, scheme));
    }

    void open()
    {
        // Reached from a press and from the callback given to the control's builder, which does
        // not go through canOpen(), so the open route is checked here again.
        if (m_route || !isMounted())
            return;
        toolkit::NavigatorState* navigator = toolkit::Navigator::of(context());
        if (!navigator)
            return;
        const bool bare = component().m_source == PopupSource::Bare;
        // Shared by the route, the frame callback that fills it and the whenGone callback that
        // empties it. It is still empty when the route is pushed, yet its presence already selects
        // the long motion.
        auto picture = std::make_shared<SourcePicture>();
        AnchoredPopupOptions options;
        options.bareSource = bare;
        options.elevated = ElevatedSurfaceTheme::isElevated(context());
        options.sourceColor = bare ? toolkit::Color(0x00000000) : surfaceColor();
        options.sourceImage = picture;
        auto route = std::make_shared<AnchoredPopupRoute>(
            [this, alive = alive()] { return alive.isAlive() ? sourceRect() : std::nullopt; },
            UiLocalizations::of(context()).close(), component().m_popupBuilder,
            component().m_placement, std::move(options));
        // Remembered before the push, so that a further open() during it returns early.
        m_route = route;
        (void)navigator->push(route);

        std::weak_ptr<AnchoredPopupRoute> weak = route;
        (void)route->animation().addStatusListener([this, alive = alive(), weak] {
            // Shows the control again once the popup's animation is back at its start. whenGone
            // repeats this for a route that leaves without the listener having done so.
            auto shown = weak.lock();
            if (alive.isAlive() && shown && shown->animation().isDismissed() && isMounted())
                m_hidden.setValue(false);
        });
        route->whenGone([this, alive = alive(), weak, picture] {
            // Emptied before the alive check, so that the image is let go even when the anchor
            // went away first.
            picture->replaceValue(std::nullopt);
            if (!alive.isAlive())
                return;
            if (m_route == weak.lock() || weak.expired())
                m_route.reset();
            if (isMounted())
                m_hidden.setValue(false);
        });
        scheduler().addPostFrameCallback(
            [this, alive = alive(), weak, picture](toolkit::FrameTime) {
                // The popup may have been closed within its first frame; then the control must
                // stay visible and no picture is needed.
                const std::shared_ptr<AnchoredPopupRoute> shown = weak.lock();
                if (!shown || !shown->isActive())
                    return;
                // A control gone by now is not called on: it has no picture to give.
                QImage image = alive.isAlive() ? takePicture() : QImage();
                if (image.isNull()) {
                    closeWithoutPicture(*shown);
                    return;
                }
                // The picture is in place before the control hides, so that the popup has
                // something to show in its stead.
                picture->replaceValue(std::move(image));
                m_hidden.setValue(true);
            });
    }

    // The picture the popup grows out of; none without a mounted control laid out as a
    // boundary.
    [[nodiscard]] QImage takePicture() const
    {
        // The null image returned here and below is what makes the frame callback close the popup.
        if (!isMounted())
            return {};
        const auto* boundary =
            dynamic_cast<const toolkit::RenderRepaintBoundary*>(m_sourceKey.currentRenderBox());
        if (!boundary || !boundary->hasSize())
            return {};
        // Taken at the screen's pixel ratio, so that the picture is as sharp as the control it
        // replaces.
        const double dpr = toolkit::MediaScope::devicePixelRatioOf(context());
        return runWithGlassSuppressed([&] { return boundary->toImage(dpr); });
    }

    // With nothing to grow from, the popup closes rather than stay invisible and modal, holding
    // the focus and the next tap.
    static void closeWithoutPicture(AnchoredPopupRoute& route)
    {
        // A pop takes whatever route is on top. When another one lies above this popup, it is
        // removed by itself and the upper one stays.
        if (toolkit::NavigatorState* navigator = route.navigator()) {
            if (route.isCurrent())
                navigator->pop();
            else
                navigator->removeRoute(route);
        }
    }

    // Identifies the repaint boundary around the control, for both measuring and capturing.
    toolkit::GlobalKey m_sourceKey;
    toolkit::ValueNotifier<bool> m_hidden{false};
    // Set from open() until whenGone, so it also covers the time the popup takes to fold back.
    std::shared_ptr<AnchoredPopupRoute> m_route;
    // The pointer that opened the popup, held until its release or cancel.
    std::optional<toolkit::PointerId> m_pointer;
    QPointF m_pressPosition;
    bool m_moved = false;
};

std::unique_ptr<toolkit::State> PopupAnchor::createState() const
{
    return std::make_unique<PopupAnchorState>();
}

} // namespace lumiq
