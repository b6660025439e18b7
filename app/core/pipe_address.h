#pragma once

#include "helper/include/helper_wire.h"

#include <QString>

#ifndef _WIN32
#include <QFileInfo>

#include <unistd.h>
#endif

// Where the core pipe of an address lives, shared by the application and the stand-in core.
namespace core {

#ifndef _WIN32
// This account's runtime folder for core pipes, as helper_wire.h describes it.
[[nodiscard]] inline QString runtimeFolder()
{
    const uint uid = ::geteuid();
    const QString userRoot = QString::fromLatin1(helper_wire::kUserRuntimeRoot.data(),
                                                 qsizetype(helper_wire::kUserRuntimeRoot.size())) +
                             QString::number(uid);
    const QFileInfo root(userRoot);
    if (root.isDir() && !root.isSymLink() && root.ownerId() == uid)
        return userRoot + QLatin1Char('/') +
               QString::fromLatin1(helper_wire::kRuntimeFolderName.data(),
                                   qsizetype(helper_wire::kRuntimeFolderName.size()));
    return QString::fromLatin1(helper_wire::kSharedRuntimePrefix.data(),
                               qsizetype(helper_wire::kSharedRuntimePrefix.size())) +
           QString::number(uid);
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
