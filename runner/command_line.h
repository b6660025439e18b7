#pragma once

#include <string>
#include <vector>

// Qt-free: each system's entry shares it.
namespace runner {

// The one argument the runner reads itself; every argument still reaches the application.
inline constexpr const char* kClearStaleProxyFlag = "--clear-stale-proxy";

// The arguments after the program name, each as UTF-8; one that is not valid UTF-8 arrives as
// an empty text in its place.
[[nodiscard]] std::vector<std::string> utf8Arguments(int argc, const char* const* argv);

// Whether any argument is exactly the flag, byte for byte.
[[nodiscard]] bool asksToClearStaleProxy(const std::vector<std::string>& arguments);

[[nodiscard]] bool isValidUtf8(const std::string& text);

} // namespace runner
