#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace models {

// The running build as the platform describes it.
struct PackageInfo {
    std::string appName{};
    std::string packageName{};
    std::string version{};
    std::string buildNumber{};
    std::string buildSignature{};
    std::optional<std::string> installerStore{};
    // Milliseconds since the epoch, when the platform knows them.
    std::optional<std::int64_t> installTime{};
    std::optional<std::int64_t> updateTime{};
    friend bool operator==(const PackageInfo&, const PackageInfo&) = default;
};

} // namespace models
