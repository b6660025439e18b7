#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace xbpanel {

// File steps of profile writes and their recovery. Each throws ProfileFileError naming the
// path and the system's error; the writing steps pass through the file-step hook first, so
// tests can fail them or stop the process at one.
namespace profile_entries {

enum class EntryType { File, Directory, Link, Other, NotFound };

// What is at path, links not followed. Names are matched as the file system matches them.
[[nodiscard]] EntryType entryType(const QString& path);

// The paths of folder's entries, links not followed; none when folder is missing.
[[nodiscard]] std::optional<QStringList> children(const QString& folder);

// The whole file, or none when it is missing.
[[nodiscard]] std::optional<QByteArray> readIfPresent(const QString& path);

// Writes content as the whole file at path and flushes it to the disk.
void writeFlushed(const QString& path, const QByteArray& content);

// Renames from onto to in one step, replacing to, and makes the new name durable.
void renameOnto(const QString& from, const QString& to);

// Deletes a file or an empty folder; an entry that is already gone is not an error.
void deleteIfPresent(const QString& path);

} // namespace profile_entries
} // namespace xbpanel
