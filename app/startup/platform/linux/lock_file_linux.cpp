#include "app/startup/lock_file.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace startup {

std::optional<HeldLockFile> lockFileExclusively(const std::string& utf8Path)
{
    const int fd = ::open(utf8Path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        throw std::system_error(errno, std::generic_category(), "open " + utf8Path);
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return HeldLockFile{fd};
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK)
        return std::nullopt;
    throw std::system_error(error, std::generic_category(), "lock " + utf8Path);
}

} // namespace startup
