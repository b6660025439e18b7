#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace settings {

// The per-user folders the operating system assigns to the application. Each lookup may
// return none where the platform has no such folder. Tests pass folders of their own.
struct PlatformFolders {
    // Roaming application data: the data (home) folder of the application.
    std::function<std::optional<QString>()> applicationSupport;
    // Local application data: caches and temporary files.
    std::function<std::optional<QString>()> applicationCache;
    // The user's downloads folder.
    std::function<std::optional<QString>()> downloads;

    // The folders of the running platform, with the company and product sub-folders.
    [[nodiscard]] static PlatformFolders system();
};

} // namespace settings
