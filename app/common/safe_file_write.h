#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace common {

// Every replace of a file the user cares about goes through here, so that one place keeps the
// order that survives a kill and a power cut: write a temporary file beside the target, flush
// it, rename it over the target (never deleting the target first), flush the folder. A crash at
// any moment leaves the old file or the new one, never a torn one and never none; a replace
// that returned is on the disk. Temporary files a crash leaves behind carry the mark of
// temporary_file_name.h for the start-up sweep. Failures throw std::runtime_error naming the
// file, and leave the target as it was and no temporary file; only a failed flush of the folder
// comes after the new file took its place.

// Who may read a file written here: whoever the process's umask lets, or its owner alone.
enum class FileAccess { ByUmask, OwnerOnly };

// Writes content as the file at path, creating missing folders.
void writeFileSafely(const QString& path, const QByteArray& content,
                     FileAccess access = FileAccess::ByUmask);

// writeFileSafely for a file written anew from stored data before anything reads it (the
// core's configuration): committed by commitRebuiltFile, without waiting for the disk.
void writeRebuiltFile(const QString& path, const QByteArray& content);

// For a file some library writes in pieces under a name it is given: produce writes the whole
// file at the temporary path, which is then committed like writeFileSafely. An exception from
// produce passes on unchanged.
void replaceFileSafely(const QString& path,
                       const std::function<void(const QString& temporaryPath)>& produce);

// The first half of a replace for a file that is checked or processed before it takes the
// target's place: content written to a fresh temporary file beside target (folders created),
// not yet flushed. Returns its path; the caller commits or removes it.
[[nodiscard]] QString writeTemporaryFile(const QString& target, const QByteArray& content,
                                         FileAccess access = FileAccess::ByUmask);

// The second half: flushes temporary, renames it over target and flushes the folder. The rename
// is retried for a while, since on Windows a scanner may hold the target for a moment. On
// failure the temporary file stays for the caller to remove.
void commitFileSafely(const QString& temporary, const QString& target);

// The rename of commitFileSafely alone, for a file written anew from stored data before anything
// reads it: a power cut may lose its content, never tear it while the system runs, and waiting
// for the disk on every write would only slow the writer.
void commitRebuiltFile(const QString& temporary, const QString& target);

} // namespace common
