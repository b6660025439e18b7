#pragma once

#include <string>

namespace common {

// Starts the application when the user signs in. On Windows an entry of the user's "Run"
// key (enabled unless the start-up approval marks it off); elsewhere an autostart desktop
// entry under configRoot.
class AutoLaunch final {
public:
    AutoLaunch(std::string appName, std::string executable, std::string configRoot);

    [[nodiscard]] bool isEnabled() const;
    bool enable();
    bool disable();
    // Writes only when the wish differs from what is configured.
    void updateStatus(bool wanted);

    [[nodiscard]] const std::string& appName() const { return m_appName; }
    [[nodiscard]] const std::string& executable() const { return m_executable; }

private:
    std::string m_appName;
    std::string m_executable;
    std::string m_configRoot;
};

} // namespace common
