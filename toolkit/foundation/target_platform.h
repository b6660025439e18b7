#pragma once

namespace toolkit {

// The platform whose conventions (scroll physics, say) a tree follows; a theme may pretend to
// be another than the host.
enum class TargetPlatform { Windows, Linux, MacOS, IOS, Android };

[[nodiscard]] constexpr TargetPlatform hostPlatform()
{
#if defined(_WIN32)
    return TargetPlatform::Windows;
#elif defined(__APPLE__)
    return TargetPlatform::MacOS;
#else
    return TargetPlatform::Linux;
#endif
}

} // namespace toolkit
