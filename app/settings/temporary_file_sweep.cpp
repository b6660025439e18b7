#include "app/settings/temporary_file_sweep.h"

#include "app/common/delivery_note.h"
#include "app/common/restore_journal.h"
#include "app/common/temporary_file_name.h"
#include "app/settings/app_path.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace settings {
namespace {

// The temporary files a copy to target leaves beside it, and nothing else of that folder.
int removeDeliveryLeftovers(const QString& target, const QDateTime& olderThan)
{
    const QFileInfo delivered(target);
    const QString prefix = delivered.fileName() + common::kTemporaryFileMark;
    int removed = 0;
    for (const QFileInfo& file : delivered.absoluteDir().entryInfoList(
             {prefix + QStringLiteral("*")}, QDir::Files | QDir::Hidden)) {
        if (common::isTemporaryFileName(file.fileName()) && file.lastModified() < olderThan &&
            QFile::remove(file.filePath()))
            ++removed;
    }
    return removed;
}

int removeEarlierConfigTemporaries(const QString& dataDir, const QDateTime& olderThan)
{
    static const QRegularExpression earlierName(QStringLiteral("^config\\.yaml\\.\\d+\\.tmp$"));
    int removed = 0;
    for (const QFileInfo& file : QDir(dataDir).entryInfoList({QStringLiteral("config.yaml.*.tmp")},
                                                             QDir::Files | QDir::Hidden)) {
        if (earlierName.match(file.fileName()).hasMatch() && file.lastModified() < olderThan &&
            QFile::remove(file.filePath()))
            ++removed;
    }
    return removed;
}

} // namespace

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

int sweepWorkFolders(const QString& tempDir, const QDateTime& olderThan)
{
    // The names AppPath::tempFilePath and the backup's work folders take: a unique suffix of
    // microseconds and eight letters.
    static const QRegularExpression workName(QStringLiteral("^(temp|backup)\\d+[a-z]{8}$"));
    int removed = 0;
    const QDir temp(tempDir);
    for (const QFileInfo& entry :
         temp.entryInfoList(QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (!workName.match(entry.fileName()).hasMatch() || entry.lastModified() >= olderThan)
            continue;
        if (entry.isFile()) {
            removed += QFile::remove(entry.filePath()) ? 1 : 0;
            continue;
        }
        const QDir work(entry.filePath());
        if (work.exists(common::kRestoreJournalName))
            continue;
        if (const std::optional<QString> target = common::readDeliveryNote(work.path()))
            removed += removeDeliveryLeftovers(*target, olderThan);
        removed += QDir(entry.filePath()).removeRecursively() ? 1 : 0;
    }
    return removed;
}

int sweepEarlierRuns(AppPath& paths, const QDateTime& startedAt)
{
    return sweepTemporaryFiles({paths.dataDirPath(), paths.cacheDirPath()}, startedAt) +
           sweepWorkFolders(paths.tempDirPath(), startedAt) +
           removeEarlierConfigTemporaries(paths.dataDirPath(), startedAt);
}

} // namespace settings
