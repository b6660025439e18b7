#include "app/common/safe_file_write.h"

#include "app/common/common_codes.h"
#include "app/common/disk_full.h"
#include "app/common/file_step_hook.h"
#include "app/common/system/durable_file.h"
#include "app/common/system/held_file.h"
#include "app/common/temporary_file_name.h"
#include "app/models/record/coded_failure.h"
#include "app/models/record/record_codes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <thread>

namespace common {
namespace {

constexpr int kRenameAttempts = 10;
constexpr std::chrono::milliseconds kRenameRetryDelay{50};

std::filesystem::path toPath(const QString& path)
{
    return std::filesystem::path(path.toStdU16String());
}

// A full disk has a code of its own: the user can free room, and the sentence says so instead
// of naming a temporary file.
[[noreturn]] void throwUnwritable(const std::string& message, bool diskFull)
{
    throw records::CodedFailure(diskFull ? codes::kDiskFull : records::codes::kFileUnwritable,
                                message);
}

// Runs one step behind the hook; a refusal of either throws with what was being done.
template <typename Step>
void runStep(FileStep step, const QString& path, const std::string& what, Step&& run)
{
    std::error_code error = beforeFileStep(step, path);
    if (!error)
        error = run();
    if (error)
        throwUnwritable(what + ": " + error.message(), isDiskFull(error));
}

void makeFolderOf(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        throw records::CodedFailure(records::codes::kFileUnwritable,
                                    "Cannot create the folder " + folder.toStdString());
}

// path is always a fresh name, so an owner-only file is created with that mode and the rename
// carries it over: it is never open to others, not even for a moment.
void writeWhole(const QString& path, const QByteArray& content, FileAccess access)
{
    runStep(FileStep::Write, path, "Cannot write " + path.toStdString(),
            [] { return std::error_code(); });
    QFile file(path);
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Truncate;
    const bool opened = access == FileAccess::OwnerOnly
                            ? file.open(mode, QFileDevice::ReadOwner | QFileDevice::WriteOwner)
                            : file.open(mode);
    if (!opened || file.write(content) != content.size() || !file.flush())
        throwUnwritable("Cannot write " + path.toStdString() + ": " +
                            file.errorString().toStdString(),
                        hasNoRoomFor(toPath(QFileInfo(path).absolutePath()),
                                     static_cast<std::uintmax_t>(content.size())));
}

void renameOver(const QString& temporary, const QString& target)
{
    std::error_code error;
    for (int attempt = 1; attempt <= kRenameAttempts; ++attempt) {
        error = beforeFileStep(FileStep::Rename, target);
        if (!error)
            error = replaceFile(toPath(temporary), toPath(target));
        if (!error)
            return;
        if (attempt < kRenameAttempts)
            std::this_thread::sleep_for(kRenameRetryDelay);
    }
    throwUnwritable("Cannot replace " + target.toStdString() + " with " + temporary.toStdString() +
                        ": " + error.message(),
                    isDiskFull(error));
}

// Removes the temporary file unless the replace went through.
class PendingTemporary final {
public:
    enum class Commit { Safely, Rebuilt };

    explicit PendingTemporary(QString path) : m_path(std::move(path)) {}
    ~PendingTemporary()
    {
        if (!m_committed)
            QFile::remove(m_path);
    }
    PendingTemporary(const PendingTemporary&) = delete;
    PendingTemporary& operator=(const PendingTemporary&) = delete;

    [[nodiscard]] const QString& path() const { return m_path; }
    void commitTo(const QString& target, Commit commit = Commit::Safely)
    {
        if (commit == Commit::Safely)
            commitFileSafely(m_path, target);
        else
            commitRebuiltFile(m_path, target);
        m_committed = true;
    }

private:
    QString m_path;
    bool m_committed = false;
};

} // namespace

void writeFileSafely(const QString& path, const QByteArray& content, FileAccess access)
{
    PendingTemporary temporary(writeTemporaryFile(path, content, access));
    temporary.commitTo(path);
}

void writeRebuiltFile(const QString& path, const QByteArray& content)
{
    PendingTemporary temporary(writeTemporaryFile(path, content, FileAccess::ByUmask));
    temporary.commitTo(path, PendingTemporary::Commit::Rebuilt);
}

void replaceFileSafely(const QString& path,
                       const std::function<void(const QString& temporaryPath)>& produce)
{
    makeFolderOf(path);
    PendingTemporary temporary(temporaryPathFor(path));
    runStep(FileStep::Write, temporary.path(), "Cannot write " + temporary.path().toStdString(),
            [&] {
                produce(temporary.path());
                return std::error_code();
            });
    temporary.commitTo(path);
}

QString writeTemporaryFile(const QString& target, const QByteArray& content, FileAccess access)
{
    makeFolderOf(target);
    const QString temporary = temporaryPathFor(target);
    try {
        writeWhole(temporary, content, access);
    } catch (const std::runtime_error&) {
        QFile::remove(temporary);
        throw;
    }
    return temporary;
}

void commitFileSafely(const QString& temporary, const QString& target)
{
    runStep(FileStep::SyncFile, temporary, "Cannot flush " + temporary.toStdString(),
            [&] { return syncFile(toPath(temporary)); });
    renameOver(temporary, target);
    const QString folder = QFileInfo(target).absolutePath();
    runStep(FileStep::SyncFolder, folder, "Cannot flush the folder " + folder.toStdString(),
            [&] { return syncFolder(toPath(folder)); });
}

// The rename drops the old file's last name, and the file system frees its blocks inside the
// rename, which waits for the disk where freed blocks are trimmed. Held open across the rename,
// the old file is freed when a worker lets it go instead.
void commitRebuiltFile(const QString& temporary, const QString& target)
{
    auto replaced = std::make_shared<HeldFile>(toPath(target));
    renameOver(temporary, target);
    QThreadPool::globalInstance()->start(
        [replaced = std::move(replaced)]() mutable { replaced.reset(); });
}

} // namespace common
