#pragma once

namespace plugins {

// What the native tray reports; none carries data (a chosen entry has already run its
// callback when its event is published).
enum class TrayEvent { IconActivated, MenuRequested, MenuItemSelected };

} // namespace plugins
