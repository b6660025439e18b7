#include "helper/src/platform/owner_key.h"

#include "helper/include/helper_wire.h"
#include "helper/src/platform/linux/account_sid.h"
#include "helper/src/platform/linux/service_root.h"
#include "helper/src/platform/lower_hex.h"
#include "helper/src/platform/os_error.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace helper {

namespace {

std::string randomKey()
{
    std::array<unsigned char, helper_wire::kOwnerKeyLength / 2> bytes{};
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = ::getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (count < 0 && errno != EINTR)
            throw lastOsError();
        if (count > 0)
            filled += static_cast<std::size_t>(count);
    }
    return lowerHex(bytes);
}

class Descriptor final {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    Descriptor(Descriptor&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor& operator=(Descriptor&&) = delete;
    [[nodiscard]] int get() const noexcept { return m_fd; }

private:
    int m_fd;
};

void writeAll(int fd, const std::string& text)
{
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t count = ::write(fd, text.data() + written, text.size() - written);
        if (count < 0 && errno != EINTR)
            throw lastOsError();
        if (count > 0)
            written += static_cast<std::size_t>(count);
    }
}

// The owner's folder, made or taken over: a real folder (never a link the owner planted) that
// belongs to the owner and that no one else may enter.
Descriptor ownerFolder(const std::filesystem::path& root, uid_t owner)
{
    const std::string name(helper_wire::kOwnerKeyDirectory);
    const Descriptor rootFd(::open(root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (rootFd.get() < 0)
        throw lastOsError();
    if (::mkdirat(rootFd.get(), name.c_str(), 0700) != 0 && errno != EEXIST)
        throw lastOsError();
    Descriptor folder(
        ::openat(rootFd.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (folder.get() < 0 || ::fchown(folder.get(), owner, static_cast<gid_t>(-1)) != 0 ||
        ::fchmod(folder.get(), 0700) != 0)
        throw lastOsError();
    return folder;
}

// Writes `key` as `name` in the folder `folder` through a new temporary file and a rename, so a
// reader sees the old key or the new one.
void placeKey(int folder, const std::string& name, const std::string& key, uid_t owner, mode_t mode)
{
    const std::string temporary = name + "." + randomKey().substr(0, 16) + ".tmp";
    const Descriptor file(::openat(folder, temporary.c_str(),
                                   O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (file.get() < 0)
        throw lastOsError();
    try {
        writeAll(file.get(), key + "\n");
        if (::fchown(file.get(), owner, static_cast<gid_t>(-1)) != 0 ||
            ::fchmod(file.get(), mode) != 0 || ::fsync(file.get()) != 0 ||
            ::renameat(folder, temporary.c_str(), folder, name.c_str()) != 0)
            throw lastOsError();
    } catch (...) {
        ::unlinkat(folder, temporary.c_str(), 0);
        throw;
    }
}

void removeAt(int folder, const std::string& name)
{
    if (::unlinkat(folder, name.c_str(), 0) != 0 && errno != ENOENT)
        throw lastOsError();
}

} // namespace

void createOwnerKey(const std::string& ownerSid)
{
    const uid_t owner = uidOfAccountSid(ownerSid);
    const auto root = serviceRoot();
    const std::string key = randomKey();
    const Descriptor rootFd(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (rootFd.get() < 0)
        throw lastOsError();
    placeKey(rootFd.get(), std::string(helper_wire::kServiceKeyFile), key, ::geteuid(), 0600);
    const Descriptor folder = ownerFolder(root, owner);
    placeKey(folder.get(), std::string(helper_wire::kOwnerKeyFile), key, owner, 0400);
}

std::string readServiceKey()
{
    const auto path = serviceRoot() / std::string(helper_wire::kServiceKeyFile);
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0)
        throw lastOsError();
    std::array<char, helper_wire::kOwnerKeyLength + 1> text{};
    const ssize_t count = ::read(file.get(), text.data(), text.size());
    if (count < 0)
        throw lastOsError();
    const std::string key(text.data(), std::min<std::size_t>(static_cast<std::size_t>(count),
                                                             helper_wire::kOwnerKeyLength));
    // Only the service may have written it; a key others could set is no key.
    if (!S_ISREG(status.st_mode) || status.st_uid != ::geteuid() ||
        (status.st_mode & (S_IRWXG | S_IRWXO)) != 0 || key.size() != helper_wire::kOwnerKeyLength)
        throw OsError(EPERM);
    return key;
}

void removeOwnerKey()
{
    const auto root = serviceRoot();
    const Descriptor rootFd(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (rootFd.get() < 0) {
        if (errno == ENOENT)
            return;
        throw lastOsError();
    }
    removeAt(rootFd.get(), std::string(helper_wire::kServiceKeyFile));
    const std::string folderName(helper_wire::kOwnerKeyDirectory);
    const Descriptor folder(::openat(rootFd.get(), folderName.c_str(),
                                     O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (folder.get() < 0) {
        if (errno == ENOENT)
            return;
        throw lastOsError();
    }
    removeAt(folder.get(), std::string(helper_wire::kOwnerKeyFile));
}

} // namespace helper
