#include "lumiq_ui/kit/platform_fonts.h"

namespace lumiq {

// The names are literals: a text style holding one is copied with no reference count, and
// styles are copied on every build of a control.
PlatformFonts platformFonts(TargetPlatform platform, TextRole role)
{
    switch (platform) {
    case TargetPlatform::Android:
    case TargetPlatform::Fuchsia:
        return {QStringLiteral("Roboto"), std::nullopt};
    case TargetPlatform::IOS:
        return {role == TextRole::Display ? QStringLiteral("CupertinoSystemDisplay")
                                          : QStringLiteral("CupertinoSystemText"),
                std::nullopt};
    case TargetPlatform::MacOS:
        return {QStringLiteral(".AppleSystemUIFont"), std::nullopt};
    case TargetPlatform::Windows:
        return {QStringLiteral("Segoe UI"), std::nullopt};
    case TargetPlatform::Linux:
        return {QStringLiteral("Roboto"),
                QStringList{QStringLiteral("Ubuntu"), QStringLiteral("Cantarell"),
                            QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                            QStringLiteral("Arial")}};
    }
    return {QStringLiteral("Segoe UI"), std::nullopt};
}

} // namespace lumiq
