#pragma once

namespace settings {

// Whether the environment variable "PELAXON_ACCEPT_DISCLAIMER" is exactly "1", read at each
// call. Start-up consults it only while the panel integration is off.
[[nodiscard]] bool disclaimerAcceptedByEnvironment();

} // namespace settings
