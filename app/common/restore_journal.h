#pragma once

#include <QLatin1String>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace common {

// The journal's file in a restore's work folder. A work folder that holds one belongs to a
// restore that has not ended: it is resolved at the next start before anything removes it.
inline constexpr QLatin1String kRestoreJournalName("restore.journal");

// Where a restore's files are: its work folder (the journal and the saved originals under
// "replaced"), the unpacked archive, and the data folder the entries go to.
struct RestorePlaces {
    QString workDir;
    QString stagingDir;
    QString dataDir;
};

// The durable record of the data files a restore replaces, so that a kill at any moment leaves
// the old files or the new ones. open() saves every data file a staged entry will replace and
// then writes the journal, naming the entries and which had a file; only then does place() copy
// the staged files over. The database commit that follows carries the journal's mark, and is
// the decision: a start that finds the mark keeps the placed files, one that does not puts the
// saved ones back. Blocking: callers run it on a worker.
class RestoreJournal final {
public:
    // Throws std::runtime_error when a file cannot be saved or the journal written; the data
    // folder is as it was either way.
    [[nodiscard]] static RestoreJournal open(const RestorePlaces& places,
                                             const std::vector<std::string>& entries);
    // The journal in workDir, or none when there is none. A journal that cannot be read, is
    // larger than a journal gets or names a path outside the data folder throws
    // std::runtime_error, so that its work folder stays for the next start.
    [[nodiscard]] static std::optional<RestoreJournal> read(const QString& workDir,
                                                            const QString& dataDir);

    // What the database commit of this restore writes.
    [[nodiscard]] const std::string& mark() const { return m_mark; }
    // Copies the staged entries over the data folder.
    void place(const QString& stagingDir) const;
    // Puts the saved files back and removes the placed files that had none before; running it
    // again after a kill gives the same.
    void putBack() const;
    // Removes the journal: what the data folder holds now stands.
    void close() const;

private:
    struct Entry {
        QString path;
        bool existed = false;
    };

    RestoreJournal(QString workDir, QString dataDir, std::string mark, std::vector<Entry> entries);

    QString m_workDir;
    QString m_dataDir;
    std::string m_mark;
    std::vector<Entry> m_entries;
};

} // namespace common
