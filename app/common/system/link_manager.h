#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace common {

// Receives links of the application's URL scheme. A link with the host "install-config"
// whose "url" names an http or https address asks to install that profile; the caller
// confirms with the user. Links are logged without their query, which may carry
// subscription tokens.
class LinkManager final {
public:
    using InstallConfig = std::function<void(const QString& url)>;

    // Replaces any earlier listener.
    void initAppLinksListen(InstallConfig onInstallConfig);
    void destroy();
    // Where the platform's links arrive.
    void handleLink(const QUrl& link) const;

private:
    InstallConfig m_onInstallConfig;
};

} // namespace common
