#pragma once

#include <QString>

namespace common {

// The data folder holds subscription addresses with their tokens (the settings, the database),
// so it and those files are for the user alone, whatever the modes of the folders above it
// and the process's umask. Where the system has no such modes (Windows) the folder's own
// access list rules, and these only clear the read-only mark. A mode that cannot be narrowed
// (a file system without modes, a file of another user) is logged as a warning and the file
// is used as it is: refusing it would lose the user's data for a mode.

// Creates folder, with any missing parents, open to its owner only, and narrows it to that
// when it exists. False when there is no such folder afterwards.
[[nodiscard]] bool makeOwnerOnlyFolder(const QString& folder);

// Narrows an existing file to its owner's reading and writing; nothing for a missing file.
void restrictFileToOwner(const QString& path);

} // namespace common
