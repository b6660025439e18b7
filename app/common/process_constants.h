#pragma once

#include <QString>

namespace common {

// Height of the custom window header, in logical pixels.
inline constexpr double kHeaderHeight = 32.0;

// The HTTPS-interception feature is switched off for every reader.
inline constexpr bool mitmFeature = false;

// The name of the pipe the core connects back on: "\\.\pipe\PelaxonCore_" and 32 lower-case
// hex digits from the secure random source, fixed for the process at first use.
[[nodiscard]] const QString& windowsPipeName();

} // namespace common
