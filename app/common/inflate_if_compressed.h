#pragma once

#include <QByteArray>

namespace common {

// Gzip data (more than 3 bytes starting 1F 8B) or zlib data (a valid zlib header) unpacked;
// anything else, and data that does not unpack, as it stands.
[[nodiscard]] QByteArray inflateIfCompressed(const QByteArray& bytes);

} // namespace common
