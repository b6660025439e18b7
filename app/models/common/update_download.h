#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace models {

// A program update being fetched.
struct UpdateDownloading {
    std::string version;
    std::int64_t received = 0;
    // 0 while the server has not said.
    std::int64_t total = 0;
    friend bool operator==(const UpdateDownloading&, const UpdateDownloading&) = default;
};

// A program update whose installer was fetched and verified.
struct UpdateReady {
    std::string version;
    std::string installerPath;
    friend bool operator==(const UpdateReady&, const UpdateReady&) = default;
};

// The program-update download: none, under way, or ready to install.
using UpdateDownload = std::variant<std::monostate, UpdateDownloading, UpdateReady>;

} // namespace models
