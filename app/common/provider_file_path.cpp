#include "app/common/provider_file_path.h"

#include <algorithm>
#include <array>
#include <system_error>

namespace common {
namespace {

// Resolves every link of the part that exists, so a link inside a provider folder that points
// elsewhere is judged by where it points.
std::filesystem::path resolved(const std::filesystem::path& path)
{
    std::error_code error;
    std::filesystem::path result = std::filesystem::weakly_canonical(path, error);
    return error ? std::filesystem::path() : result.lexically_normal();
}

// Strictly below folder: the folder itself is no file to write.
bool isBelow(const std::filesystem::path& path, const std::filesystem::path& folder)
{
    const auto [stop, rest] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    if (stop != folder.end())
        return false;
    // A trailing separator leaves an empty last element in the folder.
    return std::any_of(rest, path.end(), [](const std::filesystem::path& part) {
        return !part.empty() && part != "." && part != "..";
    });
}

} // namespace

std::filesystem::path confinedProviderFile(const std::string& reported,
                                           const std::filesystem::path& dataDir)
{
    if (reported.empty() || reported.find('\0') != std::string::npos)
        throw ProviderPathException(reported);
    const std::filesystem::path given(reported);
    const std::filesystem::path file = resolved(given.is_absolute() ? given : dataDir / given);
    const std::array<std::filesystem::path, 2> folders{resolved(dataDir / "profiles" / "providers"),
                                                       resolved(dataDir / "providers")};
    if (file.empty() ||
        std::none_of(folders.begin(), folders.end(), [&](const std::filesystem::path& folder) {
            return !folder.empty() && isBelow(file, folder);
        }))
        throw ProviderPathException(reported);
    return file;
}

} // namespace common
