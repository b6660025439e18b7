#pragma once

#include <QString>

#include <string_view>

namespace common {

// Whether a write waits until the new file is on the disk. A file written anew from stored data
// before every read of it (the core's configuration) need not: after a power cut the next
// build writes it again before anything reads it.
enum class FileDurability { OnDisk, RebuiltBeforeUse };

// Writes text (UTF-8) as the file at path through "<path>.<process id>.tmp", which is renamed
// over the target; the rename is tried up to ten times, 50 ms apart, since on Windows a scanner
// may hold the target for a moment. Missing folders are created. A failure throws
// std::runtime_error naming the file, leaves the target as it was and removes the temporary
// file. Blocks the calling thread for the retries.
void writeFileAtomically(const QString& path, std::string_view text,
                         FileDurability durability = FileDurability::OnDisk);

// The temporary file writeFileAtomically uses for path.
[[nodiscard]] QString atomicWritePathFor(const QString& path);

} // namespace common
