#pragma once

#include <QPointF>
#include <QTransform>

#include <chrono>
#include <cstdint>

namespace toolkit {

enum class PointerDeviceKind { Mouse, Touch, Stylus, Trackpad };

enum class PointerEventType {
    Down,
    Move,
    Up,
    Cancel,
    // A mouse or stylus moving with no button pressed.
    Hover,
    // A wheel turn: a one-off scroll with no down before it.
    Scroll,
    // Two fingers panning on a trackpad: a sequence of its own, like down, move and up.
    PanZoomStart,
    PanZoomUpdate,
    PanZoomEnd,
};

using PointerId = std::int64_t;

// Buttons as a bit set, so that chords can be told apart.
namespace buttons {
inline constexpr int kPrimary = 0x01;
inline constexpr int kSecondary = 0x02;
inline constexpr int kMiddle = 0x04;
inline constexpr int kBack = 0x08;
inline constexpr int kForward = 0x10;
} // namespace buttons

// One thing a pointer did. Positions are in the view's logical pixels; the local forms are in
// the coordinates of the box the event is being given to, and `transform` maps the first into
// the second.
struct PointerEvent {
    PointerEventType type = PointerEventType::Hover;
    PointerId pointer = 0;
    PointerDeviceKind kind = PointerDeviceKind::Mouse;
    int buttons = 0;
    std::chrono::milliseconds timeStamp{0};
    QPointF position;
    QPointF delta;
    // The wheel's scroll, or the trackpad pan's total offset since its start.
    QPointF scrollDelta;
    QTransform transform;

    [[nodiscard]] QPointF localPosition() const { return transform.map(position); }
    [[nodiscard]] QPointF localDelta() const
    {
        return transform.map(position) - transform.map(position - delta);
    }
    [[nodiscard]] QPointF localScrollDelta() const
    {
        return transform.map(scrollDelta) - transform.map(QPointF());
    }
    [[nodiscard]] bool isDown() const { return type == PointerEventType::Down; }
    [[nodiscard]] bool isUp() const { return type == PointerEventType::Up; }
    [[nodiscard]] bool isCancel() const { return type == PointerEventType::Cancel; }
    [[nodiscard]] bool endsSequence() const
    {
        return type == PointerEventType::Up || type == PointerEventType::Cancel ||
               type == PointerEventType::PanZoomEnd;
    }
    // The same event as seen by a box whose coordinates `toLocal` maps into.
    [[nodiscard]] PointerEvent transformed(const QTransform& toLocal) const
    {
        PointerEvent local = *this;
        local.transform = toLocal;
        return local;
    }
};

} // namespace toolkit
