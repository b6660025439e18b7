#pragma once

#include <optional>
#include <string>
#include <vector>

namespace presentation {

// The first value, trimmed, that is an http, https or ftp link with a host, or a proxy share
// link on one line; a link of the application's own scheme with the host "install-config"
// gives the link in its "url" parameter when that is such a web link.
[[nodiscard]] std::optional<std::string> profileLinkOf(const std::vector<std::string>& values,
                                                       const std::string& appUrlScheme);

// An http, https or ftp link with a host, read strictly or, failing that, leniently.
[[nodiscard]] bool isWebLink(const std::string& text);

} // namespace presentation
