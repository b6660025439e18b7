#pragma once

#include <QDateTime>
#include <QStringList>

namespace common {

// Removes, under each folder and its subfolders, the program's temporary files (by the mark
// of temporary_file_name.h) last changed before olderThan, and returns how many went. Run once
// at start-up after the single-instance lock is held, with the process's start as olderThan:
// a file of this run is never touched, and no other run is writing. Files that cannot be
// removed stay for the next start; folders that do not exist give nothing.
int sweepTemporaryFiles(const QStringList& folders, const QDateTime& olderThan);

} // namespace common
