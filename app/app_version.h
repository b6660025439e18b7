#pragma once

namespace pelaxon {

// The version of the application as released, e.g. "0.1.0".
[[nodiscard]] const char* appVersion() noexcept;

} // namespace pelaxon
