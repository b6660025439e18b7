#include "xboard_sdk/core/http/http_config.h"

#include "xboard_sdk/core/models/model_text.h"

#include <QUrl>

namespace xboard {
namespace {

// A proxy address may carry a login; its password never reaches a log.
std::optional<std::string> shownProxyUrl(const std::optional<std::string>& proxyUrl)
{
    if (!proxyUrl)
        return std::nullopt;
    QUrl url(QString::fromStdString(*proxyUrl));
    if (url.password().isEmpty())
        return proxyUrl;
    url.setPassword(QStringLiteral("***"));
    return url.toString().toStdString();
}

} // namespace

std::string HttpConfig::text() const
{
    return ModelText("HttpConfig")
        .add("userAgent", userAgent)
        .add("obfuscationPrefix", obfuscationPrefix)
        .add("enableCertificatePinning", enableCertificatePinning)
        .add("ignoreCertificateHostname", ignoreCertificateHostname)
        .add("allowBadCertificate", allowBadCertificate)
        .add("proxyUrl", shownProxyUrl(proxyUrl))
        .str();
}

} // namespace xboard
