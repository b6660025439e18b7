#pragma once

#include <QString>

#include <optional>
#include <string>

namespace core {

// The file beside the application executable that names the digest of the core it ships with.
inline constexpr const char* kCoreManifestFileName = "manifest.json";

// The "coreSha256" of directory's manifest when the document is an object and the entry is
// 64 lowercase hex digits; none in every other case, including a missing or unreadable file.
[[nodiscard]] std::optional<std::string> readManifestCoreSha256(const QString& directory);

} // namespace core
