#pragma once

#include "app/common/common_codes.h"
#include "app/models/record/coded_exception.h"

#include <filesystem>
#include <string>
#include <vector>

namespace common {
namespace codes {

inline constexpr CodeEntry kDeletePathMissing{"delete_path_missing", "common", Audience::Internal};
inline constexpr CodeEntry kDeletePathOutside{"delete_path_outside", "common", Audience::Internal};
inline constexpr CodeEntry kDeletePathFailed{"delete_path_failed", "common", Audience::Internal};

} // namespace codes

// A deletion that did not happen: the path does not exist (codes::kDeletePathMissing), lies
// outside the folders it may be deleted from (codes::kDeletePathOutside), or the file system
// refused (codes::kDeletePathFailed).
class DeletePathException final : public records::CodedException {
public:
    DeletePathException(const records::CodeEntry& code, const std::string& message)
        : CodedException(message, code, message, std::nullopt)
    {}
};

// Deletes the entry at `path`: a directory with everything in it, anything else as a file. The
// path must lie strictly inside one of `allowedRoots` once the links on its way are resolved,
// so that neither ".." nor a linked folder reaches outside them. A link is removed itself and
// its target is left alone, as are the targets of links found inside a deleted directory.
void safeDeletePath(const std::filesystem::path& path,
                    const std::vector<std::filesystem::path>& allowedRoots);

} // namespace common
