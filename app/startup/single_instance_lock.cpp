/*
 * Takes the data folder's lock once and keeps it in m_held, turning folder and lock errors into
 * DataFolderException.
 */
#include "app/startup/single_instance_lock.h"

#include "app/common/owner_only_files.h"
#include "app/startup/data_folder_exception.h"

#include <QDir>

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
        throw DataFolderException(std::make_error_code(std::errc::permission_denied), folder,
                                  "create " + folder.toStdString());
    try {
        // An empty result is no error: another process has the lock, and the answer below is
        // false. A std::system_error means that locking itself failed.
        m_held = lockFileExclusively(QDir(folder).filePath(QLatin1String(kFileName)).toStdString());
    } catch (const std::system_error& error) {
        throw DataFolderException(error.code(), folder, error.what());
    }
    co_return m_held.has_value();
}

} // namespace startup
