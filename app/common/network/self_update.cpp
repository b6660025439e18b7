/*
 * Works out which installer asset suits the running program and clears the folder of downloaded
 * updates. The suffix comes from a replaceable resolver kept in one static object, which the
 * resolving and replacing functions both reach through the same accessor.
 */
#include "app/common/network/self_update.h"

#include "app/common/common_print.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>

namespace network {

namespace {

std::optional<std::string> suffixOfRunningProgram()
{
    // The architecture is the one the program was built for, not the machine's: an x86_64 build
    // running on an arm64 computer still asks for the amd64 installer. The folder lookup needs the
    // QCoreApplication to exist already.
    return setupAssetSuffix(QSysInfo::kernelType(), QSysInfo::buildCpuArchitecture(),
                            QCoreApplication::applicationDirPath());
}

// Returns a reference so that the setter can exchange the stored resolver in place.
SelfUpdateSuffixResolver& installedResolver()
{
    static SelfUpdateSuffixResolver resolver = suffixOfRunningProgram;
    return resolver;
}

} // namespace

std::optional<std::string> setupAssetSuffix(const QString& kernelType,
                                            const QString& cpuArchitecture,
                                            const QString& executableFolder)
{
    if (kernelType != "winnt" ||
        !QFileInfo::exists(QDir(executableFolder).filePath("unins000.exe")))
        return std::nullopt;
    if (cpuArchitecture == "x86_64")
        return "windows-amd64-setup.exe";
    if (cpuArchitecture == "arm64")
        return "windows-arm64-setup.exe";
    return std::nullopt;
}

std::optional<std::string> resolveSelfUpdateSuffix()
{
    // Calls a copy, so a resolver that installs another one while running does not destroy itself.
    // An empty resolver means no self-update.
    const SelfUpdateSuffixResolver resolver = installedResolver();
    return resolver ? resolver() : std::nullopt;
}

SelfUpdateSuffixResolver setSelfUpdateSuffixResolver(SelfUpdateSuffixResolver resolver)
{
    return std::exchange(installedResolver(), std::move(resolver));
}

void clearUpdateDownloads(const QString& updateFolder)
{
    // Desktop platforms keep no download store of their own, so only the folder is cleared.
    const QFileInfo target(updateFolder);
    // exists() follows links and is false for a dangling one, so the link test lets that be
    // removed too.
    if (!target.exists() && !target.isSymLink())
        return;
    // A link to a folder is deleted as a link; its target's contents are left alone.
    const bool removed = target.isDir() && !target.isSymLink()
                             ? QDir(updateFolder).removeRecursively()
                             : QFile::remove(updateFolder);
    if (!removed)
        common::commonPrint().log("Clearing update downloads failed: cannot delete " +
                                      updateFolder.toStdString(),
                                  models::LogLevel::Warning);
}

} // namespace network
