/*
 * Writes a complete temporary file beside the target and then hands it to a commit function that
 * puts it in place, so a failure while writing never touches the target.
 */
#include "app/common/write_file_atomically.h"

#include "app/common/safe_file_write.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace common {

QString atomicWritePathFor(const QString& path)
{
    // The process id keeps two running processes from writing to the same temporary file.
    return path + u'.' + QString::number(QCoreApplication::applicationPid()) +
           QStringLiteral(".tmp");
}

void writeFileAtomically(const QString& path, std::string_view text, FileDurability durability)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        throw std::runtime_error("Cannot create the folder " + folder.toStdString());
    const QString temporary = atomicWritePathFor(path);
    try {
        QFile file(temporary);
        const auto size = static_cast<qint64>(text.size());
        // The flush brings out errors of buffered data, such as a full disk, before the commit.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(text.data(), size) != size || !file.flush())
            throw std::runtime_error("Cannot write " + temporary.toStdString() + ": " +
                                     file.errorString().toStdString());
        file.close();
        if (durability == FileDurability::OnDisk)
            commitFileSafely(temporary, path);
        else
            commitRebuiltFile(temporary, path);
    } catch (...) {
        // The QFile has been destroyed by now, so its handle no longer blocks the removal on
        // Windows.
        QFile::remove(temporary);
        throw;
    }
}

} // namespace common
