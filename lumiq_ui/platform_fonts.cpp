/*
 * Maps a platform to a font family and, for Linux alone, a list of fallback families; the text
 * role changes the answer only on iOS.
 */
#include "lumiq_ui/platform_fonts.h"

namespace lumiq {

PlatformFonts platformFonts(TargetPlatform platform, TextRole role)
{
    switch (platform) {
    case TargetPlatform::Android:
    case TargetPlatform::Fuchsia:
        return {"Roboto", std::nullopt};
    case TargetPlatform::IOS:
        return {role == TextRole::Display ? "CupertinoSystemDisplay" : "CupertinoSystemText",
                std::nullopt};
    case TargetPlatform::MacOS:
        return {".AppleSystemUIFont", std::nullopt};
    case TargetPlatform::Windows:
        return {"Segoe UI", std::nullopt};
    case TargetPlatform::Linux:
        return {"Roboto",
                QStringList{"Ubuntu", "Cantarell", "DejaVu Sans", "Liberation Sans", "Arial"}};
    }
    // Reached only with a value that no case names; without it such a call would run off the end
    // of the function.
    return {"Segoe UI", std::nullopt};
}

} // namespace lumiq
