#include "app/database/backup/interrupted_restores.h"

#include "app/common/restore_journal.h"
#include "app/database/backup/restore_marks.h"
#include "app/database/sql/connection.h"

#include <QDir>
#include <QFileInfo>

#include <memory>
#include <vector>

namespace database {

int resolveInterruptedRestores(const QString& tempDir, const QString& dataDir,
                               const QString& databasePath)
{
    std::vector<common::RestoreJournal> journals;
    const QDir temp(tempDir);
    for (const QString& folder : temp.entryList({"backup*"}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (auto journal = common::RestoreJournal::read(temp.filePath(folder), dataDir))
            journals.push_back(std::move(*journal));
    }
    if (journals.empty())
        return 0;
    // Without a database file no restore committed; opening one would create it.
    std::unique_ptr<Connection> connection;
    if (QFileInfo::exists(databasePath))
        connection = Connection::open(databasePath.toStdString(), Connection::Mode::ReadWrite);
    for (const common::RestoreJournal& journal : journals) {
        // Reading the database first rolls back a commit the kill cut short.
        if (!connection || !hasRestoreMark(*connection, journal.mark()))
            journal.putBack();
        journal.close();
    }
    if (connection)
        dropRestoreMarks(*connection);
    return static_cast<int>(journals.size());
}

} // namespace database
