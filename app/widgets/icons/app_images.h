#pragma once

#include <QString>

namespace widgets {

// The pictures the application carries inside itself, under the paths the assets folder gives
// them.
enum class AppImage {
    // The application icon, which the panel's rail also shows as its brand mark.
    AppIcon,
    // The avatars of the people the about page credits.
    InesOkaforAvatar,
    TomasVargaAvatar,
};

// The resource path of the picture, for the toolkit's image component. The first call makes
// the pictures available.
[[nodiscard]] QString appImageAsset(AppImage image);

} // namespace widgets
