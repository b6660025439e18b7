#include "app/common/safe_delete_path.h"

#include <algorithm>
#include <system_error>

namespace common {
namespace {

namespace fs = std::filesystem;

bool liesStrictlyInside(const fs::path& location, const fs::path& root)
{
    std::error_code error;
    const fs::path canonicalRoot = fs::canonical(root, error);
    if (error)
        return false;
    const fs::path relative = location.lexically_relative(canonicalRoot);
    return !relative.empty() && relative != "." && *relative.begin() != "..";
}

[[noreturn]] void refuse(const records::CodeEntry& code, const fs::path& path,
                         const std::string& why)
{
    throw DeletePathException(code, "Cannot delete " + path.string() + ": " + why);
}

} // namespace

void safeDeletePath(const fs::path& path, const std::vector<fs::path>& allowedRoots)
{
    std::error_code error;
    const fs::file_status own = fs::symlink_status(path, error);
    if (!fs::exists(own))
        refuse(codes::kDeletePathMissing, path, "it does not exist");
    const fs::path name = path.filename();
    if (name.empty() || name == "." || name == "..")
        refuse(codes::kDeletePathOutside, path, "it names no entry of its own");
    // The entry's own place: its folder with the links on the way resolved, and its name, so
    // that a link is judged where it stands rather than where it points.
    const fs::path folder = fs::canonical(fs::absolute(path).parent_path(), error);
    if (error)
        refuse(codes::kDeletePathFailed, path, error.message());
    const fs::path location = folder / name;
    if (std::ranges::none_of(allowedRoots, [&location](const fs::path& root) {
            return liesStrictlyInside(location, root);
        }))
        refuse(codes::kDeletePathOutside, path,
               "it lies outside the folders it may be deleted from");
    // remove_all never follows links: a linked folder inside goes as a link.
    if (fs::is_directory(own))
        fs::remove_all(location, error);
    else
        fs::remove(location, error);
    if (error)
        refuse(codes::kDeletePathFailed, path, error.message());
}

} // namespace common
