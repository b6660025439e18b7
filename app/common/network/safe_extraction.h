#pragma once

#include <cstdint>
#include <string>

namespace network {

// What one extraction may unpack, so that a crafted archive cannot fill the disk.
struct ExtractionLimits {
    std::int64_t maxEntries = 10000;
    std::int64_t maxTotalBytes = std::int64_t(4) * 1024 * 1024 * 1024;
    // Uncompressed size over compressed size of one entry.
    std::int64_t maxRatio = 200;
};

// Unpacks the zip archive's files into the target folder, skipping every entry whose name
// would leave it. Throws BackupException(Invalid) for an archive that is not a zip or exceeds
// the limits, std::runtime_error for a write failure.
void extractArchiveSafely(const std::string& archivePath, const std::string& targetFolder,
                          const ExtractionLimits& limits = {});

} // namespace network
