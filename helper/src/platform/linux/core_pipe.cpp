#include "helper/src/platform/core_pipe.h"

#include "helper/include/helper_wire.h"
#include "helper/src/platform/linux/account_sid.h"

#include <fcntl.h>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace helper {

namespace {

// Only the owner may have made it and only the owner may change it: a folder (never a link)
// of the owner that no one else may write.
bool isOwnersAlone(const struct stat& status, uid_t owner, mode_t type)
{
    return (status.st_mode & S_IFMT) == type && status.st_uid == owner &&
           (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The owner's home folder from the account database: the service's environment says nothing
// about the owner.
std::optional<std::string> homeFolder(uid_t owner)
{
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(owner, &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || found->pw_dir == nullptr || found->pw_dir[0] != '/')
        return std::nullopt;
    return std::string(found->pw_dir);
}

// The same choice the application makes, as helper_wire.h describes it.
std::string runtimeFolder(uid_t owner)
{
    const std::string userRoot = std::string(helper_wire::kUserRuntimeRoot) + std::to_string(owner);
    struct stat status {};
    if (::lstat(userRoot.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
        status.st_uid == owner)
        return userRoot + "/" + std::string(helper_wire::kRuntimeFolderName);
    if (auto home = homeFolder(owner);
        home && ::stat(home->c_str(), &status) == 0 && isOwnersAlone(status, owner, S_IFDIR)) {
        if (!home->ends_with('/'))
            *home += '/';
        const std::string folder = *home + std::string(helper_wire::kHomeRuntimeFolderName);
        if (folder.size() + 1 + helper_wire::kCoreSocketNameBytes <=
            helper_wire::kMaxSocketPathBytes)
            return folder;
    }
    return std::string(helper_wire::kSharedRuntimePrefix) + std::to_string(owner);
}

class Descriptor final {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    [[nodiscard]] int get() const noexcept { return m_fd; }
    [[nodiscard]] int release() noexcept { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

} // namespace

CorePipe CorePipe::ofOwner(const std::string& address, const std::string& ownerSid)
{
    const uid_t owner = uidOfAccountSid(ownerSid);
    const std::string folder = runtimeFolder(owner);
    const std::string name =
        address.substr(address.rfind('\\') + 1) + std::string(helper_wire::kCoreSocketSuffix);
    const Descriptor folderFd(
        ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat folderStatus {};
    if (folderFd.get() < 0 || ::fstat(folderFd.get(), &folderStatus) != 0 ||
        !isOwnersAlone(folderStatus, owner, S_IFDIR))
        throw CorePipeRefusal("Core pipe folder " + folder + " is not the owner's alone");

    // The socket is checked through the descriptor that pins it, and the core reaches it
    // through that descriptor too: the name can be given to anything after the check, the file
    // cannot. Only an administrator could change the owner of the file itself.
    Descriptor pin(::openat(folderFd.get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat socketStatus {};
    if (pin.get() < 0 || ::fstat(pin.get(), &socketStatus) != 0 ||
        !isOwnersAlone(socketStatus, owner, S_IFSOCK))
        throw CorePipeRefusal("no Core pipe of the owner at " + folder + "/" + name);
    std::string target = "/proc/" + std::to_string(::getpid()) + "/fd/" + std::to_string(pin.get());
    return CorePipe(std::move(target), pin.release());
}

CorePipe::CorePipe(CorePipe&& other) noexcept
    : m_target(std::move(other.m_target)), m_pin(std::exchange(other.m_pin, -1))
{}

CorePipe& CorePipe::operator=(CorePipe&& other) noexcept
{
    if (this != &other) {
        if (m_pin >= 0)
            ::close(m_pin);
        m_target = std::move(other.m_target);
        m_pin = std::exchange(other.m_pin, -1);
    }
    return *this;
}

CorePipe::~CorePipe()
{
    if (m_pin >= 0)
        ::close(m_pin);
}

} // namespace helper
