/*
 * Replaces data files in a way that can be undone, using saved copies of the originals and a JSON
 * journal that lists them. A journal object comes either from open(), which starts a restore, or
 * from read(), which picks one up from its work folder; place(), putBack() and close() then act on
 * the same entries. The order matters: originals are saved first, the journal is written next, and
 * only then may staged files be placed. Failures detected here are thrown as coded failures.
 */
#include "app/common/restore_journal.h"

#include "app/common/safe_file_write.h"
#include "app/common/stored_item_files.h"
#include "app/common/system/durable_file.h"
#include "app/common/unique_suffix.h"
#include "app/models/record/coded_failure.h"
#include "app/models/record/record_codes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace common {
namespace {

// Far above what the entries of the largest data folder take: a path and a flag each.
constexpr qint64 kMaxJournalBytes = 16 << 20;

// filePath() returns an absolute argument unchanged, ignoring the root, so entries must pass
// checkedEntry() before they are joined here.
QString under(const QString& root, const QString& relative)
{
    return QDir(root).filePath(relative);
}

// Keeps the entry's relative path, so "a/x" and "b/x" are saved under "replaced/a/x" and
// "replaced/b/x" and do not overwrite each other.
QString savedCopy(const QString& workDir, const QString& entry)
{
    return under(workDir, QStringLiteral("replaced/") + entry);
}

// A path that stays inside the folder it is joined to, on every platform.
bool staysInside(const QString& relative)
{
    // On Windows a backslash separates folders and a colon can name a drive; refusing both
    // everywhere gives a path the same verdict on each platform.
    if (relative.isEmpty() || relative.contains(QLatin1Char('\\')) ||
        relative.contains(QLatin1Char(':')))
        return false;
    // A leading, trailing or doubled slash yields an empty part, so "/a", "a/" and "a//b" are
    // refused just as "../a" is.
    for (const QString& part : relative.split(QLatin1Char('/'))) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    }
    return true;
}

// Guards the names given to open() as well as the paths read back from the journal, because
// place() and putBack() overwrite or delete files by them.
QString checkedEntry(const QString& entry)
{
    if (!staysInside(entry))
        throw records::CodedFailure(records::codes::kInvalidArgument,
                                    "A restore entry leaves the data folder: " +
                                        entry.toStdString());
    return entry;
}

[[noreturn]] void refuseJournal(const QString& path, const std::string& why)
{
    throw records::CodedFailure(records::codes::kFileUnreadable,
                                "Cannot read the restore journal " + path.toStdString() + ": " +
                                    why);
}

} // namespace

RestoreJournal::RestoreJournal(QString workDir, QString dataDir, std::string mark,
                               std::vector<Entry> entries)
    : m_workDir(std::move(workDir)), m_dataDir(std::move(dataDir)), m_mark(std::move(mark)),
      m_entries(std::move(entries))
{}

RestoreJournal RestoreJournal::open(const RestorePlaces& places,
                                    const std::vector<std::string>& entries)
{
    std::vector<Entry> journaled;
    QJsonArray listed;
    for (const std::string& name : entries) {
        const QString entry = checkedEntry(QString::fromStdString(name));
        // An entry with no staged file replaces nothing; leaving it out of the journal keeps
        // putBack() from touching its data file.
        if (!QFileInfo::exists(under(places.stagingDir, entry)))
            continue;
        // The result is kept as the record of whether an original existed. It decides later
        // whether putBack() copies a file back or deletes the placed one.
        const bool existed =
            copyFileSafely(under(places.dataDir, entry), savedCopy(places.workDir, entry));
        journaled.push_back({entry, existed});
        listed.append(QJsonObject{{"path", entry}, {"existed", existed}});
    }
    std::string mark = "restore" + uniqueSuffix();
    const QJsonObject document{{"mark", QString::fromStdString(mark)}, {"entries", listed}};
    // Written once every original is saved: a journal on the disk can always be put back.
    writeFileSafely(under(places.workDir, kRestoreJournalName),
                    QJsonDocument(document).toJson(QJsonDocument::Compact), FileAccess::OwnerOnly);
    return RestoreJournal(places.workDir, places.dataDir, std::move(mark), std::move(journaled));
}

std::optional<RestoreJournal> RestoreJournal::read(const QString& workDir, const QString& dataDir)
{
    const QString path = under(workDir, kRestoreJournalName);
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        refuseJournal(path, file.errorString().toStdString());
    // Checked before readAll(), so an oversized file is refused without being loaded; the limit is
    // 16 · 2^20 = 16777216 bytes.
    if (file.size() > kMaxJournalBytes)
        refuseJournal(path, "larger than " + std::to_string(kMaxJournalBytes) + " bytes");
    // Text that is not valid JSON gives a null document with an empty root object, so it falls
    // into the same refusal as a missing mark or entry list. An empty list is accepted, since
    // open() writes one when nothing was staged.
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    const QJsonObject root = document.object();
    const QString mark = root.value("mark").toString();
    if (!document.isObject() || mark.isEmpty() || !root.value("entries").isArray())
        refuseJournal(path, "not a journal");
    std::vector<Entry> entries;
    for (const QJsonValue& value : root.value("entries").toArray()) {
        // A value that is no object turns into an empty one; its path is then empty, and
        // checkedEntry() throws.
        const QJsonObject entry = value.toObject();
        entries.push_back(
            {checkedEntry(entry.value("path").toString()), entry.value("existed").toBool()});
    }
    return RestoreJournal(workDir, dataDir, mark.toStdString(), std::move(entries));
}

// Call only after open() has returned. If it stops halfway, some data files are new and others
// old, and putBack() can still revert them, as the journal names every entry.
void RestoreJournal::place(const QString& stagingDir) const
{
    for (const Entry& entry : m_entries)
        copyFileSafely(under(stagingDir, entry.path), under(m_dataDir, entry.path));
}

void RestoreJournal::putBack() const
{
    // Covers all entries without asking how far place() got: an untouched file is overwritten with
    // its own saved content, and a target that is already absent needs no deletion.
    for (const Entry& entry : m_entries) {
        const QString target = under(m_dataDir, entry.path);
        if (entry.existed) {
            // A lost copy ends the undo with an error; skipping it would pass off a data folder
            // still holding a replaced file as restored.
            if (!copyFileSafely(savedCopy(m_workDir, entry.path), target))
                throw records::CodedFailure(records::codes::kFileGone, "The saved copy of " +
                                                                           target.toStdString() +
                                                                           " is gone");
        } else if (QFileInfo::exists(target) && !QFile::remove(target)) {
            throw records::CodedFailure(records::codes::kFileUnwritable,
                                        "Unable to delete " + target.toStdString());
        }
    }
}

void RestoreJournal::close() const
{
    // With the journal already gone there is nothing to remove, so a repeated call returns without
    // an error.
    const QString path = under(m_workDir, kRestoreJournalName);
    if (!QFileInfo::exists(path))
        return;
    if (!QFile::remove(path))
        throw records::CodedFailure(records::codes::kFileUnwritable,
                                    "Unable to delete " + path.toStdString());
    // The mark goes from the database after this; a journal that came back after a power cut
    // would find no mark and undo a committed restore.
    if (const std::error_code error = syncFolder(QFile::encodeName(m_workDir).toStdString()))
        throw records::CodedFailure(records::codes::kFileUnwritable, "Cannot flush " +
                                                                         m_workDir.toStdString() +
                                                                         ": " + error.message());
}

} // namespace common
