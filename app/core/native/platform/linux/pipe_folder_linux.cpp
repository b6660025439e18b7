#include "app/core/native/pipe_folder.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace core {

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
}

} // namespace core
