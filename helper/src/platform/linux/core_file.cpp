#include "helper/src/platform/core_file.h"

#include "helper/src/platform/os_error.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace helper {

namespace {

// Only the administrator may change what the helper runs. The helper's own account counts as
// one: it can already do everything the helper does.
bool isAdministrator(uid_t owner)
{
    return owner == 0 || owner == ::geteuid();
}

[[noreturn]] void refuse(const std::filesystem::path& path)
{
    throw std::runtime_error("Core location can be changed by non-administrators: " +
                             path.string());
}

void ensureFileProtected(const struct stat& status, const std::filesystem::path& path)
{
    if (!isAdministrator(status.st_uid) || (status.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        refuse(path);
}

// A folder others may write to is still safe when it is sticky: they can add entries to it but
// never rename or remove the administrator's entry that leads to the core.
void ensureFolderProtected(const struct stat& status, const std::filesystem::path& path)
{
    const bool othersWrite = (status.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    if (!isAdministrator(status.st_uid) || (othersWrite && (status.st_mode & S_ISVTX) == 0))
        refuse(path);
}

} // namespace

CoreFile CoreFile::open(const std::filesystem::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw lastOsError();
    return CoreFile(fd);
}

CoreFile::CoreFile(CoreFile&& other) noexcept : m_handle(other.m_handle)
{
    other.m_handle = -1;
}

CoreFile::~CoreFile()
{
    if (m_handle >= 0)
        ::close(m_handle);
}

std::size_t CoreFile::read(char* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t count = ::read(m_handle, buffer, size);
        if (count >= 0)
            return static_cast<std::size_t>(count);
        if (errno != EINTR)
            throw lastOsError();
    }
}

void CoreFile::ensureProtected(const std::filesystem::path& path) const
{
    struct stat status {};
    if (::fstat(m_handle, &status) != 0)
        throw lastOsError();
    ensureFileProtected(status, path);

    std::error_code error;
    auto folder = std::filesystem::canonical(path.parent_path(), error);
    if (error)
        throw OsError(error.value());
    for (;;) {
        if (::stat(folder.c_str(), &status) != 0)
            throw lastOsError();
        ensureFolderProtected(status, folder);
        if (folder == folder.root_path())
            break;
        folder = folder.parent_path();
    }
}

} // namespace helper
