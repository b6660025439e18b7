#pragma once

#include <string>

namespace common {

// The application's one URL scheme. A link "app.pelaxon://install-config?url=..." asks to
// install the profile at that URL.
inline constexpr const char* kAppUrlScheme = "app.pelaxon";

struct UrlSchemeRegistration {
    std::string scheme;
    // The running program's resolved path.
    std::string executable;

    // How the system starts the program for a link: the quoted path and the quoted link.
    [[nodiscard]] std::string commandText() const { return "\"" + executable + "\" \"%1\""; }
};

// Points the scheme at the program for the current user; rewritten at every start, so a moved
// program repairs it. Elsewhere than Windows this is a desktop entry in dataRoot's
// "applications" folder, made the scheme's default in configRoot's "mimeapps.list" (merged
// into what the user has there). Throws std::runtime_error when the entry cannot be written.
void registerUrlScheme(const UrlSchemeRegistration& plan, const std::string& dataRoot,
                       const std::string& configRoot);

} // namespace common
