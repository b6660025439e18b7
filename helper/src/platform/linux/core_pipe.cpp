#include "helper/src/platform/core_pipe.h"

#include "helper/include/helper_wire.h"
#include "helper/src/platform/linux/account_sid.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace helper {

namespace {

std::string runtimeFolder(uid_t owner)
{
    const std::string userRoot = std::string(helper_wire::kUserRuntimeRoot) + std::to_string(owner);
    struct stat status {};
    if (::lstat(userRoot.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
        status.st_uid == owner)
        return userRoot + "/" + std::string(helper_wire::kRuntimeFolderName);
    return std::string(helper_wire::kSharedRuntimePrefix) + std::to_string(owner);
}

// Only the owner may have made it and only the owner may change it: a folder (never a link)
// of the owner that no one else may write.
bool isOwnersAlone(const struct stat& status, uid_t owner, mode_t type)
{
    return (status.st_mode & S_IFMT) == type && status.st_uid == owner &&
           (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

} // namespace

std::string ownerCorePipe(const std::string& address, const std::string& ownerSid)
{
    const uid_t owner = uidOfAccountSid(ownerSid);
    const std::string folder = runtimeFolder(owner);
    const std::string name =
        address.substr(address.rfind('\\') + 1) + std::string(helper_wire::kCoreSocketSuffix);
    const int folderFd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat folderStatus {};
    struct stat socketStatus {};
    const bool folderOk = folderFd >= 0 && ::fstat(folderFd, &folderStatus) == 0 &&
                          isOwnersAlone(folderStatus, owner, S_IFDIR);
    const bool socketOk =
        folderOk && ::fstatat(folderFd, name.c_str(), &socketStatus, AT_SYMLINK_NOFOLLOW) == 0 &&
        isOwnersAlone(socketStatus, owner, S_IFSOCK);
    if (folderFd >= 0)
        ::close(folderFd);
    if (!folderOk)
        throw CorePipeRefusal("Core pipe folder " + folder + " is not the owner's alone");
    if (!socketOk)
        throw CorePipeRefusal("no Core pipe of the owner at " + folder + "/" + name);
    return folder + "/" + name;
}

} // namespace helper
