#pragma once

#include "app/common/safe_file_write.h"
#include "app/models/common/stored_item.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

// File steps of the stored items. Blocking: callers run them on a background worker.
namespace common {

// Copies source onto target (replacing it atomically, folders created). A missing source
// copies nothing and creates nothing: false.
bool copyFileSafely(const QString& source, const QString& target);

// The file's text as UTF-8, or none when it does not exist or cannot be read.
[[nodiscard]] std::optional<std::string> readStoredText(const QString& path);

// Size and modification time; none when the path is missing or not a file, and no time
// for a file dated before 1971.
[[nodiscard]] std::optional<models::FileInfo> readFileInfo(const QString& path);

// Puts backup entries back under the data folder and can undo it. Each replaced file is
// first copied under the "replaced" folder of the unpacking folder; a target that did not
// exist is remembered, so that rollback deletes it instead of leaving an empty file where
// there was none.
class FileRestore final {
public:
    FileRestore(QString unpackedDir, QString dataDir);

    // Copies the entry (a relative path) when the unpacked archive has it.
    void restore(const QString& entry);
    // Puts back every replaced file and removes every target that was absent before.
    void rollback();

private:
    QString m_unpackedDir;
    QString m_dataDir;
    std::vector<QString> m_replaced;
    std::vector<QString> m_created;
};

} // namespace common
