#pragma once

#include <QString>

namespace xbpanel {

// Where the panel keeps its caches and downloads: the application's cache folder (on Windows the
// per-user folder under the local application data).
[[nodiscard]] QString brandCacheDirectory();

} // namespace xbpanel
