#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace settings {

class AppPath;

// Removes, under each folder and its subfolders, the program's temporary files (by the mark
// of temporary_file_name.h) last changed before olderThan, and returns how many went. Run once
// at start-up after the single-instance lock is held, with the process's start as olderThan:
// a file of this run is never touched, and no other run is writing. Files that cannot be
// removed stay for the next start; folders that do not exist give nothing.
int sweepTemporaryFiles(const QStringList& folders, const QDateTime& olderThan);

// Removes from the temporary folder what the work of earlier runs left, changed before
// olderThan: the backup and restore work folders ("backup" + a unique suffix: a full copy of the
// database, staged files and the secrets of the settings) and the scratch files ("temp" + a
// unique suffix). A work folder that still holds a restore journal stays, since it holds the
// only copies of the files that restore replaced: the start resolves it first
// (interrupted_restores.h). The temporary file a work folder's delivery note points to, in the
// folder the user chose, goes with it. Returns how many folders and files went.
int sweepWorkFolders(const QString& tempDir, const QDateTime& olderThan);

// The start-up's sweep: sweepTemporaryFiles over every folder the program keeps files of its
// own in, the data folder and the cache folder (where backups and updates are put together),
// sweepWorkFolders over the temporary folder, and the "config.yaml." + process id + ".tmp"
// files that earlier versions wrote beside the core's configuration. Blocks on the file system,
// so the start-up runs it on a worker; paths resolves its folders from any thread.
int sweepEarlierRuns(AppPath& paths, const QDateTime& startedAt);

} // namespace settings
