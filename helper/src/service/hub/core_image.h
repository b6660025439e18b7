#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace helper {

// Where the core lies and which bytes it must have: the core executable beside the helper's own,
// and the digest of the core delivered with the same release (64 lowercase hex digits).
struct CoreImage {
    std::function<std::filesystem::path()> helperExecutable;
    std::string expectedSha256;

    // The core beside the helper. Throws when the helper's path has no folder.
    [[nodiscard]] std::filesystem::path corePath() const;
};

} // namespace helper
