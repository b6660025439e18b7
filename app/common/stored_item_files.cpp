#include "app/common/stored_item_files.h"
#include "app/models/record/coded_failure.h"
#include "app/models/record/record_codes.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace common {
namespace {

QString under(const QString& root, const QString& relative)
{
    return QDir(root).filePath(relative);
}

} // namespace

bool copyFileSafely(const QString& source, const QString& target)
{
    QFile input(source);
    if (!input.exists())
        return false;
    if (!input.open(QIODevice::ReadOnly))
        throw records::CodedFailure(records::codes::kFileUnreadable,
                                    "Cannot read " + source.toStdString() + ": " +
                                        input.errorString().toStdString());
    writeFileSafely(target, input.readAll());
    return true;
}

std::optional<std::string> readStoredText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll().toStdString();
}

std::optional<models::FileInfo> readFileInfo(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return std::nullopt;
    models::FileInfo result{info.size(), std::nullopt};
    const QDateTime modified = info.lastModified();
    if (modified.isValid() && modified.date().year() >= 1971)
        result.lastModified =
            models::DateTime::fromMillisecondsSinceEpoch(modified.toMSecsSinceEpoch());
    return result;
}

FileRestore::FileRestore(QString unpackedDir, QString dataDir)
    : m_unpackedDir(std::move(unpackedDir)), m_dataDir(std::move(dataDir))
{}

void FileRestore::restore(const QString& entry)
{
    const QString source = under(m_unpackedDir, entry);
    if (!QFileInfo::exists(source))
        return;
    const QString target = under(m_dataDir, entry);
    if (copyFileSafely(target, under(m_unpackedDir, QStringLiteral("replaced/") + entry)))
        m_replaced.push_back(entry);
    else
        m_created.push_back(entry);
    copyFileSafely(source, target);
}

void FileRestore::rollback()
{
    for (const QString& entry : m_replaced)
        copyFileSafely(under(m_unpackedDir, QStringLiteral("replaced/") + entry),
                       under(m_dataDir, entry));
    for (const QString& entry : m_created)
        QFile::remove(under(m_dataDir, entry));
    m_replaced.clear();
    m_created.clear();
}

} // namespace common
