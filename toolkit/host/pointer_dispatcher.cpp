#include "toolkit/host/pointer_dispatcher.h"

#include "toolkit/rendering/render_box.h"

namespace toolkit {

PointerDispatcher::PointerDispatcher(GestureBinding& gestures, RenderBox& root)
    : m_gestures(gestures), m_root(root)
{}

HitTestResult PointerDispatcher::hitTest(QPointF position) const
{
    HitTestResult result;
    m_root.hitTest(result, position);
    return result;
}

PointerDispatcher::Path PointerDispatcher::pathOf(const HitTestResult& hits)
{
    Path path;
    for (const HitTestEntry& entry : hits.path()) {
        if (auto target = entry.target->pointerTarget())
            path.push_back({target, entry.target->transformTo(nullptr).inverted()});
    }
    return path;
}

void PointerDispatcher::deliver(const Path& path, const PointerEvent& event)
{
    for (const Target& entry : path) {
        // A listener that went away mid-gesture is skipped; its box no longer exists.
        if (const auto target = entry.target.lock())
            target->handlePointerEvent(event.transformed(entry.toLocal));
    }
}

void PointerDispatcher::cancelPointer(PointerId pointer)
{
    const auto last = m_lastEvents.find(pointer);
    if (last == m_lastEvents.end())
        return;
    PointerEvent cancel = last->second;
    cancel.type = PointerEventType::Cancel;
    cancel.delta = QPointF();
    dispatch(cancel);
    m_cancelled.insert(pointer);
}

void PointerDispatcher::dispatch(const PointerEvent& event)
{
    const bool isMouse = event.kind == PointerDeviceKind::Mouse;
    switch (event.type) {
    case PointerEventType::Down: {
        m_cancelled.erase(event.pointer);
        const HitTestResult hits = hitTest(event.position);
        if (isMouse)
            m_mouse.update(event, hits);
        m_downPaths[event.pointer] = pathOf(hits);
        m_lastEvents[event.pointer] = event;
        deliver(m_downPaths[event.pointer], event);
        m_gestures.router().route(event);
        m_gestures.arena().close(event.pointer);
        return;
    }
    case PointerEventType::Move:
    case PointerEventType::Up:
    case PointerEventType::Cancel: {
        if (isMouse)
            m_mouse.update(event, hitTest(event.position));
        const auto path = m_downPaths.find(event.pointer);
        if (path == m_downPaths.end()) {
            // Cancelled earlier: the gesture is over for everyone.
            if (m_cancelled.contains(event.pointer)) {
                if (event.type != PointerEventType::Move)
                    m_cancelled.erase(event.pointer);
                return;
            }
        } else {
            deliver(path->second, event);
            m_lastEvents[event.pointer] = event;
        }
        m_gestures.router().route(event);
        if (event.type != PointerEventType::Move) {
            m_gestures.arena().sweep(event.pointer);
            m_downPaths.erase(event.pointer);
            m_lastEvents.erase(event.pointer);
        }
        return;
    }
    case PointerEventType::Hover: {
        const HitTestResult hits = hitTest(event.position);
        if (isMouse)
            m_mouse.update(event, hits);
        deliver(pathOf(hits), event);
        m_gestures.router().route(event);
        return;
    }
    case PointerEventType::Scroll:
        deliver(pathOf(hitTest(event.position)), event);
        m_gestures.router().route(event);
        m_gestures.signalResolver().resolve(event);
        return;
    case PointerEventType::PanZoomStart:
    case PointerEventType::PanZoomUpdate:
    case PointerEventType::PanZoomEnd:
        dispatchPanZoom(event);
        return;
    }
}

void PointerDispatcher::dispatchPanZoom(const PointerEvent& event)
{
    if (event.type == PointerEventType::PanZoomStart) {
        // The handler the resolver picked sees the whole pan, its start included.
        deliver(pathOf(hitTest(event.position)), event);
        m_pans[event.pointer] = m_gestures.signalResolver().take();
    }
    if (const auto pan = m_pans.find(event.pointer); pan != m_pans.end() && pan->second) {
        pan->second(event);
    }
    m_gestures.router().route(event);
    if (event.type == PointerEventType::PanZoomEnd)
        m_pans.erase(event.pointer);
}

void PointerDispatcher::afterFrame()
{
    if (m_mouse.hasMouse())
        m_mouse.recheck(hitTest(m_mouse.position()));
}

} // namespace toolkit
