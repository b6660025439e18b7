#pragma once

namespace lumiq {

// The sizes of tonal buttons: where they sit decides how large they are.
enum class TonalButtonSize { Bar, Docked, Section, Compact };

// The side of a square icon button and the least height of a labelled one.
[[nodiscard]] constexpr double extentOf(TonalButtonSize size)
{
    switch (size) {
    case TonalButtonSize::Bar:
        return 44;
    case TonalButtonSize::Docked:
        return 48;
    case TonalButtonSize::Section:
        return 36;
    case TonalButtonSize::Compact:
        break;
    }
    return 32;
}

[[nodiscard]] constexpr double iconSizeOf(TonalButtonSize size)
{
    return size == TonalButtonSize::Bar || size == TonalButtonSize::Docked ? 24 : 20;
}

} // namespace lumiq
