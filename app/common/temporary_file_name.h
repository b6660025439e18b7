#pragma once

#include <QString>

namespace common {

// Every temporary file of the program carries this mark in its name: "<target>.pelaxon-tmp-"
// followed by a unique suffix, possibly followed by what a tool appends to a name it is given
// (the core's ".mrs", the archive library's own temporary suffix). The start-up sweep removes
// such files, and only such files.
inline constexpr QLatin1String kTemporaryFileMark(".pelaxon-tmp-");

// A fresh temporary path beside target, in the same folder so that the final rename never
// crosses file systems.
[[nodiscard]] QString temporaryPathFor(const QString& target);

// Whether a file name (without its folder) is one of the program's temporary files.
[[nodiscard]] bool isTemporaryFileName(const QString& fileName);

} // namespace common
