#include "app/core/core_codes.h"
#include "app/core/native/pipe_folder.h"
#include "app/models/record/coded_failure.h"

#include "app/core/native/platform/linux/socket_table_query.h"
#include "app/core/pipe_address.h"

#include "helper/include/helper_wire.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <linux/sock_diag.h>
#include <linux/unix_diag.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/stat.h>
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

// The inodes of the files that the listening Unix sockets of every process are bound to; none
// when the kernel does not tell. The kernel answers for this network namespace, which is where
// the account's instances run. A socket file is matched by its inode alone: the device the
// kernel reports is its file system's, which is not what stat() reports on some (a btrfs
// subvolume, an overlay), and a stale file kept by a coincidence of numbers costs nothing.
std::optional<std::unordered_set<std::uint64_t>> listeningSocketInodes()
{
    struct {
        nlmsghdr header;
        unix_diag_req request;
    } query{};
    query.header.nlmsg_len = sizeof query;
    query.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    query.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    query.header.nlmsg_seq = 1;
    query.request.sdiag_family = AF_UNIX;
    query.request.udiag_states = 1u << TCP_LISTEN;
    query.request.udiag_show = UDIAG_SHOW_VFS;

    std::unordered_set<std::uint64_t> inodes;
    const auto readSocket = [&inodes](std::span<const std::byte> socket) {
        // The socket's attributes follow its fixed part; only a bound one has a file.
        std::size_t offset = NLMSG_ALIGN(sizeof(unix_diag_msg));
        while (offset < socket.size() && socket.size() - offset >= sizeof(rtattr)) {
            rtattr attribute{};
            std::memcpy(&attribute, socket.data() + offset, sizeof attribute);
            if (attribute.rta_len < sizeof attribute || attribute.rta_len > socket.size() - offset)
                return;
            if (attribute.rta_type == UNIX_DIAG_VFS &&
                attribute.rta_len >= RTA_LENGTH(sizeof(unix_diag_vfs))) {
                unix_diag_vfs file{};
                std::memcpy(&file, socket.data() + offset + RTA_LENGTH(0), sizeof file);
                inodes.insert(file.udiag_vfs_ino);
            }
            offset += RTA_ALIGN(attribute.rta_len);
        }
    };
    if (!querySocketTable(std::as_bytes(std::span(&query, 1)), query.header.nlmsg_seq,
                          SocketTableScope::All, readSocket))
        return std::nullopt;
    return inodes;
}

struct DirectoryCloser {
    void operator()(DIR* directory) const { ::closedir(directory); }
};

struct AbandonedCandidate {
    std::string name;
    ino_t inode = 0;
};

// The inode of `name` in `folder` when that is a socket of this account; a link is not
// followed, so it is none.
std::optional<ino_t> ownSocketInode(int folder, const char* name)
{
    struct stat status {};
    if (::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISSOCK(status.st_mode) ||
        status.st_uid != ::geteuid())
        return std::nullopt;
    return status.st_ino;
}

struct FileCloser {
    explicit FileCloser(int descriptor) : fd(descriptor) {}
    FileCloser(const FileCloser&) = delete;
    FileCloser& operator=(const FileCloser&) = delete;
    ~FileCloser()
    {
        if (fd >= 0)
            ::close(fd);
    }

    const int fd;
};

// Whether the folder holding `folder` is this account's alone; one that cannot be read counts
// as shared.
bool inAccountsOwnFolder(const QByteArray& folder)
{
    const qsizetype slash = folder.lastIndexOf('/');
    const QByteArray parent = slash <= 0 ? QByteArray("/") : folder.left(slash);
    struct stat status {};
    return ::stat(parent.constData(), &status) == 0 &&
           pipe_address_detail::isAccountsAlone(status, ::geteuid());
}

std::string octal(mode_t mode)
{
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode));
    return text;
}

} // namespace

void preparePipeFolder(const QString& socketPath)
{
    const QByteArray folder = QFile::encodeName(socketPath.left(socketPath.lastIndexOf('/')));
    const std::string name = folder.toStdString();
    const bool made = ::mkdir(folder.constData(), 0700) == 0;
    if (!made && errno != EEXIST)
        throw records::CodedFailure(core::codes::kPipeFolderRefused,
                                    "Unable to make the pipe folder " + name + ": " +
                                        std::strerror(errno));
    // Opened without following a link, so that what is checked is what is closed.
    const FileCloser opened{
        ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)};
    struct stat status {};
    if (opened.fd < 0 || ::fstat(opened.fd, &status) != 0 || !S_ISDIR(status.st_mode) ||
        status.st_uid != ::geteuid())
        throw records::CodedFailure(core::codes::kPipeFolderRefused,
                                    "The pipe folder " + name + " is not this account's");
    const mode_t mode = status.st_mode & 07777;
    if (mode == 0700)
        return;
    // Where other accounts may write beside it, a folder found open may already hold what one
    // of them put there, so only a folder made just now is closed.
    if (!made && !inAccountsOwnFolder(folder))
        throw records::CodedFailure(core::codes::kPipeFolderRefused,
                                    "The pipe folder " + name + " has mode " + octal(mode) +
                                        " in a folder other accounts may write; it must be "
                                        "this account's with mode 0700. Remove it to have it "
                                        "made again");
    if (::fchmod(opened.fd, 0700) != 0)
        throw records::CodedFailure(core::codes::kPipeFolderRefused,
                                    "Unable to close the pipe folder " + name +
                                        " to others: " + std::strerror(errno));
}

int removeAbandonedPipes(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    const int folderFd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folderFd < 0)
        return 0;
    const std::unique_ptr<DIR, DirectoryCloser> directory(::fdopendir(folderFd));
    if (!directory) {
        ::close(folderFd);
        return 0;
    }
    struct stat folderStatus {};
    if (::fstat(folderFd, &folderStatus) != 0 ||
        !pipe_address_detail::isAccountsAlone(folderStatus, ::geteuid()))
        return 0;

    // Listed before the kernel is asked, so that a pipe bound in between is no candidate.
    std::vector<AbandonedCandidate> candidates;
    while (const dirent* entry = ::readdir(directory.get())) {
        if (!isCorePipeName(entry->d_name))
            continue;
        if (const auto inode = ownSocketInode(folderFd, entry->d_name))
            candidates.push_back({entry->d_name, *inode});
    }
    if (candidates.empty())
        return 0;
    const auto listening = listeningSocketInodes();
    if (!listening)
        return 0;
    int removed = 0;
    for (const AbandonedCandidate& candidate : candidates) {
        if (listening->contains(candidate.inode))
            continue;
        // Looked at again right before it goes: the name must still be that very socket.
        if (ownSocketInode(folderFd, candidate.name.c_str()) == candidate.inode &&
            ::unlinkat(folderFd, candidate.name.c_str(), 0) == 0)
            ++removed;
    }
    return removed;
}

} // namespace core
