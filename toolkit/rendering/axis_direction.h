#pragma once

namespace toolkit {

enum class Axis { Horizontal, Vertical };

// The direction in which scroll offsets grow: down means that a larger offset shows content
// further down, as in an ordinary list; up is a list that starts at the bottom.
enum class AxisDirection { Up, Down, Left, Right };

// Which way the user is moving the content: Forward towards the start (the offset shrinks),
// Reverse towards the end (the offset grows), Idle when the user is not scrolling.
enum class ScrollDirection { Idle, Forward, Reverse };

[[nodiscard]] constexpr Axis axisOf(AxisDirection direction)
{
    return direction == AxisDirection::Up || direction == AxisDirection::Down ? Axis::Vertical
                                                                              : Axis::Horizontal;
}

[[nodiscard]] constexpr bool isReversed(AxisDirection direction)
{
    return direction == AxisDirection::Up || direction == AxisDirection::Left;
}

[[nodiscard]] constexpr AxisDirection flipped(AxisDirection direction)
{
    switch (direction) {
    case AxisDirection::Up:
        return AxisDirection::Down;
    case AxisDirection::Down:
        return AxisDirection::Up;
    case AxisDirection::Left:
        return AxisDirection::Right;
    case AxisDirection::Right:
        return AxisDirection::Left;
    }
    return direction;
}

} // namespace toolkit
