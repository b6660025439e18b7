#include "app/settings/temporary_file_sweep.h"

#include "app/common/temporary_file_name.h"
#include "app/settings/app_path.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace settings {

int sweepTemporaryFiles(const QStringList& folders, const QDateTime& olderThan)
{
    int removed = 0;
    const QStringList pattern{QStringLiteral("*") + common::kTemporaryFileMark +
                              QStringLiteral("*")};
    for (const QString& folder : folders) {
        // The name filter runs on the listing itself, so only leftovers are looked at further.
        QDirIterator found(folder, pattern, QDir::Files | QDir::Hidden | QDir::System,
                           QDirIterator::Subdirectories);
        while (found.hasNext()) {
            const QString path = found.next();
            const QFileInfo info = found.fileInfo();
            if (common::isTemporaryFileName(info.fileName()) && info.lastModified() < olderThan &&
                QFile::remove(path))
                ++removed;
        }
    }
    return removed;
}

int sweepEarlierRuns(AppPath& paths, const QDateTime& startedAt)
{
    return sweepTemporaryFiles({paths.dataDirPath(), paths.cacheDirPath()}, startedAt);
}

} // namespace settings
