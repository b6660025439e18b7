/*
 * Opens a popup menu for a region from pointer gestures and keys, and closes it when the region
 * loses its items or goes away. The handlers set up in build() all end in open(), with a global
 * position and a flag that says whether the menu must keep clear of the whole region. open()
 * converts both into the navigator's coordinates, pushes a route and remembers it in m_route.
 * close() and the route's whenGone callback forget it again.
 */
#include "lumiq_ui/popup/context_menu_region.h"

#include "lumiq_ui/kit/l10n.h"
#include "lumiq_ui/popup/anchored_popup_route.h"
#include "lumiq_ui/popup/popup_menu.h"
#include "lumiq_ui/press/elevated_surface_theme.h"

#include "toolkit/gestures/long_press_gesture_recognizer.h"
#include "toolkit/gestures/tap_gesture_recognizer.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/state_lifetime.h"

namespace lumiq {

namespace {

class ContextMenuRegionState final : public toolkit::StateLifetime<ContextMenuRegion> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        // Read once per build, so that gestures and keys switch on and off together.
        const bool enabled = isEnabled();
        std::vector<toolkit::GestureFactory> factories;
        if (enabled) {
            factories.push_back(toolkit::GestureFactory::of<toolkit::TapGestureRecognizer>(
                [](toolkit::GestureBinding& binding) {
                    return std::make_unique<toolkit::TapGestureRecognizer>(binding);
                },
                [this](toolkit::TapGestureRecognizer& tap, toolkit::BuildContext&) {
                    tap.onSecondaryTapUp = [this](const toolkit::TapDetails& up) {
                        open(up.globalPosition, false);
                    };
                }));
            factories.push_back(toolkit::GestureFactory::of<toolkit::LongPressGestureRecognizer>(
                [](toolkit::GestureBinding& binding) {
                    auto press = std::make_unique<toolkit::LongPressGestureRecognizer>(binding);
                    // A mouse has the secondary button for this.
                    press->setSupportedDevices(std::set<toolkit::PointerDeviceKind>{
                        toolkit::PointerDeviceKind::Touch, toolkit::PointerDeviceKind::Stylus});
                    return press;
                },
                [this](toolkit::LongPressGestureRecognizer& press, toolkit::BuildContext&) {
                    press.onLongPressStart = [this](const toolkit::TapDetails& start) {
                        open(start.globalPosition, true);
                    };
                }));
        }
        toolkit::FocusOptions focus;
        // This node only hears the keys of its focused descendants: it takes no focus itself and
        // adds no stop to the traversal.
        focus.canRequestFocus = false;
        focus.skipTraversal = true;
        if (enabled) {
            focus.onKeyEvent = [this](toolkit::FocusNode&, const toolkit::KeyEvent& event) {
                return handleKey(event);
            };
        }
        // Both wrappers are built with or without items, so the child keeps its place in the tree
        // when the items come or go.
        return std::make_shared<toolkit::Focus>(
            std::move(focus), std::make_shared<toolkit::RawGestureDetector>(std::move(factories),
                                                                            component().child()));
    }

protected:
    void didUpdateComponent(const toolkit::Component&) override
    {
        // New items leave an open menu as it is; only an empty list closes it.
        if (!isEnabled())
            close();
    }
    void dispose() override { close(); }

private:
    [[nodiscard]] bool isEnabled() const { return !component().items().empty(); }

    toolkit::KeyEventResult handleKey(const toolkit::KeyEvent& event)
    {
        const bool opens =
            event.logicalKey == Qt::Key_Menu ||
            (event.logicalKey == Qt::Key_F10 && event.modifiers.testFlag(Qt::ShiftModifier));
        if (!opens)
            return toolkit::KeyEventResult::Ignored;
        // Only the key's Down event opens the menu. Its other events still count as handled, so
        // that they do not travel on alone.
        if (event.type == toolkit::KeyEventType::Down)
            openFromKeyboard();
        return toolkit::KeyEventResult::Handled;
    }

    void openFromKeyboard()
    {
        const toolkit::RenderBox* box = laidOutBox();
        // With no pointer to go by, the center of the region stands in: a 200 by 48 region whose
        // corner maps to (10, 100) gives (110, 124).
        if (box)
            open(box->transformTo(nullptr).map(QRectF(QPointF(), box->size()).center()), true);
    }

    [[nodiscard]] const toolkit::RenderBox* laidOutBox() const
    {
        const auto* box = dynamic_cast<const toolkit::RenderBox*>(context().findRenderObject());
        // Without a layout there is no size, and without attachment no way up to the screen, so
        // callers get null and do nothing.
        return box && box->hasSize() && box->isAttached() ? box : nullptr;
    }

    void open(QPointF globalPosition, bool avoid)
    {
        // The menu shows the items of this moment, whatever the region is rebuilt with later.
        const PopupMenuItems items = component().items();
        toolkit::NavigatorState* navigator = toolkit::Navigator::of(context());
        const toolkit::RenderBox* region = laidOutBox();
        if (items.empty() || !navigator || !region)
            return;
        const auto* overlay =
            dynamic_cast<const toolkit::RenderBox*>(navigator->context().findRenderObject());
        if (!overlay)
            return;
        // QTransform applies the left factor first: region to global, then global to overlay. A
        // region at global (40, 100) under an overlay at (0, 60) lands at (40, 40). The pointer
        // position is global already and needs only the second step.
        const QTransform toOverlay =
            region->transformTo(nullptr) * overlay->transformTo(nullptr).inverted();
        const QPointF point = overlay->transformTo(nullptr).inverted().map(globalPosition);
        AnchoredPopupOptions options;
        if (avoid)
            options.avoid = toOverlay.mapRect(QRectF(QPointF(), region->size()));
        options.elevated = ElevatedSurfaceTheme::isElevated(context());
        // The zero-size rectangle marks a bare point as the source. Point and items are captured
        // by value, so the route does not depend on this state for them.
        auto route = std::make_shared<AnchoredPopupRoute>(
            [point] { return std::optional<QRectF>(QRectF(point, QSizeF(0, 0))); },
            UiLocalizations::of(context()).close(),
            [items](toolkit::BuildContext&) { return std::make_shared<PopupMenu>(items); },
            PopupPlacement::BelowPoint, std::move(options));
        m_route = route;
        std::weak_ptr<AnchoredPopupRoute> weak = route;
        // The route can outlast this state, so alive is checked before any member is touched.
        route->whenGone([this, alive = alive(), weak] {
            if (alive.isAlive() && (weak.expired() || m_route == weak.lock()))
                m_route.reset();
        });
        (void)navigator->push(route);
    }

    // After the frame, and only while the menu is still on top, so that a route pushed over it
    // in the meantime is left alone.
    void close()
    {
        if (!m_route)
            return;
        // The callback holds only a weak route and nothing of this state, because dispose() calls
        // this too and the state is gone by the time the frame ends.
        std::weak_ptr<AnchoredPopupRoute> weak = m_route;
        m_route.reset();
        scheduler().addPostFrameCallback([weak](toolkit::FrameTime) {
            auto route = weak.lock();
            if (route && route->isCurrent() && route->navigator())
                route->navigator()->pop();
        });
        // A post-frame callback waits for a frame, and nothing else may be asking for one.
        scheduler().scheduleFrame();
    }

    // The menu opened last, or null when there is none to close.
    std::shared_ptr<AnchoredPopupRoute> m_route;
};

} // namespace

std::unique_ptr<toolkit::State> ContextMenuRegion::createState() const
{
    return std::make_unique<ContextMenuRegionState>();
}

} // namespace lumiq
