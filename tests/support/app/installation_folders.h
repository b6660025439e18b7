#pragma once

#include "app/settings/platform_folders.h"

#include <QTemporaryDir>

#include <optional>

namespace test_support {

// The data and cache folders of one installation inside `dir`.
[[nodiscard]] inline settings::PlatformFolders foldersInside(const QTemporaryDir& dir)
{
    settings::PlatformFolders folders;
    folders.applicationSupport = [path = dir.path()] { return std::optional(path + "/data"); };
    folders.applicationCache = [path = dir.path()] { return std::optional(path + "/cache"); };
    return folders;
}

} // namespace test_support
