#include "app/common/system/durable_file.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace common {
namespace {

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

// fsync through a descriptor of its own: the data of every earlier write to the file, through
// whatever descriptor, is on the disk when it returns.
std::error_code syncPath(const std::filesystem::path& path, int flags)
{
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0)
        return lastError();
    std::error_code error;
    if (::fsync(fd) != 0)
        error = lastError();
    if (::close(fd) != 0 && !error)
        error = lastError();
    return error;
}

} // namespace

std::error_code syncFile(const std::filesystem::path& file)
{
    return syncPath(file, O_RDONLY);
}

std::error_code replaceFile(const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (std::rename(from.c_str(), to.c_str()) != 0)
        return lastError();
    return {};
}

std::error_code syncFolder(const std::filesystem::path& folder)
{
    return syncPath(folder, O_RDONLY | O_DIRECTORY);
}

} // namespace common
