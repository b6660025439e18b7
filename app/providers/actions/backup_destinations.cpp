/*
 * Builds the backup page's deliveries, which take the path of a finished archive, and its fetches,
 * which yield the path of one to read. Each factory returns a lambda that holds its settings and,
 * when called, starts one of the coroutines in the unnamed namespace with copies of them. Local
 * file work goes through reactive::runInBackground, while the DAV client is built and awaited in
 * the coroutine itself. A user who gives up is reported as false; a missing or unreadable archive
 * is reported by an exception.
 */
#include "app/providers/actions/backup_destinations.h"

#include "app/common/delivery_note.h"
#include "app/common/network/dav_client.h"
#include "app/common/safe_file_write.h"
#include "app/common/stored_item_files.h"
#include "app/models/record/coded_failure.h"
#include "app/models/record/record_codes.h"
#include "reactive/run_in_background.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <stdexcept>
#include <utility>

namespace providers {

namespace {

QByteArray readArchiveBytes(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        throw records::CodedFailure(records::codes::kFileUnreadable,
                                    "Cannot read " + path + ": " +
                                        file.errorString().toStdString());
    return file.readAll();
}

// One value with both paths, so deliverArchive can be handed to the background run with a single
// argument that owns its strings.
struct Copy {
    std::string source;
    std::string target;
};

// Leaves no temporary file in the chosen folder where it can: the finished archive is renamed
// there from the work folder. Across devices it is copied through a temporary file beside the
// target, which the work folder's note lets the next start find after a kill.
void deliverArchive(const Copy& copy)
{
    const QString source = QString::fromStdString(copy.source);
    const QString target = QString::fromStdString(copy.target);
    // Checked first, so that a vanished archive gets its own code before a note is written or the
    // target is touched.
    if (!QFileInfo::exists(source))
        throw records::CodedFailure(records::codes::kFileGone,
                                    "The archive " + copy.source + " is gone");
    const QStorageInfo from(QFileInfo(source).absolutePath());
    const QStorageInfo to(QFileInfo(target).absolutePath());
    // A rename only works within one file system. If either volume is unknown, the copy below is
    // taken, which does not depend on a shared device.
    if (from.isValid() && to.isValid() && from.device() == to.device()) {
        common::commitFileSafely(source, target);
        return;
    }
    // Must come before the copy: written afterwards, it would be missing after a kill in mid-copy.
    common::writeDeliveryNote(QFileInfo(source).absolutePath(),
                              QFileInfo(target).absoluteFilePath());
    common::copyFileSafely(source, target);
}

} // namespace

std::string localBackupFileName(const QDateTime& localNow)
{
    // The ISO form is YYYY-MM-DDTHH:mm:ss, so its first ten characters are the date. Cutting the
    // time also keeps colons, which Windows forbids, out of the name. Two backups on one day get
    // the same suggestion.
    return "Ombrel_backup_" + localNow.toString(Qt::ISODate).left(10).toStdString() + ".zip";
}

// The steps are plain coroutines that own their arguments: a lambda's captures would live in
// the function object, which the caller may drop while the step waits.
namespace {

QCoro::Task<bool> saveCopy(SavePlaceChooser choosePlace, std::string suggestedName,
                           std::string archivePath)
{
    auto choosing = choosePlace(std::move(suggestedName));
    const std::optional<std::string> place = co_await std::move(choosing);
    if (!place)
        co_return false;
    auto copying = reactive::runInBackground(deliverArchive, Copy{archivePath, *place});
    co_await std::move(copying);
    co_return true;
}

QCoro::Task<bool> upload(models::DAVProps props, const network::HttpOverrides* certificateRule,
                         std::string archivePath)
{
    auto reading = reactive::runInBackground(readArchiveBytes, archivePath);
    QByteArray bytes = co_await std::move(reading);
    // Lives in the coroutine frame, so it outlasts both requests awaited below.
    network::DAVClient client(props, certificateRule);
    auto folder = client.ensureFolder();
    co_await std::move(folder);
    auto sending = client.upload(client.archivePath(), std::move(bytes));
    co_await std::move(sending);
    co_return true;
}

QCoro::Task<std::optional<std::string>> download(models::DAVProps props,
                                                 const network::HttpOverrides* certificateRule,
                                                 std::string targetPath)
{
    network::DAVClient client(props, certificateRule);
    auto receiving = client.download(client.archivePath());
    // The whole archive is in memory before the target is written, so a failed transfer leaves a
    // file there untouched.
    QByteArray bytes = co_await std::move(receiving);
    auto writing = reactive::runInBackground(
        [path = QString::fromStdString(targetPath)](QByteArray content) {
            common::writeFileSafely(path, content);
        },
        std::move(bytes));
    co_await std::move(writing);
    co_return targetPath;
}

// Wraps a known path in a task, so that a local file has the same shape as a download.
QCoro::Task<std::optional<std::string>> picked(std::string path)
{
    co_return path;
}

} // namespace

BackupDelivery saveLocally(SavePlaceChooser choosePlace, std::function<QDateTime()> now)
{
    // now() is asked at each delivery, so the name carries that day and not the day the lambda was
    // built.
    return [choosePlace = std::move(choosePlace), now = std::move(now)](std::string archivePath) {
        return saveCopy(choosePlace, localBackupFileName(now()), std::move(archivePath));
    };
}

BackupFetch openLocally(std::string pickedPath)
{
    return [pickedPath = std::move(pickedPath)](std::string) { return picked(pickedPath); };
}

BackupDelivery uploadToDav(models::DAVProps props, const network::HttpOverrides* certificateRule)
{
    return [props = std::move(props), certificateRule](std::string archivePath) {
        return upload(props, certificateRule, std::move(archivePath));
    };
}

BackupFetch downloadFromDav(models::DAVProps props, const network::HttpOverrides* certificateRule)
{
    return [props = std::move(props), certificateRule](std::string suggestedPath) {
        return download(props, certificateRule, std::move(suggestedPath));
    };
}

} // namespace providers
