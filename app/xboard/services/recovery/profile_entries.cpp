#include "app/xboard/services/recovery/profile_entries.h"

#include "app/common/file_step_hook.h"
#include "app/common/system/durable_file.h"
#include "app/xboard/services/recovery/profile_file_error.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>

namespace xbpanel::profile_entries {
namespace {

namespace fs = std::filesystem;

fs::path nativePathOf(const QString& path)
{
    return fs::path(path.toStdU16String());
}

void runHookedStep(common::FileStep step, const QString& path, const std::string& what,
                   const std::function<std::error_code()>& run)
{
    std::error_code error = common::beforeFileStep(step, path);
    if (!error)
        error = run();
    if (error)
        throw ProfileFileError(what, path, error);
}

} // namespace

EntryType entryType(const QString& path)
{
    std::error_code error;
    const fs::file_status status = fs::symlink_status(nativePathOf(path), error);
    if (error && !isMissingEntryError(error))
        throw ProfileFileError("Cannot determine profile entry type", path, error);
    switch (status.type()) {
    case fs::file_type::not_found:
    case fs::file_type::none:
        return EntryType::NotFound;
    case fs::file_type::regular:
        return EntryType::File;
    case fs::file_type::directory:
        return EntryType::Directory;
    case fs::file_type::symlink:
        return EntryType::Link;
    default:
        return EntryType::Other;
    }
}

std::optional<QStringList> children(const QString& folder)
{
    std::error_code error;
    fs::directory_iterator entries(nativePathOf(folder), error);
    if (error && isMissingEntryError(error))
        return std::nullopt;
    if (error)
        throw ProfileFileError("Cannot list the folder", folder, error);
    QStringList paths;
    for (const fs::directory_entry& entry : entries)
        paths << QString::fromStdU16String(entry.path().u16string());
    return paths;
}

std::optional<QByteArray> readIfPresent(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const std::error_code error = lastSystemError();
        if (isMissingEntryError(error))
            return std::nullopt;
        throw ProfileFileError("Cannot read the file", path, error);
    }
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw ProfileFileError("Cannot read the file", path, lastSystemError());
    return content;
}

void writeFlushed(const QString& path, const QByteArray& content)
{
    runHookedStep(common::FileStep::Write, path, "Cannot write the file", [&] {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(content) != content.size() || !file.flush())
            return lastSystemError();
        return std::error_code();
    });
    runHookedStep(common::FileStep::SyncFile, path, "Cannot flush the file",
                  [&] { return common::syncFile(nativePathOf(path)); });
}

void renameOnto(const QString& from, const QString& to)
{
    runHookedStep(common::FileStep::Rename, to, "Cannot rename " + from.toStdString() + " onto",
                  [&] { return common::replaceFile(nativePathOf(from), nativePathOf(to)); });
    const QString folder = QFileInfo(to).absolutePath();
    runHookedStep(common::FileStep::SyncFolder, folder, "Cannot flush the folder",
                  [&] { return common::syncFolder(nativePathOf(folder)); });
}

void deleteIfPresent(const QString& path)
{
    std::error_code error;
    fs::remove(nativePathOf(path), error);
    if (error && !isMissingEntryError(error))
        throw ProfileFileError("Cannot delete", path, error);
}

} // namespace xbpanel::profile_entries
