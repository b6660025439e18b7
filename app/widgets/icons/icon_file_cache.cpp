/*
 * Maps an address to a file by its hash and judges age by the file's modification time. Storing
 * writes the bytes, stamps them, then trims the directory; reading leaves the time alone, so age
 * counts from the last store, not the last use.
 */
#include "app/widgets/icons/icon_file_cache.h"

#include "app/common/safe_file_write.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace widgets {
namespace {

// Names the files and also selects them for trimming, so other files in the directory are left
// alone.
const QString kIconFileSuffix = QStringLiteral(".icon");

} // namespace

IconFileCache::IconFileCache(QString directory, Clock now, int maxFiles)
    : m_directory(std::move(directory)), m_now(std::move(now)), m_maxFiles(maxFiles)
{}

QString IconFileCache::pathOf(const QString& address) const
{
    const QByteArray hash =
        QCryptographicHash::hash(address.toUtf8(), QCryptographicHash::Sha256).toHex();
    // Hashing turns an address of any length or characters into 64 hex digits, which are valid in
    // a file name.
    return QDir(m_directory).filePath(QString::fromLatin1(hash) + kIconFileSuffix);
}

std::optional<IconFileCache::File> IconFileCache::read(const QString& address) const
{
    QFile file(pathOf(address));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    File cached{file.readAll(), false};
    const QDateTime written = QFileInfo(file).lastModified();
    // A file written 31 days ago is stale; one exactly 30 days old is not yet.
    cached.stale = written.addSecs(std::chrono::seconds(kStaleAfter).count()) < m_now();
    return cached;
}

void IconFileCache::store(const QString& address, const QByteArray& bytes)
{
    const QString path = pathOf(address);
    common::writeFileSafely(path, bytes);
    // Stamped by the cache's clock, so staleness is counted on the clock that reads it.
    QFile file(path);
    // Opening for both reading and writing keeps the contents, where writing alone would truncate
    // them.
    if (file.open(QIODevice::ReadWrite))
        file.setFileTime(m_now(), QFileDevice::FileModificationTime);
    dropOldest();
}

void IconFileCache::dropOldest() const
{
    QFileInfoList files =
        QDir(m_directory)
            .entryInfoList({"*" + kIconFileSuffix}, QDir::Files, QDir::Time | QDir::Reversed);
    // Reversed time order puts the oldest first: 203 files under a limit of 200 lose the first
    // three. Under the limit the bound is negative and the loop does not run.
    for (qsizetype i = 0; i < files.size() - m_maxFiles; ++i)
        QFile::remove(files[i].filePath());
}

} // namespace widgets
