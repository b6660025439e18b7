#include "app/main/single_instance_lock.h"

#include "app/common/owner_only_files.h"

#include <QDir>

#include <system_error>

namespace startup {

SingleInstanceLock::SingleInstanceLock(std::function<QString()> dataFolder)
    : m_dataFolder(std::move(dataFolder))
{}

QCoro::Task<bool> SingleInstanceLock::acquire()
{
    if (m_held)
        co_return true;
    const QString folder = m_dataFolder();
    if (!common::makeOwnerOnlyFolder(folder))
        throw std::system_error(std::make_error_code(std::errc::permission_denied),
                                "create " + folder.toStdString());
    m_held = lockFileExclusively(QDir(folder).filePath(QLatin1String(kFileName)).toStdString());
    co_return m_held.has_value();
}

} // namespace startup
