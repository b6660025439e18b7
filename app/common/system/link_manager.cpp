#include "app/common/system/link_manager.h"

#include "app/common/common_print.h"

#include <QUrlQuery>

namespace common {

void LinkManager::initAppLinksListen(InstallConfig onInstallConfig)
{
    destroy();
    m_onInstallConfig = std::move(onInstallConfig);
}

void LinkManager::destroy()
{
    m_onInstallConfig = nullptr;
}

void LinkManager::handleLink(const QUrl& link) const
{
    if (!m_onInstallConfig)
        return;
    commonPrint().log("onAppLink: " +
                      link.adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment)
                          .toString()
                          .toStdString());
    if (link.host() != QStringLiteral("install-config"))
        return;
    const QString url =
        QUrlQuery(link).queryItemValue(QStringLiteral("url"), QUrl::FullyDecoded).trimmed();
    if (url.isEmpty())
        return;
    const QString scheme = QUrl(url).scheme().toLower();
    if (scheme != QStringLiteral("http") && scheme != QStringLiteral("https")) {
        commonPrint().log("onAppLink: refused a profile address that is not http or https",
                          models::LogLevel::Warning);
        return;
    }
    m_onInstallConfig(url);
}

} // namespace common
