#pragma once

namespace lumiq {

// The platform whose conventions a theme follows; the program targets Windows whatever it runs
// on.
enum class TargetPlatform { Android, Fuchsia, IOS, Linux, MacOS, Windows };

[[nodiscard]] constexpr bool isDesktop(TargetPlatform platform)
{
    return platform == TargetPlatform::MacOS || platform == TargetPlatform::Windows ||
           platform == TargetPlatform::Linux;
}

} // namespace lumiq
