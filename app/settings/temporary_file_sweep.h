#pragma once

#include <QDateTime>
#include <QStringList>

namespace settings {

class AppPath;

// Removes, under each folder and its subfolders, the program's temporary files (by the mark
// of temporary_file_name.h) last changed before olderThan, and returns how many went. Run once
// at start-up after the single-instance lock is held, with the process's start as olderThan:
// a file of this run is never touched, and no other run is writing. Files that cannot be
// removed stay for the next start; folders that do not exist give nothing.
int sweepTemporaryFiles(const QStringList& folders, const QDateTime& olderThan);

// The start-up's sweep: sweepTemporaryFiles over every folder the program keeps files of its
// own in, the data folder and the cache folder (where backups and updates are put together).
// Blocks on the file system, so the start-up runs it on a worker; paths resolves its folders
// from any thread.
int sweepEarlierRuns(AppPath& paths, const QDateTime& startedAt);

} // namespace settings
