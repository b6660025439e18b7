#pragma once

namespace views::general {

// Opens the system's location privacy settings, where a refused permission is given back.
// Only Windows has such a page to open; elsewhere the permission comes from the network
// manager and this does nothing.
void openLocationPrivacySettings();

} // namespace views::general
