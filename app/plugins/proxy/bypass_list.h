#pragma once

#include <QStringList>

namespace plugins {

// The user's bypass patterns as the system proxy receives them: trimmed, without trailing
// slashes, IPv6 addresses bracketed, repeats and empty entries dropped, and "<local>" present
// once (last unless the user placed it).
[[nodiscard]] QStringList normalizeBypassList(const QStringList& patterns);

} // namespace plugins
