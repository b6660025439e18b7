#pragma once

#include "helper/include/helper_wire.h"

#include <QString>

#ifndef _WIN32
#include <QFile>

#include <optional>
#include <string>
#include <vector>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

// Where the core pipe of an address lives, shared by the application and the stand-in core.
namespace core {

#ifndef _WIN32
namespace pipe_address_detail {

// A folder of the account that no one else may write.
[[nodiscard]] inline bool isAccountsAlone(const struct stat& status, uid_t uid)
{
    return S_ISDIR(status.st_mode) && status.st_uid == uid &&
           (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The account's home folder as the account database has it: the helper, which must find the
// same folder, cannot see this process's environment.
[[nodiscard]] inline std::optional<std::string> homeFolder(uid_t uid)
{
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_dir == nullptr || found->pw_dir[0] != '/')
        return std::nullopt;
    return std::string(found->pw_dir);
}

} // namespace pipe_address_detail

// This account's runtime folder for core pipes, as helper_wire.h describes it.
[[nodiscard]] inline QString runtimeFolder()
{
    const uid_t uid = ::geteuid();
    const std::string userRoot = std::string(helper_wire::kUserRuntimeRoot) + std::to_string(uid);
    struct stat status {};
    if (::lstat(userRoot.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == uid)
        return QFile::decodeName(QByteArray::fromStdString(
            userRoot + "/" + std::string(helper_wire::kRuntimeFolderName)));
    if (auto home = pipe_address_detail::homeFolder(uid);
        home && ::stat(home->c_str(), &status) == 0 &&
        pipe_address_detail::isAccountsAlone(status, uid)) {
        if (!home->ends_with('/'))
            *home += '/';
        const std::string folder = *home + std::string(helper_wire::kHomeRuntimeFolderName);
        if (folder.size() + 1 + helper_wire::kCoreSocketNameBytes <=
            helper_wire::kMaxSocketPathBytes)
            return QFile::decodeName(QByteArray::fromStdString(folder));
    }
    return QFile::decodeName(QByteArray::fromStdString(
        std::string(helper_wire::kSharedRuntimePrefix) + std::to_string(uid)));
}
#endif

// Where the pipe of the given address lives. On Windows the address is the pipe name itself.
// Elsewhere it is a socket file named after the address's last segment in this account's
// runtime folder, which no other account may write; an address that is a path already is that
// path (the helper hands a core it starts as another account the path of the owner's socket).
[[nodiscard]] inline QString localSocketPath(const QString& pipeAddress)
{
#ifdef _WIN32
    return pipeAddress;
#else
    if (pipeAddress.startsWith(QLatin1Char('/')))
        return pipeAddress;
    const qsizetype slash = pipeAddress.lastIndexOf(QLatin1Char('\\'));
    return runtimeFolder() + QLatin1Char('/') + pipeAddress.mid(slash + 1) +
           QString::fromLatin1(helper_wire::kCoreSocketSuffix.data(),
                               qsizetype(helper_wire::kCoreSocketSuffix.size()));
#endif
}

} // namespace core
