#include "app/core/native/pipe_folder.h"

#include "helper/include/helper_wire.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace core {

namespace {

// "PelaxonCore_", 32 lower-case hex digits and ".sock": the socket of a core pipe address.
bool isCorePipeName(std::string_view name)
{
    const std::string_view address = helper_wire::kCorePipePrefix;
    const std::string_view prefix = address.substr(address.rfind('\\') + 1);
    const std::string_view suffix = helper_wire::kCoreSocketSuffix;
    if (name.size() != helper_wire::kCoreSocketNameBytes || !name.starts_with(prefix) ||
        !name.ends_with(suffix))
        return false;
    const std::string_view digits =
        name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    return std::all_of(digits.begin(), digits.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Whether a connection to the socket at `path` is refused: nothing listens there any more.
bool isAbandoned(const std::string& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        ::close(fd);
        return false;
    }
    path.copy(address.sun_path, path.size());
    const bool refused =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 &&
        errno == ECONNREFUSED;
    ::close(fd);
    return refused;
}

struct DirectoryCloser {
    void operator()(DIR* directory) const { ::closedir(directory); }
};

// A run that ended abnormally leaves its socket behind; one that a running instance listens
// on answers and stays.
void removeAbandonedPipes(const QByteArray& folder)
{
    const std::unique_ptr<DIR, DirectoryCloser> directory(::opendir(folder.constData()));
    if (!directory)
        return;
    while (const dirent* entry = ::readdir(directory.get())) {
        if (!isCorePipeName(entry->d_name))
            continue;
        struct stat status {};
        if (::fstatat(::dirfd(directory.get()), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISSOCK(status.st_mode) || status.st_uid != ::geteuid())
            continue;
        if (isAbandoned(folder.toStdString() + "/" + entry->d_name))
            ::unlinkat(::dirfd(directory.get()), entry->d_name, 0);
    }
}

} // namespace

void preparePipeFolder(const QString& socketPath)
{
    const QByteArray folder = QFile::encodeName(socketPath.left(socketPath.lastIndexOf('/')));
    const std::string name = folder.toStdString();
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
        throw std::runtime_error("Unable to make the pipe folder " + name + ": " +
                                 std::strerror(errno));
    struct stat status {};
    if (::lstat(folder.constData(), &status) != 0 || !S_ISDIR(status.st_mode) ||
        status.st_uid != ::geteuid())
        throw std::runtime_error("The pipe folder " + name + " is not this account's");
    // A folder of this account that others may write is taken back.
    if ((status.st_mode & 077) != 0 && ::chmod(folder.constData(), 0700) != 0)
        throw std::runtime_error("Unable to close the pipe folder " + name +
                                 " to others: " + std::strerror(errno));
    removeAbandonedPipes(folder);
}

} // namespace core
