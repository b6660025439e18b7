#include "app/common/owner_only_files.h"

#include "app/common/common_print.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace common {
namespace {

constexpr QFileDevice::Permissions kOwnerOnlyFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions kOwnerOnlyFile =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner;

void narrow(const QString& path, QFileDevice::Permissions permissions)
{
    if (!QFile::setPermissions(path, permissions))
        commonPrint().log("Cannot narrow " + path.toStdString() + " to its owner",
                          models::LogLevel::Warning);
}

} // namespace

bool makeOwnerOnlyFolder(const QString& folder)
{
    if (!QDir().mkpath(QFileInfo(folder).absolutePath()))
        return false;
    // Made with its final mode, so that a new folder is never open to others for a moment; one
    // that already exists refuses and is narrowed instead.
    if (QDir().mkdir(folder, kOwnerOnlyFolder))
        return true;
    if (!QFileInfo(folder).isDir())
        return false;
    narrow(folder, kOwnerOnlyFolder);
    return true;
}

void restrictFileToOwner(const QString& path)
{
    if (QFileInfo::exists(path))
        narrow(path, kOwnerOnlyFile);
}

} // namespace common
