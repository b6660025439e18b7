/*
 * Turns gesture callbacks into recogniser factories and keeps the recognisers alive across
 * rebuilds. GestureDetector builds a factory for each kind of gesture that has a callback, and the
 * state of RawGestureDetector holds one recogniser per factory type. On pointer down it configures
 * each recogniser from the current factories and then hands it the event. That needs the
 * recogniser map to match the factories, so it is synced at the start and on every component
 * update.
 */
#include "toolkit/widgets/gesture_detector.h"

#include "toolkit/gestures/drag_gesture_recognizer.h"
#include "toolkit/gestures/gesture_binding.h"
#include "toolkit/gestures/long_press_gesture_recognizer.h"
#include "toolkit/gestures/multi_tap_gesture_recognizer.h"
#include "toolkit/widgets/enclosing_scrollable.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/view_scope.h"

#include <map>

namespace toolkit {

namespace {

class RawGestureDetectorState final : public StateOf<RawGestureDetector> {
public:
    ComponentPtr build(BuildContext&) override
    {
        PointerListenerCallbacks callbacks;
        // Reads the component when the event comes, so the listener uses the factories of the
        // latest update.
        callbacks.onDown = [this](const PointerEvent& event) { pointerDown(event); };
        return std::make_shared<Listener>(std::move(callbacks), component().child(),
                                          component().behavior());
    }

protected:
    void initState() override { sync(); }
    void didUpdateComponent(const Component&) override { sync(); }
    void dispose() override { m_recognizers.clear(); }

private:
    // Keeps a recogniser for each factory's type and drops the others.
    void sync()
    {
        GestureBinding& binding = *ViewScope::of(context()).gestures;
        std::map<std::type_index, std::unique_ptr<GestureRecognizer>> next;
        for (const GestureFactory& factory : component().factories()) {
            auto existing = m_recognizers.find(factory.type);
            // A recogniser whose type is still wanted moves over as the same object, so a rebuild
            // in the middle of a gesture keeps its progress; create runs only for a new type.
            next[factory.type] = existing != m_recognizers.end() ? std::move(existing->second)
                                                                 : factory.create(binding);
        }
        // Recognisers not moved into the new map are destroyed here.
        m_recognizers = std::move(next);
    }

    void pointerDown(const PointerEvent& event)
    {
        for (const GestureFactory& factory : component().factories()) {
            // at() relies on sync() having run for these same factories.
            GestureRecognizer& recognizer = *m_recognizers.at(factory.type);
            // Configured before it gets the pointer, so that the recogniser already has the
            // current callbacks when it handles the event.
            factory.configure(recognizer, context());
            recognizer.addPointer(event);
        }
    }

    std::map<std::type_index, std::unique_ptr<GestureRecognizer>> m_recognizers;
};

// Makes a creator that holds copies of the extra arguments until a binding is known:
// maker<MultiTapGestureRecognizer>(2) later constructs the recogniser with (binding, 2).
template <typename R, typename... Args>
std::function<std::unique_ptr<R>(GestureBinding&)> maker(Args... args)
{
    return [args...](GestureBinding& binding) { return std::make_unique<R>(binding, args...); };
}

// Recognisers are kept by type; drags of the three axes are told apart by a tag each.
struct HorizontalDragTag {};
struct VerticalDragTag {};
struct FreeDragTag {};

std::type_index axisTag(DragAxis axis)
{
    switch (axis) {
    case DragAxis::Horizontal:
        return typeid(HorizontalDragTag);
    case DragAxis::Vertical:
        return typeid(VerticalDragTag);
    case DragAxis::Free:
        break;
    }
    return typeid(FreeDragTag);
}

void addDrag(std::vector<GestureFactory>& factories, DragAxis axis,
             const std::function<void(const DragStartDetails&)>& onStart,
             const std::function<void(const DragUpdateDetails&)>& onUpdate,
             const std::function<void(const DragEndDetails&)>& onEnd)
{
    // With no callback for this axis there is no factory, and so no recogniser that would take
    // part in the gesture.
    if (!onStart && !onUpdate && !onEnd)
        return;
    GestureFactory factory = GestureFactory::of<DragGestureRecognizer>(
        maker<DragGestureRecognizer>(axis),
        [onStart, onUpdate, onEnd](DragGestureRecognizer& drag, BuildContext&) {
            drag.onStart = onStart;
            drag.onUpdate = onUpdate;
            drag.onEnd = onEnd;
        });
    // Replaces the type of the recogniser class, which all three axes share. Without the tag, a
    // vertical and a horizontal drag would fall on one slot of the state's map.
    factory.type = axisTag(axis);
    factories.push_back(std::move(factory));
}

} // namespace

std::unique_ptr<State> RawGestureDetector::createState() const
{
    return std::make_unique<RawGestureDetectorState>();
}

ComponentPtr GestureDetector::build(BuildContext&) const
{
    const GestureCallbacks& c = m_callbacks;
    std::vector<GestureFactory> factories;
    // One callback is enough to need the recogniser, and the secondary tap shares it with the
    // primary one.
    if (c.onTapDown || c.onTapUp || c.onTap || c.onTapCancel || c.onSecondaryTap) {
        factories.push_back(GestureFactory::of<TapGestureRecognizer>(
            maker<TapGestureRecognizer>(), [c](TapGestureRecognizer& tap, BuildContext& context) {
                // All five are assigned, empty ones too: the recogniser outlives rebuilds and
                // would otherwise keep a callback that the component has dropped. The lambda holds
                // its own copy of the callbacks, so it doesn't depend on this component staying
                // alive.
                tap.onTapDown = c.onTapDown;
                tap.onTapUp = c.onTapUp;
                tap.onTap = c.onTap;
                tap.onTapCancel = c.onTapCancel;
                tap.onSecondaryTap = c.onSecondaryTap;
                if (!c.scrollPressDelay)
                    return;
                const GestureSettings& settings = ViewScope::of(context).gestures->settings();
                // Worked out at each pointer down, from the scrollable around the detector at that
                // time; when that gives no delay, the binding's general press timeout applies.
                tap.setDeadline(EnclosingScrollable::pressDelay(context, *c.scrollPressDelay)
                                    .value_or(settings.pressTimeout));
            }));
    }
    if (c.onDoubleTap) {
        factories.push_back(GestureFactory::of<MultiTapGestureRecognizer>(
            maker<MultiTapGestureRecognizer>(2),
            [c](MultiTapGestureRecognizer& taps, BuildContext&) {
                taps.onMultiTap = c.onDoubleTap;
            }));
    }
    if (c.onLongPress) {
        factories.push_back(GestureFactory::of<LongPressGestureRecognizer>(
            maker<LongPressGestureRecognizer>(),
            [c](LongPressGestureRecognizer& press, BuildContext&) {
                press.onLongPressStart = c.onLongPress;
            }));
    }
    // Factories are added in the order tap, double tap, long press, vertical, horizontal, free,
    // and pointerDown() hands the event to the recognisers in that order.
    addDrag(factories, DragAxis::Vertical, c.onVerticalDragStart, c.onVerticalDragUpdate,
            c.onVerticalDragEnd);
    addDrag(factories, DragAxis::Horizontal, c.onHorizontalDragStart, c.onHorizontalDragUpdate,
            c.onHorizontalDragEnd);
    addDrag(factories, DragAxis::Free, c.onPanStart, c.onPanUpdate, c.onPanEnd);
    return std::make_shared<RawGestureDetector>(std::move(factories), m_child, m_behavior);
}

} // namespace toolkit
