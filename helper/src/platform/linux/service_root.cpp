#include "helper/src/platform/linux/service_root.h"

#include "helper/include/helper_wire.h"
#include "helper/src/platform/os_error.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace helper {

std::filesystem::path serviceRoot()
{
    const std::string variable(helper_wire::kServiceRootEnvironment);
    if (const char* root = std::getenv(variable.c_str()); root != nullptr && *root != '\0')
        return root;
    return std::string(helper_wire::kDefaultServiceRoot);
}

void writeFileAtomically(const std::filesystem::path& path, const std::string& text)
{
    const auto temporary = path.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        throw lastOsError();
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t count = ::write(fd, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            const OsError error = lastOsError();
            ::close(fd);
            ::unlink(temporary.c_str());
            throw error;
        }
        written += static_cast<std::size_t>(count);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temporary.c_str(), path.c_str()) != 0) {
        const OsError error = lastOsError();
        ::unlink(temporary.c_str());
        throw error;
    }
}

} // namespace helper
