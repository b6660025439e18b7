#pragma once

namespace plugins {

// Whether the application may read the current Wi-Fi network's name.
enum class WifiSsidPermission { Granted, Denied, PermanentlyDenied };

} // namespace plugins
